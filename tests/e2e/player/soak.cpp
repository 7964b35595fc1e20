#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/e2e/player/scenarios.h"
#include "tests/e2e/player/tactics.h"

namespace player {

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Resident memory of this process (the game runs in it), in KB.
long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The numbers a save and a load must keep.
std::string Essentials(const GameState& s) {
    std::ostringstream out;
    out << "population " << s.Population() << " food " << s.food << " tech " << s.techPoints << " puzzles";
    for (int id = 0; id < 26; ++id) out << " " << s.puzzles[id];
    for (const VillagerState& v : s.villagers) out << " " << v.slot << ":" << v.name << ":" << v.age;
    return out.str();
}

}  // namespace

bool SaveAndLoad(Player& p, bool* secondTribe) {
    const std::string before = Essentials(p.Refresh());
    auto toTribes = [&] {
        p.Session().Click(100, 565);
        if (!p.PlayUntil([](const GameState& s) { return s.scene == 1; }, 300)) return false;
        p.Play(30);
        p.Session().Click(400, 410);
        return p.Play(40);
    };
    // The menu leads to the title, Change Tribe to the tribes: choosing
    // another saves this one, choosing it again loads it from its file.
    if (!toTribes()) return false;
    p.Session().Click(400, 230);
    p.Play(20);
    if (!*secondTribe) {
        // The first time the other tribe is made: its name, its intro.
        for (char c : std::string("Bo")) {
            p.PressKey(c >= 'a' ? c - 'a' + 'A' : c, c);
            p.Play(3);
        }
        p.PressKey(13, 13);
        if (!p.PlayUntil([](const GameState& s) { return s.scene == 14; }, 300) || !p.SkipIntro(true)) return false;
        p.Note("a second tribe \"Bo\" made");
        *secondTribe = true;
        if (!toTribes()) return false;
    }
    p.Session().Click(400, 180);
    p.Play(20);
    p.Session().Click(400, 470);
    p.Play(40);
    if (p.State().scene == 1) p.Session().Click(400, 333);
    if (!p.PlayUntil([](const GameState& s) { return s.scene == 0; }, 300)) return false;
    const std::string after = Essentials(p.State());
    if (after != before) {
        p.Note("the loaded game differs from the saved one:\n  saved  " + before + "\n  loaded " + after);
        return false;
    }
    return true;
}

int PlaySoak(Player& p, int days) {
    if (!p.StartNewGame("Ana", true)) return 1;
    bool secondTribe = false;
    int saves = 0, events = 0, minPopulation = 1 << 30, maxPopulation = 0;
    long firstDayKb = 0, maxKb = 0, lastKb = 0;
    const int startDay = p.Day();
    bool setBack = false;
    for (int day = 1; day <= days; ++day) {
        // A spell of play: the island lives, the player looks after it.
        PlantFruit(p);
        HealTheSick(p);
        BringCoupleTogether(p);
        p.Play(300);
        // An island event, as the schedule would bring one, twice a day.
        for (int k = 0; k < 2; ++k) {
            const int seen = p.State().islandEvents;
            p.Session().ForceIslandEvent();
            p.PlayUntil([&](const GameState& s) { return s.islandEvents > seen; }, 300);
            events += p.State().islandEvents > seen;
            p.Play(60);
            // Hours away in between.
            p.JumpClock(day % 2 ? 5 * kHour : 3 * kHour);
        }
        // Once, the clock is set back an hour and the game goes on.
        if (!setBack && day == (days + 1) / 2) {
            setBack = true;
            const int64_t clock = p.State().gameClock;
            p.JumpClock(-kHour);
            p.Note("clock set back: the game clock went from " + std::to_string(clock) + " to " +
                   std::to_string(p.State().gameClock));
        }
        // The rest of the day away: on odd days in one go of more than a
        // day (counted as one day), on even days a few hours at a time.
        if (day % 3 == 0) {
            p.JumpClock(kDay + kHour);
        } else {
            while (p.Day() - startDay < day) p.JumpClock(6 * kHour);
        }
        p.Play(120);
        if (!SaveAndLoad(p, &secondTribe)) {
            p.Note("save and load failed on day " + std::to_string(p.Day()));
            return 2;
        }
        ++saves;
        const int population = p.State().Population();
        minPopulation = std::min(minPopulation, population);
        maxPopulation = std::max(maxPopulation, population);
        lastKb = ResidentKb();
        if (day == 1) firstDayKb = lastKb;
        maxKb = std::max(maxKb, lastKb);
        char line[200];
        std::snprintf(line, sizeof(line), "soak day %d: population %d, saved and loaded, resident memory %ld KB", day,
                      population, lastKb);
        p.Note(line);
    }
    char line[300];
    std::snprintf(line, sizeof(line),
                  "soak summary: %d days, villagers %d-%d, %d saves all loaded, %d island events, resident memory "
                  "%ld KB after the first day, %ld KB at the end, %ld KB at most",
                  days, minPopulation, maxPopulation, saves, events, firstDayKb, lastKb, maxKb);
    p.Note(line);
    return 0;
}

}  // namespace player
