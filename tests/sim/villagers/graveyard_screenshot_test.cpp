// The graveyard drawn through the draw queue from the generated pictures, its
// picture written to the build folder (screenshots/graveyard.png) for looking
// at: 23 burials fill two rows and part of a third, and the last grave stays
// hidden while its burier still carries the body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "tests/sim/villagers/offscreen_view.h"

namespace {

class GraveyardScreenshot : public village_test::VillageFixture {
protected:
    void TearDown() override {
        view.Detach();
        CRosterOfTheDead::GetInstance().Clear();
        CImageManager::Destroy();
        CCamera::GetInstance().Reset();
        VillageFixture::TearDown();
    }
    village_test::OffscreenView view;
};

TEST_F(GraveyardScreenshot, GravesStandInTheirGridCells) {
    const char* buildDir = std::getenv("HL_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "HL_BUILD_DIR not set";
    if (!village_test::LinkGeneratedImages(exeDir)) GTEST_SKIP() << "no generated pictures";
    view.Attach(0x8E6B);  // a sandy ground
    CRosterOfTheDead& roster = CRosterOfTheDead::GetInstance();
    roster.Clear();
    CVillager* burier = Village().GetVillager(1);
    burier->Create(1, -1, 0, 0, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
    burier->SetCarriedItemRaw(11);
    CVillager* body = Village().GetVillager(0);
    for (int i = 0; i < 23; ++i) {
        body->Create(1, i % 5, 30, i % 2, 300 + 40 * i, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        body->SetActive(false);
        ASSERT_TRUE(roster.AddDead(*body, i == 22 ? 1 : -1));
    }
    // The grid's top-left at view point (230, 60).
    CCamera::GetInstance().JumpTo(CRosterOfTheDead::kOrigin.x - 230, CRosterOfTheDead::kOrigin.y - 60);
    const ruaPoint camera = CCamera::GetInstance().GetPosition();
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(-camera.x, -camera.y, 1.0f);
    roster.QueueGraves();
    EXPECT_EQ(queue.GetCount(), 22);
    queue.Flush();

    // Every drawn grave leaves its mark in its cell; the hidden one and the
    // free cells after it stay ground.
    const plat::Surface16& shot = view.buffer;
    auto cellChanged = [&](int i) {
        const ruaPoint o = CRosterOfTheDead::GraveOrigin(i) - camera;
        int changed = 0;
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 44; ++x) changed += shot.Pixels()[(o.y + y) * 800 + o.x + x] != 0x8E6B;
        return changed;
    };
    for (int i = 0; i < 22; ++i) EXPECT_GT(cellChanged(i), 200) << i;
    EXPECT_EQ(cellChanged(22), 0);
    EXPECT_EQ(cellChanged(23), 0);
    std::filesystem::create_directories(std::string(buildDir) + "/screenshots");
    EXPECT_EQ(plat::WritePng(shot, std::string(buildDir) + "/screenshots/graveyard.png"), 0);
}

}  // namespace
