/*
 * Passes each call straight on and keeps no state; tips already shown or already waiting are
 * filtered by the tip manager's queue.
 */
#include "sim/progress/progress_receiver.h"

#include "sim/progress/awards.h"
#include "sim/progress/tip_manager.h"

CProgressReceiver& CProgressReceiver::GetInstance() {
    static CProgressReceiver receiver;
    return receiver;
}

void CProgressReceiver::QueueTip(int tip, int key, bool force) { CTipManager::GetInstance().Queue(tip, key, force); }

void CProgressReceiver::GiveAward(int award) { CAwards::GetInstance().Award(award); }
