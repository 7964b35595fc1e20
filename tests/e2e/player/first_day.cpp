/*
 * Plays a new tribe from its founding past the first midnight, part live and part by a clock jump,
 * with state dumps on both sides to compare.
 */
#include <fstream>

#include "tests/e2e/player/scenarios.h"
#include "tests/e2e/player/tactics.h"

namespace player {

void WriteDump(Player& p, const std::string& folder, const std::string& name) {
    std::ofstream out(folder + "/" + name + ".txt");
    out << p.Session().Dump();
}

int PlayFirstDay(Player& p) {
    if (!p.StartNewGame("Ana", true)) return 1;
    p.Play(150);
    p.Shot("first_day_start");
    if (!PlantFruit(p)) return 2;
    p.Play(300);
    BringCoupleTogether(p);
    p.Play(1200);
    HealTheSick(p);
    p.Play(300);
    p.Shot("first_day_played");
    const std::string& folder = p.OutFolder();
    WriteDump(p, folder, "dump_1");
    // The rest of the day away.
    const int64_t left = 86400 - p.State().gameClock % 86400 + 60;
    // A clock at 30000 makes left 56460, so the jump lands at 86460, one minute into the next day.
    p.Session().Jump(left);
    p.Session().Frames(1);
    WriteDump(p, folder, "dump_dbg1");
    p.Session().Frames(70);
    WriteDump(p, folder, "dump_dbg2");
    p.Play(300);
    p.Shot("first_day_end");
    WriteDump(p, folder, "dump_2");
    return p.Day() >= 1 ? 0 : 3;
}

}  // namespace player
