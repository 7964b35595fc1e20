// Fuzz target of the saved-game and settings loaders. The first byte picks
// how the rest becomes a file:
//   0: the rest is a whole file, offered as the settings and as a game;
//   1: the rest is a settings payload (cut or zero-padded to 136 bytes);
//   2: the rest is a game payload (cut or zero-padded to 77596 bytes);
//   3: the rest is a list of {u32 offset, u32 value} patches on a new game;
//   4: the rest is a list of {u16 offset, u32 value} patches on the founders'
//      villager records (and the record after them) of a new game.
// It checks that a file refused before any region is read changes nothing,
// and that whatever loads saves back to bytes that load and save the same.
// A game that loads is then played a little, headless, with the village
// installed: a few frames, a slow tick, an hour's catch-up and more frames,
// so what the simulation does with loaded values runs too; the game it then
// saves must load again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/random.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/population_watch.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/puzzle_objects.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/village_new_game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "tests/fuzz/villager_record_check.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr size_t kBlock = SavedGameLayout::kBlockSize;
constexpr size_t kSettings = SettingsLayout::kRecordSize;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "savegame fuzz: %s\n", what);
    std::abort();
}

// Every execution writes and syncs several saves: on a memory file system
// those syncs cost nothing, on a disk they would be most of the run.
bool PreferMemoryTempFolder() {
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
    return true;
}

constexpr int64_t kWall = 1'700'000'000;

// The generated island of a main build (HL_BUILD_DIR), else an open map.
void LoadIsland(const std::string& bin) {
    CContentMap::GetInstance().Clear();
    const char* build = std::getenv("HL_BUILD_DIR");
    std::error_code ec;
    const std::filesystem::path island = std::filesystem::path(build ? build : "") / "game" / "assets" / "cmap.dat";
    if (!build || !std::filesystem::exists(island, ec)) return;
    std::filesystem::create_directories(bin + "assets", ec);
    std::filesystem::copy_file(island, bin + "assets/cmap.dat", std::filesystem::copy_options::overwrite_existing, ec);
    CContentMap::GetInstance().Load();
}

struct Env {
    bool tempChosen = PreferMemoryTempFolder();
    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock{kWall};
    std::vector<uint8_t> newGame;
    CVillagerRegion villagers;

    Env() {
        std::filesystem::create_directories(home.Path() + "bin");
        plat::SetExePathOverride(home.Path() + "bin/hamletta");
        CGame::Create();
        LoadIsland(home.Path() + "bin/");
        // The owners of the progress regions, as the application installs them.
        static CAwardsRegion awards;
        static CCollectionsRegion collections;
        static CTipsRegion tips;
        static CPuzzleArea puzzles;
        static CRosterRegion roster;
        CGame* game = CGame::GetInstance();
        game->SetRegionOwner(CGame::eOwner_Awards, &awards);
        game->SetRegionOwner(CGame::eOwner_Collections, &collections);
        game->SetRegionOwner(CGame::eOwner_Tips, &tips);
        game->SetRegionOwner(CGame::eOwner_Puzzles, &puzzles);
        game->SetRegionOwner(CGame::eOwner_Roster, &roster);
        // The puzzle objects that read their own records, as InstallGame places them.
        PlacePuzzleObjects();
        // A new game with its founders is the base of the patches. The
        // round trips keep the villagers' bytes as they are (a loaded village
        // re-plans, which may change them); Play installs the village itself.
        game->SetNewGameVillage(&CVillageNewGame::GetInstance());
        game->SetRegionOwner(CGame::eOwner_Villagers, &villagers);
        game->NewGame();
        game->Save(9);
        game->SetRegionOwner(CGame::eOwner_Villagers, nullptr);
        newGame = Read(9);
        newGame.erase(newGame.begin(), newGame.begin() + 12);
    }
    std::string Path(int slot) { return CGame::GetInstance()->GetSavePath(slot); }
    std::vector<uint8_t> Read(int slot) {
        std::vector<uint8_t> bytes;
        if (!plat::ReadFile(Path(slot), &bytes)) bytes.clear();
        return bytes;
    }
    void Write(int slot, const std::vector<uint8_t>& bytes) {
        std::ofstream out(Path(slot), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

std::vector<uint8_t> WithHeader(const uint8_t* payload, size_t have, size_t size) {
    std::vector<uint8_t> file(12 + size, 0);
    ByteWriter w(file.data(), file.size());
    w.Bytes(0, "ruag", 4);
    w.U32(4, 1'699'990'000);
    w.U32(8, static_cast<uint32_t>(size));
    if (have > size) have = size;
    if (have) std::memcpy(file.data() + 12, payload, have);
    return file;
}

// Would the engine's reader accept this file for a payload of size bytes?
bool ReadableAs(const std::vector<uint8_t>& file, size_t size) {
    if (file.size() < 12 + size) return false;
    ByteReader r(file.data(), file.size());
    return std::memcmp(file.data(), "ruag", 4) == 0 && r.U32(8) == size;
}

void FuzzSettings(Env& env, const std::vector<uint8_t>& file) {
    CGame* game = CGame::GetInstance();
    uint8_t before[kSettings], after[kSettings];
    game->GetSettings().Write(before, kSettings);
    env.Write(0, file);
    bool loaded = game->Load(0);
    game->GetSettings().Write(after, kSettings);
    if (!loaded) {
        Check(!ReadableAs(file, kSettings), "a readable settings file was refused");
        Check(std::memcmp(before, after, kSettings) == 0, "a refused settings file changed the settings");
        return;
    }
    const CGameSettings& s = game->GetSettings();
    Check(s.currentSlot >= 0 && s.currentSlot <= 5 && s.previousSlot >= 0 && s.previousSlot <= 5, "slot range");
    for (int slot = 1; slot <= 5; ++slot) Check(std::strlen(s.GetSlotName(slot)) <= 20, "slot name bound");
    Check(game->Save(0), "settings save");
    std::vector<uint8_t> first = env.Read(0);
    Check(game->Load(0), "settings reload");
    Check(game->Save(0), "settings save again");
    Check(env.Read(0) == first, "settings do not save back to the same bytes");
}

void Frames(int n) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int i = 0; i < n; ++i) {
        CPuzzleManager::GetInstance().UpdateAll();
        village.UpdateAll();
        CCollections::GetInstance().Update();
        CParticles::GetInstance().Update();
    }
}

void SlowTick() {
    CPopulationWatch::GetInstance().Update();
    CRosterOfTheDead::GetInstance().PruneBurials();
    CVillagerManager::GetInstance().ChooseChiefCandidate();
    (void)CVillagerManager::GetInstance().GetPopulation();
    (void)CVillagerManager::GetInstance().CanPopulationGrow();
}

// The saved game of slot 2 loaded with its village, lived in for a while and
// saved; what the game saves it must be able to load.
void Play(Env& env) {
    CGame* game = CGame::GetInstance();
    game->SetRegionOwner(CGame::eOwner_Villagers, &env.villagers);
    game->NewGame();
    if (game->Load(2)) {
        Frames(10);
        SlowTick();
        env.clock.AdvanceMs(3600 * 1000);
        SlowTick();
        Frames(10);
        Check(game->Save(4), "save after play");
        game->NewGame();
        Check(game->Load(4), "a game saved after play does not load");
    }
    game->SetRegionOwner(CGame::eOwner_Villagers, nullptr);
}

void FuzzGame(Env& env, const std::vector<uint8_t>& file) {
    CGame* game = CGame::GetInstance();
    game->NewGame();
    Check(game->Save(8), "save before");
    std::vector<uint8_t> before = env.Read(8);
    env.Write(1, file);
    bool loaded = game->Load(1);
    if (!ReadableAs(file, kBlock)) {
        Check(!loaded, "an unreadable game loaded");
        Check(game->Save(8), "save after");
        Check(env.Read(8) == before, "an unreadable game changed the state");
        return;
    }
    fuzz_support::CheckVillagerRecords(file.data() + 12, kBlock);
    if (!loaded) return;  // refused by a region: the callers start again
    const CGameOptions& o = game->GetOptions();
    Check(o.difficulty >= 0 && o.difficulty <= 2, "difficulty range");
    Check(o.soundVolume >= 0 && o.soundVolume <= 1 && o.musicVolume >= 0 && o.musicVolume <= 1 &&
              o.voiceVolume >= 0 && o.voiceVolume <= 1,
          "volume range");
    Check(isValidSpeedSetting(o.speedSetting), "speed setting");
    Check(std::memchr(game->GetPlayerName(), 0, CSavedGameBlock::kPlayerNameSize) != nullptr, "name terminated");
    const CCollections& items = CCollections::GetInstance();
    Check(items.GetAreaCount() >= 0 && items.GetAreaCount() <= CCollections::kMaxAreas, "spawn area count");
    for (int a = 0; a < items.GetAreaCount(); ++a) {
        const ruaRect& r = items.GetArea(a).area;
        Check(r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right < 2048 && r.bottom < 2048,
              "spawn area on the map");
    }
    for (int item = 52; item <= 102; ++item) Check(items.GetFoundCount(item) >= 0, "found count");
    const CFirePuzzle& fire = CFirePuzzle::GetInstance();
    Check(fire.GetWaterCount() >= 0 && fire.GetWaterCount() <= CFirePuzzle::kSoakingWater, "fire water count");
    Check(fire.GetSmokeEmitter() == -1, "a loaded fire keeps no smoke of the game before");
    const CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
    Check(hive.GetHoney() >= 0 && hive.GetHoney() <= CBeehivePuzzle::kMaxHoney, "honey range");
    const COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    Check(orchard.GetTreeCount() >= 0 && orchard.GetTreeCount() <= COrchardPuzzle::kTrees, "tree count");
    Check(orchard.GetFruitKind() >= 0 && orchard.GetFruitKind() < COrchardPuzzle::kKinds, "fruit kind");
    for (int t = 0; t < orchard.GetTreeCount(); ++t) {
        const COrchardPuzzle::Tree& tree = orchard.GetTree(t);
        Check(tree.kind >= 0 && tree.kind < COrchardPuzzle::kKinds && tree.planted != 0, "a counted tree is a tree");
        Check(tree.fruit >= 0 && tree.fruit <= COrchardPuzzle::kMaxFruit, "fruit range");
    }
    const CHutsPuzzle& huts = CHutsPuzzle::GetInstance();
    for (int h = 0; h < CHutsPuzzle::kHuts; ++h) {
        const CHutsPuzzle::Hut& hut = huts.GetHut(h);
        Check(hut.visualStage >= -1 && hut.visualStage <= 3 && hut.workTotal >= 0 && hut.chimney == -1, "hut fields");
        // Any loaded counter gives a defined percentage and stage.
        (void)huts.GetProgressPercent(h);
        (void)huts.GetStage(h);
    }
    const CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    Check(statue.GetStage() >= 0 && statue.GetStage() <= 2 && statue.GetProgress() >= 0 &&
              statue.GetProgress() <= CPrincessStatuePuzzle::kTotalWork && statue.GetPusherCount() == 0,
          "statue fields");
    const ruaPoint at = statue.GetPosition();
    Check(at.x >= 0 && at.x < 2048 && at.y >= 0 && at.y < 2048, "statue on the map");
    const CRainLiftPuzzle& lift = CRainLiftPuzzle::GetInstance();
    Check(lift.GetLevel() >= 0 && lift.GetLevel() < CRainLiftPuzzle::kLevels && lift.GetPreviousLevel() >= -1 &&
              lift.GetPreviousLevel() < CRainLiftPuzzle::kLevels && lift.GetRider() >= -1 && lift.GetRider() < 150,
          "lift fields");
    const CSunDiskPuzzle& disk = CSunDiskPuzzle::GetInstance();
    Check(disk.GetDiskPosition() >= 0 && disk.GetDiskPosition() <= 2 && disk.GetGhost() >= 0.0f &&
              disk.GetGhost() <= 1.0f && disk.GetSunbeam() == 0.0f,
          "sun disk fields");
    // Unchecked key points and pearl stages answer without harm.
    CDoorKeysPuzzle& keys = CDoorKeysPuzzle::GetInstance();
    for (int k = 0; k < CDoorKeysPuzzle::kKeys; ++k) {
        const ruaPoint at = keys.GetKey(k).position;
        (void)keys.FindItemAt(nullptr, at.x, at.y);
    }
    (void)keys.FindItemAt(nullptr, 848, 548);
    (void)keys.IsOnPearl(714, 1452);
    const int current = CTipManager::GetInstance().GetCurrentInstruction();
    Check(current == -1 || (current >= 633 && current <= 724), "current instruction");
    // Time-dependent reads must stay defined for any loaded speed.
    (void)CGameSpeed::GetInstance().GetClock();
    (void)CGameSpeed::GetInstance().GetPausedSeconds();
    Check(game->Save(2), "save loaded game");
    std::vector<uint8_t> first = env.Read(2);
    game->NewGame();
    Check(game->Load(2), "a saved game does not load again");
    Check(game->Save(3), "save reloaded game");
    Check(env.Read(3) == first, "a loaded game does not save back to the same bytes");
    Play(env);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Env env;
    if (size == 0) return 0;
    // Every input starts from the same clock and the same draws.
    env.clock.SetWallSeconds(kWall);
    plat::SeedRand(1);
    const uint8_t* rest = data + 1;
    size_t n = size - 1;
    switch (data[0] % 5) {
        case 0: {
            std::vector<uint8_t> file(rest, rest + n);
            FuzzSettings(env, file);
            FuzzGame(env, file);
            break;
        }
        case 1:
            FuzzSettings(env, WithHeader(rest, n, kSettings));
            break;
        case 2:
            FuzzGame(env, WithHeader(rest, n, kBlock));
            break;
        case 3: {
            std::vector<uint8_t> block = env.newGame;
            ByteReader in(rest, n);
            ByteWriter out(block.data(), block.size());
            for (size_t at = 0; at + 8 <= n; at += 8) out.U32(in.U32(at) % (kBlock - 3), in.U32(at + 4));
            FuzzGame(env, WithHeader(block.data(), block.size(), kBlock));
            break;
        }
        default: {
            // The seven founders' records and the one after them.
            constexpr size_t kSpan = 8 * CVillagerSaveRecord::kSize - 3;
            std::vector<uint8_t> block = env.newGame;
            ByteReader in(rest, n);
            ByteWriter out(block.data(), block.size());
            for (size_t at = 0; at + 6 <= n; at += 6)
                out.U32(SavedGameLayout::kVillagers.offset + in.U16(at) % kSpan, in.U32(at + 2));
            FuzzGame(env, WithHeader(block.data(), block.size(), kBlock));
            break;
        }
    }
    return 0;
}
