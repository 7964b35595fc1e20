// A flock placed by a scripted reset on the generated island's meadow, drawn
// over the map tiles through the draw queue, first pecking and hopping on the
// ground and then taking off from a villager; the pictures go to the build
// folder (screenshots/birds_*.png) for looking at. Skipped when the asset set
// was not generated.
#include <gtest/gtest.h>

#include "game/camera.h"
#include "game/draw_queue.h"
#include "platform/os/random.h"
#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "tests/sim/world/effects_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

class BirdsShot : public effects_test::EffectsShot {
protected:
    void SetUp() override {
        EffectsShot::SetUp();
        if (IsSkipped()) return;
        CContentMap::GetInstance().LoadFile(buildDir + "/game/assets/cmap.dat");
        CIslandMap::GetInstance().Load();
        CBirds::GetInstance().LoadImages();
    }
    void TearDown() override {
        for (int i = 0; i < CBirds::kBirds; ++i) CBirds::GetInstance().GetBird(i).active = 0;
        CBirds::GetInstance().FreeImages();
        CIslandMap::GetInstance().Free();
        CContentMap::GetInstance().Clear();
        EffectsShot::TearDown();
    }
    void DrawWorld() {
        const ruaPoint camera = CCamera::GetInstance().GetPosition();
        display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(40, 30, 20, 255));
        display->SetClipRect(205, 5, 795, 480);
        CIslandMap::GetInstance().Draw(camera.x, camera.y, 205, 5, 795, 480);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        CBirds::GetInstance().QueueDraw();
        queue.Flush();
        display->ResetClipRect();
    }
};

TEST_F(BirdsShot, AFlockOnTheMeadowTakesOffFromAVillager) {
    CBirds& birds = CBirds::GetInstance();
    const CContentMap& map = CContentMap::GetInstance();
    // A flock (0 < 8) of 5 + 3 birds in a loose group in the meadow's middle,
    // each point checked on the generated map first.
    const ruaPoint spots[8] = {{1580, 1160}, {1612, 1172}, {1640, 1150}, {1598, 1196},
                               {1660, 1188}, {1625, 1215}, {1570, 1205}, {1690, 1165}};
    testing_support::ScriptedDraws draws({0, 0, 3});
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(map.IsWalkable(spots[i].x, spots[i].y)) << spots[i].x << "," << spots[i].y;
        draws.Then({spots[i].x - 1450, spots[i].y - 1000, 10 + 4 * i, i % 2 ? 70 : 20});
    }
    birds.Reset();
    ASSERT_EQ(birds.CountActive(), 8);

    // The birds' own chances from the game's generator from here on.
    plat::SetRandDrawSource(nullptr);
    plat::SeedRand(35);
    CCamera::GetInstance().JumpTo(1630 - 500, 1180 - 240);
    for (int i = 0; i < 90; ++i) birds.Update();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(birds.GetBird(i).state, CBirds::eState_Ground) << i;
    DrawWorld();
    Shoot("birds_flock_on_meadow.png");

    // A villager walks up to the nearest bird: the whole flock is alarmed.
    EXPECT_EQ(birds.ScareNear(1540, 1200, 150), 8);
    // Each takes off on its own chance of 5 in 100 a frame: some are up and
    // away while others still sit.
    int flying = 0;
    for (int frame = 0; frame < 25; ++frame) birds.Update();
    for (int i = 0; i < 8; ++i) flying += birds.GetBird(i).state == CBirds::eState_Flying;
    EXPECT_GT(flying, 0);
    DrawWorld();
    Shoot("birds_flock_taking_off.png");
    // All of them leave over the top of the map.
    for (int frame = 0; frame < 600 && birds.CountActive() > 0; ++frame) birds.Update();
    EXPECT_EQ(birds.CountActive(), 0);
}

}  // namespace
