// hl_player: the scripted player on the real game, in this process.
//   hl_player first-day|playthrough|soak --out FOLDER [--game-dir FOLDER] [--user FOLDER]
//             [--clock SECONDS] [--days N] [--no-shots]
// Writes record.txt (and the screenshots, and the first day's dumps) in the
// out folder and the game's own output on stdout; exits with the
// scenario's result (0: it got where it was going), 2 on bad usage.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/e2e/player/scenarios.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hl_player first-day|playthrough|soak --out FOLDER [options]\n");
        return 2;
    }
    const std::string scenario = argv[1];
    player::Player::Config config;
#ifdef HL_GAME_DIR
    config.session.gameDir = HL_GAME_DIR;
#endif
    int days = 30;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) config.outFolder = argv[++i];
        else if (arg == "--game-dir" && hasValue) config.session.gameDir = argv[++i];
        else if (arg == "--user" && hasValue) config.session.userFolder = argv[++i];
        else if (arg == "--clock" && hasValue) config.session.wallSeconds = std::atoll(argv[++i]);
        else if (arg == "--days" && hasValue) days = std::atoi(argv[++i]);
        else if (arg == "--no-shots") config.shots = false;
        else {
            std::fprintf(stderr, "hl_player: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (config.outFolder.empty()) {
        std::fprintf(stderr, "hl_player: --out is needed\n");
        return 2;
    }
    config.session.shotFolder = config.outFolder;
    int result = 2;
    std::string output;
    {
        player::Player p(config);
        if (scenario == "first-day") result = player::PlayFirstDay(p);
        else if (scenario == "playthrough") result = player::PlayThrough(p);
        else if (scenario == "soak") result = player::PlaySoak(p, days);
        else std::fprintf(stderr, "hl_player: unknown scenario %s\n", scenario.c_str());
        p.Note("result " + std::to_string(result));
        const int status = p.Session().Close();
        p.Note("game ended with status " + std::to_string(status));
        if (status != 0 && result == 0) result = 4;
        output = p.Session().Output();
    }
    std::cout << output << "result " << result << "\n";
    return result;
}
