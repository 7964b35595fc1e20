#pragma once
// The village's slow heartbeat, run every few seconds of wall clock: it ages
// the villagers on the real clock and runs their upkeep, keeps the peak
// population, announces the population milestones and the end of the tribe,
// and, while time is stopped, keeps the next island event from coming due.
class CPopulationWatch {
public:
    static CPopulationWatch& GetInstance();
    // Nothing to free; the watch holds no resources.
    static void Destroy() {}
    void Update();

private:
    CPopulationWatch() = default;
};
