/*
 * Checks what the villagers' reactions to events and to each other leave in the action queue, from
 * flight and confusion to celebrations and lectures. A test prepares the fixture's villager, puts
 * scripted draws in place, starts a behaviour with its block of arguments and then reads the
 * label, the walks or the whole dump. The draws must be in place before the start, because a
 * script takes them while it fills the queue, in the order listed. The tips, the collections and
 * the status line are shared by the whole program, so the tests that use them first bring them to
 * a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "tests/sim/behaviours/script_fixture.h"

using script_test::Inside;
using testing_support::ScriptedDraws;

namespace {

// Adds nothing to the fixture; a class of its own gives these tests a suite name apart from those
// that use ScriptFixture directly.
class ReactionsTest : public script_test::ScriptFixture {};

// The five places a frightened villager runs to, one per variant.
struct Refuge {
    int x, y;
};
// Each pair is the lowest corner of a 12 by 12 target, to which two draws of 0-11 are added.
constexpr Refuge kRefuges[5] = {{1353, 654}, {1365, 1056}, {1141, 1344}, {453, 949}, {927, 623}};

TEST_F(ReactionsTest, RunningAwayTakesItsLabelFromTheBlockAndRunsToOneOfFivePlaces) {
    for (int variant = 0; variant < 5; ++variant) {
        v->ClearActions();
        // The first draw picks the place and the other two the point in it. 11 is the highest draw
        // that a bound of 12 allows, so variant 0 must run to 1353 + 11 = 1364 by 654.
        ScriptedDraws draws({variant, 11, 0});
        ASSERT_TRUE(Start(7, CBehaviorArgs(307)));
        EXPECT_EQ(Label(), "Sharks! Eek!");
        EXPECT_EQ(draws.Bounds(), (std::vector<int>{5, 12, 12}));
        auto gos = Gos();
        ASSERT_EQ(Queue().Count(), 1);
        ASSERT_EQ(gos.size(), 1u);
        EXPECT_EQ(gos[0].speed, 300);
        EXPECT_EQ(gos[0].x, kRefuges[variant].x + 11) << variant;
        EXPECT_EQ(gos[0].y, kRefuges[variant].y) << variant;
    }
    // A block that names no text of the table falls back to the plain flight.
    for (int bad : {0, -5, 1232, 99999}) {
        // The numbers lie on both sides of the table, and the flight must still start for each. No
        // draws are scripted at this point, so the label is checked and the target is not.
        ASSERT_TRUE(Start(7, CBehaviorArgs(bad)));
        EXPECT_EQ(Label(), "Running away") << bad;
    }
}

TEST_F(ReactionsTest, ConfusedQueuesItsTipAndShowsTheRemarkOnlyWhenSelected) {
    CTipManager& tips = CTipManager::GetInstance();
    // Init forgets tips left pending or shown before; without it the checks of the pending tip
    // would hang on the order of the tests.
    tips.Init();
    CStatusLine::GetInstance().ShowText("");
    v->GetIdentity().SetSex(1);
    v->GetIdentity().SetFirstNameIndex(14);
    // r = 1, 2 for the first looks; then r = 3 and the bend's coin.
    ScriptedDraws draws({1, 2, 3, 50});
    // The first three draws come back as the pairs 1,1 and 2,2 and, after the sound, 3,3. The last
    // one, 50, still wins the bend.
    ASSERT_TRUE(Start(44, CBehaviorArgs(339)));
    EXPECT_EQ(Label(), "Confused");
    // The villager is not selected yet, so the remark named by the block must not reach the status
    // line, though the tip is queued all the same.
    EXPECT_STREQ(CStatusLine::GetInstance().GetText(), "");
    EXPECT_EQ(Dump(), "wait(0,1,1)/1 wait(0,2,2)/1 sound(" + std::to_string(eSound_Femaleno_First + 3) +
                          ",1065353216,2) wait(0,3,3)/1 wait(1,-1,-1)/1 wait(0,-1,-1)/1 stopsound()");
    // The tip waits for the game screen (key 0).
    int key = -1, tip = -1;
    tips.GetPending(0, &key, &tip);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(tip, 681);

    v->ClearActions();
    v->SetSelected(true);
    v->GetIdentity().SetSex(0);
    ScriptedDraws again({0, 0, 0, 51});
    ASSERT_TRUE(Start(44, CBehaviorArgs(339)));
    // Entry 2 is the sound, after the two first looks. The looks are all 0 this time and yet the
    // sound lies 4 past the first male one, so its number is not simply the look's.
    EXPECT_EQ(Queue().Get(2).p[0], eSound_Maleno_First + 4);
    // A draw of 50 left five waits and 51 leaves three, so the coin governs two of them.
    EXPECT_EQ(Count(eAction_Wait), 3);  // no bend on 51
    EXPECT_NE(std::string(CStatusLine::GetInstance().GetText()), "");
    // A remark outside the table is not shown.
    CStatusLine::GetInstance().ShowText("");
    ASSERT_TRUE(Start(44, CBehaviorArgs(5000)));
    EXPECT_STREQ(CStatusLine::GetInstance().GetText(), "");
    // Queued without force: once shown, the tip stays away.
    tips.Init();
    // Marking comes after Init, which would wipe the mark, and before the start that tries to
    // queue the tip.
    tips.MarkShown(681);
    Start(44, CBehaviorArgs(339));
    EXPECT_FALSE(tips.HasPendingTip(0));
    tips.Init();
}

TEST_F(ReactionsTest, PickupsAreForChildrenOnly) {
    // The label and the planned work serve as markers: a pickup that comes to nothing must leave
    // both as they were.
    v->SetBehaviorLabel("Fishing");
    v->PlanToWork(5);
    for (BehaviorId id : {47, 48}) {
        // Both items are within range, so it is the villager's age that turns them down. Start
        // still returns true, which means its result does not tell whether anything was queued.
        EXPECT_TRUE(Start(id, CBehaviorArgs(id == 47 ? 101 : 60)));
        EXPECT_EQ(Label(), "Fishing");
        EXPECT_EQ(Dump(), "work()/5");
    }
    MakeChild();
    // Out of range items are nothing to pick either.
    for (auto [id, item] : {std::pair{47, 99}, {47, 103}, {48, 51}, {48, 100}, {48, -1}}) {
        // 99 and 103 lie just outside the mushrooms 100-102, while 51 and 100 are refused as
        // collection items, 51 being one short of the 52 accepted further down.
        EXPECT_TRUE(Start(id, CBehaviorArgs(item)));
        EXPECT_EQ(Dump(), "work()/5") << id << " " << item;
    }
}

TEST_F(ReactionsTest, AChildPicksAMushroomAndRejoices) {
    MakeChild();
    v->AddDislike(40);  // no dancing: a lost jump coin ends the script bare
    // The jump coin wins, then two of the three more.
    ScriptedDraws draws({0, 0, 99});
    ASSERT_TRUE(Start(47, CBehaviorArgs(102)));
    EXPECT_EQ(Label(), "Picking a mushroom");
    EXPECT_EQ(Types(), (std::vector<int>{eAction_Carry, eAction_Bend, eAction_PlaySound, eAction_Carry,
                                         eAction_StopSound, eAction_Go, eAction_PlaySound, eAction_Bend,
                                         eAction_StopSound, eAction_Drop, eAction_Jump, eAction_Jump}));
    // There are two carries; the second, entry 3, holds the mushroom itself.
    EXPECT_EQ(Queue().Get(3).p[0], 102);
    ScriptedDraws lost({50});
    // A draw of 50 loses this coin, whereas the same 50 wins the bend of behaviour 44: the two do
    // not share their edge.
    ASSERT_TRUE(Start(47, CBehaviorArgs(100)));
    EXPECT_EQ(Last().type, eAction_Drop);
}

TEST_F(ReactionsTest, CollectionItemsAreLabelledByWhatTheScientistsHaveSeen) {
    MakeChild();
    CCollections& collections = CCollections::GetInstance();
    collections.Reset();
    // Item 60 (the first collection's tier 3) has been found once.
    std::vector<uint8_t> region(CCollections::kRegionSize);
    ASSERT_TRUE(collections.Save(region.data(), region.size()));
    // Saving, changing and loading the region sets a count without playing through a find. Each
    // item takes four bytes, so the index is four times its distance from the first item.
    region[4 * (60 - CCollections::kFirstItem)] = 1;
    ASSERT_TRUE(collections.Load(region.data(), region.size()));
    struct Case {
        int item;
        const char* label;
        bool rejoices;
    };
    // Items 60 and 61 are neighbours, but 60 alone has been found before, so it gets the plain
    // label and no rejoicing.
    for (Case c : {Case{52, "Collecting a new item!", true}, Case{56, "Collecting a new uncommon item!", true},
                   Case{61, "Collecting a new rare item!", true},
                   Case{60, "Collecting an item for the scientists", false}}) {
        ScriptedDraws draws({99});  // the jump coin fails: a dance
        ASSERT_TRUE(Start(48, CBehaviorArgs(c.item)));
        EXPECT_EQ(Label(), c.label) << c.item;
        EXPECT_EQ(Queue().Get(3).p[0], c.item);
        EXPECT_EQ(Count(eAction_Go), 1);
        EXPECT_EQ(Last().type, c.rejoices ? eAction_Dance : eAction_Drop) << c.item;
        // A known item ends the script at the drop, before the jump coin is drawn, so the listed
        // 99 stays unused.
        EXPECT_EQ(draws.Used(), c.rejoices ? 1u : 0u);
    }
    collections.Reset();
}

// The rectangle is kept as x, width, y, height, the same order that Inside takes.
struct Gathering {
    int kind, x, w, y, h;
};

TEST_F(ReactionsTest, CelebrationsGatherByKind) {
    const Gathering table[] = {
        {1, 1097, 188, 488, 55},   {5, 953, 281, 1019, 85},  {8, 953, 281, 1019, 85},  {12, 1738, 158, 1654, 19},
        {21, 745, 100, 862, 202},  {0, 1260, 200, 777, 200}, {22, 1260, 200, 777, 200}, {-3, 1260, 200, 777, 200},
    };
    for (const Gathering& g : table) {
        // The first two draws are the largest their bounds allow and reach the far corner: kind 1
        // must go to 1097 + 187 = 1284 by 488 + 54 = 542.
        ScriptedDraws draws({g.w - 1, g.h - 1, 99, 0, 5});
        // The cast wraps -3 round to 4294967293, and such a kind must still gather where 0 and 22
        // do.
        ASSERT_TRUE(Start(82, MakeCelebrationArgs(static_cast<uint32_t>(g.kind), 1)));
        EXPECT_EQ(Label(), "Celebrating");
        auto gos = Gos();
        ASSERT_EQ(gos.size(), 1u) << g.kind;
        EXPECT_EQ(gos[0].speed, 150);
        EXPECT_EQ(gos[0].x, g.x + g.w - 1) << g.kind;
        EXPECT_EQ(gos[0].y, g.y + g.h - 1) << g.kind;
        EXPECT_EQ(Dump().substr(Dump().find(' ') + 1), "dance()/15") << g.kind;
        v->ClearActions();
    }
    // Kind 16 walks there first; kinds 13-15 pick one of two spots.
    ScriptedDraws draws({0, 0, 0, 0});
    Start(82, MakeCelebrationArgs(16, 0));
    ASSERT_EQ(Gos().size(), 2u);
    EXPECT_EQ(Gos()[0].speed, 100);
    EXPECT_EQ(Gos()[1].speed, 150);
    // The coin comes before the point, and 51 takes the spot at 621, 258. The last go is read
    // because the queue was not cleared after kind 16.
    ScriptedDraws coin({51, 0, 0});
    Start(82, MakeCelebrationArgs(14, 0));
    EXPECT_TRUE(Inside(Gos().back(), 621, 79, 258, 46));
}

TEST_F(ReactionsTest, ACelebrationWithoutDancingOrJumping) {
    v->AddDislike(40);
    // Two draws place the walk. The third, 19, leads to a sound alone, while 20 further down leads
    // to jumps.
    ScriptedDraws draws({0, 0, 19});
    Start(82, MakeCelebrationArgs(3, 0));
    EXPECT_EQ(Types(), (std::vector<int>{eAction_Go, eAction_PlaySound}));
    v->ClearActions();
    v->AddLike(40);
    ScriptedDraws jumps({0, 0, 20, 65, 49});
    Start(82, MakeCelebrationArgs(3, 0));
    EXPECT_EQ(Count(eAction_Jump), 6);
}

TEST_F(ReactionsTest, WatchingWorkNeedsSomeoneAtWork) {
    v->SetBehaviorLabel("Fishing");
    // With no one to watch, the start succeeds but changes nothing: the old label stays and the
    // queue remains empty.
    ASSERT_TRUE(Start(106));
    EXPECT_EQ(Label(), "Fishing");
    EXPECT_EQ(Dump(), "-");
    // Someone carving the statue; hut builders don't count while the huts
    // stand at no progress.
    CVillager* carver = Adult(1, 900, 600);
    carver->StartBehavior(117);
    CVillager* builder = Adult(2, 900, 700);
    builder->StartBehavior(9, CBehaviorArgs(0));
    // The draws are set after the carver and the builder have started; otherwise their own scripts
    // would use up the list.
    ScriptedDraws draws({0, 95, 55, 3, 12, 0});
    ASSERT_TRUE(Start(106));
    // The bound is the number of people worth watching. It would be 2 if the hut builder counted.
    EXPECT_EQ(draws.Bounds().front(), 1);  // one candidate
    EXPECT_EQ(Label(), "Watching people work");
    ASSERT_FALSE(Gos().empty());
    // The draws 95 and 55 reach the far corner, 967 + 95 = 1062 by 576 + 55 = 631.
    EXPECT_TRUE(Inside(Gos()[0], 967, 96, 576, 56));
    EXPECT_EQ(Dump().substr(Dump().find(' ') + 1), "wait(0,-1,-1)/24 wait(1,-1,-1)/12");
}

TEST_F(ReactionsTest, HonouringTheDeadWithAndWithoutFlowers) {
    ScriptedDraws draws;
    // With no draw listed each one is 0, and on that path something is carried and put down once
    // in the course of four walks.
    Start(10);
    EXPECT_EQ(Label(), "Honoring the Dead");
    EXPECT_EQ(Count(eAction_Carry), 1);
    EXPECT_EQ(Count(eAction_Drop), 1);
    EXPECT_EQ(Count(eAction_Go), 4);
}

TEST_F(ReactionsTest, TheLectureAndItsAudience) {
    ScriptedDraws draws;  // every coin wins
    Start(55);
    EXPECT_EQ(Label(), "Attending lecture");
    EXPECT_EQ(Queue().Get(0).p[0], 300);
    EXPECT_EQ(Count(eAction_CollectJobResult), 0);
    MakeChild();
    v->ClearActions();
    Start(55);
    // A child gains a job result from the lecture; the grown listener above gained none.
    EXPECT_EQ(Count(eAction_CollectJobResult), 1);
    EXPECT_EQ(Last().type, eAction_EmitParticlesNearby);
    // The youngest sit in front, twelve rounds of sitting.
    MakeChild(240);
    v->ClearActions();
    ScriptedDraws front({70, 50, 0, 0});
    Start(56);
    EXPECT_TRUE(Inside(Gos()[0], 573, 28, 642, 32));
    // Each of the twelve rounds is made of three waits.
    EXPECT_EQ(Count(eAction_Wait), 12 * 3);
    // The lecturer holds up every prop there is, drawn from 0-25.
    Start(57);
    EXPECT_EQ(Label(), "Lecturing");
    EXPECT_EQ(Count(eAction_Carry), 5);
    // The same draws object serves both starts, so its bounds hold the listener's draws as well as
    // the lecturer's. That is why 26 is searched for and not expected at a fixed place.
    EXPECT_NE(std::find(front.Bounds().begin(), front.Bounds().end(), 26), front.Bounds().end());
}

TEST_F(ReactionsTest, SpinsDrawTheirWayBeforeTheirTime) {
    // Rain drinkers turn clockwise on a high coin.
    ScriptedDraws rain({0, 0, 0, 50, 1});
    Start(60);
    EXPECT_EQ(Label(), "Drinking rain");
    EXPECT_EQ(Queue().Get(1).type, eAction_SpinClockwise);
    EXPECT_EQ(Queue().Get(1).endTime, 2u);
    EXPECT_EQ(rain.Bounds()[3], 100);
    // The way is drawn at index 3 with bound 100, the time at index 4 with bound 2. Swapping the
    // two would hand the 50 to the time.
    EXPECT_EQ(rain.Bounds()[4], 2);
    // The day of honour's crowd the other way.
    v->ClearActions();
    ScriptedDraws honour({50, 0, 0, 0, 0, 50, 1});
    Start(63);
    EXPECT_EQ(Label(), "Honoring the dead");
    // The same 50 that turned the rain drinker clockwise turns this one the other way, so the two
    // scripts read the coin in opposite senses.
    EXPECT_EQ(Queue().Get(2).type, eAction_SpinCounterClockwise);
    EXPECT_EQ(Queue().Get(2).endTime, 2u);
}

TEST_F(ReactionsTest, ActingSinisterCirclesWhereItStood) {
    v->SetX(500);
    v->SetY(600);
    // The targets are counted from 20 left of the villager and from its own y: 500 - 20 + 0 = 480
    // by 600 + 39 = 639, then 480 + 39 = 519 by 600 + 0.
    ScriptedDraws draws({0, 39, 39, 0});
    Start(62);
    ASSERT_EQ(Gos().size(), 2u);
    EXPECT_EQ(Gos()[0].x, 480);
    EXPECT_EQ(Gos()[0].y, 639);
    EXPECT_EQ(Gos()[1].x, 519);
    EXPECT_EQ(Gos()[1].y, 600);
}

TEST_F(ReactionsTest, TheLabRunEndsLyingOrSitting) {
    ScriptedDraws draws;
    // The sex must be set before the start, as the label's "she" is chosen by it.
    v->GetIdentity().SetSex(1);
    Start(58);
    EXPECT_EQ(Label(), "Working 'til she drops!");
    // The first value of the closing entry is the pose, which is what sets the two lab scripts'
    // endings apart.
    EXPECT_EQ(Last().p[0], eBodyPosition_Lying);
    for (const auto& g : Gos()) EXPECT_EQ(g.speed, 300);
    Start(59);
    EXPECT_EQ(Label(), "Playing in the lab");
    EXPECT_EQ(Last().p[0], eBodyPosition_Sitting);
}

}  // namespace
