// hl_driver [--user DIR] [--game DIR] [--out DIR] [--clock SECONDS]
//           [--max-frames N] [--script FILE] [-e LINE]...
// Runs the game headless; see game_driver.h for the script.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/driver/game_driver.h"

int main(int argc, char** argv) {
    driver::Options options;
#ifdef HL_GAME_DIR
    options.gameDir = HL_GAME_DIR;
#endif
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value after " << arg << "\n";
                std::exit(1);
            }
            return argv[++i];
        };
        if (arg == "--user")
            options.userRoot = next();
        else if (arg == "--game")
            options.gameDir = next();
        else if (arg == "--out")
            options.outDir = next();
        else if (arg == "--clock")
            options.clockStart = std::stoll(next());
        else if (arg == "--max-frames")
            options.maxFrames = std::stoi(next());
        else if (arg == "-e")
            options.script.push_back(next());
        else if (arg == "--script") {
            std::ifstream in(next());
            if (!in) {
                std::cerr << "cannot read the script\n";
                return 1;
            }
            for (std::string line; std::getline(in, line);) options.script.push_back(line);
        } else {
            std::cerr << "unknown option " << arg << "\n";
            return 1;
        }
    }
    return driver::Run(options, std::cout);
}
