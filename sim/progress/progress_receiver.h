#pragma once
// The receiver of the tips and awards that the tribe's stores in the game
// state trigger: it hands them to the tip manager and the awards.
#include "game/progress_events.h"

class CProgressReceiver : public CProgressEvents {
public:
    static CProgressReceiver& GetInstance();
    void QueueTip(int tip, int key, bool force) override;
    void GiveAward(int award) override;

private:
    CProgressReceiver() = default;
};
