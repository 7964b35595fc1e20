/*
 * Starts behaviour scripts by id under scripted random draws and checks the label, the walks and
 * the other actions they leave in the villager's queue. A test lists the draws in the order the
 * script takes them, so each value steers one choice, and the bounds recorded by the draws show
 * which roll was asked for. The queue outlives a start, so the loops clear it before the next case
 * and the counts and positions then belong to one script alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/sound_table.h"
#include "tests/sim/behaviours/script_fixture.h"

using script_test::Inside;
using testing_support::ScriptedDraws;

namespace {

// Each test begins with the villager made a child; a test that needs a grown one sets the age
// itself.
class ChildrenTest : public script_test::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        MakeChild();
    }
};

TEST_F(ChildrenTest, TheSearchForFindsTakesItsLabelAndRouteFromSeparateDraws) {
    struct Case {
        int route, labelDraw;
        const char* label;
        int x, w, y, h;  // the first place of the route
        int gos;
    };
    // The rows sit on the edges of both draws: the route changes between 24 and 25 and between 74
    // and 75, and the label turns from mushrooms to collectibles between 84 and 85, whatever the
    // route.
    const Case table[] = {
        {0, 99, "Looking for collectibles", 78, 20, 823, 42, 3},
        {24, 84, "Looking for mushrooms", 78, 20, 823, 42, 3},
        {25, 85, "Looking for collectibles", 1273, 80, 566, 40, 3},
        {74, 0, "Looking for mushrooms", 646, 56, 469, 36, 2},
        {75, 90, "Looking for collectibles", 1947, 32, 1129, 20, 4},
    };
    for (const Case& c : table) {
        v->ClearActions();
        ScriptedDraws draws({c.route, c.labelDraw});
        ASSERT_TRUE(Start(145));
        EXPECT_EQ(Label(), c.label) << c.route;
        ASSERT_EQ(static_cast<int>(Gos().size()), c.gos) << c.route;
        EXPECT_TRUE(Inside(Gos()[0], c.x, c.w, c.y, c.h)) << c.route;
        EXPECT_EQ(draws.Bounds()[0], 100);
        EXPECT_EQ(draws.Bounds()[1], 100);
    }
}

TEST_F(ChildrenTest, ShowingTheBeesPointsByWhereTheParentStands) {
    // The parent stands at x = 1133 + r, and the pointing turns at r = 53: 52 gives x 1185 and
    // points NE, 53 gives 1186 and points NW.
    for (int r : {52, 53, 0, 104}) {
        v->ClearActions();
        // The fewest showings, two: the second from the far left.
        ScriptedDraws draws({0, r, 7, 0, 0, 0});
        ASSERT_TRUE(Start(168));
        EXPECT_EQ(Label(), "Showing baby the bees");
        ASSERT_EQ(Queue().Count(), 4);
        EXPECT_EQ(Gos()[0].x, 1133 + r);
        EXPECT_EQ(Gos()[0].y, 497);
        EXPECT_EQ(Queue().Get(1).p[0], r >= 53 ? eBodyPosition_PointingNW : eBodyPosition_PointingNE) << r;
        EXPECT_EQ(Queue().Get(3).p[0], eBodyPosition_PointingNE);
    }
    v->ClearActions();
    // The first draw adds to the two showings, so 4 gives six, each with one walk.
    ScriptedDraws most({4});
    Start(168);
    EXPECT_EQ(Count(eAction_Go), 6);
}

TEST_F(ChildrenTest, LostChildrenAlwaysEndSeatedShakingTheirHeads) {
    for (BehaviorId id : {164, 165}) {
        for (int d : {0, 40, 70, 99}) {
            v->ClearActions();
            ScriptedDraws draws({d});
            ASSERT_TRUE(Start(id));
            ASSERT_GE(Queue().Count(), 3);
            EXPECT_EQ(Last().type, eAction_ShakeHead) << id << " " << d;
            EXPECT_EQ(Last().p[0], eBodyPosition_Sitting);
            // The ending is a pair: a seated wait, then the head shake in the same pose, whichever
            // branch the draw picks.
            const CAction& sit = Queue().Get(Queue().Count() - 2);
            EXPECT_EQ(sit.type, eAction_Wait);
            EXPECT_EQ(sit.p[0], eBodyPosition_Sitting);
            if (id == 165) {
                EXPECT_TRUE(Inside(Gos().back(), 905, 38, 1106, 26)) << d;
            }
            EXPECT_LE(Queue().Count(), 80);
        }
    }
    ScriptedDraws daddy({50});
    Start(164);
    EXPECT_EQ(Label(), "Looking for daddy");
}

TEST_F(ChildrenTest, TheDirtGigglesOrTearsBranchesNeverBoth) {
    struct Case {
        int giggle, tear;
        int sound;  // -1: none
    };
    // The third draw giggles below 20; otherwise the fourth tears branches below 20. With 20 and
    // 20 neither sound is queued, and the particles move up to index 1.
    for (Case c : {Case{19, 0, eSound_Giggles}, Case{20, 19, eSound_TearingBranches}, Case{20, 20, -1}}) {
        v->ClearActions();
        ScriptedDraws draws({0, 0, c.giggle, c.tear});
        ASSERT_TRUE(Start(190));
        EXPECT_EQ(Label(), "Playing in the dirt");
        const CAction& second = Queue().Get(1);
        if (c.sound < 0) {
            EXPECT_EQ(second.type, eAction_EmitParticlesNearby);
        } else {
            EXPECT_EQ(second.type, eAction_PlaySound);
            EXPECT_EQ(second.p[0], c.sound);
        }
        // A giggle takes no second draw.
        EXPECT_EQ(draws.Bounds()[3], c.giggle < 20 ? 20 : 100);
    }
}

TEST_F(ChildrenTest, TeachingBabyWordsUsesTheFamilysVoice) {
    for (int family : {0, 4, 13, -2}) {
        v->ClearActions();
        v->GetIdentity().SetFamilyIndex(family);
        ScriptedDraws draws;
        Start(194);
        const CAction& first = Queue().Get(1);
        ASSERT_EQ(first.type, eAction_PlaySound);
        const int voice = first.p[0];
        EXPECT_GE(voice, eSound_Ohwoman_First);
        EXPECT_LE(voice, eSound_Ohwoman_Last);
        // Adding 9 before the second remainder keeps a negative family in range: -2 gives voice 7,
        // while 13 wraps to 4.
        EXPECT_EQ(voice, eSound_Ohwoman_First + ((family % 9) + 9) % 9) << family;
        // The queue's parameters are integers, so the fraction travels as the bits of a float and
        // must be turned back before comparing.
        EXPECT_FLOAT_EQ(CAction::BitsFloat(first.p[1]), 0.3f);
    }
}

TEST_F(ChildrenTest, PlayInPuddlesKeepsToOnePuddle) {
    ScriptedDraws draws({60});
    Start(180);
    EXPECT_EQ(Label(), "Playing in puddles");
    ASSERT_EQ(Gos().size(), 5u);
    for (const auto& g : Gos()) {
        EXPECT_TRUE(Inside(g, 525, 80, 717, 40));
        EXPECT_EQ(g.speed, 300);
    }
    // Three jumps for each of the five walks.
    EXPECT_EQ(Count(eAction_Jump), 15);
}

TEST_F(ChildrenTest, OutingsWithTheBaby) {
    struct Case {
        BehaviorId id;
        const char* label;
        int gos;
    };
    // Replaces the child's age from the set-up, and holds for all six scripts below.
    v->GetIdentity().SetAge(400);
    for (Case c : {Case{169, "Showing baby the herbs", 5}, Case{173, "Showing baby the orchard", 5},
                   Case{178, "Showing baby the amphitheater", 9}, Case{179, "Enjoying the beach with baby", 4},
                   Case{148, "Running around", 15}, Case{195, "Making sandcastles", 6}}) {
        v->ClearActions();
        ScriptedDraws draws;
        ASSERT_TRUE(Start(c.id));
        EXPECT_EQ(Label(), c.label);
        EXPECT_EQ(static_cast<int>(Gos().size()), c.gos) << c.id;
    }
}

}  // namespace
