// Care, health and family: the plans for the sick, the worried, the
// storytellers and the mothers-to-be, the step aside before a head shake and
// the voice it plays, and the scripts that keep the label or leave their
// actions waiting.
#include <gtest/gtest.h>

#include "game/food_store.h"
#include "sim/behaviours/script_names.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using script_test::ScriptCase;
using script_test::ScriptFixture;

// Setting a conception age is enough for the scripts to treat the villager as a mother-to-be,
// which changes labels and adds the baby's sound.
void Pregnant(CVillager& v) { v.GetPhysiology().SetConceptionAge(300); }
void DislikesChildren(CVillager& v) { v.AddDislike(eTopic_Children); }

// Keeps the food store and the healer's sit duration, both held by shared singletons, from leaking
// between tests. Every test starts with 5000 food, so the food worry stays out of the way unless a
// test lowers the store itself. The base fixture is set up first and torn down last.
class CareTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        Food(5000);
    }
    void TearDown() override {
        CFoodStore::GetInstance().Reset();
        CBehavior::GetInstance().SetSitDuration(0);
        ScriptFixture::TearDown();
    }
    // Reset leaves the store at kResetTotal, so adjusting by the difference lands on the wanted
    // total whatever the store held before. Without the reset, a second call in one test would add
    // to the first.
    static void Food(int total) {
        CFoodStore::GetInstance().Reset();
        CFoodStore::GetInstance().Adjust(total - CFoodStore::kResetTotal);
    }
};

// The plan when all the draws are zero: two stops of ten, each with its own sound that must be
// stopped before the next walk begins. Only the first go ends in 11, the mark of a started queue.
constexpr const char* kReef =
    "go(100,1582,581,11) go(100,1521,568,0) go(100,1466,510,0) go(100,1400,475,0) go(40,1375,431,0) "
    "go(40,1459,479,0) go(40,1515,537,0) sound(0,1065353216,2) wait(5,0,0)/10 stopsound() go(40,1582,581,0) "
    "go(40,1521,568,0) go(40,1466,510,0) go(40,1400,475,0) sound(0,1065353216,2) wait(5,0,0)/10 stopsound()";

// Each row gives a name, the script id, an optional change to the villager, the scripted draws,
// the expected label and the expected queue, where "-" stands for an empty one. The label "Before"
// in a row means that the script left the label alone. In row 90 the first go ends in 0 instead of
// 11, which shows that the plan was queued but not started.
TEST_F(CareTest, CareScriptsQueueTheirCatalogue) {
    // Many draws are simply added to a base. In row 45 the lying waits are 15 + 10 = 25 and 15 +
    // 20 = 35. In row 54 the draw 10 moves every point down by ten, and then 50 picks posture 2
    // for the first wait while 49 picks posture 0 for the second. The two rows of 103 sit on
    // either side of the limits: 19 and 39 bring the sounds, 20 and 40 leave them out.
    Check({
        {"0 unsure, shakes its head", 0, nullptr, {0, 0, 1, 50, 0, 0, 2}, "Unsure what to do",
         "go(40,1015,1044,11) wait(2,-1,-1)/3 go(40,842,738,0) shakehead(0,-1,-1)/4 wait(2,-1,-1)/7 stopsound()"},
        {"0 never shakes for a mother-to-be", 0, Pregnant, {0, 0, 1, 0, 2}, "Caring for baby",
         "go(40,1015,1044,11) sound(0,1065353216,2) wait(2,-1,-1)/3 wait(2,-1,-1)/7 stopsound()"},
        // Nobody waits beside this villager: the embrace ends as it starts.
        {"4", 4, nullptr, {}, "Embracing", "wait(0,-1,-1)/1"},
        {"5", 5, nullptr, {}, "Waiting for someone", "wait(0,-1,-1)/60"},
        {"45 sits, then lies twice", 45, nullptr, {0, 0, 0, 3, 2, 0, 0, 0, 0, 10, 0, 0, 20}, "Not feeling well",
         "go(40,1160,1590,11) bend()/1 wait(2,-1,-1)/12 go(40,1160,1590,0) go(40,1160,1590,0) bend()/1 "
         "wait(9,-1,-1)/25 go(40,1160,1590,0) wait(9,-1,-1)/35"},
        {"50 bored", 50, nullptr, {25, 49, 9}, "Bored",
         "go(150,789,789,11) go(100,837,941,0) go(100,629,947,0) go(100,828,966,0) stopsound() go(100,653,949,0) "
         "go(100,843,940,0) go(100,650,943,0)"},
        {"50 for a mother-to-be, slowly, with the baby's sound", 50, Pregnant, {0, 0, 0}, "Caring for baby",
         "go(40,714,615,11) sound(0,1065353216,2) go(100,837,941,0) go(100,629,947,0) go(100,828,966,0) "
         "stopsound() go(100,653,949,0) go(100,843,940,0) go(100,650,943,0)"},
        // With no patient beside it the healer's queue is cleared at the start.
        {"51", 51, nullptr, {}, "", "-"},
        {"52 before any heal sits for no time", 52, nullptr, {}, "Sitting", "wait(2,-1,-1)/1"},
        {"54 thinking, shifted down", 54, nullptr, {10, 50, 49}, "Thinking",
         "go(100,936,993,11) go(100,822,1014,0) wait(2,-1,-1)/3 go(100,697,1018,0) go(100,559,956,0) "
         "wait(0,-1,-1)/3 go(100,697,1018,0) wait(0,-1,-1)/3 go(100,822,1014,0) go(100,936,993,0)"},
        {"90 keeps its label and waits to be started", 90, nullptr, {60, 40, 99, 150, 130, 7}, "Before",
         "go(100,743,933,0) work()/57 go(40,719,979,0) bend()/1 wait(2,-1,-1)/16"},
        {"95 declines", 95, DislikesChildren, {1}, "", "-"},
        {"95 tells the story anyway, once in seventy", 95, DislikesChildren, {0, 0, 0, 1, 2, 0, 0, 3, 4},
         "Telling a story",
         "go(150,554,675,11) wait(0,0,0)/3 work()/4 wait(0,0,0)/5 learn(1) go(100,515,635,0) work()/6 "
         "wait(0,-1,-1)/7"},
        {"96", 96, nullptr, {0, 0, 7}, "Listening to a story", "go(300,570,630,11) wait(2,-1,-1)/22"},
        {"97 sits, then sits at the far bench and leaves east", 97, nullptr,
         {1, 0, 0, 3, 3, 0, 0, 0, 0, 5, 0, 0, 50, 0, 0}, "Recovering at the hospital",
         "go(40,643,1400,11) bend()/1 wait(2,-1,-1)/12 go(40,643,1400,0) go(40,814,1384,0) bend()/1 "
         "wait(2,-1,-1)/14 go(40,643,1400,0) go(40,990,1356,0)"},
        {"101 keeps its label", 101, nullptr, {1, 2, 3}, "Before",
         "sound(17,1065353216,2) jump(20,0) wait(0,-1,-1)/6 stopsound() sound(17,1065353216,2) jump(20,0) "
         "wait(0,-1,-1)/4 stopsound() sound(17,1065353216,2) jump(20,0) wait(0,-1,-1)/5 stopsound()"},
        {"103 with every splash", 103, nullptr, {0, 0, 19, 19, 0, 19, 19, 39, 19, 0}, "Washing baby",
         "go(40,216,812,11) sound(87,1065353216,2) sound(0,1065353216,2) wait(2,-1,-1)/10 stopsound() "
         "sound(87,1065353216,2) stopsound() sound(0,1065353216,2) sound(87,1065353216,2) bend()/8 stopsound() "
         "sound(87,1065353216,2) wait(2,-1,-1)/10 stopsound()"},
        {"103 quietly", 103, nullptr, {0, 0, 20, 20, 0, 20, 20, 40, 20, 0}, "Washing baby",
         "go(40,216,812,11) wait(2,-1,-1)/10 stopsound() stopsound() bend()/8 stopsound() wait(2,-1,-1)/10 "
         "stopsound()"},
        {"104", 104, nullptr, {0, 0, 29, 4}, "Changing baby",
         "go(40,208,830,11) sound(0,1065353216,2) bend()/5 wait(1,-1,-1)/5 bend()/14 stopsound()"},
        {"105", 105, nullptr, std::vector<int>(27, 0), "Showing baby the reef", kReef},
    });
}

TEST_F(CareTest, WorriesComeInOrderAndTheBabyComesFirst) {
    // Low food is set for all three rows, so the last one proves that the baby outranks the food
    // worry. There the sound heads the queue, which is why none of its walks carries the 11 that
    // marks a started go.
    Food(100);
    Check({
        {"50 worried about food", 50, nullptr, {0, 0, 0}, "Worried about food",
         "go(150,714,615,11) go(100,837,941,0) go(100,629,947,0) go(100,828,966,0) stopsound() go(100,653,949,0) "
         "go(100,843,940,0) go(100,650,943,0)"},
        {"54 worried about food", 54, nullptr, {0, 0, 0}, "Worried about food",
         "go(100,936,983,11) go(100,822,1004,0) wait(0,-1,-1)/3 go(100,697,1008,0) go(100,559,946,0) "
         "wait(0,-1,-1)/3 go(100,697,1008,0) wait(0,-1,-1)/3 go(100,822,1004,0) go(100,936,983,0)"},
        {"54 for a mother-to-be even when food is low", 54, Pregnant, {0, 0, 0}, "Caring for baby",
         "sound(0,1065353216,2) go(100,936,983,0) go(100,822,1004,0) wait(0,-1,-1)/3 go(100,697,1008,0) "
         "go(100,559,946,0) wait(0,-1,-1)/3 go(100,697,1008,0) wait(0,-1,-1)/3 go(100,822,1004,0) "
         "go(100,936,983,0) stopsound()"},
    });
}

TEST_F(CareTest, SittingLastsAsLongAsTheHealSays) {
    // Script 52 takes its length from this shared field. The 15 set here appears as the wait's
    // duration, while the same script in the catalogue, with the field at zero, shows a wait of 1.
    CBehavior::GetInstance().SetSitDuration(15);
    EXPECT_EQ(Run(52, {}), "wait(2,-1,-1)/15");
}

// The dislike of sitting replaces rest with walking. Two rounds, each with one walk and four more,
// give 2 * (1 + 4) = 10 goes; only goes are counted, because other actions may lie between them.
TEST_F(CareTest, RestlessPatientWalksFourTimesMoreEachRound) {
    v->AddDislike(eTopic_Sitting);
    Run(45, std::vector<int>(40, 0));
    int goes = 0;
    for (int i = 0; i < v->GetActions().Count(); ++i) goes += v->GetActions().Get(i).type == eAction_Go;
    EXPECT_EQ(goes, 2 * (4 + 1));
}

TEST_F(CareTest, HospitalRestCanTakeTheSixShortWalksTwice) {
    // Script 89 round the villager's own position (sprite at 980, 945).
    EXPECT_EQ(Run(89, {139, 150, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              "go(40,979,1021,0) wait(5,-1,-1)/16 go(40,950,981,0) wait(5,-1,-1)/9 go(40,950,981,0) wait(5,-1,-1)/9 "
              "go(40,950,981,0) wait(5,-1,-1)/9 go(40,950,981,0) wait(5,-1,-1)/9 go(40,950,981,0) wait(5,-1,-1)/9");
    EXPECT_EQ(Label(), "Before");
    // Script 89 leaves its actions waiting in the queue, so they must be removed before the count
    // below can belong to script 97 alone.
    v->ClearActions();
    Run(97, std::vector<int>(38, 0));
    // One pass of the short walks is six goes and six waits, 12 actions as in the dump above, so
    // taking them twice gives 24.
    EXPECT_EQ(v->GetActions().Count(), 24);
    EXPECT_EQ(Label(), "Recovering at the hospital");
    EXPECT_EQ(v->GetActions().Get(0).p[3], 11) << "the queue is started";
}

// The villager tries the sides in the order below, right, left, above and takes the first that is
// not blocked. Only when all four are blocked does it shake its head on the spot with its voice.
TEST_F(CareTest, HeadShakeStepsAsideToTheFirstOpenSideAndUsesItsOwnVoice) {
    // Feet at (1000, 1000); the cells below, right, left and above.
    struct Side {
        int x, y;
    };
    const Side sides[4] = {{1000, 1020}, {1020, 1000}, {980, 1000}, {1000, 980}};
    // The counter is both the number of blocked sides and the index of the first open one: with 2
    // blocked, the walk must go to the left, at 980, 1000. At 4 no side is left.
    for (int open = 0; open <= 4; ++open) {
        SCOPED_TRACE(open);
        // Repainting the whole map as open ground removes the rocks of the previous round, so each
        // round starts from the same state.
        Paint(0, 0, 2048, 2048, 0, eMaterial_Grass);
        for (int s = 0; s < open && s < 4; ++s) Paint(sides[s].x, sides[s].y, sides[s].x + 1, sides[s].y + 1, 1, eMaterial_Rock);
        v->ClearActions();
        std::string dump = Run(49, {});
        if (open < 4)
            EXPECT_EQ(dump.rfind("go(100," + std::to_string(sides[open].x) + "," + std::to_string(sides[open].y) + ",", 0),
                      0u)
                << dump;
        else
            EXPECT_EQ(dump, "sound(42,1065353216,2) shakehead(0,-1,-1)/3 stopsound()");
        EXPECT_EQ(Label(), "Shaking head");
    }
    // The voice by sex and first name: eleven women's voices, ten men's.
    struct Voice {
        int sex, firstName, sound;
    };
    // These cases rely on the last round above having left all four sides blocked; with an open
    // side the first action would be a go and not the sound. The voice is a base plus the name
    // index wrapped by the number of voices. For women, name 13 gives 31 + 13 % 11 = 33; for men,
    // name 13 gives 42 + 13 % 10 = 45 and name 20 wraps to 42.
    for (const Voice& c : {Voice{1, 0, 31}, Voice{1, 13, 33}, Voice{1, 10, 41}, Voice{0, 13, 45}, Voice{0, 9, 51},
                           Voice{0, 20, 42}}) {
        v->GetIdentity().SetSex(c.sex);
        v->GetIdentity().SetFirstNameIndex(c.firstName);
        v->ClearActions();
        Run(49, {});
        EXPECT_EQ(v->GetActions().Get(0).type, eAction_PlaySound);
        EXPECT_EQ(v->GetActions().Get(0).p[0], c.sound) << c.sex << " " << c.firstName;
    }
}

}  // namespace

namespace {

TEST_F(CareTest, AVillageTooBigForItsHutsWorriesAboutHousing) {
    // Twelve villagers and no house built: the village may not grow.
    for (int slot = 1; slot < 12; ++slot) Adult(slot, 900, 900);
    // Stops the test early if twelve villagers no longer fill the village, since the labels below
    // would then fail for an unrelated reason.
    ASSERT_FALSE(CVillagerManager::GetInstance().CanPopulationGrow());
    Run(50, {0, 0, 0});
    EXPECT_EQ(Label(), "Worried about housing");
    v->ClearActions();
    Run(54, {0, 0, 0});
    EXPECT_EQ(Label(), "Worried about housing");
    // Low food comes first.
    Food(100);
    // Food is the only thing changed since the last run, so the new label shows that the food
    // worry is looked at before the housing one.
    v->ClearActions();
    Run(54, {0, 0, 0});
    EXPECT_EQ(Label(), "Worried about food");
}

}  // namespace
