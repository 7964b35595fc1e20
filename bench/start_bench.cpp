// The start headless: the driver runs the game from its first frame to the
// title screen, the splash skipped by a click on each of its first frames as
// a player would, and closes there. Each iteration is one whole run of the
// driver program (start, loading stages, title, shutdown), timed on the wall
// clock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool RunDriverToTitle() {
    std::vector<std::string> args = {HL_DRIVER_PATH, "--game", "--game-dir", HL_GAME_DIR};
    for (int frame = 1; frame <= 6; ++frame) {
        args.push_back("--watch");
        args.push_back("frame " + std::to_string(frame) + " click 400 300");
    }
    args.push_back("--watch");
    args.push_back("scene 1 close");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    bool ok = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return ok && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToTitle(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!RunDriverToTitle()) {
            state.SkipWithError("the driver did not reach the title");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
