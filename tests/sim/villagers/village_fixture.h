#pragma once
// A game object on a stopped clock, an empty village and an open content map,
// for the villager tests: helpers make a grown villager at a point, paint
// rectangles of cells and run frames of the village.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/random.h"
#include "game/text_manager.h"
#include "sim/villagers/villager_clock.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/waypoints.h"
#include "tests/game/game_fixture.h"

namespace village_test {

constexpr int kRunning = 38;

// The ready game folder's subfolder of this build when it holds the file
// (with a '/' at its end), else empty: the sanitizer build makes no assets.
inline std::string GeneratedFolder(const char* sub, const char* probe) {
    const char* build = std::getenv("HL_BUILD_DIR");
    std::string dir = std::string(build ? build : "build") + "/game/" + sub + "/";
    return std::filesystem::exists(dir + probe) ? dir : std::string();
}

// Puts the generated island's content map and waypoints beside the test's
// executable and loads them; false (nothing loaded) when this build made no
// island.
inline bool LoadGeneratedIsland(const std::string& exeDir) {
    const std::string assets = GeneratedFolder("assets", "cmap.dat");
    if (assets.empty()) return false;
    // The game object reads its assets beside its executable.
    std::filesystem::create_directories(exeDir + "assets");
    for (const char* f : {"cmap.dat", "wpts.dat"})
        std::filesystem::copy_file(assets + f, exeDir + "assets/" + f, std::filesystem::copy_options::overwrite_existing);
    CContentMap::GetInstance().Load();
    CWaypoints::GetInstance().Load();
    return true;
}

class VillageFixture : public game_test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Game();
        CContentMap::GetInstance().Clear();
        Village().Init();
    }
    void TearDown() override {
        plat::SetRandSource({});
        Village().Init();
        CContentMap::GetInstance().Clear();
        GameFixture::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }

    // A grown man in the slot with no feelings about running, feet at (x, y),
    // nothing queued.
    CVillager* Adult(int slot, int feetX, int feetY, int age = 400) {
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, -1, 0, 0, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->AddDislike(kRunning);
        v->RemoveDislikeTopic(kRunning);
        v->ClearActions();
        v->SetFeetPoint(feetX, feetY);
        return v;
    }
    // Paints the cells under the world rectangle [x0, x1) x [y0, y1).
    static void Paint(int x0, int y0, int x1, int y1, int blocking, int material, int redirector = 0) {
        for (int r = y0 / 8; r <= (y1 - 1) / 8; ++r)
            for (int c = x0 / 8; c <= (x1 - 1) / 8; ++c)
                CContentMap::GetInstance().SetCell(r, c, blocking, material, 0, 0, redirector);
    }
    static void Frames(CVillager* v, int n) {
        for (int i = 0; i < n; ++i) v->Update();
    }
    // Every draw from now on returns the next of the values, then 0.
    static void Script(std::vector<int> values) {
        auto shared = std::make_shared<std::vector<int>>(std::move(values));
        auto next = std::make_shared<size_t>(0);
        plat::SetRandSource([shared, next] { return *next < shared->size() ? (*shared)[(*next)++] : 0; });
    }
};

}  // namespace village_test
