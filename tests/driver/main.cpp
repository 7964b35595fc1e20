// hl_driver: runs the demo application (or the game) headless.
//   hl_driver [--frames N] [--script FILE] [--shots FOLDER] [--user FOLDER] [--clock SECONDS]
//             [--game [--game-dir FOLDER] [--editors] [--watch LINE]...]
// Prints the frames shown and the screenshots written; exits with the
// application's result (the demo's is its number of clicks), 2 on bad usage,
// 3 when a watch line of the game never fired.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/driver/demo_app.h"
#include "tests/driver/driver.h"
#include "tests/driver/game_driver.h"

// Parses all options first, then builds one run function, either the demo or the game, and passes
// it to RunHeadless. Options may come in any order, since none is acted on before the loop ends,
// apart from the script file, which is read at once. A repeated --watch adds a line, while a
// repeated folder, frame count or clock replaces the earlier value.
int main(int argc, char** argv) {
    hl_driver::Options options;
    bool game = false;
    bool editors = false;
#ifdef HL_GAME_DIR
    // A folder fixed at build time is only the default; --game-dir replaces it.
    std::string gameDir = HL_GAME_DIR;
#else
    std::string gameDir = ".";
#endif
    std::vector<std::string> watchLines;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option that needs a value but stands last matches no branch and ends in the usage
        // message.
        bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--script" && hasValue) {
            std::ifstream in(argv[++i]);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            // A file that cannot be opened leaves the stream failed, so it is reported here like a
            // script that does not parse. argv[i] is by now the file name, as i has already moved
            // on.
            if (!in || !hl_driver::ParseScript(text.str(), &options.script, &error)) {
                std::fprintf(stderr, "hl_driver: bad script %s %s\n", argv[i], error.c_str());
                return 2;
            }
        } else if (arg == "--shots" && hasValue) {
            options.shotFolder = argv[++i];
        } else if (arg == "--game") {
            game = true;
        } else if (arg == "--editors") {
            editors = true;
        } else if (arg == "--game-dir" && hasValue) {
            gameDir = argv[++i];
        } else if (arg == "--watch" && hasValue) {
            watchLines.push_back(argv[++i]);
        } else if (arg == "--user" && hasValue) {
            options.userFolder = argv[++i];
        } else if (arg == "--clock" && hasValue) {
            options.wallSeconds = std::atoll(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: hl_driver [--frames N] [--script FILE] [--shots FOLDER] [--user FOLDER] "
                         "[--clock SECONDS] [--game [--game-dir FOLDER] [--editors] [--watch LINE]...]\n");
            return 2;
        }
    }
    std::vector<hl_driver::WatchCommand> commands;
    std::string error;
    // Watch lines are checked even without --game, so a malformed one stops the demo as well.
    if (!hl_driver::ParseWatch(watchLines, &commands, &error)) {
        std::fprintf(stderr, "hl_driver: bad watch line %s\n", error.c_str());
        return 2;
    }
    // Built after the loop so that the final screenshot folder is known. It has to outlive
    // RunHeadless, because the frame callback holds it by reference.
    hl_driver::GameWatch watch(std::move(commands), options.shotFolder, std::cout);
    std::function<int()> run = hl_driver::RunDemo;
    if (game) {
        // Set only for the game, so watch lines given to a demo run see no frames and are reported
        // as unfired.
        options.onFrame = [&](const plat::Surface16& screen, int frame) { watch.OnFrame(screen, frame); };
        run = [&] { return hl_driver::RunGameFrom(gameDir, std::cout, editors); };
    }
    hl_driver::Outcome outcome = hl_driver::RunHeadless(options, run);
    std::fflush(stdout);
    std::printf("frames %d\n", outcome.frames);
    for (const std::string& shot : outcome.shots) std::printf("shot %s\n", shot.c_str());
    for (const std::string& box : outcome.messageBoxes) std::printf("message %s\n", box.c_str());
    std::vector<std::string> unfired = watch.Unfired();
    for (const std::string& line : unfired) std::printf("unfired %s\n", line.c_str());
    // One unfired line is enough to replace the application's own result with 3.
    return unfired.empty() ? outcome.result : 3;
}
