// hl_driver: runs the demo application (or the game) headless.
//   hl_driver [--frames N] [--script FILE] [--shots FOLDER] [--game]
// Prints the frames shown and the screenshots written; exits with the
// application's result (the demo's is its number of clicks), 2 on bad usage.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "game/run.h"
#include "tests/driver/demo_app.h"
#include "tests/driver/driver.h"

int main(int argc, char** argv) {
    hl_driver::Options options;
    bool game = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--script" && hasValue) {
            std::ifstream in(argv[++i]);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (!in || !hl_driver::ParseScript(text.str(), &options.script, &error)) {
                std::fprintf(stderr, "hl_driver: bad script %s %s\n", argv[i], error.c_str());
                return 2;
            }
        } else if (arg == "--shots" && hasValue) {
            options.shotFolder = argv[++i];
        } else if (arg == "--game") {
            game = true;
        } else {
            std::fprintf(stderr, "usage: hl_driver [--frames N] [--script FILE] [--shots FOLDER] [--game]\n");
            return 2;
        }
    }
    hl_driver::Outcome outcome = hl_driver::RunHeadless(options, game ? RunGame : hl_driver::RunDemo);
    std::printf("frames %d\n", outcome.frames);
    for (const std::string& shot : outcome.shots) std::printf("shot %s\n", shot.c_str());
    for (const std::string& box : outcome.messageBoxes) std::printf("message %s\n", box.c_str());
    return outcome.result;
}
