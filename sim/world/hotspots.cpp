/*
 * Decides what a villager does when dropped on one of the island's places. The constructor fills a
 * table that gives each place id a handler, a parameter and an exit direction, and Dispatch runs
 * the handler of the id. A handler looks at puzzles, research levels, skills and dislikes, then
 * starts a behaviour, assigns a work place or has the villager remark on what is missing. True
 * means the drop is dealt with, even if nothing was started; false lets it go on to something
 * else. The order of the tests in a handler settles which refusal the player sees first.
 */
#include "sim/world/hotspots.h"

#include "engine/game.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/tech_points.h"
#include "sim/chance.h"
#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/rain_lift_puzzle.h"
#include "sim/puzzles/sun_disk_puzzle.h"
#include "sim/puzzles/weather_dance_puzzle.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/weather.h"

namespace {

// Null until Install has run, and Get hands it out as it is.
CHotspots* g_installed = nullptr;

// The behaviours the places start.
enum : int {
    // The ids for riding the lift and pushing the statue come from their puzzle classes, so both
    // sides stay in step.
    eBehavior_Research = 3,
    eBehavior_RunAway = 7,
    eBehavior_BuildHut = 9,
    eBehavior_GatherKindling = 15,
    eBehavior_GatherFirewood = 16,
    eBehavior_StartFire = 17,
    eBehavior_Confused = 44,
    eBehavior_DiveIntoBath = 46,
    eBehavior_AttendChiefLecture = 56,
    eBehavior_Lecture = 57,
    eBehavior_Eat = 84,
    eBehavior_ExamineHut = 86,
    eBehavior_HarvestHoney = 107,
    eBehavior_RepairLift = 108,
    eBehavior_RideLift = CRainLiftPuzzle::kRidingBehavior,
    eBehavior_RepairBath = 110,
    eBehavior_DoAlchemy = 111,
    eBehavior_EmptyPot = 112,
    eBehavior_UsePotion = 113,
    eBehavior_Remark = 114,
    eBehavior_GatherHerbs = 115,
    eBehavior_BuildScaffolding = 116,
    eBehavior_PushStatue = CPrincessStatuePuzzle::kPushBehavior,
    eBehavior_RobeFits = 120,
    eBehavior_RobeDoesNotFit = 121,
    eBehavior_Bathe = 122,
    eBehavior_HarvestFruit = 125,
    eBehavior_SmokingStickIdea = 126,
    eBehavior_ClearRubble = 127,
    eBehavior_ClearLeaves = 128,
    eBehavior_WeatherDance = 132,
    eBehavior_MagicFood = 135,
    eBehavior_PointOutRareCollectible = 137,
    eBehavior_Drink = 144,
    eBehavior_TryToReachKey = 147,
    eBehavior_DrawPlans = 167,
    eBehavior_Aromatherapy = 174,
    eBehavior_LightBurners = 175,
    eBehavior_DancePoorly = 188,
    eBehavior_StudyMedicine = 189,
    eBehavior_WaterOnFirePit = 197,
};

// The texts of the refusals and remarks.
enum : int {
    eSayConfusedTech = 20,
    eSayNeedFirewood = 23,
    eSayNeedKindling = 25,
    eSayNoNoFruit = 40,
    eSayAlreadyDoneToday = 42,
    eSayOnlyAdeptBuilder = 101,
    eSayOnlyMasterBuilder = 102,
    eSayNeedPlans = 103,
    eSayAlreadyContainsPlans = 104,
    eSayCannotBuyClothes = 162,
    eSayRunningAway = 305,
    eSayNotEnoughLeadership = 306,
    eSayEnoughHerbs = 333,
    eSayNeedMoreHerbs = 335,
    eSayLabInRuins = 337,
    eSayAlchemistPresent = 338,
    eSayLeftBurnedTorch = 339,
    eSayItsRaining = 372,
    eSayRefusing = 538,
    eSayNoRoom = 1157,
    eSayNeedLeader = 1158,
    eSayOnlyBuilders = 1159,
};

// The topics of the dislikes the places ask about.
enum : int {
    eTopic_Bees = 8,
    eTopic_Dark = 9,
    eTopic_Caves = 10,
    eTopic_Wood = 30,
    eTopic_Swimming = 37,
    eTopic_Fire = 50,
    eTopic_Alchemy = 62,
    eTopic_Potions = 63,
    eTopic_Honey = 70,
};

// The work places a drop assigns.
enum : int {
    // The three houses use consecutive work places, 11, 12 and 13, reached by adding the hut's
    // index to the first. The clothing hut stands apart at 15.
    eJob_Research = 4,
    eJob_Medicine = 9,
    eJob_FirstHouse = 11,
    eJob_ClothingHut = 15,
    eJob_Honey = 21,
    eJob_Bath = 22,
    eJob_Fruit = 23,
    eJob_Statue = CPrincessStatuePuzzle::kChiefWork,
    eJob_Ruins = 27,
    eJob_Roster = 29,
};

// The timed potion effects that the spring, the food bin and the bath end.
enum : int { eEffect_GarlicBreath = 36, eEffect_BubbleBreath = 37, eEffect_Crazy = 38 };

enum : int { eArea_Medicine = 1, eArea_Restoration = 3, eArea_Leadership = 4 };

// The stories a place starts: the one of the caves, and the end of the game.
constexpr int kMidGameStory = 1;
constexpr int kEndGameStory = 2;
constexpr int kTipFirstHouseSite = 641;
// Just the threshold for offering clothes; nothing is deducted in these handlers.
constexpr int kClothesPrice = 5000;
// The chief and the candidates try the robe on about this point.
constexpr ruaPoint kRobeSpot{488, 609};
// The draw gives 0 to 4, added to each coordinate, so the villagers stand at x 488-492 and y
// 609-613.
constexpr int kRobeSpread = 5;
// The lecture at the amphitheatre calls every villager, of either sex.
constexpr int kWholeTribe = 7;

int Level(int area) { return CResearchLevels::GetInstance().GetLevel(area); }
bool IsComplete(int puzzle) { return CPuzzleManager::GetInstance().IsComplete(puzzle); }
bool IsChief(const CVillager& v) { return v.GetPhysiology().IsChief(); }
bool HasEffect(const CVillager& v, int effect) { return v.HasTimedEffect(&CVillagerEffects::GetInstance(), effect); }
// Whole seconds: the fraction is cut off, which is fine for re-arm times that are compared in
// seconds.
uint32_t Now() { return static_cast<uint32_t>(ruaGame::Get()->GetElapsedSeconds()); }

// The forms every rule is written in; each answers true, as a rule that
// starts something does.
bool Start(CVillager& v, int behavior, const CBehaviorArgs& args = CBehaviorArgs()) {
    v.StartBehavior(behavior, args);
    return true;
}
bool Confused(CVillager& v, int text) { return Start(v, eBehavior_Confused, CBehaviorArgs(text)); }
// The number, when there is one, is formatted into the text by the remark
// itself.
bool Remark(CVillager& v, int text, int n = -1) { return Start(v, eBehavior_Remark, CBehaviorArgs(text, n)); }
bool RunAway(CVillager& v) { return Start(v, eBehavior_RunAway, CBehaviorArgs(eSayRunningAway)); }
// The villager takes the work place; the chief only stays assigned to it,
// helping those who work there, and starts nothing.
bool AssignJob(CVillager& v, int job, int behavior, const CBehaviorArgs& args = CBehaviorArgs()) {
    // Set before the chief is sorted out, so the chief holds the work place too. The answer is
    // true either way, and the drop goes no further.
    v.GetPhysiology().SetJob(job);
    if (IsChief(v)) return true;
    return Start(v, behavior, args);
}
// The chief's once-a-day acts: refused with a remark until the re-arm time,
// which counts on the game clock and so also while the game is closed.
bool OnceADay(CVillager& v, uint32_t& rearmTime, int behavior) {
    // Read once, so that the test and the new re-arm time rest on the same moment.
    const uint32_t now = Now();
    // A re-arm time of zero lets the first act through, and a time equal to now counts as ready. A
    // refused attempt leaves the time as it was, so trying early does not lengthen the wait.
    if (rearmTime > now) {
        v.ClearActions();
        return Remark(v, eSayAlreadyDoneToday);
    }
    Start(v, behavior);
    // The reference points at the caller's field in the game block, so each act keeps its own time
    // there.
    rearmTime = now + CHotspots::kRearmSeconds;
    return true;
}

// The story screen plays the story next; the game screen that took the drop
// sees the scene change and leaves.
void StartStory(int sequence) {
    CGame* game = CGame::GetInstance();
    // The sequence is named along with the change of scene, so the story screen knows which story
    // was asked for.
    game->SetRequestedStorySequence(sequence);
    game->SetSceneState(eScene_Intro);
}

}  // namespace

CHotspots* CHotspots::Get() { return g_installed; }

void CHotspots::Install() {
    // Built on the first call and kept until the program ends; a second Install points at the same
    // table again.
    static CHotspots hotspots;
    g_installed = &hotspots;
}

CHotspots::CHotspots() {
    // Ids 5 and 32 are given no entry below, so Dispatch answers false for them just as it does
    // for an id out of range.
    constexpr int kSouth = 6, kEast = 5, kNorth = 4;
    SetEntry(1, OnFireplace, kTowardNudgePoint);
    SetEntry(2, OnBath, kSouth);
    SetEntry(3, OnFirewood, kTowardNudgePoint);
    SetEntry(4, OnKindling, kTowardNudgePoint);
    SetEntry(6, OnBrokenLift, kTowardNudgePoint);
    SetEntry(7, OnRainLiftPlatform, kTowardNudgePoint);
    // Herb1 to Herb5 hand out the herbs 31-35, Herb6 and Herb7 36 and 37.
    for (int bed = 0; bed < 5; ++bed) SetEntry(8 + bed, OnHerb, kSouth, 31 + bed);
    SetEntry(13, OnAlchemyPot, kTowardNudgePoint);
    SetEntry(14, OnAlchemyTable, kTowardNudgePoint);
    SetEntry(15, OnFoodbin, kTowardNudgePoint);
    SetEntry(16, OnAmphitheatre, kTowardNudgePoint);
    SetEntry(17, OnBeeHive, kSouth);
    SetEntry(18, OnBrokenStatue, kTowardNudgePoint);
    SetEntry(19, OnStatuePath, kTowardNudgePoint);
    SetEntry(20, OnResearch, kTowardNudgePoint);
    // The parameter is the hut's index from 0 to 2, from which the handler derives the work place
    // and the research level needed.
    for (int hut = 0; hut < 3; ++hut) SetEntry(21 + hut, OnHouseSite, kTowardNudgePoint, hut);
    SetEntry(24, OnFruitTree, kTowardNudgePoint);
    SetEntry(25, OnSunDisk, kTowardNudgePoint);
    SetEntry(26, OnRuins, kTowardNudgePoint);
    SetEntry(27, OnKeyJump, kSouth);
    SetEntry(28, OnClothingHutSite, kEast);
    // Ids 29 and 40 are places that take no drop. Dispatch answers as for an empty slot, but the
    // entry spells out the exit direction.
    SetEntry(29, Decline, kTowardNudgePoint);
    // Herb6 and Herb7 have ids away from the other five, so the loop above cannot cover them.
    SetEntry(30, OnHerb, kSouth, 36);
    SetEntry(31, OnHerb, kSouth, 37);
    SetEntry(33, OnDivingPlatform, kTowardNudgePoint);
    SetEntry(34, OnRosterOfDead, kSouth);
    SetEntry(35, OnChalkboard, kSouth);
    SetEntry(36, OnBurnedTorch, kSouth);
    SetEntry(37, OnPathTop, kNorth);
    SetEntry(38, OnNaturalSpring, kSouth);
    SetEntry(39, OnHospitalLab, kSouth);
    SetEntry(40, Decline, kTowardNudgePoint);
}

void CHotspots::SetEntry(int id, Handler handler, int exitDirection, int param) {
    // An id outside the table is ignored without a sign.
    if (id < 0 || id >= kEntries) return;
    entries_[id] = Entry{handler, param, exitDirection};
}

bool CHotspots::Dispatch(CVillager& villager, int id) const {
    // A false here looks to the caller the same as a handler that declined.
    if (id < 0 || id >= kEntries || !entries_[id].handler) return false;
    return entries_[id].handler(villager, entries_[id].param);
}

int CHotspots::GetExitDirection(int id) const {
    // An unknown id still gets a usable direction, so callers need not check it first.
    return id < 0 || id >= kEntries ? kTowardNudgePoint : entries_[id].exitDirection;
}

// --- The fire ---------------------------------------------------------------

bool CHotspots::OnKindling(CVillager& v, int) { return Start(v, eBehavior_GatherKindling); }

bool CHotspots::OnFirewood(CVillager& v, int) {
    // The aversion wins half of the time; otherwise the villager fetches wood all the same.
    if (v.Dislikes(eTopic_Wood) && randPercent(50)) return RunAway(v);
    return Start(v, eBehavior_GatherFirewood);
}

bool CHotspots::OnFireplace(CVillager& v, int) {
    CFirePuzzle& fire = CFirePuzzle::GetInstance();
    // Wood is asked for before kindling, so an empty fireplace brings the firewood remark. Both
    // tests come ahead of the one for a burning fire.
    if (!fire.HasWood()) return Confused(v, eSayNeedFirewood);
    if (!fire.HasKindling()) return Confused(v, eSayNeedKindling);
    if (fire.IsBurning()) {
        // Comes before the dislike of fire, so a chief with leadership 2 dances even when afraid
        // of it.
        if (IsChief(v) && Level(eArea_Leadership) >= 2) return Start(v, eBehavior_WeatherDance);
        // No chance is rolled at a burning fire: the dislike sends the villager off each time,
        // whereas lighting a cold one is refused in 80 percent of cases.
        if (v.Dislikes(eTopic_Fire)) return RunAway(v);
        // While the chief dances the others join in, and this takes precedence over a healer's
        // lighting of the burners.
        if (CWeatherDancePuzzle::GetInstance().IsChiefDancing()) return Start(v, eBehavior_WeatherDance);
        // The burners are lit from this fire by a master healer, once all of them hold herbs and
        // while the puzzle is still open. Anyone else falls through to the poor dance.
        if (!IsComplete(ePuzzle_Aromatherapy) && v.GetSkills().IsMaster(eSkill_Healing) &&
            CAromatherapyPuzzle::GetInstance().AllBurnersHaveHerbs())
            return Start(v, eBehavior_LightBurners);
        return Start(v, eBehavior_DancePoorly);
    }
    const int weather = CWeather::GetInstance().GetKind();
    // In rain or storm the fire gives a puff of smoke and stays unlit; the villager remarks on the
    // weather instead of starting the fire.
    if (weather == eWeather_Raining || weather == eWeather_Stormy) {
        fire.PuffSmoke();
        return Remark(v, eSayItsRaining);
    }
    if (v.Dislikes(eTopic_Fire) && randPercent(80)) return RunAway(v);
    return Start(v, eBehavior_StartFire);
}

// A torch left by the fire gives the idea of a smoking stick while the bees
// swarm; the drop still goes on to the villager under the point.
bool CHotspots::OnBurnedTorch(CVillager& v, int) {
    // Without swarming bees the torch has no use, and nothing is started.
    if (!CBeehivePuzzle::GetInstance().AreBeesSwarming()) return false;
    if (CFirePuzzle::GetInstance().IsBurning())
        Start(v, eBehavior_SmokingStickIdea);
    else
        Confused(v, eSayLeftBurnedTorch);
    return false;
}

// --- The alchemy lab ----------------------------------------------------------

bool CHotspots::OnHerb(CVillager& v, int item) {
    // The lab comes first: while it is in ruins no herb is picked, however few are on the table.
    if (!IsComplete(ePuzzle_AlchemyLab)) return Remark(v, eSayLabInRuins);
    if (CAlchemyTable::GetInstance().HasEnoughHerbs()) return Remark(v, eSayEnoughHerbs);
    return Start(v, eBehavior_GatherHerbs, CBehaviorArgs(item));
}

bool CHotspots::OnAlchemyTable(CVillager& v, int) {
    // Draws 0 to 99, so 0-74 make the villager flee: three times in four. The remaining quarter
    // goes on to the ordinary tests.
    if (v.Dislikes(eTopic_Alchemy) && randN(100) < 75) {
        v.ClearActions();
        return RunAway(v);
    }
    CAlchemyTable& table = CAlchemyTable::GetInstance();
    if (!IsComplete(ePuzzle_AlchemyLab)) return Remark(v, eSayLabInRuins);
    if (table.IsAlchemistPresent()) return Remark(v, eSayAlchemistPresent);
    // The number still needed is passed along for the remark's text.
    if (!table.HasEnoughHerbs()) return Remark(v, eSayNeedMoreHerbs, table.GetHerbsNeeded());
    // A potion left in the pot has to be emptied before a new one is brewed. As the herbs are
    // checked first, the pot is emptied only when the next brew could start.
    if (CPotionBrewing::GetInstance().HasPotion()) return Start(v, eBehavior_EmptyPot);
    return Start(v, eBehavior_DoAlchemy);
}

bool CHotspots::OnAlchemyPot(CVillager& v, int) {
    // A finished potion is dealt with ahead of the other tests, so the conditions on the lab, age
    // and pregnancy below apply to brewing, not to using what is in the pot.
    if (CPotionBrewing::GetInstance().HasPotion())
        return v.Dislikes(eTopic_Potions) ? RunAway(v) : Start(v, eBehavior_UsePotion);
    CAlchemyTable& table = CAlchemyTable::GetInstance();
    if (!IsComplete(ePuzzle_AlchemyLab)) return Remark(v, eSayLabInRuins);
    // Children and pregnant villagers are passed over without a remark, and the drop may go on
    // elsewhere.
    if (!v.GetIdentity().IsAdult() || v.GetPhysiology().IsPregnant()) return false;
    if (table.IsAlchemistPresent()) return Remark(v, eSayAlchemistPresent);
    if (!table.HasEnoughHerbs()) return Remark(v, eSayNeedMoreHerbs, table.GetHerbsNeeded());
    // Here the dislike of alchemy decides outright and is tested last, while the table rolls for
    // it first.
    return v.Dislikes(eTopic_Alchemy) ? RunAway(v) : Start(v, eBehavior_DoAlchemy);
}

// --- The village ----------------------------------------------------------------

bool CHotspots::OnFoodbin(CVillager& v, int) {
    // The chief does not eat here; the drop is the daily making of food, with a re-arm time of its
    // own.
    if (IsChief(v)) return OnceADay(v, CGame::GetInstance()->GetBlock().foodbinRearmTime, eBehavior_MagicFood);
    // With an empty store nobody eats, yet the drop counts as dealt with. For an eater with either
    // kind of breath the removal clears all timed effects, not just that one.
    if (CFoodStore::GetInstance().GetTotal() != 0) {
        // A meal takes the taste of a potion away.
        if (HasEffect(v, eEffect_BubbleBreath) || HasEffect(v, eEffect_GarlicBreath)) v.RemoveAllTimedEffects();
        Start(v, eBehavior_Eat);
    }
    return true;
}

bool CHotspots::OnAmphitheatre(CVillager& v, int) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    if (village.HasChief()) {
        // Once there is a chief the place answers to nobody else, and other villagers' drops are
        // passed on.
        if (!IsChief(v)) return false;
        // The tribe is called before the chief's own start, so that the lecture is the last thing
        // the chief is given.
        village.StartBehaviorForGroupNoCount(eBehavior_AttendChiefLecture, kWholeTribe, -1, 0);
        return Start(v, eBehavior_Lecture);
    }
    // Without a chief each drop is a fitting of the robe. The small random offset keeps successive
    // villagers from standing on exactly the same spot.
    const int dy = randN(kRobeSpread);
    const int dx = randN(kRobeSpread);
    v.PlanToGo(kRobeSpot.x + dx, kRobeSpot.y + dy, 100, ePriority_Normal);
    return Start(v, v.GetPhysiology().IsChiefCandidate() ? eBehavior_RobeFits : eBehavior_RobeDoesNotFit);
}

bool CHotspots::OnBeeHive(CVillager& v, int) {
    CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
    // One roll covers both dislikes: a villager who hates bees and honey still flees in 60 percent
    // of cases, not more often.
    if ((v.Dislikes(eTopic_Bees) || v.Dislikes(eTopic_Honey)) && randN(100) < 60) {
        v.ClearActions();
        return RunAway(v);
    }
    if (!IsComplete(ePuzzle_Beehive)) {
        // Until the puzzle is solved any villager who gets this far is chased off with the bees
        // attached.
        hive.AttachBees(&v);
        return RunAway(v);
    }
    // An empty hive is refused before a work place is given, so no one is assigned to honey that
    // is not there.
    if (!hive.HasHoney()) {
        v.ClearActions();
        return Remark(v, eSayRefusing);
    }
    return AssignJob(v, eJob_Honey, eBehavior_HarvestHoney);
}

bool CHotspots::OnResearch(CVillager& v, int) { return AssignJob(v, eJob_Research, eBehavior_Research); }

bool CHotspots::OnHouseSite(CVillager& v, int hut) {
    // Asked for on each drop at the first site, whether or not the house already stands.
    if (hut == 0) CTipManager::GetInstance().Queue(kTipFirstHouseSite, 0, false);
    // The second and third houses wait for the restoration research.
    if (hut > 0 && Level(eArea_Restoration) < hut + 1) return Confused(v, eSayConfusedTech);
    // The first house needs no research; the second, index 1, needs restoration level 2 and the
    // third, index 2, level 3. Past that test an unfinished house gives work and a finished one is
    // looked at.
    if (!CHutsPuzzle::GetInstance().IsBuilt(hut)) return AssignJob(v, eJob_FirstHouse + hut, eBehavior_BuildHut, CBehaviorArgs(hut));
    // The chief has nothing to do at a finished house, but the drop is still taken.
    if (!IsChief(v)) Start(v, eBehavior_ExamineHut, CBehaviorArgs(hut));
    return true;
}

bool CHotspots::OnClothingHutSite(CVillager& v, int) {
    constexpr int kHut = CHutsPuzzle::kClothingHut;
    CHutsPuzzle& huts = CHutsPuzzle::GetInstance();
    if (!huts.IsBuilt(kHut)) {
        // Children and pregnant villagers are not put to this work, and the drop is passed on
        // without a remark.
        if (v.GetIdentity().IsChild() || v.GetPhysiology().IsPregnant()) return false;
        // Stage 4: the hut takes no work until its research is done.
        if (huts.GetStage(kHut) == 4) return false;
        return AssignJob(v, eJob_ClothingHut, eBehavior_BuildHut, CBehaviorArgs(kHut));
    }
    // Tested only after the hut is built: the chief may help with the building but will not be
    // dressed here.
    if (IsChief(v)) {
        v.ClearActions();
        return Remark(v, eSayRefusing);
    }
    // A built hut is not enough: its puzzle must be complete and the points must reach 5000. If
    // either is lacking, the remark below is given.
    if (IsComplete(ePuzzle_ClothingHut) && CTechPoints::GetInstance().GetTotal() >= kClothesPrice) {
        // The game screen asks whether to spend the points; the fitting
        // that follows takes them and opens the chooser.
        CGame::GetInstance()->SetClothesConfirmRequest(v.GetIndex());
        return true;
    }
    return Confused(v, eSayCannotBuyClothes);
}

bool CHotspots::OnFruitTree(CVillager& v, int) {
    COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    // One place id serves the orchard, so the tree is found from where the villager's feet are.
    const int tree = COrchardPuzzle::TreeAt(v.GetFeetPoint().x);
    // A spot without a planted tree declines the drop, while a tree still growing earns a remark.
    if (!orchard.IsTreePlanted(tree)) return false;
    if (!orchard.IsTreeGrown(tree)) return Remark(v, eSayNoNoFruit);
    return AssignJob(v, eJob_Fruit, eBehavior_HarvestFruit, CBehaviorArgs(tree));
}

bool CHotspots::Decline(CVillager&, int) { return false; }

bool CHotspots::OnDivingPlatform(CVillager& v, int) { return Start(v, eBehavior_DiveIntoBath); }

bool CHotspots::OnPathTop(CVillager& v, int) {
    // Others, and a chief with leadership below 3, get no hint that the place has a use.
    if (!IsChief(v) || Level(eArea_Leadership) < 3) return false;
    return OnceADay(v, CGame::GetInstance()->GetBlock().pathTopRearmTime, eBehavior_PointOutRareCollectible);
}

// --- The island's restorations ---------------------------------------------------

bool CHotspots::OnBrokenLift(CVillager& v, int) {
    if (IsComplete(ePuzzle_Lift)) return false;
    // Research is asked before skill, so a player lacking both is told of the research first.
    if (Level(eArea_Restoration) < 2) return Confused(v, eSayConfusedTech);
    if (!v.GetSkills().IsAdept(eSkill_Construction)) return Confused(v, eSayOnlyAdeptBuilder);
    return Start(v, eBehavior_RepairLift);
}

bool CHotspots::OnKeyJump(CVillager& v, int) {
    // The place goes dead once the key has been won.
    if (IsComplete(ePuzzle_CliffKey)) return false;
    return Start(v, eBehavior_TryToReachKey);
}

bool CHotspots::OnHospitalLab(CVillager& v, int) {
    if (Level(eArea_Medicine) >= 2) return AssignJob(v, eJob_Medicine, eBehavior_StudyMedicine);
    // Below medicine level 2 a villager is puzzled and the chief does nothing; the drop is taken
    // in both cases.
    if (!IsChief(v)) Confused(v, eSayConfusedTech);
    return true;
}

bool CHotspots::OnBath(CVillager& v, int) {
    // An unrepaired bath can be worked on only with its plans in hand. The bathing rules further
    // down start once the puzzle is complete.
    if (!IsComplete(ePuzzle_AncientBath)) {
        if (CBuildingPlans::GetInstance().HasBathPlans()) return AssignJob(v, eJob_Bath, eBehavior_RepairBath);
        return Remark(v, eSayNeedPlans);
    }
    // The water washes the madness of a potion away.
    if (HasEffect(v, eEffect_Crazy)) v.RemoveAllTimedEffects();
    // The other half of the rule at the fireplace: a master healer comes here while some burner
    // lacks herbs, and goes to the fire once all have them. Medicine must be at level 3.
    if (!CAromatherapyPuzzle::GetInstance().AllBurnersHaveHerbs() && v.GetSkills().IsMaster(eSkill_Healing) &&
        Level(eArea_Medicine) == 3)
        return Start(v, eBehavior_Aromatherapy);
    // One who dislikes swimming stays dry, but the drop is taken, and a craze has already been
    // washed away by then.
    if (!v.Dislikes(eTopic_Swimming)) Start(v, eBehavior_Bathe);
    return true;
}

bool CHotspots::OnRainLiftPlatform(CVillager& v, int) {
    CRainLiftPuzzle& lift = CRainLiftPuzzle::GetInstance();
    // One rider at a time: as long as some villager is in the riding behaviour, the next drop is
    // declined.
    if (!lift.IsRepaired() || CVillagerManager::GetInstance().FindVillagerInBehavior(eBehavior_RideLift)) return false;
    v.ClearActions();
    Start(v, eBehavior_RideLift);
    // The lift is told after the ride has begun, so the villager it receives is already riding.
    lift.OnLiftUsed(&v);
    return true;
}

bool CHotspots::OnBrokenStatue(CVillager& v, int) {
    CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    if (statue.IsStatueErect()) return false;
    // The refusals run from plans to research, and work that has already started ends the matter
    // quietly before anyone new is put to it.
    if (!CBuildingPlans::GetInstance().HasStatuePlans()) return Remark(v, eSayNeedPlans);
    if (Level(eArea_Restoration) < 3) return Confused(v, eSayConfusedTech);
    if (statue.IsStarted()) return false;
    // Unlike the work places, this gives the chief no assignment; the drop is simply taken.
    if (IsChief(v)) return true;
    return Start(v, eBehavior_BuildScaffolding);
}

bool CHotspots::OnStatuePath(CVillager& v, int) {
    CPrincessStatuePuzzle& statue = CPrincessStatuePuzzle::GetInstance();
    // The path matters only during the push; before and after it the drop is passed on.
    if (!statue.IsBeingPushed()) return false;
    // The chief leads the push without a hand on the statue.
    if (IsChief(v)) {
        if (Level(eArea_Leadership) < 3) return Confused(v, eSayNotEnoughLeadership);
        // This assignment is what the pushers look for, so the chief has to be dropped here before
        // any of them is accepted.
        v.GetPhysiology().SetJob(eJob_Statue);
        return true;
    }
    // Skill, then room, then a leader. A trained builder dropped while the chief is busy elsewhere
    // gets as far as the last test and asks for a leader.
    if (!v.GetSkills().IsTrainee(eSkill_Construction)) return Confused(v, eSayOnlyBuilders);
    if (!statue.HasRoomForPusher()) return Confused(v, eSayNoRoom);
    const CVillager* chief = CVillagerManager::GetInstance().GetChief();
    if (!chief || chief->GetPhysiology().GetJob() != eJob_Statue) return Confused(v, eSayNeedLeader);
    // Assigned only after all refusals, so a villager who was turned away keeps the former work
    // place.
    v.GetPhysiology().SetJob(eJob_Statue);
    return Start(v, eBehavior_PushStatue);
}

bool CHotspots::OnChalkboard(CVillager& v, int) {
    // The board is of use from the lab's restoration until the statue's puzzle is complete.
    if (!CAlchemyLabPuzzle::GetInstance().IsRestored() || IsComplete(ePuzzle_PrincessStatue)) return false;
    if (!v.GetSkills().IsMaster(eSkill_Construction)) return Remark(v, eSayOnlyMasterBuilder);
    // One set of plans at a time: while any exist, a new drawing is refused.
    if (CBuildingPlans::GetInstance().HasAnyPlans()) return Remark(v, eSayAlreadyContainsPlans);
    // The statue's plans, after the bath's, ask for the last restoration level.
    if (IsComplete(ePuzzle_AncientBath) && Level(eArea_Restoration) < 3) return Confused(v, eSayConfusedTech);
    return Start(v, eBehavior_DrawPlans);
}

bool CHotspots::OnRosterOfDead(CVillager& v, int) {
    // Once uncovered, the roster has no more leaves to clear and takes no worker.
    if (CRosterOfTheDeadPuzzle::GetInstance().IsUncovered()) return false;
    return AssignJob(v, eJob_Roster, eBehavior_ClearLeaves);
}

bool CHotspots::OnRuins(CVillager& v, int) {
    if (!CRuinsDigPuzzle::GetInstance().IsDugOut()) {
        // Level 2 of restoration opens the digging. The chief may be assigned to it as well, but
        // does not clear rubble.
        if (Level(eArea_Restoration) >= 2) return AssignJob(v, eJob_Ruins, eBehavior_ClearRubble);
        return Confused(v, eSayConfusedTech);
    }
    // Into the cave: the villager goes in, unless caves or the dark scare it,
    // and the story of what lies inside is told.
    CVillagerManager::GetInstance().DeselectAll();
    v.ClearActions();
    if (!v.Dislikes(eTopic_Caves) && !v.Dislikes(eTopic_Dark)) {
        // The hiding is planned first and then set going by StartNewBehavior. A frightened
        // villager runs instead, but the story below is told in both cases.
        v.PlanToHide(15);
        v.StartNewBehavior();
    } else {
        RunAway(v);
    }
    // Comes last, when the villager already has something to do, because it asks for the change of
    // scene.
    StartStory(kMidGameStory);
    return true;
}

bool CHotspots::OnSunDisk(CVillager& v, int) {
    // The disk cannot be reached by any rule here until the door puzzle is complete.
    if (!IsComplete(ePuzzle_Door)) return false;
    CSunDiskPuzzle& disk = CSunDiskPuzzle::GetInstance();
    v.ClearActions();
    // The beam is tested before the disk is turned. A drop that brings the beam on therefore ends
    // with the turn, and it takes another drop to tell the ending.
    if (disk.IsBeamOn()) {
        // Facing the ghost in the sunbeam, the end of the story is told.
        constexpr int kUpright = 0, kSouthWest = 2;
        v.PlanToWait(30, kUpright, kSouthWest, kSouthWest);
        v.StartNewBehavior();
        CVillagerManager::GetInstance().DeselectAll();
        StartStory(kEndGameStory);
        return true;
    }
    v.PlanToBend(2);
    v.StartNewBehavior();
    // Each drop turns the disk once, for as long as the beam is off.
    disk.TurnDisk();
    return true;
}

bool CHotspots::OnNaturalSpring(CVillager& v, int) {
    // Water for the key takes precedence: the villager is sent to the fire pit without drinking,
    // and any hiccups stay.
    if (CDoorKeysPuzzle::GetInstance().AshKeyNeedsWater()) return Start(v, eBehavior_WaterOnFirePit);
    // A drink of spring water ends the hiccups.
    if (HasEffect(v, eEffect_Hiccups)) v.RemoveAllTimedEffects();
    // Reached by villagers with and without hiccups. For those who had them, all other timed
    // effects have been cleared along with the hiccups.
    return Start(v, eBehavior_Drink);
}
