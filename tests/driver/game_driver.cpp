#include "tests/driver/game_driver.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/byte_io.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/game_app.h"
#include "game/run.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/window/headless_window.h"
#include "platform/window/window_backend.h"
#include "screens/install_screens.h"

namespace driver {

namespace {

constexpr const char* kSettingsFileName = "Hamletta - The Undervale0.rua";

bool ToInt(const std::string& text, int* out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    *out = static_cast<int>(v);
    return true;
}

void DumpSettings(std::ostream& out, const char* prefix, const CGameSettings& s) {
    out << prefix << "current_slot " << s.currentSlot << "\n";
    out << prefix << "previous_slot " << s.previousSlot << "\n";
    out << prefix << "reserved " << int(s.reserved) << "\n";
    out << prefix << "full_screen " << int(s.fullScreen) << "\n";
    for (int slot = 1; slot <= CGameSettings::kSlotCount; ++slot) {
        out << prefix << "slot" << slot << ".name " << s.GetSlotName(slot) << "\n";
        out << prefix << "slot" << slot << ".used " << (s.IsSlotUsed(slot) ? 1 : 0) << "\n";
    }
    out << prefix << "version " << s.version << "\n";
    out << prefix << "new_game_flag " << int(s.newGameFlag) << "\n";
    out << prefix << "creation_time " << s.creationTime << "\n";
    out << prefix << "creation_time2 " << s.creationTime2 << "\n";
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) == 0) return true;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool ParseScript(const std::vector<std::string>& lines, std::vector<Command>* out, std::string* error) {
    int number = 0;
    for (const std::string& raw : lines) {
        ++number;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        Command c;
        c.line = number;
        const std::string& t = words[0];
        if (t == "frame")
            c.trigger = Command::Trigger::Frame;
        else if (t == "scene")
            c.trigger = Command::Trigger::Scene;
        else if (t == "stage")
            c.trigger = Command::Trigger::Stage;
        else {
            *error = "line " + std::to_string(number) + ": unknown trigger '" + t + "'";
            return false;
        }
        if (words.size() < 3 || !ToInt(words[1], &c.when)) {
            *error = "line " + std::to_string(number) + ": expected '<trigger> <number> <action>'";
            return false;
        }
        c.action = words[2];
        c.args.assign(words.begin() + 3, words.end());
        size_t need = c.action == "shot" ? 1 : c.action == "key" ? 1 : (c.action == "click" || c.action == "move") ? 2
                    : c.action == "focus"                        ? 1
                                                                 : 0;
        bool known = c.action == "shot" || c.action == "dump" || c.action == "close" || c.action == "key" ||
                     c.action == "click" || c.action == "move" || c.action == "focus";
        if (!known || c.args.size() < need) {
            *error = "line " + std::to_string(number) + ": bad action '" + c.action + "'";
            return false;
        }
        out->push_back(c);
    }
    return true;
}

void DumpState(std::ostream& out, int frame) {
    out << "[state]\n";
    out << "frame " << frame << "\n";
    CGame* game = static_cast<CGame*>(ruaGame::Get());
    if (!game) {
        out << "game none\n[end]\n";
        return;
    }
    out << "scene " << game->GetSceneState() << "\n";
    if (CGameApp* app = CGameApp::GetCurrent()) out << "loading_stage " << app->GetLoadingStage() << "\n";
    out << "player_name " << game->GetPlayerName() << "\n";
    out << "food " << CFoodStore::GetInstance().GetTotal() << "\n";
    out << "tech_points " << CTechPoints::GetInstance().GetTotal() << "\n";
    out << "start_time " << CStatistics::GetInstance().GetStartTime() << "\n";
    DumpSettings(out, "settings.", game->GetSettings());
    out << "[end]\n";
}

void DumpSettingsFile(std::ostream& out, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    out << "[settings file]\n";
    out << "settings_file.size " << (in ? bytes.size() : 0) << "\n";
    ruaSaveHeader header;
    CGameSettings settings;
    if (bytes.size() == ruaSaveHeader::kSize + CGameSettings::kSize && header.Read(bytes.data()) &&
        header.payloadSize == CGameSettings::kSize &&
        settings.Read(bytes.data() + ruaSaveHeader::kSize, CGameSettings::kSize)) {
        out << "settings_file.start_time " << header.startTime << "\n";
        DumpSettings(out, "settings_file.", settings);
    }
    out << "[end]\n";
}

int Run(const Options& options, std::ostream& out) {
    std::vector<Command> commands;
    std::string error;
    if (!ParseScript(options.script, &commands, &error)) {
        out << "error " << error << "\n";
        return 1;
    }

    // A fresh per-user folder, so nothing of an earlier run is seen.
    std::string root = options.userRoot;
    if (root.empty()) {
        char pattern[] = "/tmp/hl_driver.XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            out << "error cannot make a per-user folder\n";
            return 1;
        }
        root = made;
    }
    if (!MakeFolder(root) || !MakeFolder(root + "/data") || !MakeFolder(root + "/run")) {
        out << "error cannot make the per-user folder under " << root << "\n";
        return 1;
    }
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    plat::SetExePathOverride(options.gameDir + "/hamletta");
    out << "user_folder " << plat::UserFolder() << "\n";

    plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    host.Reset();
    plat::ScopedVirtualClock clock(options.clockStart);
    InstallScreens();

    bool timedOut = false;
    host.onFlip = [&](const plat::Surface16& screen, int frame) {
        CGame* game = static_cast<CGame*>(ruaGame::Get());
        CGameApp* app = CGameApp::GetCurrent();
        uint32_t now = plat::GetClock().Millis();
        for (Command& c : commands) {
            if (c.fired) continue;
            bool due = false;
            switch (c.trigger) {
            case Command::Trigger::Frame: due = frame >= c.when; break;
            case Command::Trigger::Scene: due = game && game->GetSceneState() == c.when; break;
            case Command::Trigger::Stage: due = app && app->GetLoadingStage() == c.when; break;
            }
            if (!due) continue;
            c.fired = true;
            int a = 0, b = 0;
            if (c.action == "shot") {
                std::string path = options.outDir + "/" + c.args[0] + ".png";
                bool ok = plat::WritePng(screen, path) == 0;
                out << (ok ? "shot " : "shot-failed ") << path << " frame " << frame << "\n";
            } else if (c.action == "dump") {
                DumpState(out, frame);
            } else if (c.action == "close") {
                host.CloseAt(now);
            } else if (c.action == "key") {
                ToInt(c.args[0], &a);
                if (c.args.size() < 2 || !ToInt(c.args[1], &b)) b = 0;
                host.TypeKeyAt(now, a, b);
            } else if (c.action == "click") {
                ToInt(c.args[0], &a);
                ToInt(c.args[1], &b);
                host.MoveAt(now, a, b);
                host.PressAt(now, a, b);
                host.ReleaseAt(now, a, b);
            } else if (c.action == "move") {
                ToInt(c.args[0], &a);
                ToInt(c.args[1], &b);
                host.MoveAt(now, a, b);
            } else if (c.action == "focus") {
                ToInt(c.args[0], &a);
                host.FocusAt(now, a != 0);
            }
        }
        if (frame >= options.maxFrames && !timedOut) {
            timedOut = true;
            out << "frame_limit " << frame << "\n";
            host.CloseAt(now);
        }
    };

    int status = RunGame();
    host.onFlip = nullptr;
    out << "exit " << status << "\n";
    DumpSettingsFile(out, plat::UserFolder() + kSettingsFileName);
    out.flush();

    if (timedOut) return 3;
    for (const Command& c : commands)
        if (!c.fired) {
            out << "never_fired line " << c.line << "\n";
            return 2;
        }
    return status;
}

}  // namespace driver
