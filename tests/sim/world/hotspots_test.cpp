// The places of the island that answer a dropped villager, over the real
// puzzle objects: the table's exit directions and empty entries, then one
// table of cases per group of rules with the puzzles' states as columns.
// Every behaviour a rule starts is recorded instead of run, so a case reads
// exactly what was started with which numbers and what the rule planned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/food_store.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/tech_points.h"
#include "sim/behaviours/behavior.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/world/hotspots.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// Hotspot ids.
enum : int {
    // The values are the ids that Dispatch is given, so they must not be renumbered. Some ids have
    // no name here because they have no rule; the first test drops a villager on those by number.
    eFireplace = 1, eBath = 2, eFirewood = 3, eKindling = 4, eBrokenLift = 6, eLiftPlatform = 7, eHerb5 = 12, eAlchemyPot = 13,
    eAlchemyTable = 14, eFoodbin = 15, eAmphitheatre = 16, eBeeHive = 17, eBrokenStatue = 18, eStatuePath = 19,
    eResearch = 20, eHouse1 = 21,
    eHouse2 = 22, eHouse3 = 23, eFruitTree = 24, eSunDisk = 25, eRuins = 26, eKeyJump = 27, eClothingHut = 28,
    eDiving = 33, eRoster = 34, eChalkboard = 35, eBurnedTorch = 36, ePathTop = 37, eSpring = 38, eHospitalLab = 39,
    eHerb6 = 30,
};
// Research areas as SetLevel takes them.
enum : int { eScience = 0, eMedicine = 1, eRestoration = 3, eLeadership = 4 };
enum : int {
    // Topics a villager can dislike. The cases add and remove them to make a villager fearful or
    // willing.
    eTopicBees = 8, eTopicDark = 9, eTopicCaves = 10, eTopicWood = 30, eTopicSwimming = 37, eTopicFire = 50, eTopicAlchemy = 62, eTopicPotions = 63, eTopicHoney = 70,
};
// Stands for no behaviour in the expected starts and in StartBehavior, and for no completed puzzle
// in the table of work places.
constexpr int kNone = -1;
// Where the stoker lays wood in the fireplace, and where herbs go.
constexpr ruaPoint kAtFire{880, 990};
// The table and pot spots have to lie on the rectangles SetUp paints for them, or an item put down
// there would not reach its puzzle. kAway is for villagers who should stand on none of these
// places.
constexpr ruaPoint kAtTable{1004, 1004};
constexpr ruaPoint kAtPot{1204, 1004};
constexpr ruaPoint kAway{1000, 1200};

// One recorded start: who, which behaviour, and the first two numbers passed to it.
struct Started {
    int slot, behavior, a, b;
};

// Runs the real rules over real puzzles but swaps the scripts for a recorder. A case sets the
// puzzles' states, drops v on a hotspot through Drop and reads the outcome from LastStart, the job
// and the action queue. As no script runs, whatever is left in the queue was planned by the rule
// itself or by the case.
class HotspotsTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        CResearchLevels::GetInstance().Reset();
        // The ground comes first, as it covers the whole map; the places are then painted onto it.
        map.Ground(eMaterial_Grass);
        map.Rect(120, 104, 135, 120, MapBuilder::Cell(false, eMaterial_Sand, eObject_Fireplace));
        map.Rect(120, 120, 130, 130, MapBuilder::Cell(false, eMaterial_Grass, eObject_AlchemyTable));
        map.Rect(120, 145, 130, 155, MapBuilder::Cell(false, eMaterial_Grass, eObject_AlchemyPot));
        for (int tree = 0; tree < 3; ++tree)
            map.Rect(100, 175 + 20 * tree, 104, 179 + 20 * tree,
                     MapBuilder::Cell(false, eMaterial_Soil, eObject_Tree1 + tree));
        // The manager passes villagers' actions on to the installed objects, so the helpers below
        // that lay wood, herbs or fruit depend on these four.
        Install(CPuzzleManager::eObject_Fire, CFirePuzzle::GetInstance());
        Install(CPuzzleManager::eObject_Orchard, COrchardPuzzle::GetInstance());
        Install(CPuzzleManager::eObject_PotionBrewing, CPotionBrewing::GetInstance());
        Install(CPuzzleManager::eObject_AlchemyTable, CAlchemyTable::GetInstance());
        // Past the game's first second, which timers treat as unset.
        Advance(1000);
        // A new game's once-a-day acts are available at once.
        Game()->GetBlock().foodbinRearmTime = Game()->GetBlock().pathTopRearmTime = Now();
        // Keeps a full copy of the table before the loop below overwrites every entry, so TearDown
        // can put all scripts back in one assignment.
        scripts = CBehavior::GetInstance();
        for (int id = 0; id < CBehavior::kCount; ++id) CBehavior::GetInstance().RegisterWithParams(id, Record);
        // The list is static and still holds the starts of the test before.
        Starts().clear();
        v = Adult(0, kAway.x, kAway.y);
    }
    void TearDown() override {
        // The script table, the research and the clothes request live in shared objects, so they
        // are put back here for whichever test runs next.
        CBehavior::GetInstance() = scripts;
        CResearchLevels::GetInstance().Reset();
        Game()->SetClothesConfirmRequest(-1);
        PuzzleHarness::TearDown();
    }

    // Static, because Record is registered as a plain function and has no fixture object to write
    // to.
    static std::vector<Started>& Starts() {
        static std::vector<Started> starts;
        return starts;
    }
    // Stands in for every script. It is not told its own id, so it reads the behaviour from the
    // villager, which must already be set when the script is called.
    static void Record(CVillager& villager, const CBehaviorArgs& args) {
        Starts().push_back({villager.GetIndex(), villager.GetBehavior(), args.GetInt(0), args.GetInt(1)});
    }
    // The last start of the villager: {behaviour, first number, second}, or
    // {-1, 0, 0} when nothing was started for it.
    static std::vector<int> LastStart(const CVillager* villager) {
        // Searches from the newest start backwards, so tests that do not clear the list between
        // cases still see the latest drop.
        for (auto it = Starts().rbegin(); it != Starts().rend(); ++it)
            if (it->slot == villager->GetIndex()) return {it->behavior, it->a, it->b};
        return {kNone, 0, 0};
    }
    static uint32_t Now() { return static_cast<uint32_t>(ruaGame::Get()->GetElapsedSeconds()); }
    // Levels can only be raised here, one at a time. Asking for a level below the current one does
    // nothing, so cases with falling levels need the reset in Fresh between them.
    static void SetLevel(int area, int level) {
        while (CResearchLevels::GetInstance().GetLevel(area) < level) CResearchLevels::GetInstance().RaiseLevel(area);
    }
    // Setting the remaining work to zero completes a puzzle in one step, without villagers doing
    // the work.
    static void Complete(int puzzle) { CPuzzleManager::GetInstance().SetRemaining(puzzle, 0); }
    // A villager who puts an item down where it stands and leaves again.
    void PutDownAt(ruaPoint at, int item, int behavior = kNone) {
        // The helper borrows slot 9, away from v in slot 0, and gives it back with the Reset at
        // the end, so it is never among the villagers a rule looks at.
        CVillager* helper = Adult(9, at.x, at.y);
        helper->StartBehavior(behavior);
        // The raw setter gives the item without taking it from anywhere; setting -1 afterwards is
        // the putting down that the puzzle under the villager's feet answers.
        helper->SetCarriedItemRaw(item);
        helper->SetCarriedItem(-1);
        helper->Reset();
    }
    // Lighting needs both wood and kindling in the pit, so every case with lit set also sets the
    // other two. It is v that lights the fire.
    void SetUpFire(bool wood, bool kindling, bool lit) {
        if (wood) PutDownAt(kAtFire, eCarrying_Wood);
        if (kindling) PutDownAt(kAtFire, eCarrying_Kindling);
        if (lit) CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Fire, v, -1);
    }
    void LayHerbs(int n) {
        // The herbs are consecutive items: three of them are 31, 32 and 33.
        for (int i = 0; i < n; ++i) PutDownAt(kAtTable, 31 + i);
    }
    // An alchemist takes a herb from the table and stays there.
    void AlchemistAtTable() {
        // Slot 8 leaves slot 9 to the helper. This villager is not reset here, because the rules
        // must find it still busy at the table.
        CVillager* a = Adult(8, kAtTable.x, kAtTable.y);
        a->StartBehavior(CAlchemyTable::kAlchemyBehavior);
        // Takes the herb in the table's first slot, so at least one must lie there, and the table
        // has one fewer afterwards.
        ASSERT_TRUE(a->SetCarriedItem(CAlchemyTable::GetInstance().GetSlotItem(0)));
    }
    // Three herbs brewed into a potion that waits in the pot.
    void BrewPotion() {
        CVillager* alchemist = Adult(9, kAtPot.x, kAtPot.y);
        // The behaviour has to be set before the herbs go in, so that the pot takes them as an
        // alchemist's work.
        alchemist->StartBehavior(CAlchemyTable::kAlchemyBehavior);
        const int herbs[3] = {32, 35, 35};
        for (int i = 0; i < 3; ++i) {
            if (i == 2) Draws({99});  // the brew of the third does not blow up
            alchemist->SetCarriedItemRaw(herbs[i]);
            alchemist->SetCarriedItem(-1);
        }
        // Returns to real draws, since the scripted one was meant for the third herb alone.
        draws.reset();
        alchemist->Reset();
        ASSERT_TRUE(CPotionBrewing::GetInstance().HasPotion());
    }
    void PlantTrees(int n) {
        COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
        // One planter sets all the trees. For each it is handed the next fruit, starts the
        // planting and finishes it with one action. With n at 0 the loop does nothing and the
        // count must be 0.
        CVillager* planter = Adult(9, kAway.x, kAway.y);
        for (int i = 0; i < n; ++i) {
            planter->SetCarriedItemRaw(COrchardPuzzle::kFirstFruitItem + i);
            orchard.StartPlanting(planter, COrchardPuzzle::kFirstFruitItem + i);
            CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Orchard, planter, -1);
        }
        planter->Reset();
        ASSERT_EQ(orchard.GetTreeCount(), n);
    }
    // Returns whether the hotspot took the villager. That is a separate matter from whether
    // something was started; some rules do one without the other.
    bool Drop(int hotspot) { return hotspots.Dispatch(*v, hotspot); }
    // The statue at the start of its path, fallen or being pushed, with that
    // many pushers at their spots.
    static void LoadStatue(int stage, int pushers) {
        // Writes the record a saved game would hold: the stage, a zero and the position, here the
        // first point of the path. Loading it reaches each stage without playing up to it.
        uint8_t record[CPrincessStatuePuzzle::kRecordSize];
        ByteWriter w(record, sizeof record);
        w.I32(0, stage);
        w.I32(4, 0);
        w.I32(8, CPrincessStatuePuzzle::kPath[0].x);
        w.I32(12, CPrincessStatuePuzzle::kPath[0].y);
        CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
        ASSERT_EQ(statue.Load(record, sizeof record), CPrincessStatuePuzzle::kRecordSize);
        // The pushers are only indices from 100 on that take up spots. The cases use low slots for
        // their real villagers, so the two do not collide.
        for (int slot = 0; slot < pushers; ++slot) statue.GetPushSpot(100 + slot, 60);
    }
    // A drawing session at the chalkboard: the bath's plans, or the statue's
    // once the bath is repaired.
    static void DrawPlans() { CBuildingPlans::GetInstance().OnVillagerAction(nullptr, -1); }
    void AddEffect(CVillager* who, int effect) {
        // The record is emptied afterwards, so a case sees only what its drop starts.
        who->AddTimedEffect(&CVillagerEffects::GetInstance(), effect, 0, 0, 600);
        Starts().clear();
    }
    static bool HasEffect(const CVillager* who, int effect) {
        return who->HasTimedEffect(&CVillagerEffects::GetInstance(), effect);
    }
    // Every puzzle, the research and the record of starts as a new game has
    // them, for the next case (the real draws first: a reset shuffles).
    void Fresh() {
        draws.reset();
        // The order holds the rest together: progress and levels go first, then slot 0 is emptied
        // and filled anew, so pointers taken earlier by the caller may be out of date and v must
        // be read again.
        ResetProgress();
        CResearchLevels::GetInstance().Reset();
        v->Reset();
        v = Adult(0, kAway.x, kAway.y);
        // A slot keeps its last behaviour over a reset.
        v->StartBehavior(kNone);
        // Comes last, so that nothing started while setting up counts for the case.
        Starts().clear();
    }
    // The single puffs of smoke over the fire pit.
    static int Puffs() {
        // The rain rule answers with one puff. It is recognised by a single particle left and a
        // place 30 above the pit, which leaves out other emitters such as the fire's own.
        int n = 0;
        for (int i = 0; i < CParticleEmitters::kMaxEmitters; ++i) {
            const CParticleEmitters::Emitter* e = CParticleEmitters::GetInstance().GetEmitter(i);
            // The conditional covers the whole chain of conditions, so an emitter adds 1 only if
            // all three hold.
            n += e->inUse && e->remaining == 1 && e->position == CFirePuzzle::kPit - ruaPoint(0, 30) ? 1 : 0;
        }
        return n;
    }

    // The object under test; a member, so each test starts with a new one.
    CHotspots hotspots;
    // The real script table while the recorder is in place.
    CBehavior scripts;
    // The villager most cases drop, in slot 0. Fresh replaces it, and some cases create it again
    // with another age or place.
    CVillager* v = nullptr;
};

TEST_F(HotspotsTest, EachPlaceHasItsWayOffAndOnlyPlacesWithARuleTakeAVillager) {
    std::vector<int> exits;
    // Asks for ids -1 to 41, which makes 43 answers with id at index id + 1. The ends of the range
    // lie outside the table and must give -1 like a place without an exit.
    for (int id = -1; id <= 41; ++id) exits.push_back(hotspots.GetExitDirection(id));
    std::vector<int> expected(43, -1);
    for (int id : {2, 8, 9, 10, 11, 12, 17, 27, 30, 31, 34, 35, 36, 38, 39}) expected[id + 1] = 6;
    // The clothing hut and the path top leave in directions of their own, 5 and 4, unlike the
    // other exits, which all use 6.
    expected[28 + 1] = 5;
    expected[37 + 1] = 4;
    EXPECT_EQ(exits, expected);

    // Ids outside the table as well as entries without a rule: each must decline and start
    // nothing.
    for (int id : {-1, 0, 5, 32, 41, 29, 40, 1000}) {
        EXPECT_FALSE(Drop(id)) << id;
        EXPECT_EQ(LastStart(v), (std::vector<int>{kNone, 0, 0})) << id;
    }
}

// One table runs through the rule's branches in the order they are tried, from the missing fuel to
// the lighting.
TEST_F(HotspotsTest, TheFireplaceAsksForWoodAndGrassThenLightsDancesOrRefusesInTheRain) {
    struct Case {
        const char* what;
        bool wood, kindling, lit;
        int weather;
        bool chief;
        int leadership;
        bool dislikesFire, chiefDancing, masterHealer, burnersHerbs;
        int draw;
        std::vector<int> started;
        int puffs;
    };
    // Several cases set more than one condition to fix which wins. At a burning fire the chief
    // with Leadership 2 dances although it fears fire; fear beats joining a dancing chief; the
    // dance beats the master healer's herbs. At a cold pit the storm stops even a fearful chief.
    // Fear of lighting is an 80 % draw: 79 flees, 80 lights.
    const Case cases[] = {
        {"no firewood", false, true, false, eWeather_Sunny, false, 1, false, false, false, false, 0, {44, 23, 0}, 0},
        {"no kindling", true, false, false, eWeather_Sunny, false, 1, false, false, false, false, 0, {44, 25, 0}, 0},
        {"burning, the chief at Leadership 2", true, true, true, eWeather_Sunny, true, 2, true, false, false, false, 0,
         {132, 0, 0}, 0},
        {"burning, the chief at Leadership 1", true, true, true, eWeather_Sunny, true, 1, false, false, false, false, 0,
         {188, 0, 0}, 0},
        {"burning, afraid of fire", true, true, true, eWeather_Sunny, false, 1, true, true, false, false, 0,
         {7, 305, 0}, 0},
        {"burning, the chief dances", true, true, true, eWeather_Sunny, false, 1, false, true, true, true, 0,
         {132, 0, 0}, 0},
        {"burning, a master healer with herbs on every burner", true, true, true, eWeather_Sunny, false, 1, false,
         false, true, true, 0, {175, 0, 0}, 0},
        {"burning, a master healer with a burner bare", true, true, true, eWeather_Sunny, false, 1, false, false, true,
         false, 0, {188, 0, 0}, 0},
        {"cold in the rain", true, true, false, eWeather_Raining, false, 1, false, false, false, false, 0,
         {114, 372, -1}, 1},
        {"cold in the storm", true, true, false, eWeather_Stormy, true, 3, true, false, false, false, 0,
         {114, 372, -1}, 1},
        {"cold, afraid of fire, 79", true, true, false, eWeather_Sunny, false, 1, true, false, false, false, 79,
         {7, 305, 0}, 0},
        {"cold, afraid of fire, 80", true, true, false, eWeather_Sunny, false, 1, true, false, false, false, 80,
         {17, 0, 0}, 0},
        {"cold", true, true, false, eWeather_Cloudy, false, 1, false, false, false, false, 0, {17, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SetUpFire(c.wood, c.kindling, c.lit);
        CWeather::GetInstance().SetKind(c.weather);
        SetLevel(eLeadership, c.leadership);
        v->GetPhysiology().SetChief(c.chief);
        // Taken away first, so that the case's own flag alone decides, whatever the villager was
        // created with.
        v->RemoveDislikeTopic(eTopicFire);
        if (c.dislikesFire) v->AddDislike(eTopicFire);
        v->GetSkills().Set(eSkill_Healing, c.masterHealer ? CVillagerSkills::kMaster : 0);
        // A second villager plays the dancing chief. When the case has no dance it is neither
        // chief nor busy, and so has no effect on the rule.
        CVillager* chief = Adult(2, kAway.x + 50, kAway.y);
        chief->GetPhysiology().SetChief(c.chiefDancing);
        chief->StartBehavior(c.chiefDancing ? CWeatherDancePuzzle::kDanceBehavior : kNone);
        // The record is the same in both states except for byte 10, which is 1 when every burner
        // has its herbs and 0 when one is left bare.
        const uint8_t burners[12] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, uint8_t(c.burnersHerbs ? 1 : 0), 0};
        CAromatherapyPuzzle::GetInstance().Load(burners, sizeof burners);
        // Scripted only now, after all the setting up, so that the first draw taken is the rule's
        // own.
        Draws({c.draw});
        EXPECT_TRUE(Drop(eFireplace));
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(Puffs(), c.puffs);
        chief->Reset();
    }
}

TEST_F(HotspotsTest, DryGrassAlwaysAndFirewoodIsACoinTossForThoseWhoDislikeWood) {
    // A draw below 50 out of 100 refuses, so 49 turns away and 50 fetches the wood. Kindling
    // ignores the dislike: with a draw of 0 it is still fetched.
    const struct {
        const char* what;
        int hotspot;
        bool dislikesWood;
        int draw;
        std::vector<int> started;
        std::vector<int> bounds;
    } cases[] = {
        {"kindling", eKindling, true, 0, {15, 0, 0}, {}},
        {"wood, liked", eFirewood, false, 0, {16, 0, 0}, {}},
        {"wood, disliked, 49", eFirewood, true, 49, {7, 305, 0}, {100}},
        {"wood, disliked, 50", eFirewood, true, 50, {16, 0, 0}, {100}},
    };
    // There is no Fresh here: neither rule depends on puzzle state, and LastStart finds the newest
    // start in the growing list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        v->RemoveDislikeTopic(eTopicWood);
        if (c.dislikesWood) v->AddDislike(eTopicWood);
        testing_support::ScriptedDraws& script = Draws({c.draw});
        EXPECT_TRUE(Drop(c.hotspot));
        EXPECT_EQ(LastStart(v), c.started);
        // The script's own draws come after the rule's.
        std::vector<int> bounds(script.Bounds().begin(), script.Bounds().begin() + c.bounds.size());
        // Compares as many bounds as the case expects; an empty list puts no demand on the draws.
        EXPECT_EQ(bounds, c.bounds);
    }
}

TEST_F(HotspotsTest, TheBurnedTorchGivesTheSmokingStickIdeaWhileTheBeesSwarmAndStillDeclines) {
    // The rule only adds an idea on the way, so the drop is declined in every case, even when
    // something was started.
    const struct {
        const char* what;
        bool swarming, burning;
        std::vector<int> started;
    } cases[] = {
        {"calm bees", false, true, {kNone, 0, 0}},
        {"swarming, the fire burns", true, true, {126, 0, 0}},
        {"swarming, the fire is out", true, false, {44, 339, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Applying the untouched hive to the world is what sets the bees swarming; the check below
        // makes sure of the state before the drop.
        if (c.swarming) CBeehivePuzzle::GetInstance().ApplyToWorld();
        ASSERT_EQ(CBeehivePuzzle::GetInstance().AreBeesSwarming(), c.swarming);
        // Wood and kindling are in the pit each time, so the two swarming cases differ only in
        // whether the fire was lit.
        SetUpFire(true, true, c.burning);
        EXPECT_FALSE(Drop(eBurnedTorch));
        EXPECT_EQ(LastStart(v), c.started);
    }
}

// The herb beds, the table and the pot share their preconditions but test them in different
// orders, which the cases pin down by setting several at once.
TEST_F(HotspotsTest, TheHerbBedsAndTheAlchemyLabWaitForTheLabAndTheHerbs) {
    struct Case {
        const char* what;
        int hotspot;
        bool labRestored;
        int herbs;
        bool alchemist, potion;
        bool child, pregnant;
        int dislikes;
        int draw;
        bool handled;
        std::vector<int> started;
    };
    // At the table fear comes first, as a 75 % draw: 74 flees, 75 brews. At the pot a waiting
    // potion comes before all else, so even a child in a ruined lab may drink it. Children and
    // pregnant women are turned away from brewing there without a remark. Three herbs on the table
    // are enough: a bed then refuses, while one herb gives the remark that two are missing.
    const Case cases[] = {
        {"Herb5, the lab in ruins", eHerb5, false, 0, false, false, false, false, 0, 0, true, {114, 337, -1}},
        {"Herb5, three herbs on the table", eHerb5, true, 3, false, false, false, false, 0, 0, true, {114, 333, -1}},
        {"Herb5", eHerb5, true, 2, false, false, false, false, 0, 0, true, {115, 35, 0}},
        {"Herb6", eHerb6, true, 0, false, false, false, false, 0, 0, true, {115, 36, 0}},
        {"table, afraid of alchemy, 74", eAlchemyTable, true, 3, false, false, false, false, eTopicAlchemy, 74, true,
         {7, 305, 0}},
        {"table, afraid of alchemy, 75", eAlchemyTable, true, 3, false, false, false, false, eTopicAlchemy, 75, true,
         {111, 0, 0}},
        {"table, the lab in ruins", eAlchemyTable, false, 3, false, false, false, false, 0, 0, true, {114, 337, -1}},
        {"table, another alchemist", eAlchemyTable, true, 3, true, false, false, false, 0, 0, true, {114, 338, -1}},
        {"table, one herb", eAlchemyTable, true, 1, false, false, false, false, 0, 0, true, {114, 335, 2}},
        {"table, a potion waits", eAlchemyTable, true, 3, false, true, false, false, 0, 0, true, {112, 0, 0}},
        {"table", eAlchemyTable, true, 3, false, false, false, false, 0, 0, true, {111, 0, 0}},
        {"pot, a potion", eAlchemyPot, false, 0, false, true, true, false, 0, 0, true, {113, 0, 0}},
        {"pot, a potion, afraid of potions", eAlchemyPot, true, 0, false, true, false, false, eTopicPotions, 0, true,
         {7, 305, 0}},
        {"pot, the lab in ruins", eAlchemyPot, false, 3, false, false, false, false, 0, 0, true, {114, 337, -1}},
        {"pot, a child", eAlchemyPot, true, 3, false, false, true, false, 0, 0, false, {kNone, 0, 0}},
        {"pot, pregnant", eAlchemyPot, true, 3, false, false, false, true, 0, 0, false, {kNone, 0, 0}},
        {"pot, another alchemist", eAlchemyPot, true, 3, true, false, false, false, 0, 0, true, {114, 338, -1}},
        {"pot, no herbs", eAlchemyPot, true, 0, false, false, false, false, 0, 0, true, {114, 335, 3}},
        {"pot, afraid of alchemy", eAlchemyPot, true, 3, false, false, false, false, eTopicAlchemy, 0, true,
         {7, 305, 0}},
        {"pot", eAlchemyPot, true, 3, false, false, false, false, 0, 0, true, {111, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The lab and the potion are prepared before the herbs are laid, because the brewing uses
        // slot 9 too and must have given it back.
        if (c.labRestored) Complete(ePuzzle_AlchemyLab);
        if (c.potion) BrewPotion();
        // The alchemist takes one of the herbs laid for it.
        LayHerbs(c.herbs + (c.alchemist ? 1 : 0));
        if (c.alchemist) AlchemistAtTable();
        // Age 200 makes a child and 400 an adult; a conception at 399 makes the adult pregnant
        // now.
        v = Adult(0, kAway.x, kAway.y, c.child ? 200 : 400);
        if (c.pregnant) v->GetPhysiology().SetConceptionAge(399);
        for (int topic : {eTopicAlchemy, eTopicPotions}) v->RemoveDislikeTopic(topic);
        if (c.dislikes) v->AddDislike(c.dislikes);
        // One waiting action serves as a marker: a count of 1 afterwards means the rule left the
        // plan alone, 0 that it dropped it.
        v->PlanToWait(5, 0);
        Draws({c.draw});
        EXPECT_EQ(Drop(c.hotspot), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
        // Only the table's fearful alchemist drops what it had planned.
        const bool cleared = c.hotspot == eAlchemyTable && c.started[0] == 7;
        EXPECT_EQ(v->GetActions().Count(), cleared ? 0 : 1);
    }
}

// The waiting time is tried one second short, exactly on time and by moving the start of the game;
// then an ordinary villager eats from the same bin.
TEST_F(HotspotsTest, TheChiefConjuresFoodOnceIn82800SecondsOfTheGameClockAndOthersEat) {
    v->GetPhysiology().SetChief(true);
    EXPECT_TRUE(Drop(eFoodbin));
    EXPECT_EQ(LastStart(v), (std::vector<int>{135, 0, 0}));
    // The moment it is free again is stored, not the moment of use: the clock now plus 82800
    // seconds, which is 23 hours.
    EXPECT_EQ(Game()->GetBlock().foodbinRearmTime, Now() + 82800);

    // Within the time: a remark, and whatever was planned is dropped.
    Advance(82799);
    v->PlanToWait(5, 0);
    EXPECT_TRUE(Drop(eFoodbin));
    EXPECT_EQ(LastStart(v), (std::vector<int>{114, 42, -1}));
    EXPECT_EQ(v->GetActions().Count(), 0);
    // Now exactly 82800 seconds have passed, and that is already enough.
    Advance(1);
    EXPECT_TRUE(Drop(eFoodbin));
    EXPECT_EQ(LastStart(v), (std::vector<int>{135, 0, 0}));

    // Time spent with the game closed counts: a saved game read after a day
    // away has its clock a day further on.
    Starts().clear();
    // An earlier start makes the elapsed time 82800 seconds longer, just enough for the act that
    // the last drop had put off.
    ruaGame::SetStartTime(ruaGame::GetStartTime() - 82800);
    EXPECT_TRUE(Drop(eFoodbin));
    EXPECT_EQ(LastStart(v), (std::vector<int>{135, 0, 0}));

    // Anybody else eats when there is food, and a meal ends a potion's breath.
    CVillager* eater = Adult(1, kAway.x, kAway.y);
    // First with food, then without. The effect is added again in each round because the meal in
    // the first one ends it.
    for (int food : {60, 0}) {
        SCOPED_TRACE(food);
        Starts().clear();
        // The store takes a change and not a total, so the difference to the wanted amount is
        // passed.
        CFoodStore::GetInstance().Adjust(food - CFoodStore::GetInstance().GetTotal());
        eater->AddTimedEffect(&CVillagerEffects::GetInstance(), 36, 0, 0, 600);
        Starts().clear();
        EXPECT_TRUE(hotspots.Dispatch(*eater, eFoodbin));
        EXPECT_EQ(LastStart(eater), (std::vector<int>{food ? 84 : kNone, 0, 0}));
        // Without food there is no meal, so the effect must still be there; the drop itself is
        // accepted either way.
        EXPECT_EQ(eater->HasTimedEffect(&CVillagerEffects::GetInstance(), 36), food == 0);
    }
}

TEST_F(HotspotsTest, TheRobeIsTriedOnAtTheAmphitheatreUntilAChiefLecturesThere) {
    // No chief: a walk into 488..492 x 609..613, the y offset drawn first.
    for (bool candidate : {true, false}) {
        SCOPED_TRACE(candidate);
        // Drops the walk planned in the first round, so the count of 1 below holds in the second
        // one too.
        v->ClearActions();
        v->GetPhysiology().SetChiefCandidate(candidate);
        testing_support::ScriptedDraws& script = Draws({3, 1});
        EXPECT_TRUE(Drop(eAmphitheatre));
        // Both offsets are drawn out of 5: y gets 3 and becomes 609 + 3 = 612, then x gets 1 and
        // becomes 488 + 1 = 489.
        EXPECT_EQ(std::vector<int>(script.Bounds().begin(), script.Bounds().begin() + 2), (std::vector<int>{5, 5}));
        ASSERT_EQ(v->GetActions().Count(), 1);
        const CAction& walk = v->GetActions().Get(0);
        EXPECT_EQ((std::vector<int>{walk.type, walk.p[0], walk.p[1], walk.p[2]}),
                  (std::vector<int>{eAction_Go, 100, 489, 612}));
        // Both kinds of villager take the same walk; only the script differs, 120 for a candidate
        // and 121 for anybody else.
        EXPECT_EQ(LastStart(v), (std::vector<int>{candidate ? 120 : 121, 0, 0}));
    }

    // Once a chief exists, only the chief is taken: it lectures the tribe.
    draws.reset();
    CVillager* chief = Adult(1, kAway.x, kAway.y);
    chief->GetPhysiology().SetChief(true);
    CVillager* child = Child(2, kAway.x, kAway.y);
    Starts().clear();
    // The same villager that was taken a moment ago is now declined, just because a chief exists.
    EXPECT_FALSE(Drop(eAmphitheatre));
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(hotspots.Dispatch(*chief, eAmphitheatre));
    EXPECT_EQ(LastStart(v), (std::vector<int>{56, 0, 0}));
    EXPECT_EQ(LastStart(child), (std::vector<int>{56, 0, 0}));
    EXPECT_EQ(LastStart(chief), (std::vector<int>{57, 0, 0}));
    // The chief runs 57 and all others 56. Its start has to be the last in the list, after the
    // whole audience.
    EXPECT_EQ(Starts().back().slot, chief->GetIndex()) << "the lecturer starts last";
}

TEST_F(HotspotsTest, TheBeesChaseOffTheFearfulAndTheUncalmedHiveThenGiveHoney) {
    // Fear is a 60 % draw and comes first: 59 flees from even a calmed hive, 60 goes to work.
    // Honey needs more than 10: with 10 there is a remark, with 11 the job. The chief gets the job
    // but no script.
    const struct {
        const char* what;
        int dislikes;
        int draw;
        bool calmed;
        int honey;
        bool chief;
        std::vector<int> started;
        int job;
        bool stung, cleared;
    } cases[] = {
        {"afraid of bees, 59", eTopicBees, 59, true, 500, false, {7, 305, 0}, 0, false, true},
        {"afraid of honey, 59", eTopicHoney, 59, true, 500, false, {7, 305, 0}, 0, false, true},
        {"afraid of bees, 60", eTopicBees, 60, true, 500, false, {107, 0, 0}, 21, false, false},
        {"the hive not calmed", 0, 0, false, 500, false, {7, 305, 0}, 0, true, false},
        {"no honey ready", 0, 0, true, 10, false, {114, 538, -1}, 0, false, true},
        {"honey", 0, 0, true, 11, false, {107, 0, 0}, 21, false, false},
        {"honey, the chief", 0, 0, true, 11, true, {kNone, 0, 0}, 21, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        v = Adult(0, kAway.x, kAway.y);
        v->GetPhysiology().SetChief(c.chief);
        for (int topic : {eTopicBees, eTopicHoney}) v->RemoveDislikeTopic(topic);
        if (c.dislikes) v->AddDislike(c.dislikes);
        if (c.calmed) Complete(ePuzzle_Beehive);
        CBeehivePuzzle::GetInstance().SetHoney(c.honey);
        // The marker tells two kinds of flight apart: the fearful villager drops its plan, while
        // the one stung at the wild hive runs the same script but keeps it.
        v->PlanToWait(5, 0);
        Draws({c.draw});
        EXPECT_TRUE(Drop(eBeeHive));
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        // Each bee that goes after the villager is a timed effect of its own, so the count must be
        // the whole swarm or nothing.
        EXPECT_EQ(v->GetTimedEffectCount(), c.stung ? CBeehivePuzzle::kBees : 0);
        EXPECT_EQ(v->GetActions().Count(), c.cleared ? 0 : 1);
    }
}

TEST_F(HotspotsTest, HouseSitesWaitForRestorationThenTakeBuildersAndShowTheirHuts) {
    // Each site adds its number to the script and the job: sites 0, 1 and 2 start behaviour 9 with
    // that number and give jobs 11, 12 and 13. The second needs Restoration 2 and the third 3. A
    // finished hut starts 86 and gives no job. The chief gets the building job as others do, but
    // no script is started for it.
    const struct {
        const char* what;
        int hotspot;
        int restoration;
        bool built, chief;
        std::vector<int> started;
        int job;
        bool tip;
    } cases[] = {
        {"first site", eHouse1, 1, false, false, {9, 0, 0}, 11, true},
        {"first site, the chief", eHouse1, 1, false, true, {kNone, 0, 0}, 11, true},
        {"first house built", eHouse1, 1, true, false, {86, 0, 0}, 0, true},
        {"first house built, the chief", eHouse1, 1, true, true, {kNone, 0, 0}, 0, true},
        {"second site at Restoration 1", eHouse2, 1, false, false, {44, 20, 0}, 0, false},
        {"second site at Restoration 2", eHouse2, 2, false, false, {9, 1, 0}, 12, false},
        {"third site at Restoration 2", eHouse3, 2, false, false, {44, 20, 0}, 0, false},
        {"third site at Restoration 3", eHouse3, 3, false, false, {9, 2, 0}, 13, false},
        {"third house built", eHouse3, 3, true, false, {86, 2, 0}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        v->GetPhysiology().SetJob(0);
        v->GetPhysiology().SetChief(c.chief);
        SetLevel(eRestoration, c.restoration);
        // The three house hotspots have consecutive ids, so the distance to the first is the
        // number of the hut.
        if (c.built) Complete(CHutsPuzzle::GetPuzzleId(c.hotspot - eHouse1));
        EXPECT_TRUE(Drop(c.hotspot));
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        // The tip belongs to the first site alone and comes there in every state, also for the
        // chief and once the house is built.
        const std::vector<int> pending = PendingTips();
        EXPECT_EQ(std::find(pending.begin(), pending.end(), 641) != pending.end(), c.tip);
    }
}

TEST_F(HotspotsTest, TheClothingHutIsBuiltAfterItsResearchThenSellsClothesAt5000TechPoints) {
    // Before the hut stands, the research and the villager's fitness decide; afterwards only the
    // chief's rank and the price do. The limit is met at exactly 5000 points, and 4999 gives a
    // remark.
    const struct {
        const char* what;
        bool researched, built, child, pregnant, chief;
        int techPoints;
        bool handled;
        std::vector<int> started;
        int job;
        bool request;
    } cases[] = {
        {"before its research", false, false, false, false, false, 99, false, {kNone, 0, 0}, 0, false},
        {"a child", true, false, true, false, false, 99, false, {kNone, 0, 0}, 0, false},
        {"pregnant", true, false, false, true, false, 99, false, {kNone, 0, 0}, 0, false},
        {"a builder", true, false, false, false, false, 99, true, {9, 3, 0}, 15, false},
        {"the chief builds", true, false, false, false, true, 99, true, {kNone, 0, 0}, 15, false},
        {"built, the chief", true, true, false, false, true, 5000, true, {114, 538, -1}, 0, false},
        {"built, 5000 tech points", true, true, false, false, false, 5000, true, {kNone, 0, 0}, 0, true},
        {"built, 4999 tech points", true, true, false, false, false, 4999, true, {44, 162, 0}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Game()->SetClothesConfirmRequest(-1);
        if (c.researched) {
            // Both levels have to be raised before the update, which is where the huts notice that
            // the clothing hut may be built.
            SetLevel(eScience, 3);
            SetLevel(eRestoration, 3);
            CHutsPuzzle::GetInstance().Update();
        }
        if (c.built) Complete(ePuzzle_ClothingHut);
        // Sets the total by passing the difference to what the village has.
        CTechPoints::GetInstance().Adjust(c.techPoints - CTechPoints::GetInstance().GetTotal());
        v = Adult(0, kAway.x, kAway.y, c.child ? 200 : 400);
        if (c.pregnant) v->GetPhysiology().SetConceptionAge(399);
        v->GetPhysiology().SetChief(c.chief);
        EXPECT_EQ(Drop(eClothingHut), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        // The request holds the villager's slot, and slot 0 is a valid one, so nobody is marked by
        // -1.
        EXPECT_EQ(Game()->GetClothesConfirmRequest(), c.request ? v->GetIndex() : -1);
        EXPECT_EQ(Game()->GetClothesChooserRequest(), -1) << "the points are spent by the fitting, not here";
    }
}

TEST_F(HotspotsTest, TheFruitTreeIsChosenByTheFeetAndHarvestedOnceGrown) {
    // The x of the feet picks the tree: up to 1472 the first, 1473 to 1624 the second, from 1625
    // the third. A place whose tree is not planted declines, so 1473 with one tree and 1625 with
    // two do nothing. A young tree gives a remark; a grown one gives job 23 and its number to the
    // script, and the chief the job alone.
    const struct {
        int x, trees;
        bool grown, chief;
        bool handled;
        std::vector<int> started;
        int job;
    } cases[] = {
        {1472, 0, false, false, false, {kNone, 0, 0}, 0},
        {1472, 1, false, false, true, {114, 40, -1}, 0},
        {1472, 1, true, false, true, {125, 0, 0}, 23},
        {1472, 1, true, true, true, {kNone, 0, 0}, 23},
        {1473, 1, true, false, false, {kNone, 0, 0}, 0},
        {1473, 2, true, false, true, {125, 1, 0}, 23},
        {1624, 3, true, false, true, {125, 1, 0}, 23},
        {1625, 2, true, false, false, {kNone, 0, 0}, 0},
        {1625, 3, false, false, true, {114, 40, -1}, 0},
        {1625, 3, true, false, true, {125, 2, 0}, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", " << c.trees << " trees, grown " << c.grown);
        Fresh();
        PlantTrees(c.trees);
        // Moves the clock on only after the planting, since the trees' growing time runs from
        // there. Without it they stay too young.
        if (c.grown) Advance(COrchardPuzzle::kGrowSeconds);
        Starts().clear();
        // Created anew at the x under test; the place where it stands decides, as all cases drop
        // it on the same hotspot id.
        v = Adult(0, c.x, 1000);
        v->GetPhysiology().SetChief(c.chief);
        EXPECT_EQ(Drop(eFruitTree), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
    }
}

TEST_F(HotspotsTest, WorkPlacesAssignTheirJobsAndNameWhatIsMissing) {
    // The places with simple rules share one table. The lift needs Restoration 2 and a
    // Construction skill of 50, so 49 is refused with another remark than a low level. The chief
    // is accepted at the hospital lab below its level, but hears no remark and gets no job.
    const struct {
        const char* what;
        int hotspot;
        bool chief;
        int builder, restoration, medicine, leadership;
        int complete;
        bool handled;
        std::vector<int> started;
        int job;
    } cases[] = {
        {"research", eResearch, false, 0, 1, 1, 1, kNone, true, {3, 0, 0}, 4},
        {"research, the chief", eResearch, true, 0, 1, 1, 1, kNone, true, {kNone, 0, 0}, 4},
        {"diving platform", eDiving, false, 0, 1, 1, 1, kNone, true, {46, 0, 0}, 0},
        {"key jump", eKeyJump, false, 0, 1, 1, 1, kNone, true, {147, 0, 0}, 0},
        {"key jump, the key taken", eKeyJump, false, 0, 1, 1, 1, ePuzzle_CliffKey, false, {kNone, 0, 0}, 0},
        {"lift, repaired", eBrokenLift, false, 50, 2, 1, 1, ePuzzle_Lift, false, {kNone, 0, 0}, 0},
        {"lift at Restoration 1", eBrokenLift, false, 50, 1, 1, 1, kNone, true, {44, 20, 0}, 0},
        {"lift, a trainee builder", eBrokenLift, false, 49, 2, 1, 1, kNone, true, {44, 101, 0}, 0},
        {"lift, an adept builder", eBrokenLift, false, 50, 2, 1, 1, kNone, true, {108, 0, 0}, 0},
        {"hospital lab at Medicine 1", eHospitalLab, false, 0, 1, 1, 1, kNone, true, {44, 20, 0}, 0},
        {"hospital lab at Medicine 1, the chief", eHospitalLab, true, 0, 1, 1, 1, kNone, true, {kNone, 0, 0}, 0},
        {"hospital lab at Medicine 2", eHospitalLab, false, 0, 1, 2, 1, kNone, true, {189, 0, 0}, 9},
        {"path top, not the chief", ePathTop, false, 0, 1, 1, 3, kNone, false, {kNone, 0, 0}, 0},
        {"path top, the chief at Leadership 2", ePathTop, true, 0, 1, 1, 2, kNone, false, {kNone, 0, 0}, 0},
        {"path top, the chief at Leadership 3", ePathTop, true, 0, 1, 1, 3, kNone, true, {137, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        v->GetPhysiology().SetJob(0);
        v->GetPhysiology().SetChief(c.chief);
        v->GetSkills().Set(eSkill_Construction, c.builder);
        SetLevel(eRestoration, c.restoration);
        SetLevel(eMedicine, c.medicine);
        SetLevel(eLeadership, c.leadership);
        // Only the key and the lift cases complete something here, to show that a finished place
        // no longer takes anybody.
        if (c.complete != kNone) Complete(c.complete);
        EXPECT_EQ(Drop(c.hotspot), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
    }
    // The path top's act is once a day too.
    EXPECT_EQ(Game()->GetBlock().pathTopRearmTime, Now() + 82800);
    // Carries on from the last case of the table, in which the chief has just used the path top.
    // That case must therefore stay the last one.
    EXPECT_TRUE(Drop(ePathTop));
    EXPECT_EQ(LastStart(v), (std::vector<int>{114, 42, -1}));
}

TEST_F(HotspotsTest, TheBathIsRepairedFromItsPlansThenBathesSoothesAndCuresMadness) {
    // Without repair the plans decide; with it the bath is used, and a fear of water stops the
    // bathing but not the acceptance. Script 174 needs a master healer, Medicine 3 and a burner
    // still bare. With every burner filled the healer just bathes, the opposite of the fireplace,
    // where the herb script needs them all filled.
    const struct {
        const char* what;
        bool plans, repaired, chief, masterHealer, burnersHerbs, dislikesSwimming;
        int medicine;
        std::vector<int> started;
        int job;
    } cases[] = {
        {"no plans", false, false, false, false, false, false, 1, {114, 103, -1}, 0},
        {"plans", true, false, false, false, false, false, 1, {110, 0, 0}, 22},
        {"plans, the chief", true, false, true, false, false, false, 1, {kNone, 0, 0}, 22},
        {"repaired", false, true, false, false, false, false, 1, {122, 0, 0}, 0},
        {"repaired, afraid of water", false, true, false, false, false, true, 1, {kNone, 0, 0}, 0},
        {"a master healer at Medicine 3, a burner bare", false, true, false, true, false, false, 3, {174, 0, 0}, 0},
        {"a master healer at Medicine 2", false, true, false, true, false, false, 2, {122, 0, 0}, 0},
        {"a master healer, herbs on every burner", false, true, false, true, true, false, 3, {122, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The bath is not repaired yet at this point, so the drawing session yields the bath's
        // plans.
        if (c.plans) DrawPlans();
        if (c.repaired) Complete(ePuzzle_AncientBath);
        SetLevel(eMedicine, c.medicine);
        v->GetPhysiology().SetChief(c.chief);
        v->GetSkills().Set(eSkill_Healing, c.masterHealer ? CVillagerSkills::kMaster : 0);
        v->RemoveDislikeTopic(eTopicSwimming);
        if (c.dislikesSwimming) v->AddDislike(eTopicSwimming);
        const uint8_t burners[12] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, uint8_t(c.burnersHerbs ? 1 : 0), 0};
        CAromatherapyPuzzle::GetInstance().Load(burners, sizeof burners);
        // Everyone arrives mad, so each case also shows whether the water cured it. Even the
        // villager who will not bathe is cured.
        AddEffect(v, 38);
        EXPECT_TRUE(Drop(eBath));
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        EXPECT_EQ(HasEffect(v, 38), !c.repaired) << "the water of the repaired bath ends the madness";
    }
}

TEST_F(HotspotsTest, TheStatueWantsItsPlansAndScaffoldingThenBuildersPushWithTheirChief) {
    // Stage 0 is the broken statue, 1 the statue with its scaffolding up and 2 the erect one. The
    // first hotspot answers only at stage 0 and the path only at stage 1.
    struct Case {
        const char* what;
        bool plans;
        int restoration, stage;
        bool chief;
        int leadership, builder, pushers;
        bool chiefPushes;
        bool handled;
        std::vector<int> started;
        int job;
    };
    // On the path the limits are a Construction skill of 20 (19 is no builder), room for twenty
    // pushers (19 leave one spot) and a chief already pushing. A chief is not asked for the skill
    // but needs Leadership 3. It then gets job 26 without a script, while the builder also starts
    // 117.
    const Case cases[] = {
        // The broken statue.
        {"statue, no plans", false, 3, 0, false, 1, 0, 0, false, true, {114, 103, -1}, 0},
        {"statue at Restoration 2", true, 2, 0, false, 1, 0, 0, false, true, {44, 20, 0}, 0},
        {"statue", true, 3, 0, false, 1, 0, 0, false, true, {116, 0, 0}, 0},
        {"statue, the chief", true, 3, 0, true, 1, 0, 0, false, true, {kNone, 0, 0}, 0},
        {"statue, the scaffolding up", true, 3, 1, false, 1, 0, 0, false, false, {kNone, 0, 0}, 0},
        {"statue, the scaffolding up, the chief", true, 3, 1, true, 1, 0, 0, false, false, {kNone, 0, 0}, 0},
        {"statue erect", true, 3, 2, false, 1, 0, 0, false, false, {kNone, 0, 0}, 0},
        // The statue path: its five refusals, then a push.
        {"path, nobody pushing yet", true, 3, 0, false, 1, 50, 0, true, false, {kNone, 0, 0}, 0},
        {"path, the chief at Leadership 2", true, 3, 1, true, 2, 0, 0, false, true, {44, 306, 0}, 0},
        {"path, no builder", true, 3, 1, false, 1, 19, 0, true, true, {44, 1159, 0}, 0},
        {"path, twenty pushers", true, 3, 1, false, 1, 20, 20, true, true, {44, 1157, 0}, 0},
        {"path, no chief leading", true, 3, 1, false, 1, 20, 0, false, true, {44, 1158, 0}, 0},
        {"path, the chief at Leadership 3", true, 3, 1, true, 3, 0, 0, false, true, {kNone, 0, 0}, 26},
        {"path, a builder with the chief", true, 3, 1, false, 1, 20, 19, true, true, {117, 0, 0}, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.plans) {
            // The bath has to count as repaired first, or the session at the chalkboard would draw
            // the bath's plans instead of the statue's.
            Complete(ePuzzle_AncientBath);
            DrawPlans();
        }
        SetLevel(eRestoration, c.restoration);
        SetLevel(eLeadership, c.leadership);
        // Done after the plans, so that the loaded stage is the one the rules find.
        LoadStatue(c.stage, c.pushers);
        v->GetPhysiology().SetChief(c.chief);
        v->GetSkills().Set(eSkill_Construction, c.builder);
        CVillager* chief = Adult(3, kAway.x, kAway.y);
        // There is one chief at most: this villager if v is not the chief, otherwise v, and then
        // the helper is taken out again just below.
        chief->GetPhysiology().SetChief(!c.chief);
        chief->GetPhysiology().SetJob(c.chiefPushes ? 26 : 0);
        if (c.chief) chief->Reset();
        // The case's name picks the hotspot: names beginning with "path" go to the statue path,
        // all others to the broken statue. Renaming a case can change what it tests.
        const bool path = std::string(c.what).rfind("path", 0) == 0;
        EXPECT_EQ(Drop(path ? eStatuePath : eBrokenStatue), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        chief->Reset();
    }
}

TEST_F(HotspotsTest, TheChalkboardTakesAMasterBuilderForOnePlanAtATime) {
    // A master builder starts at a Construction skill of 88; 87 gets a remark. The bath's plans
    // ask for no more than Restoration 1, the statue's for 3. With the lab in ruins or the statue
    // raised the board declines without a word.
    const struct {
        const char* what;
        bool lab, bathRepaired, statueUp, plansDrawn;
        int builder, restoration;
        bool handled;
        std::vector<int> started;
    } cases[] = {
        {"the lab in ruins", false, false, false, false, 88, 3, false, {kNone, 0, 0}},
        {"the statue raised", true, true, true, false, 88, 3, false, {kNone, 0, 0}},
        {"an adept builder", true, false, false, false, 87, 3, true, {114, 102, -1}},
        {"plans waiting", true, false, false, true, 88, 3, true, {114, 104, -1}},
        {"the bath's plans", true, false, false, false, 88, 1, true, {167, 0, 0}},
        {"the statue's plans at Restoration 2", true, true, false, false, 88, 2, true, {44, 20, 0}},
        {"the statue's plans", true, true, false, false, 88, 3, true, {167, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.lab) Complete(ePuzzle_AlchemyLab);
        if (c.bathRepaired) Complete(ePuzzle_AncientBath);
        if (c.statueUp) Complete(ePuzzle_PrincessStatue);
        // With the bath unrepaired this leaves the bath's plans waiting, and a second set is
        // refused until they are used.
        if (c.plansDrawn) DrawPlans();
        SetLevel(eRestoration, c.restoration);
        v->GetSkills().Set(eSkill_Construction, c.builder);
        EXPECT_EQ(Drop(eChalkboard), c.handled);
        EXPECT_EQ(LastStart(v), c.started);
    }
}

TEST_F(HotspotsTest, TheRosterAndTheRuinsAreClearedThenTheCaveTellsItsStory) {
    // The rubble asks for Restoration 2 while the leaves on the roster ask for no level. Once
    // cleared, the roster declines, but the ruins lead into the cave and its story. Fear of caves
    // or of the dark changes only what the villager does there; the story is told all the same.
    const struct {
        const char* what;
        int hotspot;
        bool done, chief;
        int restoration, dislikes;
        std::vector<int> started;
        int job, story;
        bool hides;
    } cases[] = {
        {"roster under leaves", eRoster, false, false, 1, 0, {128, 0, 0}, 29, -1, false},
        {"roster under leaves, the chief", eRoster, false, true, 1, 0, {kNone, 0, 0}, 29, -1, false},
        {"roster uncovered", eRoster, true, false, 1, 0, {kNone, 0, 0}, 0, -1, false},
        {"rubble at Restoration 1", eRuins, false, false, 1, 0, {44, 20, 0}, 0, -1, false},
        {"rubble at Restoration 2", eRuins, false, false, 2, 0, {127, 0, 0}, 27, -1, false},
        {"the cave", eRuins, true, false, 1, 0, {kNone, 0, 0}, 0, 1, true},
        {"the cave, afraid of caves", eRuins, true, false, 1, eTopicCaves, {7, 305, 0}, 0, 1, false},
        {"the cave, afraid of the dark", eRuins, true, false, 1, eTopicDark, {7, 305, 0}, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // A story in the case before leaves the intro scene and its number behind, so both are set
        // back for each case.
        Game()->SetSceneState(eScene_Game);
        Game()->SetRequestedStorySequence(-1);
        if (c.done) Complete(c.hotspot == eRoster ? ePuzzle_RosterOfTheDead : ePuzzle_Ruins);
        SetLevel(eRestoration, c.restoration);
        v->GetPhysiology().SetChief(c.chief);
        for (int topic : {eTopicCaves, eTopicDark}) v->RemoveDislikeTopic(topic);
        if (c.dislikes) v->AddDislike(c.dislikes);
        // The villager and the game each keep their own note of the selection. Both are set, so
        // that the story has something to undo.
        v->SetSelected(true);
        Game()->SetSelectedVillager(v->GetIndex());
        v->PlanToWait(5, 0);
        // The only refusal in the table is the uncovered roster.
        EXPECT_EQ(Drop(c.hotspot), c.hotspot == eRuins || !c.done);
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(v->GetPhysiology().GetJob(), c.job);
        EXPECT_EQ(Game()->GetRequestedStorySequence(), c.story);
        EXPECT_EQ(Game()->GetSceneState(), c.story == -1 ? eScene_Game : eScene_Intro);
        EXPECT_EQ(Game()->GetSelectedVillager(), c.story == -1 ? v->GetIndex() : -1) << "the story deselects";
        if (c.story != -1) {
            // What was planned is dropped: it hides in the cave, or flees.
            ASSERT_EQ(v->GetActions().Count(), c.hides ? 1 : 0);
            if (c.hides) {
                EXPECT_EQ(v->GetActions().Get(0).type, eAction_Hide);
            }
        }
    }
    // Leaves no story waiting in the game for the test that follows.
    Game()->SetRequestedStorySequence(-1);
}

TEST_F(HotspotsTest, TheSunDiskTurnsUntilItsBeamShowsTheGhostAndTheEndOfTheStory) {
    CSunDiskPuzzle& disk = CSunDiskPuzzle::GetInstance();
    Game()->SetSceneState(eScene_Game);
    EXPECT_FALSE(Drop(eSunDisk)) << "behind the closed door";
    Complete(ePuzzle_Door);

    // The beam off: a bend, and the disk turns one step each drop.
    for (int expected : {0, 2, 1}) {
        // A plan is given each time, so a count of 1 with a bend in it shows that the rule
        // replaced the plan and did not add to it.
        v->PlanToWait(5, 0);
        EXPECT_TRUE(Drop(eSunDisk));
        EXPECT_EQ(disk.GetDiskPosition(), expected);
        ASSERT_EQ(v->GetActions().Count(), 1);
        EXPECT_EQ(v->GetActions().Get(0).type, eAction_Bend);
        EXPECT_EQ(Game()->GetSceneState(), eScene_Game);
    }

    // The beam on: the villager faces the ghost and the end is told.
    disk.Trigger();
    Game()->SetSelectedVillager(v->GetIndex());
    EXPECT_TRUE(Drop(eSunDisk));
    EXPECT_EQ(disk.GetDiskPosition(), 1) << "not turned";
    ASSERT_EQ(v->GetActions().Count(), 1);
    const CAction& wait = v->GetActions().Get(0);
    EXPECT_EQ((std::vector<int>{wait.type, wait.p[0], wait.p[1], wait.p[2]}),
              (std::vector<int>{eAction_Wait, 0, 2, 2})) << "upright, facing and looking south-west";
    // An action that has begun holds a moment on the clock as its end, here 30 seconds from now,
    // and not just its length.
    EXPECT_EQ(wait.endTime, Now() + 30) << "started at once";
    EXPECT_EQ(Game()->GetSelectedVillager(), -1);
    EXPECT_EQ(Game()->GetRequestedStorySequence(), 2);
    EXPECT_EQ(Game()->GetSceneState(), eScene_Intro);
    Game()->SetRequestedStorySequence(-1);
}

TEST_F(HotspotsTest, TheRepairedLiftTakesOneRiderAtATime) {
    // Asked before the repair, when the platform must decline.
    EXPECT_FALSE(Drop(eLiftPlatform)) << "broken";
    Complete(ePuzzle_Lift);
    v->PlanToWait(5, 0);
    EXPECT_TRUE(Drop(eLiftPlatform));
    EXPECT_EQ(LastStart(v), (std::vector<int>{109, 0, 0}));
    EXPECT_EQ(v->GetActions().Count(), 0);
    // The rider is entered by the drop itself, without waiting for the script, so the next
    // villager is refused at once.
    EXPECT_EQ(CRainLiftPuzzle::GetInstance().GetRider(), v->GetIndex());
    CVillager* next = Adult(1, kAway.x, kAway.y);
    EXPECT_FALSE(hotspots.Dispatch(*next, eLiftPlatform));
    EXPECT_EQ(LastStart(next), (std::vector<int>{kNone, 0, 0}));
}

TEST_F(HotspotsTest, TheSpringWatersTheAshKeysFireUntilItIsSoakedAndOtherwiseGivesADrink) {
    // Watering needs a formed key, which 219599 of burning lacks and 219600 has, that nobody has
    // taken, and a pit not yet soaked: five waterings leave room for more, twelve do not. Whether
    // the fire still burns makes no difference. In all other cases the villager drinks.
    const struct {
        const char* what;
        uint32_t burnt;
        bool burning;
        int water;
        bool keyTaken;
        std::vector<int> started;
    } cases[] = {
        {"no key formed", 219599, false, 0, false, {144, 0, 0}},
        {"the key in the burning fire", 219600, true, 0, false, {197, 0, 0}},
        {"the fire out, five waterings", 219600, false, 5, false, {197, 0, 0}},
        {"the pit soaked", 219600, false, 12, false, {144, 0, 0}},
        {"the key taken", 219600, true, 0, true, {144, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Sets the fire's state directly instead of burning wood until the key has formed. It
        // comes after Fresh, which would wipe it.
        LoadFire(c.burnt, c.burning, c.water);
        if (c.keyTaken) Complete(ePuzzle_AshKey);
        // The hiccups tell the two outcomes apart: whoever fetches water for the fire keeps them,
        // and whoever drinks loses them.
        AddEffect(v, eEffect_Hiccups);
        EXPECT_TRUE(Drop(eSpring));
        EXPECT_EQ(LastStart(v), c.started);
        EXPECT_EQ(HasEffect(v, eEffect_Hiccups), c.started[0] == 197) << "a drink ends the hiccups";
    }
}

}  // namespace
