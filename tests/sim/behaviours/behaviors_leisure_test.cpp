// Leisure, play and rest: every script's plan for scripted draws, and the
// cases where a dislike, a partner or a first seesaw player changes it.
#include <gtest/gtest.h>

#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

void DislikesDancing(CVillager& v) { v.AddDislike(eTopic_Dancing); }
// At this age the dance script sends the villager off at speed 300 instead of 150; the adult tests
// below use 400.
void Child(CVillager& v) { v.GetIdentity().SetAge(100); }
// Gives the villager a first name index of its own for script 94, whose destination depends on the
// name.
void SecondName(CVillager& v) { v.GetIdentity().SetFirstNameIndex(5); }

// Beyond the plans themselves, the rows pin when a script refuses. A dislike of dancing stops 8,
// 12 and 85 before they queue or label anything, but it only removes the dance from 6, and the
// walk then heads the queue and takes the 11 of a started go. Two zero draws leave 93 without
// hops, labelled "Nothing" and with an empty queue.
TEST_F(ScriptFixture, LeisureScriptsQueueTheirCatalogue) {
    // For script 8 a first draw of 5 picks the small floor, at 495 + 10, 623 + 20 for a dance of 8
    // + 3, while 50 picks the large one. There 86 gives the long dance and 85 the hops. In 18 the
    // second walk adds 211 and 181 to 1256, 679 and the rest lasts 20 + 24. In 93 the draws 50, 1
    // give stepsa for 2 + 1, and 49, 3 give stepsb for 2 + 3.
    Check({
        {"1 swims floating at the third place", 1, nullptr, {2, 10, 5, 9, 3}, "Going swimming",
         "go(100,1540,78,11) swim(1)/18"},
        {"6 dances before it goes in", 6, nullptr, {1}, "Going indoors",
         "dance()/2 go(100,340,996,0) bend()/1 hide()/6 go(100,340,996,0)"},
        {"6 without the dance still goes in", 6, DislikesDancing, {7}, "Going indoors",
         "go(100,340,996,11) bend()/1 hide()/6 go(100,340,996,0)"},
        {"8 declines", 8, DislikesDancing, {}, "", "-"},
        {"8 at the small floor", 8, nullptr, {5, 10, 20, 3}, "Dancing", "go(150,505,643,11) dance()/11 stopsound()"},
        {"8 a child giggles (and runs: the go's start hastens children)", 8, Child, {0, 0, 0, 19, 9}, "Dancing",
         "go(300,495,623,11) sound(116,1065353216,2) dance()/17 stopsound()"},
        {"8 the long dance", 8, nullptr, {50, 86, 0, 0, 1, 0, 2, 0, 3}, "Dancing",
         "go(150,546,683,11) dance()/3 work()/2 dance()/4 work()/2 dance()/6 stopsound()"},
        {"8 hops", 8, nullptr, {50, 85, 10, 10, 1}, "Dancing",
         "go(150,556,693,11) jump(20,0) jump(20,0) wait(0,-1,-1)/2 jump(20,0) jump(20,0) stopsound()"},
        {"8 spins", 8, nullptr, {50, 0, 0, 0, 3, 4}, "Dancing", "go(150,546,683,11) spincw()/9 stopsound()"},
        {"12 declines", 12, DislikesDancing, {}, "", "-"},
        {"12 dances for rain", 12, nullptr, {39, 19}, "Rain dancing", "go(100,1269,1184,11) dance()/10"},
        {"13 at the fourth place", 13, nullptr, {3, 49, 51, 19}, "Relaxing", "go(100,1978,1874,11) wait(2,-1,-1)/39"},
        {"18 lies and looks up", 18, nullptr, {0, 0, 211, 181, 24}, "Watching the clouds",
         "go(100,1256,679,11) go(100,1467,860,0) wait(9,1,7)/44"},
        {"21 strolls the beach", 21, nullptr, {0, 0, 1, 1, 2, 2, 3, 3}, "Relaxing at the beach",
         "go(100,1376,472,11) go(40,1377,473,0) go(40,1378,474,0) go(40,1379,475,0)"},
        {"23 lies in the bath", 23, nullptr, {0, 0, 0, 29}, "Enjoying the bath", "go(100,610,1894,11) wait(9,-1,-1)/39"},
        {"23 sits at the third seat", 23, nullptr, {2, 0, 0, 0}, "Enjoying the bath",
         "go(100,508,1879,11) wait(2,-1,-1)/10"},
        {"24 lies, then sits", 24, nullptr, {0, 0, 0, 0, 1, 1, 2, 19}, "Relaxing at the beach",
         "go(100,1376,472,11) wait(9,-1,-1)/10 go(40,1377,473,0) wait(2,-1,-1)/29"},
        {"46 sits by the pool while it is not finished", 46, nullptr, {1, 59, 0, 0}, "Enjoying the bath",
         "go(100,0,0,11) dive(13,30,2,-139,0) wait(2,-1,-1)/4 go(100,599,1934,0)"},
        {"79", 79, nullptr, {99, 99}, "Leaving the water", "go(100,1416,803,11)"},
        {"80 rests on a bank and then dives", 80, nullptr, {0, 0, 3, 4, 5, 30, 49, 2, 0, 0, 0}, "Enjoying the bath",
         "go(100,1372,629,11) swim(0)/8 go(100,1303,819,0) wait(2,-1,-1)/10 go(100,0,0,0) "
         "dive(16,30,2,-80,0) wait(2,-1,-1)/4 go(100,599,1934,0)"},
        {"80 swims twice", 80, nullptr, {0, 0, 3, 1, 29, 1, 1, 0}, "Enjoying the bath",
         "go(100,1372,629,11) swim(0)/8 go(100,1373,630,0) swim(0)/5"},
        {"85", 85, nullptr, {0, 0, 15}, "Dancing", "wait(5,-1,-1)/5 go(150,786,621,0) dance()/35"},
        {"85 declines", 85, DislikesDancing, {}, "", "-"},
        {"92 takes the free seesaw", 92, nullptr, {4, 1, 0, 1}, "Playing seesaw",
         "go(100,0,0,11) wait(0,-1,-1)/9 wait(0,-1,-1)/2 jump(-1,0) wait(0,-1,-1)/1 jump(-1,0) wait(0,-1,-1)/2"},
        {"93 with no hops is idle at once", 93, nullptr, {0, 0}, "Nothing", "-"},
        {"93 hops twice at the fourth place", 93, nullptr, {75, 2, 10, 5, 50, 1, 0, 0, 49, 3}, "Jumpy!",
         "go(100,1071,1050,11) stepsa()/3 go(100,1061,1045,0) stepsb()/5"},
        {"94 by the first name", 94, SecondName, {0, 0, 9}, "Nature is calling!",
         "go(300,90,1292,11) wait(1,-1,-1)/24"},
        {"99 keeps the label", 99, nullptr, {179, 39, 2, 39, 4}, "Before", "go(100,999,691,11) wait(0,-1,-1)/14"},
        {"102 sits in the east", 102, nullptr, {50, 0, 0, 0, 0, 0}, "A little bit lonely",
         "go(40,1736,1364,11) wait(2,-1,-1)/15 wait(5,-1,-1)/3 wait(2,-1,-1)/15"},
    });
}

// Uses seeded random numbers instead of scripted ones, so it checks what must hold for whatever is
// drawn: one walk onto the large floor, then thirty jumps of 10 to 24. A liking for jumping must
// rule out the other ways of dancing for adults and children alike.
TEST_F(ScriptFixture, JumperJumpsThirtyTimesAndNeverDances) {
    // The unary plus turns both the lambda and the function into plain function pointers, giving
    // the list a single element type to deduce.
    for (auto setup : {+[](CVillager&) {}, +Child}) {
        for (unsigned seed : {1u, 2u, 77u, 4096u}) {
            plat::SeedRand(seed);
            Plain(*v);
            v->GetIdentity().SetAge(400);
            // Must follow the line that sets the age to 400, since the child's setup replaces that
            // age with 100.
            setup(*v);
            v->AddLike(eTopic_Jumping);
            v->ClearActions();
            v->StartBehavior(8);
            const CActionQueue& q = v->GetActions();
            ASSERT_EQ(q.Count(), 31) << q.Dump();
            const CAction& go = q.Get(0);
            EXPECT_EQ(go.type, eAction_Go);
            EXPECT_GE(go.p[1], 546);
            EXPECT_LE(go.p[1], 757);
            EXPECT_GE(go.p[2], 683);
            EXPECT_LE(go.p[2], 794);
            for (int i = 1; i <= 30; ++i) {
                EXPECT_EQ(q.Get(i).type, eAction_Jump);
                EXPECT_GE(q.Get(i).p[0], 10);
                EXPECT_LE(q.Get(i).p[0], 24);
            }
        }
    }
    // An adult's go keeps the script's brisk speed.
    Plain(*v);
    v->GetIdentity().SetAge(400);
    v->AddLike(eTopic_Jumping);
    v->ClearActions();
    v->StartBehavior(8);
    // The speed is checked only for an adult, because a child's go is raised to 300 when it
    // starts.
    EXPECT_EQ(v->GetActions().Get(0).p[0], 150);
}

// Someone who dislikes swimming does not get script 80's own plan but that of script 7, with the
// running-away label passed as its argument. Running both with the same draws and comparing queue
// and label avoids copying the flight's plan into this test.
TEST_F(ScriptFixture, DislikeOfSwimmingRunsAway) {
    v->AddDislike(eTopic_Swimming);
    v->PlanToWork(9);
    std::string asEighty = Run(80, {5, 6, 7, 8, 9, 10, 11, 12});
    std::string labelEighty = Label();
    // The same as the flight itself started with its usual label.
    Plain(*v);
    v->ClearActions();
    CBehavior::GetInstance().Execute(*v, 7, CBehaviorArgs(eSayRunningAway));
    testing_support::ScriptedDraws again;
    // The same eight values that script 80 was given, so that any difference between the two
    // queues comes from the scripts and not from chance.
    again.Then({5, 6, 7, 8, 9, 10, 11, 12});
    v->ClearActions();
    CBehavior::GetInstance().Execute(*v, 7, CBehaviorArgs(eSayRunningAway));
    EXPECT_EQ(asEighty, v->GetActions().Dump());
    EXPECT_EQ(labelEighty, Label());
    // With an empty slot 7 nothing would set this label, so the text is checked only when the
    // script is registered.
    if (CBehavior::GetInstance().HasScript(7)) EXPECT_EQ(labelEighty, "Running away");
}

TEST_F(ScriptFixture, ChatPartnerWaitsAndTheVillagerWalksToIt) {
    // With nobody else in the village, the pick of a partner (the second
    // draw) finds the villager itself: it waits first, then walks to 20
    // pixels below its own feet. The partner's wait draws its head as it
    // starts (the third draw). It is started once: at 100 seconds into the
    // game it ends at 130.
    Advance(100);
    std::string dump = Run(53, {6, 0, 0, 0, 20, 1, 2});
    EXPECT_EQ(Label(), "Telling a story");
    EXPECT_EQ(dump, "wait(16,-1,-1)/130 go(150,1000,1020,0) work()/4 wait(0,3,0)/4 work()/5 work()/6");
    // The draw bounds are recorded in order. The first, 7, chooses the topic, where 6 led to the
    // story and 0 leads to chatting below. The second is the number of possible partners, here
    // just the villager itself.
    ASSERT_GE(bounds.size(), 2u);
    EXPECT_EQ(bounds[0], 7);
    EXPECT_EQ(bounds[1], 1);
    v->ClearActions();
    Run(53, {0, 0, 0, 0, 19});
    EXPECT_EQ(Label(), "Chatting");
    // Entry 3 is the wait after the walk and the first work. A fifth draw of 19 makes it the
    // reaching pose, where 20 gave posture 0 above.
    EXPECT_EQ(v->GetActions().Get(3).p[0], eBodyPosition_ReachingS);
}

// Three villagers exist but the partner draw has a bound of 2, which proves that the chief is left
// out while the villager itself still counts.
TEST_F(ScriptFixture, ChatPartnerIsAnotherVillagerButNeverTheChief) {
    Advance(100);
    CVillager* self = v;
    CVillager* other = Adult(1, 1200, 1100);
    CVillager* chief = Adult(2, 800, 800);
    chief->GetPhysiology().SetChief(true);
    // Two candidates, the villager and slot 1: the draw 1 takes slot 1.
    std::string dump = Run(53, {0, 1, 0, 0, 20});
    EXPECT_EQ(bounds[1], 2);
    EXPECT_EQ(other->GetActions().Dump(), "wait(16,-1,-1)/130");
    // Being left out of the draw also means that the chief's queue stays untouched.
    EXPECT_TRUE(chief->GetActions().IsEmpty());
    const ruaPoint at = other->GetPosition();
    EXPECT_EQ(Gos().front().x, at.x + 20);
    // A sprite at 980, 945 has its feet at 1000, 1000, so the feet lie 20 right of and 55 below
    // the position. Stopping 20 below the partner's feet therefore means 55 + 20 = 75 below its
    // position.
    EXPECT_EQ(Gos().front().y, at.y + 75);
    // The wait went into the partner's queue, so the villager's own starts directly with the walk;
    // when it was its own partner, the wait came first.
    EXPECT_EQ(self->GetActions().GetHead().type, eAction_Go);
    EXPECT_EQ(Label(), "Chatting");
}

TEST_F(ScriptFixture, SeesawWithSomeoneOnItWaitsBeside) {
    // Slot 0 plays first and stands on the platform; slot 1 comes to play.
    CContentMap::GetInstance().SetCell(100, 100, false, eMaterial_Grass, eObject_RainLiftPlatform, 0, 0);
    CVillager* first = v;
    first->StartBehavior(92);
    first->ClearActions();
    // Cell 100 begins at 800, as the walk to 800, 800 at the end shows, so feet at 804, 804 stand
    // on the platform. The actions are cleared first so that no walk is left to carry this
    // villager away.
    first->SetFeetPoint(804, 804);
    // Run and the checks work on v, so pointing it at slot 1 makes the second villager the player
    // from here on.
    v = Adult(1, 1000, 1000);
    Plain(*v);
    EXPECT_EQ(Run(92, {0, 1, 0, 1, 0, 1, 0}),
              "go(100,1510,940,11) wait(0,-1,-1)/1 jump(-1,0) wait(0,-1,-1)/2 jump(-1,0) wait(0,-1,-1)/1 jump(-1,0) "
              "wait(0,-1,-1)/2");
    // Once it has walked off, the next player takes the platform itself.
    first->SetFeetPoint(1200, 1200);
    // Only the other player's feet have moved, so the new destination shows that the seat is
    // judged by who stands on the platform now, not by who played first.
    v->ClearActions();
    EXPECT_EQ(Run(92, {0, 0, 0, 0, 0, 0}).rfind("go(100,800,800,", 0), 0u) << v->GetActions().Dump();
}

}  // namespace

namespace {

TEST_F(ScriptFixture, JumpyClearsWhatWasQueuedAndShowsItsOwnLabel) {
    // Work queued in advance must be gone from the dump below, which proves that the script
    // empties the queue before adding its own plan. The second draw is the number of hops: 1 gives
    // the single stepsa, where 2 gave two hops in the catalogue.
    v->PlanToWork(9);
    EXPECT_EQ(Run(93, {75, 1, 10, 5, 50, 1}), "go(100,1071,1050,11) stepsa()/3");
    EXPECT_EQ(Label(), "Jumpy!");
}

}  // namespace
