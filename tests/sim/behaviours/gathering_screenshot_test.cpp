// Screenshots of the village's gatherings on the generated island, drawn with
// the generated map tiles and sprites as the world view lays them (tiles,
// then the villagers through the draw queue), written to the build folder
// (screenshots/) for looking at. Skipped when the asset set was not generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/random.h"
#include "tests/sim/behaviours/script_fixture.h"
#include "tests/sim/villagers/offscreen_view.h"

namespace {

class GatheringShot : public script_test::IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        if (IsSkipped()) return;
        const char* build = std::getenv("HL_BUILD_DIR");
        if (!build || !village_test::LinkGeneratedImages(exeDir)) GTEST_SKIP() << "no generated pictures in this build";
        shots = std::string(build) + "/screenshots/";
        std::filesystem::create_directories(shots);
        view.Attach(0x2104);
        for (int tx = 0; tx < 4; ++tx)
            for (int ty = 0; ty < 4; ++ty) {
                std::string name = "MapX" + std::to_string(tx) + "Y" + std::to_string(ty) + ".jpg";
                tiles[tx * 4 + ty] = std::make_unique<ruaImage>(name.c_str());
            }
        Village().Init();
        Village().LoadImages();
    }
    void TearDown() override {
        for (auto& t : tiles) t.reset();
        view.Detach();
        CImageManager::Destroy();
        CCamera::GetInstance().Reset();
        IslandFixture::TearDown();
    }
    // Frames of the village at 30 a second.
    void Live(int frames) {
        for (int i = 0; i < frames; ++i) {
            Village().UpdateAll();
            if (i % 30 == 29) Advance(1);
        }
    }
    void Shoot(int cameraX, int cameraY, const char* file) {
        CCamera::GetInstance().JumpTo(cameraX, cameraY);
        ruaDisplay* display = view.display;
        for (int i = 0; i < 800 * 600; ++i) view.buffer.Pixels()[i] = 0x2104;
        display->SetClipRect(205, 5, 795, 480);
        for (int tx = 0; tx < 4; ++tx)
            for (int ty = 0; ty < 4; ++ty) display->DrawImage(tiles[tx * 4 + ty].get(), 512 * tx - cameraX, 512 * ty - cameraY);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-cameraX, -cameraY, 1.0f);
        Village().QueueDraw();
        queue.Flush();
        display->ResetClipRect();
        EXPECT_EQ(plat::WritePng(view.buffer, shots + file), 0) << file;
    }
    // Villagers in slots 0 .. n-1 near the point: grown ones, every third a child.
    void Crowd(int n, int x, int y) {
        for (int i = 0; i < n; ++i) {
            CVillager* c = Adult(i, x + 30 * (i % 6), y + 25 * (i / 6), i % 3 == 2 ? 160 : 300 + 40 * i);
            c->GetIdentity().SetSex(i % 2);
            c->GetIdentity().SetFirstNameIndex(i);
        }
    }

    std::string shots;
    village_test::OffscreenView view;
    std::unique_ptr<ruaImage> tiles[16];
};

TEST_F(GatheringShot, ACelebrationAndALecture) {
    plat::SeedRand(7);
    // The village celebrates at the plaza: everyone walks over and dances.
    Crowd(12, 900, 1150);
    for (int i = 0; i < 12; ++i) Village().GetVillager(i)->StartBehavior(82, MakeCelebrationArgs(5, 0));
    Live(30 * 12);
    int arrived = 0;
    for (int i = 0; i < 12; ++i) {
        const ruaPoint f = Village().GetVillager(i)->GetFeetPoint();
        arrived += f.x >= 900 && f.x < 1300 && f.y >= 990 && f.y < 1130;
    }
    EXPECT_GE(arrived, 9);
    Shoot(800, 800, "gathering_celebration.png");

    // A lecture: the lecturer on the stage, the audience around it.
    Village().Init();
    Crowd(10, 600, 700);
    Village().GetVillager(0)->StartBehavior(57);
    for (int i = 1; i < 10; ++i) Village().GetVillager(i)->StartBehavior(i % 3 == 2 ? 56 : 55);
    Live(30 * 14);
    Shoot(150, 380, "gathering_lecture.png");
}

TEST_F(GatheringShot, AnEmbraceRefusedBetweenTwoMen) {
    plat::SeedRand(11);
    // The one waits; the other, beside him, embraces him and is refused:
    // he stays in the embrace while the one waiting runs off.
    CVillager* waiting = Adult(0, 1010, 1060);
    CVillager* embracing = Adult(1, 1000, 1052);
    waiting->StartBehavior(5);
    embracing->StartBehavior(4);
    ASSERT_EQ(embracing->GetActions().GetHead().type, eAction_Embrace);
    Live(12);
    EXPECT_EQ(embracing->GetPosePlayer().GetSequence(), CPoseTable::ePose_Embrace);
    EXPECT_EQ(waiting->GetBehavior(), 7);
    Shoot(560, 820, "embrace_refused.png");
}

}  // namespace
