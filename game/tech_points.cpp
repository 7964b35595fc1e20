/*
 * Changes the tech point total and, for gains only, feeds the earned statistic, whose running sum
 * rather than the spendable total decides the award.
 */
#include "game/tech_points.h"

#include "game/progress_events.h"
#include "game/statistics.h"

CTechPoints& CTechPoints::GetInstance() {
    static CTechPoints points;
    return points;
}

void CTechPoints::Adjust(int delta) {
    Add(delta);
    if (delta >= 1) {
        CStatistics& stats = CStatistics::GetInstance();
        stats.AddTechPointsEarned(delta);
        if (stats.GetTechPointsEarned() >= kAwardThreshold) CProgressEvents::Get().GiveAward(kAwardTechWonders);
    }
}
