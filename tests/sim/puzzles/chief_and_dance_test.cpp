// The robe that makes a chief, and the weather dance that calls the rain or
// the fog; with the item handlers' places in the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/chief_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"
#include "sim/world/particles.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Sends villagers to the robe and to the weather dance through the puzzle manager and checks what
// follows in the village, the saved game and the weather. The robe works at once and on every use,
// while completion and its tip come only the first time. The dance has two stages: an action
// starts a timer if enough adept farmers dance, and the Update after its end looks at the dancers
// again and queues the weather. A last test asks the registry which handler comes first for an
// item.
constexpr int kCelebrating = 82;
constexpr int kSparkle = 2;

class ChiefPuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Chief, &CChiefPuzzle::GetInstance());
    }
    // Gives the three times a value other than 0, so that Rearmed can tell whether making a chief
    // has cleared them. It must be called again before each new chief.
    void Rearm(uint32_t t) {
        CSavedGameBlock& block = Game()->GetBlock();
        block.pathTopRearmTime = block.lectureRearmTime = block.foodbinRearmTime = t;
    }
    bool Rearmed() {
        const CSavedGameBlock& block = Game()->GetBlock();
        return block.pathTopRearmTime == 0 && block.lectureRearmTime == 0 && block.foodbinRearmTime == 0;
    }
};

TEST_F(ChiefPuzzleTest, TheRobeMakesAChiefEveryTimeAndTheFirstChiefOnce) {
    map.Rect(10, 10, 12, 12, MapBuilder::Cell(false, eMaterial_ShallowWater, eObject_Puddle));
    CVillager* first = Adult(0, 500, 500);
    CVillager* other = Adult(1, 600, 500);
    CVillager* third = Adult(2, 700, 500);
    Rearm(90000);
    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_FirstChief, first, -1);
    EXPECT_TRUE(first->GetPhysiology().IsChief());
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_FirstChief));
    EXPECT_EQ(other->GetBehavior(), kCelebrating);
    EXPECT_TRUE(Rearmed());
    EXPECT_EQ(CContentMap::GetInstance().GetMaterial(84, 84), eMaterial_Rock) << "the dry puddle brought up to date";
    // Polling also takes the tip off the queue, which lets the later poll show that the second
    // chief brought none.
    ASSERT_EQ(CTipManager::GetInstance().Poll(0, nullptr), 703);

    // A later chief gets the robe, the feast and the places, not the tip.
    other->StartBehavior(-1);
    Rearm(90000);
    // Behaviours are cleared before the second robe, so that a celebration seen afterwards must
    // come from it and not from the first.
    third->StartBehavior(-1);
    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_FirstChief, other, -1);
    EXPECT_TRUE(other->GetPhysiology().IsChief());
    EXPECT_EQ(third->GetBehavior(), kCelebrating);
    EXPECT_NE(other->GetBehavior(), kCelebrating) << "the new chief is the one celebrated";
    EXPECT_TRUE(Rearmed());
    // The second robe had its effects but did not count again.
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_FirstChief), 1);
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), -1);

    CChiefPuzzle& chief = CChiefPuzzle::GetInstance();
    uint8_t byte = 0x5a;
    EXPECT_EQ(chief.Save(&byte, 1), 1);
    EXPECT_EQ(chief.Save(&byte, 0), 0);
    EXPECT_EQ(chief.Load(&byte, 1), 1);
    EXPECT_EQ(byte, 0x5a) << "a placeholder keeps whatever the area held";
}

// Runs the dance with villagers whose skills lie on either side of the adept limit, and with a sky
// that has nothing of its own to bring.
class WeatherDanceTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_WeatherDance, &dance);
    }
    // Dancers in slots 0.., each adept at farming, building or both.
    void Dancers(const std::vector<const char*>& kinds) {
        int slot = 0;
        for (const char* kind : kinds) {
            CVillager* v = Adult(slot, 900 + 20 * slot, 1100);
            const std::string k = kind;
            // 50 is just adept and 49 just not, so a dancer without the 'f' also checks the limit
            // from below.
            v->GetSkills().Set(eSkill_Farming, k.find('f') != std::string::npos ? 50 : 49);
            v->GetSkills().Set(eSkill_Construction, k.find('b') != std::string::npos ? 50 : 0);
            v->StartBehavior(CWeatherDancePuzzle::kDanceBehavior);
            ++slot;
        }
    }
    // Sunny, with nothing to follow.
    void CalmSky() {
        // One scripted draw settles the weather's reset. The script is dropped afterwards so that
        // the dance does not draw from it.
        Draws({99});
        CWeather::GetInstance().Reset();
        draws.reset();
    }
    // The action is credited to slot 0, so Dancers has to fill the slots from 0 upwards first.
    void Step() { CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_WeatherDance, Village().GetVillager(0), -1); }
    CWeatherDancePuzzle& dance = CWeatherDancePuzzle::GetInstance();
};

TEST_F(WeatherDanceTest, ThreeAdeptFarmersCallTheRainAndThreeBuildersTheFog) {
    struct Case {
        const char* what;
        std::vector<const char*> dancers;
        bool starts;
        int queued;  // -1: nothing called
    };
    // Three adept farmers are needed to start. The second row has two, "f" and "fb", and its three
    // builders, "fb", "b" and "b", cannot start the dance in their place.
    const Case cases[] = {
        {"three farmers", {"f", "f", "f"}, true, eWeather_Raining},
        {"two farmers and three builders", {"f", "fb", "b", "b"}, false, -1},
        {"a farmer-builder counts for both; farmers win", {"fb", "fb", "fb"}, true, eWeather_Raining},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the dancers of the row before, who would otherwise be counted with the new ones.
        Village().Init();
        CalmSky();
        dance.Reset();
        // Read after the sky is calmed, since a row that calls nothing must leave this very value
        // standing.
        const int before = CWeather::GetInstance().GetQueuedKind();
        Dancers(c.dancers);
        Step();
        EXPECT_EQ(dance.GetTimer().IsSet(), c.starts);
        // Sixteen seconds are past the end of the dance, and the Update that follows both judges
        // it and clears the timer.
        Advance(16);
        dance.Update();
        EXPECT_EQ(CWeather::GetInstance().GetQueuedKind(), c.queued == -1 ? before : c.queued);
        EXPECT_FALSE(dance.GetTimer().IsSet());
    }
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_WeatherDance)) << "and again after it";
    // Two of the rows called the rain, yet the puzzle counts once.
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_WeatherDance), 1);
    EXPECT_EQ(CTipManager::GetInstance().Poll(0, nullptr), 707);

    // Three farmers start it; by its end the farmers are gone and the
    // builders dance: fog.
    Village().Init();
    CalmSky();
    Dancers({"fb", "fb", "fb"});
    Step();
    // Lowered after the start, so only a fresh look at the end can see it. No farmer is left, but
    // all three still build at 50, which gives fog.
    for (int slot = 0; slot < 3; ++slot) Village().GetVillager(slot)->GetSkills().Set(eSkill_Farming, 10);
    Advance(16);
    dance.Update();
    EXPECT_EQ(CWeather::GetInstance().GetQueuedKind(), eWeather_Foggy);

    // The dancers stop before the end: nothing is called.
    Village().Init();
    CalmSky();
    const int before = CWeather::GetInstance().GetQueuedKind();
    Dancers({"f", "f", "f"});
    Step();
    // The skills stay adept here; the dancers no longer count because they have left the dance
    // behaviour.
    for (int slot = 0; slot < 3; ++slot) Village().GetVillager(slot)->StartBehavior(-1);
    Advance(16);
    dance.Update();
    EXPECT_EQ(CWeather::GetInstance().GetQueuedKind(), before);
}

TEST_F(WeatherDanceTest, DancersSparkleWhileTheTimerRunsAndTheChiefLeads) {
    Dancers({"f", "f", "f"});
    dance.Update();
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSparkle), 0) << "no sparkle before the timer";
    Step();
    Advance(5);
    // Each dancer draws once out of 100, and one that sparkles draws again out of 50. The first
    // gets 0, sparkles and uses the 30; the second gets 50 and does not; the third draws after the
    // script has run out.
    Draws({0, 30, 50});
    dance.Update();
    EXPECT_EQ(CParticles::GetInstance().CountKind(kSparkle), 2) << "the first and the third dancer";
    // The five bounds show the pairs: 100 and 50 for the first dancer, a lone 100 for the second,
    // 100 and 50 for the third.
    EXPECT_EQ(draws->Bounds(), (std::vector<int>{100, 50, 100, 100, 50}));

    EXPECT_FALSE(dance.IsChiefDancing());
    Village().GetVillager(1)->GetPhysiology().SetChief(true);
    EXPECT_TRUE(dance.IsChiefDancing());
    // Being chief is not enough; the chief must also be in the dance behaviour.
    Village().GetVillager(1)->StartBehavior(-1);
    EXPECT_FALSE(dance.IsChiefDancing());
}

// Each item id's handlers stand in the order they are asked.
TEST(DropTargetsOrder, TheFireAndTheHiveHoldTheirItems) {
    CDropTargets& targets = CDropTargets::GetInstance();
    struct Case {
        int item;
        CDropHandler* first;
    };
    const Case cases[] = {
        {eCarrying_Wood, &CFirePuzzle::GetInstance()},
        {eCarrying_Kindling, &CFirePuzzle::GetInstance()},
        {eCarrying_Water, &CFirePuzzle::GetInstance()},
        {eCarrying_Honey, &CBeehivePuzzle::GetInstance()},
        {eCarrying_SmokingStick, &CBeehivePuzzle::GetInstance()},
    };
    for (const Case& c : cases) {
        // Stops the test if an item has no handler, before index 0 is asked for. Further handlers
        // may stand behind the first, except for water, which has exactly one.
        ASSERT_GE(targets.GetHandlerCount(c.item), 1) << c.item;
        EXPECT_EQ(targets.GetHandler(c.item, 0), c.first) << c.item;
    }
    EXPECT_EQ(targets.GetHandlerCount(eCarrying_Water), 1);
}

}  // namespace
