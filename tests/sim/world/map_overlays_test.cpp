// The map stamps follow the village's state in their fixed order; they are
// drawn over the map in view and scaled into the overview map, and the hint
// bubble's marker is drawn only while it is set.
#include "sim/world/map_overlays.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/display.h"
#include "game/camera.h"
#include "game/image_manager.h"
#include "platform/os/random.h"
#include "tests/sim/world/dressing_fixture.h"

namespace {

using P = CMapOverlays::Picture;

// A stamp in comparable form: the picture as its index instead of a pointer, so that a failure
// prints something readable. A frame of -1 means a stamp made without one, for a picture drawn
// whole.
struct Expected {
    int picture;
    int x, y;
    int frame;
    bool operator==(const Expected& o) const {
        return picture == o.picture && x == o.x && y == o.y && frame == o.frame;
    }
};
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{picture " << e.picture << " at " << e.x << "," << e.y << " frame " << e.frame << "}";
}

class MapOverlaysTest : public dressing_test::DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        overlays.LoadImages();
        overlays.Clear();
    }
    // Turns each stamp's image pointer back into a picture index by searching the loaded pictures;
    // an image that is none of them stays -1. The order of the stamps is kept, because the tests
    // compare it too.
    std::vector<Expected> Stamps() {
        std::vector<Expected> out;
        for (int i = 0; i < overlays.GetStampCount(); ++i) {
            const CMapOverlays::Stamp& s = overlays.GetStamp(i);
            int picture = -1;
            for (int p = 0; p < CMapOverlays::ePicture_Count; ++p)
                if (overlays.GetPicture(p) == s.image) picture = p;
            out.push_back({picture, s.position.x, s.position.y, s.frame});
        }
        return out;
    }
    // Sets the work remaining so that the bath stands at the given percentage; for a requirement
    // of 200, 60 % would leave 200 - 120 = 80. The division drops fractions, so the result is read
    // back to make sure that the percentage is exact. A failed ASSERT leaves only this helper, not
    // the calling test.
    static void BathPercent(int percent) {
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        const int requirement = CPuzzleManager::kRequirement[ePuzzle_AncientBath];
        puzzles.SetRemaining(ePuzzle_AncientBath, requirement - requirement * percent / 100);
        ASSERT_EQ(puzzles.GetPercent(ePuzzle_AncientBath), percent);
    }

    CMapOverlays& overlays = CMapOverlays::GetInstance();
};

const Expected kDamagedBath{P::ePicture_BathDamaged, 314, 1885, -1};
const Expected kFirstScaffold{P::ePicture_Scaffolding, 300, 1940, -1};
const Expected kSecondScaffold{P::ePicture_Scaffolding, 400, 1950, -1};
const Expected kFirstHospital{P::ePicture_Hospital, 1076, 1439, 0};
const Expected kRobe{P::ePicture_Robe, 478, 562, -1};
const Expected kEmptyBin{P::ePicture_FoodBin, 1084, 1137, 0};

TEST_F(MapOverlaysTest, RebuildStampsTheVillageStateInItsOrder) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Expected> stamps;
    };
    // The bath cases pin down the scaffolds: the first stands at 50 and 60 %, the second at 60 and
    // 90 %, and neither at 0 or 95 %. A complete bath swaps the damaged picture for the filled one
    // at another place. The other cases change one thing each, and the position of every stamp in
    // the list counts.
    const std::vector<Case> cases = {
        {"a new game", [] {}, {kDamagedBath, kFirstHospital, kRobe, kEmptyBin}},
        {"bath at 60 %", [] { BathPercent(60); },
         {kDamagedBath, kFirstScaffold, kSecondScaffold, kFirstHospital, kRobe, kEmptyBin}},
        {"bath at 50 %", [] { BathPercent(50); }, {kDamagedBath, kFirstScaffold, kFirstHospital, kRobe, kEmptyBin}},
        {"bath at 90 %", [] { BathPercent(90); }, {kDamagedBath, kSecondScaffold, kFirstHospital, kRobe, kEmptyBin}},
        {"bath at 95 %", [] { BathPercent(95); }, {kDamagedBath, kFirstHospital, kRobe, kEmptyBin}},
        {"bath complete", [] { BathPercent(100); },
         {{P::ePicture_BathFilled, 234, 1755, -1}, kFirstHospital, kRobe, kEmptyBin}},
        {"medicine at level 3",
         [] { RaiseTo(CResearchLevels::eMedicine, 3); },
         {kDamagedBath, {P::ePicture_Hospital, 1076, 1439, 2}, kRobe, kEmptyBin}},
        {"wetness 50", [] { CWeather::GetInstance().SetWetness(50); }, {kDamagedBath, kFirstHospital, kRobe, kEmptyBin}},
        {"wetness 51",
         [] { CWeather::GetInstance().SetWetness(51); },
         {kDamagedBath, kFirstHospital, {P::ePicture_Puddle, 461, 601, -1}, kRobe, kEmptyBin}},
        {"a chief",
         [] {
             // Once the village has a chief, the robe is no longer stamped.
             CVillagerManager& village = CVillagerManager::GetInstance();
             // A villager's making draws until its likes differ: the real generator.
             plat::SetRandSource({});
             CVillager* v = village.GetVillager(7);
             v->Create(1, -1, 0, 0, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
             village.MakeChief(*v);
         },
         {kDamagedBath, kFirstHospital, kEmptyBin}},
        {"all four collections",
         [] {
             // The trophies come before all other stamps, so they push the whole list back without
             // changing it.
             for (int base : {52, 64, 76, 88}) CompleteCollection(base);
         },
         {{P::ePicture_Trophies, 439, 1145, 9},
          {P::ePicture_Trophies, 474, 1140, 23},
          {P::ePicture_Trophies, 507, 1132, 42},
          {P::ePicture_Trophies, 544, 1129, 24},
          kDamagedBath,
          kFirstHospital,
          kRobe,
          kEmptyBin}},
    };
    for (const Case& c : cases) {
        // Bath, research, weather and collections are global, so each case starts again from a new
        // game's state.
        ResetVillageState();
        c.arrange();
        overlays.AddStamp(nullptr, 1, 1);  // a rebuild starts from nothing
        overlays.Rebuild();
        EXPECT_EQ(Stamps(), c.stamps) << c.name;
    }
}

TEST_F(MapOverlaysTest, TheFoodBinFillsByTheFoodStore) {
    const struct {
        int food, frame;
    } cases[] = {{149, 0}, {150, 1}, {999, 1}, {1000, 2}, {2500, 3}, {3999, 3}, {4000, 4}};
    for (const auto& c : cases) {
        CFoodStore& food = CFoodStore::GetInstance();
        // Adjust takes a difference, so the current total is subtracted to reach the wanted one
        // whatever the case before left.
        food.Adjust(c.food - food.GetTotal());
        ASSERT_EQ(food.GetTotal(), c.food);
        overlays.Rebuild();
        const std::vector<Expected> stamps = Stamps();
        ASSERT_FALSE(stamps.empty());
        // The bin is the last stamp a rebuild adds, so back() finds it; the check for an empty
        // list has to come first.
        EXPECT_EQ(stamps.back(), (Expected{P::ePicture_FoodBin, 1084, 1137, c.frame})) << "food " << c.food;
    }
}

TEST_F(MapOverlaysTest, StampsFormOneRunOfAtMost256) {
    ruaImageGrid* robe = overlays.GetPicture(P::ePicture_Robe);
    // Each stamp's x is its own index, so the last one that fits has x 255. The two further stamps
    // at 999 must be dropped without overwriting it, and its frame must stay -1 although one of
    // them carried frame 3.
    for (int i = 0; i < CMapOverlays::kMaxStamps; ++i) overlays.AddStamp(robe, i, 0);
    ASSERT_EQ(overlays.GetStampCount(), CMapOverlays::kMaxStamps);
    overlays.AddFrameStamp(robe, 999, 999, 3);
    overlays.AddStamp(robe, 999, 999);
    EXPECT_EQ(overlays.GetStampCount(), CMapOverlays::kMaxStamps);
    const CMapOverlays::Stamp& last = overlays.GetStamp(CMapOverlays::kMaxStamps - 1);
    EXPECT_EQ(last.position, ruaPoint(255, 0));
    EXPECT_EQ(last.frame, -1);
    overlays.Clear();
    EXPECT_EQ(overlays.GetStampCount(), 0);
    // Clearing has to empty the slots as well as the count, so that no old image pointer stays
    // behind.
    EXPECT_EQ(overlays.GetStamp(0).image, nullptr);
}

// The food bin's five frames in flat colours of their own, the robe white.
constexpr uint16_t kBinColours[5] = {0xF800, 0x07E0, 0x001F, 0xFFE0, 0xF81F};

TEST_F(MapOverlaysTest, DrawnInViewScaledIntoTheOverviewAndTheMarkerOnlyWhileSet) {
    WritePicture(eImage_MapFoodbin, 20, 20, [](int f) { return kBinColours[f]; });
    WritePicture(eImage_Cape, 10, 6, [](int) { return 0xFFFF; });
    WritePicture(eImage_HerbMagic, 4, 4, [](int) { return 0x07FF; });
    // SetUp has already loaded the pictures, so the manager is destroyed and the overlays load
    // again to get the ones just written. The rebuild must follow, since stamps hold pointers to
    // the pictures.
    CImageManager::Destroy();
    overlays.LoadImages();
    // A store of 1000 selects the bin's frame 2.
    CFoodStore::GetInstance().Adjust(1000 - CFoodStore::GetInstance().GetTotal());
    overlays.Rebuild();

    // In view: world point minus camera; the bin's third frame, the whole robe.
    CCamera::GetInstance().JumpTo(400, 550);
    ClearScreen();
    overlays.Draw();
    // The bin lands at 1084 - 400 = 684 and 1137 - 550 = 587. At 20 pixels wide it ends at x 703,
    // so 704 stays black, and y 599 is the screen's last row. The robe, 10 by 6, starts at (78,
    // 12) and ends at (87, 17).
    EXPECT_EQ(PixelAt(684, 587), kBinColours[2]);
    EXPECT_EQ(PixelAt(703, 599), kBinColours[2]);
    EXPECT_EQ(PixelAt(704, 590), 0);
    EXPECT_EQ(PixelAt(78, 12), 0xFFFF);
    EXPECT_EQ(PixelAt(87, 17), 0xFFFF);
    EXPECT_EQ(PixelAt(88, 17), 0);

    // The overview map: the bin at (412, 296), a fifth of its size.
    ClearScreen();
    // 1084 * 0.20703125 + 188 is about 412.4 and 1137 * 0.20703125 + 61 about 296.4, both cut to
    // whole pixels. The width of 20 shrinks to about 4, so the bin covers x 412 to 415.
    overlays.DrawScaled(188, 61, 0.20703125f);
    EXPECT_EQ(PixelAt(412, 296), kBinColours[2]);
    EXPECT_EQ(PixelAt(411, 296), 0);
    EXPECT_EQ(PixelAt(412, 295), 0);
    EXPECT_EQ(PixelAt(416, 296), 0);

    // The marker, in map coordinates, until it is cleared.
    ruaImage* arrow = CImageManager::GetInstance()->GetImage(eImage_HerbMagic);
    ClearScreen();
    overlays.DrawMarker();
    EXPECT_EQ(PixelAt(100, 100), 0);
    // The camera is still at (400, 550), so map point (500, 650) appears at (100, 100), and the 4
    // by 4 picture ends at 103.
    overlays.SetMarker(arrow, 500, 650);
    overlays.DrawMarker();
    EXPECT_EQ(PixelAt(100, 100), 0x07FF);
    EXPECT_EQ(PixelAt(103, 103), 0x07FF);
    EXPECT_EQ(PixelAt(104, 103), 0);
    overlays.ClearMarker();
    // The marker drawn before is still on the screen and has to be wiped, or the last check would
    // see the old pixels.
    ClearScreen();
    overlays.DrawMarker();
    EXPECT_EQ(PixelAt(100, 100), 0);

    // Freed, the overlays keep no picture of the image manager's, nor the
    // stamps made of them.
    overlays.FreeImages();
    EXPECT_EQ(overlays.GetStampCount(), 0);
    EXPECT_EQ(overlays.GetPicture(P::ePicture_FoodBin), nullptr);
}

}  // namespace
