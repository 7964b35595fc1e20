#include "engine/input.h"

#include "engine/display.h"
#include "engine/timing.h"

// Listeners may add and remove entries (their own, or any other) while an
// input is being handled, and a modal dialog may run a whole nested frame loop
// from inside a handler. So a removed entry is only marked dead while any walk
// is in progress and freed once the outermost walk has ended; entries added
// during a walk sit in front of it and are not visited by it.
struct ruaInputEntry {
    ruaInputListener* listener;
    uint32_t flags;
    bool barrier;
    bool dead;
    ruaInputEntry* next;
};

class ruaInputManagerImpl {
public:
    ruaInputEntry* first = nullptr;
    ruaInputListener* captured = nullptr;
    bool buttonHeld = false;
    int walkDepth = 0;
    bool hasDead = false;

    ~ruaInputManagerImpl() {
        while (first) {
            ruaInputEntry* next = first->next;
            delete first;
            first = next;
        }
    }

    ruaInputEntry* Find(ruaInputListener* listener) {
        for (ruaInputEntry* e = first; e; e = e->next)
            if (!e->dead && e->listener == listener) return e;
        return nullptr;
    }

    void Remove(ruaInputListener* listener) {
        ruaInputEntry* e = Find(listener);
        if (!e) return;
        e->dead = true;
        e->listener = nullptr;
        hasDead = true;
        if (walkDepth == 0) Sweep();
    }

    void Sweep() {
        ruaInputEntry** link = &first;
        while (*link) {
            if ((*link)->dead) {
                ruaInputEntry* gone = *link;
                *link = gone->next;
                delete gone;
            } else {
                link = &(*link)->next;
            }
        }
        hasDead = false;
    }

    // Offers the input to each live entry with the flag until one takes it.
    template <typename Offer>
    void Walk(uint32_t flag, bool barriersStop, Offer offer) {
        ++walkDepth;
        for (ruaInputEntry* e = first; e; e = e->next) {
            if (e->dead) continue;
            if ((e->flags & flag) && offer(e->listener)) break;
            // The handler may have removed this very entry; it stays in the
            // chain (dead) until the walk is over, so its link is still good.
            if (barriersStop && e->barrier) break;
        }
        if (--walkDepth == 0 && hasDead) Sweep();
    }
};

namespace {
ruaInputManager* g_inputManager = nullptr;
}

// A listener that goes away leaves no entry and no capture pointing at it.
ruaInputListener::~ruaInputListener() {
    if (ruaInputManager* manager = ruaInputManager::Peek()) {
        manager->RemoveListener(this);
        if (manager->GetCapture() == this) manager->ReleaseCapture();
    }
}

bool ruaInputListener::OnMouse(int, int, int) { return false; }
bool ruaInputListener::OnKey(int, int, int) { return false; }
bool ruaInputListener::OnEvent(int, int) { return false; }

ruaInputManager::ruaInputManager() : impl_(new ruaInputManagerImpl) {}
ruaInputManager::~ruaInputManager() { delete impl_; }

ruaInputManager* ruaInputManager::Get() {
    if (!g_inputManager) g_inputManager = new ruaInputManager();
    return g_inputManager;
}

ruaInputManager* ruaInputManager::Peek() { return g_inputManager; }

void ruaInputManager::Destroy() {
    ruaInputManager* manager = g_inputManager;
    g_inputManager = nullptr;
    delete manager;
}

void ruaInputManager::AddListener(ruaInputListener* listener, uint32_t flags, bool barrier) {
    if (!listener) return;
    impl_->Remove(listener);
    impl_->first = new ruaInputEntry{listener, flags, barrier, false, impl_->first};
}

void ruaInputManager::RemoveListener(ruaInputListener* listener, uint32_t) { impl_->Remove(listener); }

void ruaInputManager::SetModalBarrier(ruaInputListener* listener) {
    if (ruaInputEntry* e = impl_->Find(listener)) e->barrier = true;
}

void ruaInputManager::DispatchMouse(int type, int x, int y) {
    if (type == eMouse_Down) {
        impl_->buttonHeld = true;
    } else if (type == eMouse_Up) {
        impl_->buttonHeld = false;
    } else if (type == eMouse_Move && impl_->buttonHeld && !isLeftButtonDown()) {
        type = eMouse_Up;
        impl_->buttonHeld = false;
    }
    if (impl_->captured) {
        ++impl_->walkDepth;
        impl_->captured->OnMouse(type, x, y);
        if (--impl_->walkDepth == 0 && impl_->hasDead) impl_->Sweep();
        return;
    }
    impl_->Walk(eListen_Mouse, true, [&](ruaInputListener* l) { return l->OnMouse(type, x, y); });
}

void ruaInputManager::DispatchKey(int type, int key, int character) {
    impl_->Walk(eListen_Keys, true, [&](ruaInputListener* l) { return l->OnKey(type, key, character); });
}

void ruaInputManager::Broadcast(int code, int value) {
    bool barriersStop = (code & eEvent_BroadcastBit) == 0;
    impl_->Walk(eListen_Events, barriersStop, [&](ruaInputListener* l) { return l->OnEvent(code, value); });
}

void ruaInputManager::SetCapture(ruaInputListener* listener) { impl_->captured = listener; }
void ruaInputManager::ReleaseCapture() { impl_->captured = nullptr; }
ruaInputListener* ruaInputManager::GetCapture() { return impl_->captured; }
bool ruaInputManager::IsListening(ruaInputListener* listener) { return impl_->Find(listener) != nullptr; }

ruaPoint& ruaInputManager::GetMousePosition(ruaPoint& point) {
    if (ruaDisplay* display = ruaDisplay::Get()) return display->GetMousePosition(point);
    point = ruaPoint(0, 0);
    return point;
}
