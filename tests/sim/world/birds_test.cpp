// The birds: the flock a reset may place on the meadow (its draws bounded),
// hopping and turning on the ground, the scare with its flock rule, the
// flight out over the top of the map, and their drawing.
#include "sim/world/birds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/image_manager.h"
#include "platform/os/random.h"
#include "sim/villagers/villager_manager.h"
#include "tests/sim/world/dressing_fixture.h"
#include "tests/sim/world/map_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

using testing_support::MapBuilder;
using testing_support::ScriptedDraws;

class BirdsTest : public dressing_test::DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        for (int i = 0; i < CBirds::kBirds; ++i) birds.GetBird(i) = CBirds::Bird();
    }
    // A bird at (x, y) in the first free slot, facing as asked, fully opaque.
    CBirds::Bird& Place(int x, int y, bool flock, int facing = CBirds::kFacingRight) {
        ScriptedDraws draws({20, facing == CBirds::kFacingRight ? 50 : 49});
        int slot = 0;
        while (birds.GetBird(slot).active) ++slot;
        EXPECT_TRUE(birds.AddBird(x, y, flock));
        CBirds::Bird& b = birds.GetBird(slot);
        EXPECT_EQ(b.facing, facing);
        EXPECT_EQ(b.opacity, 100);
        return b;
    }
    std::vector<int> States() {
        std::vector<int> out;
        for (int i = 0; i < CBirds::kBirds; ++i) out.push_back(birds.GetBird(i).active ? birds.GetBird(i).state : 0);
        return out;
    }

    CBirds& birds = CBirds::GetInstance();
};

TEST_F(BirdsTest, AResetMayPlaceAFlockOnWalkableGroundOfTheMeadow) {
    MapBuilder map;
    map.Ground(eMaterial_Grass);
    map.Set(125, 181, MapBuilder::Cell(true, eMaterial_Rock));  // the meadow's top-left corner
    // 7 < 8: a flock, on rectangle 0, of 5 + 0 birds; the first bird's
    // first point (the corner) blocks and its second does not.
    ScriptedDraws draws({7, 0, 0, 0, 0, 100, 100, 39, 50});
    for (int i = 1; i < 5; ++i) draws.Then({10 * i, 20 * i, 0, 0});
    birds.Reset();
    ASSERT_EQ(birds.GetSpawnRectCount(), 1);
    EXPECT_EQ(birds.GetSpawnRect(0), ruaRect(1450, 1000, 1800, 1400));
    std::vector<int> bounds = {100, 1, 4, 350, 400, 350, 400, 40, 100};
    for (int i = 1; i < 5; ++i) bounds.insert(bounds.end(), {350, 400, 40, 100});
    EXPECT_EQ(draws.Bounds(), bounds);
    ASSERT_EQ(birds.CountActive(), 5);
    const CBirds::Bird& first = birds.GetBird(0);
    EXPECT_EQ(first.position, ruaPoint(1550, 1100));
    EXPECT_EQ(first.opacity, 119);
    EXPECT_EQ(first.facing, CBirds::kFacingRight);
    for (int i = 0; i < 5; ++i) {
        const CBirds::Bird& b = birds.GetBird(i);
        EXPECT_TRUE(b.flock && b.state == CBirds::eState_Ground && b.activity == CBirds::eActivity_Idle) << i;
        EXPECT_TRUE(map.Map().IsWalkable(b.position.x, b.position.y)) << i;
    }
    EXPECT_EQ(birds.GetBird(4).position, ruaPoint(1490, 1080));
    EXPECT_EQ(birds.GetBird(4).facing, CBirds::kFacingLeft);

    // 8 is no flock; the birds of the last reset are gone.
    ScriptedDraws none({8});
    birds.Reset();
    EXPECT_EQ(none.Bounds(), (std::vector<int>{100}));
    EXPECT_EQ(birds.CountActive(), 0);
}

TEST_F(BirdsTest, AMeadowWithNoWalkableGroundEndsTheResetWithoutBirds) {
    MapBuilder map;
    map.Ground(eMaterial_Rock, true);
    ScriptedDraws draws({0, 0, 0});
    birds.Reset();
    EXPECT_EQ(birds.CountActive(), 0);
    // Five birds, each given up after its 1000 points.
    EXPECT_EQ(draws.Bounds().size(), 3u + 5u * 2u * CBirds::kMaxSpawnDraws);
}

TEST_F(BirdsTest, NineBirdsAtMost) {
    for (int i = 0; i < CBirds::kBirds; ++i) Place(10 * i, 10, false);
    EXPECT_FALSE(birds.AddBird(500, 500, true));
    EXPECT_EQ(birds.CountActive(), CBirds::kBirds);
}

TEST_F(BirdsTest, AHopRisesThreeFourOneAndLands) {
    MapBuilder map;
    map.Ground(eMaterial_Grass);
    CBirds::Bird& b = Place(1000, 1000, false);
    b.activity = CBirds::eActivity_Hopping;
    // Per frame: the turn's chance, then the activity's.
    ScriptedDraws draws({99, 99, 99, 99, 99, 99, 99, 99});
    std::vector<int> heights, xs;
    for (int frame = 0; frame < 4; ++frame) {
        birds.Update();
        heights.push_back(b.hopHeight);
        xs.push_back(b.position.x);
    }
    EXPECT_EQ(heights, (std::vector<int>{3, 4, 1, -4}));
    EXPECT_EQ(xs, (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(b.activity, CBirds::eActivity_Idle);
    EXPECT_EQ(b.frameCounter, 0);
    EXPECT_EQ(draws.Bounds(), std::vector<int>(8, 100));
    // Idle, the height stays until the next hop; a 2 of 100 turns a hopping bird.
    draws.Then({99});
    birds.Update();
    EXPECT_EQ(b.hopHeight, -4);
    b.activity = CBirds::eActivity_Hopping;
    draws.Then({2, 99, 99, 99});
    birds.Update();
    birds.Update();
    EXPECT_EQ(b.facing, CBirds::kFacingLeft);
    EXPECT_EQ(b.position.x, 1004);  // one step right, then one back left
}

TEST_F(BirdsTest, AHemmedInBirdTurnsOnTheSpot) {
    MapBuilder map;
    map.Ground(eMaterial_Rock, true);
    CBirds::Bird& b = Place(1000, 1000, false);
    b.activity = CBirds::eActivity_Hopping;
    ScriptedDraws draws({99, 99, 99});
    std::vector<int> facings;
    for (int frame = 0; frame < 3; ++frame) {
        birds.Update();
        facings.push_back(b.facing);
        EXPECT_EQ(b.position, ruaPoint(1000, 1000));
    }
    EXPECT_EQ(facings, (std::vector<int>{3, 0, 3}));
    // A blocked step turns it without the turn's chance: only the activity's draw.
    EXPECT_EQ(draws.Bounds(), (std::vector<int>{100, 100, 100}));
}

TEST_F(BirdsTest, OnlyBirdsStrictlyInsideTheRadiusAreScared) {
    CBirds::Bird& b = Place(100, 100, false);
    const struct {
        int x, y, scared;
    } points[] = {{250, 100, 0}, {190, 220, 0}, {100, -50, 0}, {249, 100, 1}};
    for (const auto& p : points) {
        b.state = CBirds::eState_Ground;
        EXPECT_EQ(birds.ScareNear(p.x, p.y, 150), p.scared) << p.x << "," << p.y;
        EXPECT_EQ(b.state, p.scared ? CBirds::eState_Alarmed : CBirds::eState_Ground);
    }
}

TEST_F(BirdsTest, TheFirstCountedFlockBirdAlarmsTheRestOfTheFlock) {
    Place(2000, 2000, true);                   // 0: flock, far: stays
    Place(500, 500, false);                    // 1: near
    Place(510, 500, true);                     // 2: the first flock bird counted
    Place(1900, 100, false);                   // 3: far, not of the flock: stays
    Place(30, 30, true).state = CBirds::eState_Flying;  // 4: flock, far, flying: takes off anew
    Place(505, 505, false);                    // 5: near, but after the walk stopped
    EXPECT_EQ(birds.ScareNear(500, 500, 150), 3);
    EXPECT_EQ(States(), (std::vector<int>{1, 2, 2, 1, 2, 1, 0, 0, 0}));
    // Alarmed birds are not counted again.
    EXPECT_EQ(birds.ScareNear(500, 500, 150), 1);
    EXPECT_EQ(States(), (std::vector<int>{1, 2, 2, 1, 2, 2, 0, 0, 0}));
}

TEST_F(BirdsTest, AnAlarmedBirdTakesOffAndLeavesOverTheTopOfTheMap) {
    const struct {
        ruaPoint from;
        int drawn;  // randN (1000) of the target's x
        ruaPoint velocity;
        int facing;
    } flights[] = {
        {{1500, 1200}, 500, {-7, -15}, CBirds::kFacingLeft},
        {{1550, 1200}, 500, {-7, -15}, CBirds::kFacingLeft},  // -7.5 toward zero
        {{100, 1200}, 500, {7, -15}, CBirds::kFacingRight},
        {{800, 1200}, 500, {0, -15}, CBirds::kFacingLeft},
    };
    for (const auto& f : flights) {
        birds.GetBird(0) = CBirds::Bird();
        CBirds::Bird& b = Place(f.from.x, f.from.y, false, CBirds::kFacingRight);
        b.state = CBirds::eState_Alarmed;
        ScriptedDraws draws({5, 4, f.drawn});
        birds.Update();
        EXPECT_EQ(b.state, CBirds::eState_Alarmed) << "5 of 100 waits";
        birds.Update();
        EXPECT_EQ(b.state, CBirds::eState_Flying);
        EXPECT_EQ(b.target, ruaPoint(300 + f.drawn, -300));
        EXPECT_EQ(b.velocity, f.velocity) << f.from.x;
        EXPECT_EQ(b.facing, f.facing) << f.from.x;
    }
    // Wing frames of three frames each, four of them; gone once above -20.
    CBirds::Bird& b = birds.GetBird(0);
    b.velocity = ruaPoint(-7, -15);
    b.position = ruaPoint(1500, 1200);
    std::vector<int> frames;
    for (int i = 0; i < 12; ++i) {
        birds.Update();
        frames.push_back(b.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0}));
    for (int i = 12; i < 81; ++i) birds.Update();
    EXPECT_EQ(b.position.y, -15);
    EXPECT_TRUE(b.active);
    birds.Update();
    EXPECT_FALSE(b.active);
    CDrawQueue::GetInstance().Begin(0, 0, 1.0f);
    birds.QueueDraw();
    EXPECT_EQ(CDrawQueue::GetInstance().GetCount(), 0);
}

TEST_F(BirdsTest, GroundBirdsDrawInDepthAndFlyingOnesOverEverything) {
    Place(10, 300, false);
    Place(20, 100, false);
    Place(30, 200, false).state = CBirds::eState_Alarmed;
    Place(40, 50, false).state = CBirds::eState_Flying;
    const std::vector<dressing_test::Drawn> drawn = dressing_test::RecordLayers(
        eDraw_Bird, [] { CBirds::GetInstance().QueueDraw(); },
        [](int slot, bool) { CBirds::GetInstance().DrawItem(slot); });
    EXPECT_EQ(drawn, (std::vector<dressing_test::Drawn>{{6, 1}, {6, 2}, {6, 0}, {8, 3}}));

    // Frame f of the bird a flat colour of its own; the shadow grey.
    const uint16_t colours[12] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0xF81F, 0x07FF,
                                  0x8000, 0x0400, 0x0010, 0x8400, 0x8010, 0x0410};
    WritePicture(eImage_Bird, 4, 4, [&](int f) { return colours[f]; });
    WritePicture(eImage_BirdShadow, 4, 4, [](int) { return 0x8410; });
    CImageManager::Destroy();
    birds.LoadImages();
    for (int i = 0; i < CBirds::kBirds; ++i) birds.GetBird(i).active = 0;
    CBirds::Bird& pecking = Place(100, 100, false, CBirds::kFacingLeft);
    pecking.frame = 1;
    pecking.hopHeight = 2;
    CBirds::Bird& flying = Place(300, 100, false, CBirds::kFacingRight);
    flying.state = CBirds::eState_Flying;
    flying.frame = 2;
    ClearScreen();
    CDrawQueue::GetInstance().Begin(0, 0, 1.0f);
    birds.DrawItem(0);
    birds.DrawItem(1);
    birds.DrawItem(CBirds::kBirds);
    // On the ground: the bird 2 above its point, the shadow 3 below that, under it.
    EXPECT_EQ(PixelAt(100, 98), colours[3]);
    EXPECT_EQ(PixelAt(100, 101), colours[3]);
    EXPECT_EQ(PixelAt(100, 102), 0x8410);
    EXPECT_EQ(PixelAt(100, 97), 0);
    // In flight: frame 2 + 4 at the point, the shadow 37 below.
    EXPECT_EQ(PixelAt(300, 100), colours[6]);
    EXPECT_EQ(PixelAt(300, 137), 0x8410);
    EXPECT_EQ(PixelAt(300, 136), 0);
}

TEST_F(BirdsTest, TheFirstVillagerToStartleABirdIsEnough) {
    CBirds::Bird& near2 = Place(1000, 1000, false);
    CBirds::Bird& near5 = Place(1500, 1500, false);
    CVillagerManager& village = CVillagerManager::GetInstance();
    // A villager's making draws until its likes differ: the real generator.
    plat::SetRandSource({});
    CVillager* a = village.GetVillager(2);
    CVillager* b = village.GetVillager(5);
    for (CVillager* v : {a, b}) v->Create(1, -1, 0, 0, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
    // Sprite positions, not feet, count.
    a->SetX(1100);
    a->SetY(1000);
    b->SetX(1400);
    b->SetY(1500);
    EXPECT_TRUE(village.ScareBirdsNearVillagers());
    EXPECT_EQ(near2.state, CBirds::eState_Alarmed);
    EXPECT_EQ(near5.state, CBirds::eState_Ground) << "the second villager is not looked at";
    EXPECT_TRUE(village.ScareBirdsNearVillagers());
    EXPECT_EQ(near5.state, CBirds::eState_Alarmed);
    EXPECT_FALSE(village.ScareBirdsNearVillagers()) << "nobody left on the ground";
}

}  // namespace
