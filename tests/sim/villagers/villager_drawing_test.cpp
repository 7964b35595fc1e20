// Villagers drawn with the generated sprite sheets into an off-screen view:
// a walker, a swimmer (head and ripple only), a held villager over deep water
// (whole), a dead body, a child and a villager carrying twins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/byte_io.h"
#include "engine/display.h"
#include "engine/display_impl.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "tests/sim/villagers/offscreen_view.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/test_game.h"

namespace {

using village_test::VillageFixture;


class VillagerDrawingTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        if (!village_test::LinkGeneratedImages(exeDir)) GTEST_SKIP() << "no generated pictures in this build";
        view.Attach(kGround);
        Village().LoadImages();
        CCamera::GetInstance().JumpTo(0, 0);
    }
    void TearDown() override {
        view.Detach();
        CImageManager::Destroy();
        CCamera::GetInstance().Reset();
        VillageFixture::TearDown();
    }
    void Clear() {
        for (int i = 0; i < 800 * 600; ++i) buffer.Pixels()[i] = kGround;
    }
    void Draw() {
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(0, 0, 1.0f);
        Village().QueueDraw();
        queue.Flush();
    }
    // Pixels in the box that are not the ground colour.
    int Painted(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += buffer.Pixels()[y * 800 + x] != kGround;
        return n;
    }

    static constexpr uint16_t kGround = 0x4C08;
    village_test::OffscreenView view;
    plat::Surface16& buffer = view.buffer;
};

TEST_F(VillagerDrawingTest, EachStateDrawsWhatItShows) {
    Paint(400, 0, 800, 300, 0, eMaterial_DeepWater);
    CVillager* walker = Adult(0, 300, 150);
    walker->PlanToGo(380, 150, 100, ePriority_Normal);
    walker->StartNewBehavior();
    CVillager* swimmer = Adult(1, 500, 150);
    CVillager* held = Adult(2, 650, 150);
    held->SetHeld(true);
    CVillager* dead = Adult(3, 300, 400);
    dead->GetPhysiology().SetHealth(0, 2);
    CVillager* child = Adult(4, 450, 400, 100);
    CVillager* mother = Adult(5, 600, 400);
    mother->GetIdentity().SetSex(1);
    mother->GetPhysiology().SetBabyCount(2);
    mother->SetCarriedItem(3);
    mother->SetFacing(1);
    Village().Select(walker);
    for (int i = 0; i < 10; ++i) walker->Update();
    Draw();
    if (const char* shot = std::getenv("HL_VILLAGE_SHOT")) plat::WritePng(buffer, shot);

    // Body and head of a walker; a swimmer's head alone is much smaller.
    int walkerPixels = Painted(walker->GetX() - 20, walker->GetY() - 10, walker->GetX() + 60, walker->GetY() + 70);
    int swimmerPixels = Painted(swimmer->GetX() - 20, swimmer->GetY(), swimmer->GetX() + 60, swimmer->GetY() + 40);
    int heldPixels = Painted(held->GetX() - 20, held->GetY(), held->GetX() + 60, held->GetY() + 40);
    EXPECT_GT(walkerPixels, 800);
    EXPECT_LT(swimmerPixels, heldPixels / 2);  // the swimmer's body is under water
    EXPECT_GT(Painted(dead->GetX(), dead->GetY(), dead->GetX() + 40, dead->GetY() + 65), 100);
    EXPECT_GT(Painted(child->GetX(), child->GetY(), child->GetX() + 40, child->GetY() + 65), 100);
}

TEST_F(VillagerDrawingTest, FramesOutsideTheSheetsAreNotDrawn) {
    CVillager* v = Adult(0, 300, 150);
    v->SetBodyFrame(3);
    Draw();
    int whole = Painted(v->GetX(), v->GetY(), v->GetX() + 40, v->GetY() + 65);
    struct Case {
        int clothes, frame, item;
    };
    for (Case c : {Case{40, 3, -1}, Case{-1, 3, -1}, Case{5, 99, -1}, Case{5, -4, -1}}) {
        Clear();
        v->GetIdentity().SetClothes(c.clothes);
        v->SetBodyFrame(c.frame);
        v->SetCarriedItem(c.item);
        Draw();
        // Only the head and the shadow remain.
        EXPECT_LT(Painted(v->GetX(), v->GetY(), v->GetX() + 40, v->GetY() + 65), whole * 2 / 3)
            << c.clothes << " " << c.frame;
    }
    // An item beyond both item sheets draws nothing either.
    Clear();
    v->GetIdentity().SetClothes(5);
    v->SetBodyFrame(3);
    Draw();
    int plain = Painted(0, 0, 800, 600);
    Clear();
    v->SetCarriedItemRaw(500);
    Draw();
    EXPECT_EQ(Painted(0, 0, 800, 600), plain);

    // Only a loaded record can hold a look outside the head sheets: no head.
    CVillagerSaveRecord record;
    v->Save(record);
    ByteWriter(record.bytes, CVillagerSaveRecord::kSize).I32(48, -3);
    v->Load(record);
    Clear();
    Draw();
    EXPECT_LT(Painted(0, 0, 800, 600), plain);
}

}  // namespace
