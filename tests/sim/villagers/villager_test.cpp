/*
 * Checks single villagers: how they are created, cloned, drawn, moved, carried about and laid to
 * rest, and how effects attached to them follow and expire. The villagers sit in the slots of the
 * village fixture, and the tests call them directly, moving the game clock with Advance and
 * running Update where time matters. Random results are tested either over many seeds or with a
 * script of draws, whose order then has to match the code's. Recorder stands in for the source of
 * an effect and notes the calls it gets back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "tests/sim/villagers/village_fixture.h"

namespace {

using village_test::VillageFixture;

class VillagerTest : public VillageFixture {};

// Records what a villager tells its attachment source.
class Recorder : public CVillagerAttachment {
public:
    // Called while the effect is being added. Writing to seconds changes how long it lasts; a
    // stretch of 0 leaves the length alone.
    void OnAttach(CVillager&, int handle, int* seconds) override {
        log.push_back("attach " + std::to_string(handle));
        if (stretch) *seconds = stretch;
    }
    void Retain(int handle) override { log.push_back("retain " + std::to_string(handle)); }
    void OnDetach(CVillager&, int handle) override { log.push_back("detach " + std::to_string(handle)); }
    void Release(int handle) override { log.push_back("release " + std::to_string(handle)); }
    void OnTick(CVillager&, int, int) override { ++ticks; }
    void OnMove(int, int x, int y) override { last = ruaPoint(x, y); }
    // One list for all handles and all four calls, so their order can be checked and not only
    // their number.
    std::vector<std::string> log;
    int stretch = 0;
    int ticks = 0;
    ruaPoint last;
};

// Lists the waits from the head of the queue up to the first entry of another type. For the
// freshly planned waits checked here, endTime holds the length in seconds.
std::vector<int> QueuedWaits(const CVillager& v) {
    std::vector<int> seconds;
    for (int i = 0; i < CActionQueue::kSlots && v.GetActions().Get(i).type == 2; ++i)
        seconds.push_back(static_cast<int>(v.GetActions().Get(i).endTime));
    return seconds;
}

TEST_F(VillagerTest, CreatePlacesOnTheDefaultGroundOrAtTheGivenPoint) {
    for (int seed = 0; seed < 200; ++seed) {
        // A fixed seed per round makes a failing placement repeatable.
        plat::SeedRand(seed);
        CVillager* v = Village().GetVillager(0);
        // A point of 0, 0 asks for a random place on the default ground. Places lie on a grid of
        // 3, from 265 * 3 = 795 to 342 * 3 = 1026 across.
        v->Create(-1, -1, 0, -1, -1, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        ASSERT_GE(v->GetX(), 795);
        ASSERT_LE(v->GetX(), 1026);
        ASSERT_GE(v->GetY(), 627);
        ASSERT_LE(v->GetY(), 822);
        ASSERT_EQ(v->GetX() % 3, 0);
        ASSERT_EQ(v->GetY() % 3, 0);
        ASSERT_EQ(QueuedWaits(*v), std::vector<int>{2});
        ASSERT_LT(v->GetIdentity().GetAge(), 30);
        ASSERT_TRUE(v->IsActive());
    }
    CVillager* v = Village().GetVillager(1);
    v->Create(7, eSkill_Healing, 140, 1, 500, "Koro", "Hina", 3, 10, 4, 20, 300, 400, false);
    EXPECT_EQ(v->GetPosition(), ruaPoint(300, 400));
    EXPECT_EQ(QueuedWaits(*v), (std::vector<int>{1, 4, 1, 4, 2}));
    // The 140 asked for is cut to 100.
    EXPECT_EQ(v->GetSkills().Get(eSkill_Healing), 100);
    EXPECT_EQ(v->GetIdentity().GetFamilyIndex(), 7);
    EXPECT_EQ(v->GetIdentity().GetSex(), 1);
    EXPECT_STREQ(v->GetIdentity().GetFatherName(), "Koro");
    EXPECT_EQ(v->GetIdentity().GetMotherLook(), 20);

    // The mother's name is empty, so the parents are left out altogether, even the father's name
    // and look that were given. With skill -1 the 50 goes nowhere, and the healing left from the
    // first Create is cleared.
    v->Create(7, -1, 50, 0, 500, "Koro", "", 3, 10, 4, 20, 0, 0, false);
    for (int s = 0; s < kSkillCount; ++s) EXPECT_EQ(v->GetSkills().Get(s), 0);
    EXPECT_STREQ(v->GetIdentity().GetFatherName(), "");
    EXPECT_EQ(v->GetIdentity().GetFatherLook(), 0);
}

TEST_F(VillagerTest, ChildrenTakeTheirLooksFromTheParentsArguments) {
    // Draws in order: no likes and no dislikes (two draws each), the
    // identity (sex, name and family placeholders, clothes, look), then the
    // inheritance draw and its jitter.
    for (int jitter = 0; jitter < 3; ++jitter) {
        Script({99, 99, 99, 99, 0, 0, 0, 0, 0, 50, jitter});
        CVillager* v = Village().GetVillager(0);
        v->Create(1, -1, 0, 0, 10, "Koro", "Hina", 0, 10, 0, 21, 100, 100, false);
        // The looks 10 and 21 average to 15 in whole numbers, and the jitter draw of 0, 1 or 2
        // shifts that by -1, 0 or 1.
        EXPECT_EQ(v->GetIdentity().GetLook(), 15 + jitter - 1);
    }
    // Parents whose looks sum beyond the sheet stay on it.
    Script({99, 99, 99, 99, 0, 0, 0, 0, 0, 50, 2});
    CVillager* v = Village().GetVillager(0);
    v->Create(1, -1, 0, 0, 10, "Koro", "Hina", 0, 29, 0, 29, 100, 100, false);
    // The average 29 plus 1 would be 30, one past the last look.
    EXPECT_EQ(v->GetIdentity().GetLook(), 29);
}

TEST_F(VillagerTest, CloneIsASiblingWithAFreshBody) {
    CVillager* a = Adult(0, 500, 500, 300);
    a->GetSkills().Set(eSkill_Farming, 60);
    a->GetSkills().SetPreferred(eSkill_Farming);
    // Low health and the chief's rank are set so that copying them by mistake would show in the
    // clone.
    a->GetPhysiology().SetHealth(20, -1);
    a->GetPhysiology().SetChief(true);
    a->AddLike(12);
    CVillager* b = Village().GetVillager(1);
    plat::SeedRand(5);
    b->CloneFrom(*a);
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(b->GetSkills().Get(eSkill_Farming), 60);
    // The skill values are copied, but not the preference.
    EXPECT_EQ(b->GetSkills().GetPreferred(), -1);
    EXPECT_TRUE(b->Likes(12));
    EXPECT_EQ(b->GetIdentity().GetAge(), 300);
    EXPECT_EQ(b->GetPhysiology().GetHealth(), 90);
    EXPECT_FALSE(b->GetPhysiology().IsChief());
    EXPECT_EQ(QueuedWaits(*b), std::vector<int>{2});
}

TEST_F(VillagerTest, DeadBodiesRestOnTheirGridPlace) {
    CVillager* v = Adult(0, 500, 500);
    v->GetIdentity().SetFirstNameIndex(9);
    v->GetIdentity().SetFamilyIndex(3);
    v->PlanToWait(10, eBodyPosition_Sitting);
    v->GetPhysiology().SetHealth(0, 2);
    v->Update();
    // The first-name index picks the column: 9 wraps to column 1 of eight, and (1 * 10 + 193) * 3
    // = 609.
    EXPECT_EQ(v->GetPosition(), ruaPoint(609, 693));
    EXPECT_TRUE(v->GetActions().IsEmpty());
    EXPECT_STREQ(v->GetBehaviorLabelText(), CTextManager::GetInstance()->GetString(260));
    // Negative indexes from a damaged record still land on the grid.
    v->GetIdentity().SetFirstNameIndex(-9);
    v->Update();
    // -9 has to wrap to column 7, giving 789; a plain remainder would be negative and put the body
    // left of the grid.
    EXPECT_EQ(v->GetX(), (7 * 10 + 193) * 3);
}

TEST_F(VillagerTest, TimedAttachmentsFollowAndExpire) {
    CVillager* v = Adult(0, 500, 500);
    Recorder r;
    Advance(500);
    EXPECT_TRUE(v->AddTimedEffect(&r, 7, 10, 20, 10));
    // A length of 0 means the effect does not run out; this one is still there at clock 510.
    EXPECT_TRUE(v->AddTimedEffect(&r, 8, 0, 0, 0));
    EXPECT_FALSE(v->AddTimedEffect(&r, 7, 0, 0, 5));  // the same source and handle
    EXPECT_TRUE(v->AddTimedEffect(&r, 9, 0, 0, 0));
    EXPECT_TRUE(v->AddTimedEffect(&r, 10, 0, 0, 0));
    // Four effects fit. The refused duplicate above took no place.
    EXPECT_FALSE(v->AddTimedEffect(&r, 11, 0, 0, 0));  // a fifth
    EXPECT_EQ(r.log[0], "attach 7");
    EXPECT_EQ(r.log[1], "retain 7");

    v->Update();
    // The recorder keeps only the latest move, which here comes from an effect added with 0, 0.
    EXPECT_EQ(r.last, ruaPoint(v->GetX(), v->GetY()));
    Advance(9);
    v->Update();
    EXPECT_TRUE(v->HasTimedEffect(&r, 7));
    // Added at 500 for 10 seconds, the effect survives the update at 509 and is removed at 510,
    // the end time itself.
    Advance(1);  // clock 510
    v->Update();
    EXPECT_FALSE(v->HasTimedEffect(&r, 7));
    EXPECT_TRUE(v->HasTimedEffect(&r, 8));
    EXPECT_EQ(v->GetTimedEffectCount(), 3);

    r.log.clear();
    int any = -1;
    // A handle of -1 matches the source's first effect, and the variable receives the handle
    // found. The source is still called with the -1 that was passed in.
    v->RemoveTimedEffect(&r, &any);
    EXPECT_EQ(any, 8);
    EXPECT_EQ(r.log, (std::vector<std::string>{"detach -1", "release -1"}));
    // The remaining effects move down, so the entry at 0 is now the next one.
    EXPECT_EQ(v->GetTimedEffect(0).handle, 9);
    int missing = 42;
    // No effect has handle 42, so nothing is removed.
    v->RemoveTimedEffect(&r, &missing);
    EXPECT_EQ(v->GetTimedEffectCount(), 2);
    // Removal calls back into the recorder, so it must still be alive at this point.
    v->RemoveAllTimedEffects();
    EXPECT_EQ(v->GetTimedEffectCount(), 0);
}

TEST_F(VillagerTest, AttachmentDurationMayBeChangedBySource) {
    CVillager* v = Adult(0, 500, 500);
    Recorder r;
    r.stretch = 3;
    ASSERT_TRUE(v->AddTimedEffect(&r, 1, 0, 0, 100));
    // The end time is worked out after OnAttach, from the 3 it wrote and not from the 100 passed
    // in.
    EXPECT_EQ(v->GetTimedEffect(0).endTime, GameClock() + 3);
}

TEST_F(VillagerTest, SpeedAndFacingHelpers) {
    CVillager* v = Adult(0, 500, 500);
    struct Case {
        int vx, vy, speed, outX, outY, facing;
    };
    // Speed is shared out by |vx| + |vy| and cut towards zero: for (-3, 4) at 150, -450 / 7 gives
    // -64 and 600 / 7 gives 85. A villager at rest stays at 0 without a division. The facing
    // follows the two signs, with 0 counted as positive.
    for (Case c : {Case{30, 10, 100, 75, 25, 1}, Case{-3, 4, 150, -64, 85, 2}, Case{-5, -5, 99, -49, -49, 3},
                   Case{7, -1, 300, 262, -37, 0}, Case{0, 0, 100, 0, 0, 1}}) {
        v->SetVelocityX(c.vx);
        v->SetVelocityY(c.vy);
        v->SetSpeed(c.speed);
        EXPECT_EQ(v->GetVelocityX(), c.outX);
        EXPECT_EQ(v->GetVelocityY(), c.outY);
        v->FaceMovement();
        EXPECT_EQ(v->GetFacing(), c.facing);
        EXPECT_EQ(v->GetHead(), c.facing);
    }
    v->SetFacing(0);
    // Whether the head may take direction 5 depends on the way the body faces, so the facing has
    // to be set first.
    EXPECT_FALSE(v->SetHeadDirection(5));
    v->SetFacing(6);
    EXPECT_TRUE(v->SetHeadDirection(5));
}

TEST_F(VillagerTest, ChildrenAreDrawnSmallerWithTheirFeetScaled) {
    CVillager* v = Adult(0, 500, 500, 0);
    EXPECT_FLOAT_EQ(v->GetDrawScale(), 0.5f);
    v->SetX(100);
    v->SetY(100);
    // At half size the feet offset (20, 55) becomes 10 and 27, the half cut off; the 40 by 65
    // sprite becomes 20 by 32 in the same way.
    EXPECT_EQ(v->GetFeetPoint(), ruaPoint(110, 127));
    EXPECT_EQ(v->GetScaledSize(), ruaPoint(20, 32));
    v->GetIdentity().SetAge(279);
    EXPECT_LT(v->GetDrawScale(), 0.9f);
    v->GetIdentity().SetAge(280);
    // Growth does not run smoothly up to full size: the scale is still below 0.9 at 279 and jumps
    // to 1 at 280.
    EXPECT_FLOAT_EQ(v->GetDrawScale(), 1.0f);
}

TEST_F(VillagerTest, VoicesStayInTheirBanks) {
    CVillager* v = Adult(0, 500, 500);
    struct Case {
        int age, sex, family, sound;
    };
    // The rows fit three banks: children 52-64, men 65-77 and women 78-86. The family number wraps
    // within the bank, also when negative: -1 gives the last sound, and -27 in a bank of 13 gives
    // 12, so 52 + 12 = 64.
    for (Case c : {Case{100, 1, 14, 53}, Case{400, 0, 13, 65}, Case{400, 1, 10, 79}, Case{400, 0, -1, 77},
                   Case{400, 1, -1, 86}, Case{100, 0, -27, 64}}) {
        v->GetIdentity().SetAge(c.age);
        v->GetIdentity().SetSex(c.sex);
        v->GetIdentity().SetFamilyIndex(c.family);
        EXPECT_EQ(v->GetVoiceSound(), c.sound) << c.family;
    }
}

TEST_F(VillagerTest, LabelsAreCutAtThirtyNineCharacters) {
    CVillager* v = Adult(0, 500, 500);
    v->SetBehaviorLabel(std::string(60, 'x').c_str());
    // The label is cut, not refused; null clears it.
    EXPECT_EQ(std::string(v->GetBehaviorLabelText()), std::string(39, 'x'));
    v->SetBehaviorLabel(nullptr);
    EXPECT_STREQ(v->GetBehaviorLabelText(), "");
}

TEST_F(VillagerTest, PickedUpAndDropped) {
    CVillager* v = Adult(0, 500, 500);
    v->SetCarriedItem(12);
    v->PlanToWait(5, eBodyPosition_Sitting);
    v->SetBusy(true);
    v->OnPickedUp();
    EXPECT_TRUE(v->IsHeld());
    EXPECT_EQ(v->GetCarriedItem(), -1);
    EXPECT_FALSE(v->IsBusy());
    EXPECT_TRUE(v->GetActions().IsEmpty());
    // Set while the villager is held, so it is the drop that must take the job away.
    v->GetPhysiology().SetJob(9);
    v->OnDropped();
    EXPECT_FALSE(v->IsHeld());
    EXPECT_EQ(v->GetBodyFrame(), 19);
    EXPECT_EQ(v->GetPhysiology().GetJob(), 0);
}

TEST_F(VillagerTest, AKeptBodyLiesAtItsDropPointOnTheMap) {
    struct Case {
        int dropX, dropY;
        ruaPoint at;
    };
    // The second point lies off the map and is pulled to its edge, 2047 across and 0 down.
    for (Case c : {Case{700, 900, {700, 900}}, Case{INT32_MAX, -5, {2047, 0}}}) {
        CVillager* v = Adult(0, 500, 500);
        CVillagerSaveRecord record;
        v->Save(record);
        ByteWriter w(record.bytes, CVillagerSaveRecord::kSize);
        // Byte 212 marks a kept body; the drop point follows at 216 and 220.
        w.U8(212, 1);
        w.I32(216, c.dropX);
        w.I32(220, c.dropY);
        CVillager* loaded = Village().GetVillager(1);
        ASSERT_TRUE(loaded->Load(record));
        EXPECT_EQ(loaded->GetPosition(), c.at);
        // Only the position is pulled onto the map. The stored drop point keeps the value read.
        EXPECT_EQ(loaded->GetPhysiology().GetDropX(), c.dropX);
    }
}

}  // namespace
