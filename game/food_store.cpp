/*
 * Applies each change to the shared total first, then credits gains alone to the statistics and
 * tests the new total for the tip and award.
 */
#include "game/food_store.h"

#include "game/progress_events.h"
#include "game/statistics.h"

CFoodStore& CFoodStore::GetInstance() {
    static CFoodStore store;
    return store;
}

void CFoodStore::Adjust(int delta) {
    Add(delta);
    if (delta > 0) {
        CStatistics::GetInstance().AddFoodGathered(delta);
        CProgressEvents& events = CProgressEvents::Get();
        if (total_ > kTipThreshold) events.QueueTip(kTipFoodOk, 0, false);
        if (total_ >= kAwardThreshold) events.GiveAward(kAwardAbundantSecurity);
    }
}
