// The repaired rain lift drawn with the generated pictures over the island's
// map tiles, at the bottom and at the top with its rider, written to the
// build folder (screenshots/rain_lift_level<N>.png) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

// Renders the lift, its rider and the map behind them into the back buffer twice, dry and fully
// wet, saves each picture and checks that the lift's part differs. One villager's use repairs the
// lift and a second one's boards it. Each shot then sets the wetness, updates the lift and only
// then draws. Without the build folder or its pictures the test skips before it has created
// anything.
class RainLiftShot : public puzzle_test::PuzzleHarness {};

TEST_F(RainLiftShot, TheLiftAtTheBottomAndAtTheTopWithItsRider) {
    const char* buildDir = std::getenv("HL_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "HL_BUILD_DIR not set";
    const std::string images = std::string(buildDir) + "/game/images/";
    if (!std::filesystem::exists(images + "RainLift.png")) GTEST_SKIP() << "no generated pictures";
    // Lets the game's relative picture names resolve from the test's own folder. This call throws
    // if the link cannot be made, for instance because the name is already taken.
    std::filesystem::create_directory_symlink(images, exeDir + "images");
    std::filesystem::create_directories(std::string(buildDir) + "/screenshots");
    ruaDisplay* display = ruaDisplay::Create(800, 600, "rain lift", true, 16);
    Village().LoadImages();
    // The four map tiles round the lift.
    std::vector<std::unique_ptr<ruaImage>> tiles;
    // Column is t % 2 and row is t / 2, so t = 3 loads MapX3Y2.jpg. The drawing loop below repeats
    // this arithmetic and must match it.
    for (int t = 0; t < 4; ++t)
        tiles.push_back(std::make_unique<ruaImage>(
            ("MapX" + std::to_string(2 + t % 2) + "Y" + std::to_string(1 + t / 2) + ".jpg").c_str()));

    CRainLiftPuzzle& lift = CRainLiftPuzzle::GetInstance();
    CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_RainLift, &lift);
    CPuzzleManager::GetInstance().ResetAll();
    lift.LoadResources();
    CVillager* builder = Adult(0, 1500, 900);
    lift.OnLiftUsed(builder);
    ASSERT_TRUE(lift.IsRepaired());
    CVillager* rider = Adult(1, 1657, 966);
    // The riding behaviour is started before the lift is used. GetRider then answers with the
    // villager's slot, 1.
    rider->StartBehavior(CRainLiftPuzzle::kRidingBehavior);
    lift.OnLiftUsed(rider);
    ASSERT_EQ(lift.GetRider(), 1);

    const ruaPoint camera(1350, 700);
    CCamera::GetInstance().JumpTo(camera.x, camera.y);
    std::vector<uint16_t> pictures[2];
    const int wetness[2] = {0, 100};
    for (int shot = 0; shot < 2; ++shot) {
        CWeather::GetInstance().SetWetness(wetness[shot]);
        lift.Update();
        // The tiles are drawn directly, before the queue is flushed, so the sprites end up on top.
        // Tile 0 begins at map point (1024, 512), which is (-326, -188) on the screen.
        for (int t = 0; t < 4; ++t)
            display->DrawImage(tiles[t].get(), (2 + t % 2) * 512 - camera.x, (1 + t / 2) * 512 - camera.y);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        CPuzzleManager::GetInstance().QueueDrawAll();
        Village().QueueDraw();
        queue.Flush();
        const plat::Surface16& screen = *display->GetBackBuffer();
        // The level in the name keeps the two shots in separate files.
        const std::string name = "rain_lift_level" + std::to_string(lift.GetLevel()) + ".png";
        EXPECT_EQ(plat::WritePng(screen, std::string(buildDir) + "/screenshots/" + name), 0);
        // The lift's own rectangle on the screen, to compare the two.
        for (int y = 845 - camera.y; y < 845 - camera.y + 140; ++y)
            for (int x = 1477 - camera.x; x < 1477 - camera.x + 240; ++x) pictures[shot].push_back(screen.Row(y)[x]);
    }
    EXPECT_EQ(lift.GetLevel(), 7);
    // The rider was placed at y 966 and is carried 60 pixels up with the lift.
    EXPECT_EQ(rider->GetFeetPoint(), ruaPoint(1657, 906));
    EXPECT_NE(pictures[0], pictures[1]) << "the lift is drawn at its level";
    // Pictures are released first and the display goes last, the reverse of how they were set up.
    tiles.clear();
    CCamera::GetInstance().Reset();
    lift.ReleaseResources();
    Village().Init();
    CImageManager::Destroy();
    ruaDisplay::Destroy();
}

}  // namespace
