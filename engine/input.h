#pragma once
// Input listeners and the input manager. Every mouse and key event and every
// broadcast goes to the listeners newest first until one takes it; a modal
// barrier cuts off the older listeners except for broadcasts with bit 0x8000.
#include <cstdint>

#include "engine/types.h"

class ruaInputListener {
public:
    virtual ~ruaInputListener();
    // True when the input was used up.
    virtual bool OnMouse(int type, int x, int y);
    virtual bool OnKey(int type, int key, int character);
    virtual bool OnEvent(int code, int value);
};

// Mouse types, key types, listener flags and the broadcasts every part knows.
enum : int {
    eMouse_Move = 1,
    eMouse_Down = 2,
    eMouse_Up = 3,
    eKey_Char = 5,
    eKey_Down = 6,
    eKey_Up = 7,
};
enum : uint32_t {
    eListen_Mouse = 1,
    eListen_Keys = 2,
    eListen_Events = 4,
    eListen_All = 15,
};
enum : int {
    eEvent_BroadcastBit = 0x8000,
    eEvent_Focus = 0x8001,
    eEvent_MuteMusic = 0x8002,
};

class ruaInputManagerImpl;

class ruaInputManager {
public:
    // The manager, created on first use.
    static ruaInputManager* Get();
    // The manager if it exists, else nullptr (never creates it).
    static ruaInputManager* Peek();
    // Deletes the manager with all entries; does nothing when there is none.
    static void Destroy();

    // Puts the listener at the head (moving it there if it was in the list).
    void AddListener(ruaInputListener* listener, uint32_t flags, bool barrier = false);
    // Removes the listener's entry; the flags are not looked at. A capture it
    // holds stays until released (or until the listener is deleted).
    void RemoveListener(ruaInputListener* listener, uint32_t flags = eListen_All);
    void SetModalBarrier(ruaInputListener* listener);
    void DispatchMouse(int type, int x, int y);
    void DispatchKey(int type, int key, int character);
    void Broadcast(int code, int value);
    void SetCapture(ruaInputListener* listener);
    void ReleaseCapture();
    ruaInputListener* GetCapture();
    bool IsListening(ruaInputListener* listener);
    static ruaPoint& GetMousePosition(ruaPoint& point);

private:
    ruaInputManager();
    ~ruaInputManager();
    ruaInputManagerImpl* impl_;
};
