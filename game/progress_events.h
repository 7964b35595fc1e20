#pragma once
// The tips and awards that the tribe's stores trigger. They live above the
// game state, so the application installs their receiver at start-up
// (CProgressReceiver, sim/progress); the state's own tests run without one,
// and then nothing is queued or granted.
class CProgressEvents {
public:
    virtual ~CProgressEvents() = default;
    // Queues a tip for a scene key (the tip manager shows each tip once).
    virtual void QueueTip(int tip, int key, bool force) {
        (void)tip;
        (void)key;
        (void)force;
    }
    // Gives an award (only the first time counts).
    virtual void GiveAward(int award) { (void)award; }

    // The installed receiver, never null.
    static CProgressEvents& Get();
    // nullptr puts the do-nothing default back.
    static void Install(CProgressEvents* events);
};
