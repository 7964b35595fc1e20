// The roster of the dead: burials with their eulogies, the region's bytes
// and load checks, the graves' places on the grid and the buriers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/byte_io.h"
#include "engine/display.h"
#include "engine/image.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

// The roster is a singleton that outlives a test, so it is emptied both before and after each one.
// The pictures are released before the base fixture takes down what it set up.
class RosterTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        Roster().Clear();
    }
    void TearDown() override {
        Roster().Clear();
        CImageManager::Destroy();
        VillageFixture::TearDown();
    }
    static CRosterOfTheDead& Roster() { return CRosterOfTheDead::GetInstance(); }
    // A dead villager in the slot, its body already taken from the slot.
    CVillager* Dead(int slot, int age, int skill = -1, int value = 0) {
        // A script left by an earlier case is removed here, since repeated scripted values could
        // keep the name search from ending. Callers must therefore call Script after Dead.
        plat::SetRandSource({});  // names are drawn until they differ
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, skill, value, 0, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        // The second argument is the cause of death, which the burial copies into the record.
        v->GetPhysiology().SetHealth(0, 2);
        v->SetActive(false);
        return v;
    }
    static const char* Text(int id) { return CTextManager::GetInstance()->GetString(id); }
    std::vector<uint8_t> Saved() {
        // Filled with 0xEE rather than zero, so a byte that Save fails to write does not look
        // right by chance.
        std::vector<uint8_t> region(CRosterOfTheDead::kRegionSize, 0xEE);
        EXPECT_TRUE(Roster().Save(region.data(), region.size()));
        return region;
    }
};

// The cases fix the order of the rules: childhood comes first, then being chief, then three
// masteries, then the best skill. Age 359 still counts as a child and 400 no longer does. The draw
// chooses between two texts, split at 50: 49 gives 737 and 50 gives 738.
TEST_F(RosterTest, EulogiesByAgeRankMasteriesAndBestSkill) {
    struct Case {
        const char* what;
        int age, skill, value;
        bool chief, threeMasters;
        int draw, eulogy;
    };
    const Case cases[] = {
        {"a child even when chief", 359, 2, 90, true, false, 49, 737},
        {"a child, the second", 100, -1, 0, false, false, 50, 738},
        {"a chief even with three masteries", 400, 0, 90, true, true, 0, 740},
        {"three masteries", 1200, 0, 90, false, true, 0, 739},
        {"no skill", 400, -1, 0, false, false, 0, 726},
        {"farmer", 400, 0, 30, false, false, 0, 727},
        {"parent", 400, 1, 30, false, false, 99, 732},
        {"healer", 400, 2, 30, false, false, 0, 733},
        {"researcher", 400, 3, 30, false, false, 99, 730},
        {"builder", 400, 4, 30, false, false, 0, 735},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Roster().Clear();
        CVillager* v = Dead(5, c.age, c.skill, c.value);
        if (c.threeMasters)
            for (int s = 0; s < 3; ++s) v->GetSkills().Set(s, 90);
        v->GetPhysiology().SetChief(c.chief);
        // Set only now because Dead clears the script, and so that the burial gets the first draw.
        Script({c.draw});
        ASSERT_TRUE(Roster().AddDead(*v, 3));
        const CGrave* g = Roster().GetGrave(0);
        ASSERT_TRUE(g && g->IsUsed());
        EXPECT_STREQ(g->eulogy, Text(c.eulogy));
        // A grave names its record by index, so the person's data is reached through the grave and
        // not through the villager's slot.
        const CDeadVillagerRecord* r = Roster().GetRecord(g->recordIndex);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->age, c.age);
        EXPECT_EQ(r->wasChief, c.chief ? 1 : 0);
        EXPECT_EQ(r->causeOfDeath, 2);
        EXPECT_STREQ(r->name, v->GetIdentity().GetName());
    }
}

TEST_F(RosterTest, EqualSkillsCountTheLowestIdAndAFullRosterStops) {
    CVillager* v = Dead(0, 500, 1, 40);
    // Raises skill 0 to the 40 that skill 1 already has, which makes the tie.
    v->GetSkills().Set(0, 40);
    Roster().AddDead(*v, 2);
    EXPECT_EQ(Roster().GetRecord(0)->bestSkill, 0);
    // -1 means that nobody carries the body. The same villager can be buried again and again, as
    // the roster does not look for duplicates.
    for (int i = 1; i < 50; ++i) ASSERT_TRUE(Roster().AddDead(*v, -1));
    EXPECT_EQ(Roster().CountGraves(), 50);
    // The 51st burial has a record and no grave; the 501st has neither.
    for (int i = 50; i < 500; ++i) ASSERT_TRUE(Roster().AddDead(*v, -1));
    EXPECT_EQ(Roster().CountRecords(), 500);
    EXPECT_FALSE(Roster().AddDead(*v, -1));
    EXPECT_EQ(Roster().GetRecord(500), nullptr);
    EXPECT_EQ(Roster().GetRecord(-1), nullptr);
}

TEST_F(RosterTest, TheRegionRoundTripsByteForByte) {
    for (int i = 0; i < 3; ++i) Roster().AddDead(*Dead(i, 400 + i, i, 20 + i), -1);
    // The text is longer than the field, which keeps 31 characters and a terminator.
    Roster().GetGrave(1)->SetEulogy("A friend to every fish in the sea, and more");
    EXPECT_EQ(std::strlen(Roster().GetGrave(1)->eulogy), 31u);
    std::vector<uint8_t> region = Saved();
    // Graves take 44 bytes each from offset 0: record index at 0, skill value at 4, eulogy at 8.
    // Records take 48 bytes each from 2420: name at 0, age at 28, best skill at 32, cause of death
    // at 44. A record index of -1 marks a free grave, and a cause of -1 an unused record.
    ByteReader in(region.data(), region.size());
    EXPECT_EQ(in.I32(0), 0);               // grave 0's record
    EXPECT_EQ(in.I32(3 * 44), -1);         // the first free grave
    EXPECT_EQ(in.I32(2420 + 28), 400);     // record 0's age
    EXPECT_EQ(in.I32(2420 + 48 + 32), 1);  // record 1's best skill
    EXPECT_EQ(in.I32(2420 + 3 * 48 + 44), -1);
    EXPECT_EQ(region[8 + 44 + 31], 0);  // the eulogy's terminator
    // Padding of a loaded entry stays as it was.
    region[2420 + 27] = 0x5A;
    // The eulogy of grave 0 fills bytes 8 to 39, so this byte lies behind it, as byte 27 of the
    // record lies behind the 25-byte name.
    region[41] = 0x77;

    ASSERT_TRUE(Roster().Load(region.data(), region.size()));
    EXPECT_EQ(Roster().CountRecords(), 3);
    EXPECT_EQ(Roster().CountGraves(), 3);
    EXPECT_EQ(Roster().GetBurier(0), -1);
    // Compares the whole region, so the two bytes changed above must survive the load and the next
    // save.
    EXPECT_EQ(Saved(), region);
}

TEST_F(RosterTest, LoadChecksRefuseBadEntriesAndStopAtTheFirstFree) {
    for (int i = 0; i < 2; ++i) Roster().AddDead(*Dead(i, 400, 0, 30), -1);
    const std::vector<uint8_t> good = Saved();
    struct Case {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
        bool loads;
    };
    // Each case lays a few bytes over a good region with two graves and two records. The last two
    // put bad values into entry 2, which is the first free one: its own -1 ends the reading, so
    // the value 200 or 9 is never checked.
    const Case cases[] = {
        {"a control character in a name", 2420 + 48 + 1, {0x07}, false},
        {"a name without its terminator", 2420, std::vector<uint8_t>(25, 'a'), false},
        {"a Latin-1 name", 2420 + 1, {0xE9}, true},
        {"a negative age", 2420 + 28, {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"a best skill of 5", 2420 + 32, {5}, false},
        {"a cause of death of 5", 2420 + 48 + 44, {5}, false},
        {"a grave's skill value of 101", 4, {101}, false},
        {"a eulogy of 32 characters", 8, std::vector<uint8_t>(32, 'e'), false},
        {"a control character in a eulogy", 8, {0x1F}, false},
        {"a bad grave after the first free one", 2 * 44 + 4, {200}, true},
        {"a bad record after the first unused one", 2420 + 2 * 48 + 32, {9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that a refusal can only come from that case's bytes.
        std::vector<uint8_t> region = good;
        std::memcpy(region.data() + c.at, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(Roster().Load(region.data(), region.size()), c.loads);
    }
    // A graveyard after a free grave is not loaded.
    std::vector<uint8_t> region = good;
    // Frees grave 0, which ends the reading of graves before the good grave 1. Records are read
    // separately, so both stay.
    ByteWriter(region.data(), region.size()).I32(0, -1);
    ASSERT_TRUE(Roster().Load(region.data(), region.size()));
    EXPECT_EQ(Roster().CountGraves(), 0);
    EXPECT_EQ(Roster().CountRecords(), 2);
    // A region one byte short is refused as a whole, even though its entries are good.
    EXPECT_FALSE(Roster().Load(region.data(), region.size() - 1));
}

TEST_F(RosterTest, GravesStandInTheGridAndShowOnceTheBodyIsPutDown) {
    CVillager* burier = Village().GetVillager(4);
    burier->Create(1, -1, 0, 0, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
    burier->SetCarriedItemRaw(11);
    // Slot 0 is created anew for each burial. Only the thirteenth, grave 12, has a burier, the
    // villager in slot 4.
    for (int i = 0; i < 13; ++i) Roster().AddDead(*Dead(0, 400), i == 12 ? 4 : -1);
    EXPECT_EQ(Roster().GetActiveBurials(), 1);
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(0).x, 1506);
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(0).y, 1558);
    // Ten graves a row, each cell 44 x 55: grave 12 is row 1, column 2, at 1594, 1613, and grave
    // 49 is the last cell, row 4, column 9.
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(12).x, 1506 + 2 * 44);
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(12).y, 1558 + 55);
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(49).x, 1506 + 9 * 44);
    EXPECT_EQ(CRosterOfTheDead::GraveOrigin(49).y, 1558 + 4 * 55);

    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(0, 0, 1.0f);
    Roster().QueueGraves();
    EXPECT_EQ(queue.GetCount(), 12);  // the burier still carries the last
    // A burial lasts as long as its burier holds the carried item, so this call must change
    // nothing; the next one, after the item is gone, ends it.
    Roster().PruneBurials();
    EXPECT_EQ(Roster().GetActiveBurials(), 1);
    burier->SetCarriedItemRaw(-1);
    Roster().PruneBurials();
    EXPECT_EQ(Roster().GetActiveBurials(), 0);
    EXPECT_EQ(Roster().GetBurier(12), -1);
    // Begin starts an empty queue, so the count below is that of the second pass alone.
    queue.Begin(0, 0, 1.0f);
    Roster().QueueGraves();
    EXPECT_EQ(queue.GetCount(), 13);

    // Outside the grid, its right and bottom edges and free graves find none.
    EXPECT_EQ(Roster().GraveAt(1505, 1580), nullptr);
    // The right edge, 10 * 44 = 440, and the bottom edge, 5 * 55 = 275, already lie outside.
    EXPECT_EQ(Roster().GraveAt(1506 + 440, 1580), nullptr);
    EXPECT_EQ(Roster().GraveAt(1520, 1558 + 275), nullptr);
    // Row 1, column 3 is grave 13, the first free one after the thirteen burials.
    EXPECT_EQ(Roster().GraveAt(1506 + 3 * 44 + 22, 1558 + 55 + 30), nullptr);
}

TEST_F(RosterTest, TheHitTestLooksAtTheGravePicturesOpaquePixels) {
    std::string images = village_test::GeneratedFolder("images", "graves.png");
    if (images.empty()) GTEST_SKIP() << "no generated pictures in this build";
    std::filesystem::create_directories(exeDir + "images");
    // The link's target is made absolute because a relative one would be resolved from the folder
    // the link lies in.
    std::filesystem::create_symlink(std::filesystem::absolute(images + "graves.png"), exeDir + "images/graves.png");
    // The display has to exist before the image manager is asked for the grid; one left by an
    // earlier test is used again.
    if (!ruaDisplay::Get()) ruaDisplay::Create(800, 600, "graves", true, 16);
    for (int i = 0; i < 12; ++i) Roster().AddDead(*Dead(0, 400), -1);
    ruaImageGrid* grid = CImageManager::GetInstance()->GetGrid(eImage_Graves);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetFrameWidth(), 44);
    ASSERT_EQ(grid->GetFrameHeight(), 55);
    // The cell's middle is stone, its top corner air, for every grave kind.
    for (int i : {0, 1, 2, 3, 11}) {
        const ruaPoint o = CRosterOfTheDead::GraveOrigin(i);
        EXPECT_EQ(Roster().GraveAt(o.x + 22, o.y + 35), Roster().GetGrave(i)) << i;
        EXPECT_EQ(Roster().GraveAt(o.x, o.y), nullptr) << i;
    }
}

}  // namespace
