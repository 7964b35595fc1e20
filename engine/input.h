#pragma once
// Input listeners and the input manager that hands them mouse and key events
// and broadcasts.
#include <cstdint>

class ruaInputListener {
public:
    virtual ~ruaInputListener();
    // True when the event was used up.
    virtual bool OnMouse(int type, int x, int y);
    virtual bool OnKey(int type, int key, int character);
    virtual bool OnEvent(int code, int value);
};

class ruaInputManager {
public:
    // The manager, created on first use.
    static ruaInputManager* Get();
    // The manager if it exists, else nullptr (never creates it).
    static ruaInputManager* Peek();
    // Deletes the manager; does nothing when there is none.
    static void Destroy();

    void RemoveListener(ruaInputListener* listener);

private:
    ruaInputManager() = default;
};
