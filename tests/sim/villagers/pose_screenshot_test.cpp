// Contact sheets of the pose sequences, drawn with the game's own villager
// sprites: one row per sequence, seven rows a sheet, column k showing what a
// player at step 1 shows after k + 1 ticks (whole frame k + 1), written to the
// build folder (screenshots/poses_<n>.png) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/villagers/villager_manager.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

// Skips unless HL_BUILD_DIR is set and the generated pictures exist, and does so before any
// singleton is created. The one expectation is that each PNG is written, so a wrong pose shows to
// the eye and not as a failure.
TEST(PoseScreenshot, EverySequenceFrameByFrame) {
    const char* buildDir = std::getenv("HL_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "HL_BUILD_DIR not set";
    std::string images = std::string(buildDir) + "/game/images/";
    if (!std::filesystem::exists(images + "male_heads.png")) GTEST_SKIP() << "no generated pictures";
    testing_support::UserDataDir home;
    plat::ScopedVirtualClock clock;
    // A fixed seed and a virtual clock keep the random choices the same from run to run, so two
    // sheets can be compared.
    plat::SeedRand(7);
    ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
    testing_support::TestGame game;
    game.imagesFolder = images;
    ruaDisplay* display = ruaDisplay::Create(800, 600, "poses", true, 16);
    CVillagerManager& village = CVillagerManager::GetInstance();
    village.Init();
    village.LoadImages();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    std::filesystem::create_directories(std::string(buildDir) + "/screenshots");

    constexpr int kRows = 7, kColumns = 16;
    // Rounds up to whole sheets: with 21 sequences the sheets start at 0, 7 and 14, and the row
    // loop breaks off early if the last sheet is not full.
    for (int sheet = 0; sheet * kRows < CPoseTable::kSequenceCount; ++sheet) {
        display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(236, 214, 160, 255));
        queue.Begin(0, 0, 1.0f);
        // Every cell has a villager of its own, up to 7 * 16 = 112 a sheet, because the queue
        // holds slots that must keep their pose until Flush.
        int slot = 0;
        for (int row = 0; row < kRows; ++row) {
            int sequence = sheet * kRows + row;
            if (sequence >= CPoseTable::kSequenceCount) break;
            for (int frame = 0; frame < kColumns; ++frame, ++slot) {
                CVillager* v = village.GetVillager(slot);
                v->Create(1 + sequence, -1, 0, frame % 2, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
                v->ClearActions();
                // The last cell lands at x 16 + 15 * 48 = 736 and y 12 + 6 * 84 = 516, inside the
                // 800 x 600 display.
                v->SetX(16 + frame * 48);
                v->SetY(12 + row * 84);
                v->GetPosePlayer().Start(sequence, false, 1.0f);
                for (int t = 0; t <= frame; ++t) v->Update();
                queue.Add(eDraw_Villager, slot, 6, v->GetY());
            }
        }
        queue.Flush();
        std::string shot = std::string(buildDir) + "/screenshots/poses_" + std::to_string(sheet) + ".png";
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), shot), 0);
        // Slots count from 0 again on the next sheet, so the village starts afresh.
        village.Init();
    }
    village.Init();
    // Taken down in the reverse order of creation: pictures, display, then log.
    CImageManager::Destroy();
    ruaDisplay::Destroy();
    ruaLog::Destroy();
}

}  // namespace
