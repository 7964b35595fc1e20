// The game screen's status texts: what a click on the ground tells about the
// place, and what a held villager sees under its feet.
#include <initializer_list>

#include "game/camera.h"
#include "game/food_store.h"
#include "game/game_speed.h"
#include "game/number_format.h"
#include "game/research_levels.h"
#include "game/sound_bank.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "game/sound_table.h"
#include "game/string_table.h"
#include "screens/game_scene.h"
#include "screens/game_scene_texts.h"
#include "screens/roster_of_the_dead_dialog.h"
#include "sim/island_queries.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/baths_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/huts_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/roster_of_the_dead.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/sharks.h"

using namespace GameSceneText;

namespace {

// Hotspots of the content map the texts look at.
enum : int {
    // The numbers are compared with what GetHotspot returns, so they must agree with the content
    // map. Herb1 to Herb5 and the three house sites must stay consecutive, because the code
    // subtracts the first of a run to get an index.
    eHotspot_Fireplace = 1,
    eHotspot_Bath = 2,
    eHotspot_Firewood = 3,
    eHotspot_Kindling = 4,
    eHotspot_BrokenLift = 6,
    eHotspot_Herb1 = 8,
    eHotspot_Herb5 = 12,
    eHotspot_AlchemyPot = 13,
    eHotspot_AlchemyTable = 14,
    eHotspot_Foodbin = 15,
    eHotspot_Amphitheatre = 16,
    eHotspot_BeeHive = 17,
    eHotspot_BrokenStatue = 18,
    eHotspot_StatuePath = 19,
    eHotspot_Research = 20,
    // The sites run from 21 to 23. The middle one has no name of its own and is written as
    // eHotspot_House1Site + 1.
    eHotspot_House1Site = 21,
    eHotspot_House3Site = 23,
    eHotspot_FruitTree = 24,
    eHotspot_SunDisk = 25,
    eHotspot_Ruins = 26,
    eHotspot_KeyJump = 27,
    eHotspot_ClothingHutSite = 28,
    eHotspot_Herb6 = 30,
    eHotspot_Herb7 = 31,
    eHotspot_LoveShack = 32,
    eHotspot_RosterOfDead = 34,
    eHotspot_Chalkboard = 35,
    eHotspot_BurnedTorch = 36,
    eHotspot_CliffTree = 40,
};

// The hint texts (the eSaySees family).
enum : int {
    eSaySeesBeeHive = 100,
    eSaySeesClothingHutSite = 160,
    eSaySeesOcean = 163,
    eSaySeesTheFirePit = 169,
    eSaySeesTheFire = 170,
    eSaySeesKindling = 172,
    eSaySeesBrokenLift = 173,
    eSaySeesLift = 174,
    eSaySeesFirewood = 175,
    // Herbs 1 to 5 use the ids 176 to 180, reached by adding the herb's offset to this one. Herb 6
    // and herb 7 have cases of their own.
    eSaySeesHerb1 = 176,
    eSaySeesHerb6 = 181,
    eSaySeesHerb7 = 182,
    eSaySeesClothingHut = 184,
    eSaySeesLoveShack = 185,
    eSaySeesSomethingHanging = 186,
    eSaySeesBath = 187,
    eSaySeesBrokenBath = 188,
    eSaySeesStonePile = 189,
    eSaySeesRubble = 190,
    eSaySeesCaveEntrance = 191,
    eSaySeesLeaves = 192,
    eSaySeesRoster = 193,
    eSaySeesFoodbin = 194,
    eSaySeesLowFoodbin = 195,
    eSaySeesAbundantFoodbin = 196,
    eSaySeesEmptyFoodbin = 197,
    eSaySeesAlchemyPot = 201,
    eSaySeesBrokenAlchemyPot = 202,
    eSaySeesAlchemyTable = 203,
    eSaySeesBrokenTable = 204,
    eSaySeesCorpse = 205,
    eSaySeesVillager = 206,
    eSaySeesVillagerWithBaby = 207,
    eSaySeesAmphitheatre = 210,
    eSaySeesAmphitheatreCape = 211,
    eSaySeesStatueStart = 212,
    eSaySeesClifftree = 213,
    eSaySeesResearchEquipment = 214,
    eSaySeesResearchTable = 215,
    eSaySeesDebris = 216,
    eSaySeesDiskRoom = 217,
    eSaySeesMountain = 218,
    eSaySeesSunDisk = 219,
    // First of four consecutive ids, 220 to 223, one for each hut stage from 0 to 3.
    eSaySeesHouse = 220,
    eSaySeesPuddle = 226,
    eSaySeesTree = 227,
    eSaySeesYoungTree = 228,
    eSaySeesChalkBoard = 230,
    eSaySeesChalkBoardPlans = 231,
    eSayLeftBurnedTorch = 339,
    eSayLookingExcitedly = 159,
};

// This and the next constant are arguments of CResearchLevels::GetLevel.
constexpr int kScience = 0;
constexpr int kRestoration = 3;
// A hut index, following 0 to 2 for the three houses. That it equals kRestoration has no meaning,
// as the two index different things.
constexpr int kClothingHut = 3;
constexpr int kHeadTowardViewer = 7;

// What the puzzles' own objects answer, in the words the texts' rules use.
namespace PuzzleState {
uint32_t FireSecondsLeft() { return CFirePuzzle::GetInstance().GetBurnSecondsLeft(); }
bool IsBathRepaired() { return CBathsPuzzle::GetInstance().IsRepaired(); }
bool HasPotion() { return CPotionBrewing::GetInstance().HasPotion(); }
uint32_t PotionSecondsLeft() { return static_cast<uint32_t>(CAlchemyTable::GetInstance().GetSecondsLeft()); }
int HerbsNeeded() { return CAlchemyTable::GetInstance().GetHerbsNeeded(); }
bool IsLabRestored() { return CAlchemyLabPuzzle::GetInstance().IsRestored(); }
int HoneyAmount() { return CBeehivePuzzle::GetInstance().GetHoney(); }
int StatueStage() { return CPrincessStatuePuzzle::GetInstance().GetStage(); }
uint32_t StatueSecondsLeft() { return CPrincessStatuePuzzle::GetInstance().GetSecondsLeft(); }
uint32_t TreeSecondsUntilGrown(int tree) { return COrchardPuzzle::GetInstance().GetSecondsUntilGrown(tree); }
bool IsRuinsDugOut() { return CRuinsDigPuzzle::GetInstance().IsDugOut(); }
bool IsRosterUncovered() { return CRosterOfTheDeadPuzzle::GetInstance().IsUncovered(); }
bool HasAnyPlans() { return CBuildingPlans::GetInstance().HasAnyPlans(); }
int HutStage(int hut) { return CHutsPuzzle::GetInstance().GetStage(hut); }
bool IsNearClam(int x, int y) { return CDoorKeysPuzzle::GetInstance().IsNearClam(x, y); }
bool IsOnPearl(int x, int y) { return CDoorKeysPuzzle::GetInstance().IsOnPearl(x, y); }
bool IsOnStatue(int x, int y) { return CPrincessStatuePuzzle::GetInstance().HitTest(x, y); }
// Goes from the grave at the point to its record. A point without a grave and a grave without a
// record both give null, so the caller can use the result as its test. The name is not copied
// here.
const char* BuriedNameAt(int x, int y) {
    const CGrave* grave = CRosterOfTheDead::GetInstance().GraveAt(x, y);
    const CDeadVillagerRecord* record = grave ? CRosterOfTheDead::GetInstance().GetRecord(grave->recordIndex) : nullptr;
    return record ? record->name : nullptr;
}
}  // namespace PuzzleState

// Applies the game speed to a time span. The cast drops the fraction, so a short rest can come out
// as 0.
uint32_t Scaled(uint32_t seconds) {
    return static_cast<uint32_t>(seconds * CGameSpeed::GetInstance().GetFactor());
}

// Formats the seconds as they are given, without Scaled, and sets the result into the text with
// this id.
void ShowTime(int id, uint32_t seconds) {
    char text[32];
    CGameScene::FormatHoursMinutes(text, sizeof(text), seconds);
    CStatusLine::GetInstance().ShowWithText(id, text);
}

// For texts that carry no number; -1 stands in its place.
void ShowPlain(int id) { CStatusLine::GetInstance().ShowNumber(id, -1); }

// Says nothing at 0 percent or once the hut is built, so a percentage appears only while work is
// under way.
void ShowHutProgress(int hut, int id) {
    int p = IslandQueries::GetHutProgressPercent(hut);
    if (p >= 1 && !IslandQueries::IsHutBuilt(hut)) CStatusLine::GetInstance().ShowNumber(id, p);
}

// A text of the table with conversions of its own (%d, %02d), filled with
// the built-in text alone: a replacement text might carry other conversions.
void ShowBuiltIn(int id, std::initializer_list<int> numbers) {
    // An unknown id leads to an empty format and so to an empty status text, not to a null
    // pointer.
    const StringRecord* record = CStringTable::Find(id);
    char text[128];
    FormatNumbers(text, sizeof(text), record ? record->defaultText : "", numbers);
    CStatusLine::GetInstance().ShowText(text);
}

}  // namespace

// Tells about the hotspot under a clicked point, given in the coordinates of the content map. Many
// cases stay silent when there is nothing to report. The uncovered roster is the exception among
// them: it opens a dialog.
void CGameScene::ShowObjectStatus(int wx, int wy) {
    using namespace PuzzleState;
    CStatusLine& status = CStatusLine::GetInstance();
    int h = CContentMap::GetInstance().GetHotspot(wx, wy);
    switch (h) {
    case eHotspot_Fireplace:
        if (IslandQueries::IsFireBurning()) ShowTime(eSayFireProgress, FireSecondsLeft());
        break;
    case eHotspot_Bath:
        // The repaired test comes first, so a finished bath does not report a percentage. Below 1
        // percent the text asks for the repair instead of showing 0.
        if (IsBathRepaired())
            ShowPlain(eSayBathRepaired);
        else if (CPuzzleManager::GetInstance().GetPercent(ePuzzle_AncientBath) >= 1)
            status.ShowNumber(eSayBathProgress, CPuzzleManager::GetInstance().GetPercent(ePuzzle_AncientBath));
        else
            ShowPlain(eSayBathNeedsRepairing);
        break;
    case eHotspot_BrokenLift:
        ShowPlain(IslandQueries::IsRainLiftRepaired() ? eSayLiftRepaired : eSayBrokenLift);
        break;
    case eHotspot_AlchemyPot:
        if (HasPotion()) {
            // The time is scaled before it is split into minutes and seconds: 125 scaled seconds
            // give 2 and 5. Splitting first would scale neither part correctly.
            uint32_t t = Scaled(PotionSecondsLeft());
            ShowBuiltIn(eSayPotionReady, {static_cast<int>(t / 60), static_cast<int>(t % 60)});
        } else {
            ShowPlain(eSayNoPotion);
        }
        break;
    case eHotspot_AlchemyTable:
        // The lab comes before the herbs: until its puzzle is complete, the number of herbs still
        // needed is not mentioned.
        if (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_AlchemyLab)) {
            ShowPlain(eSayLabInRuins);
        } else if (int n = HerbsNeeded(); n > 0) {
            ShowBuiltIn(eSayNeedMoreHerbs, {n});
        } else {
            ShowPlain(eSayHerbsReady);
        }
        break;
    case eHotspot_Foodbin: status.ShowNumber(eSayFoodLevel, CFoodStore::GetInstance().GetTotal()); break;
    case eHotspot_BeeHive:
        if (IslandQueries::HasHoney())
            status.ShowNumber(eSayHoneyRemaining, HoneyAmount());
        else
            ShowPlain(eSayNotEnoughToHarvest);
        break;
    case eHotspot_StatuePath:
        // Stage 0 says nothing, and neither does stage 1 before the first percent of work. From
        // stage 2 on the statue counts as repaired.
        if (StatueStage() == 1) {
            if (CPuzzleManager::GetInstance().GetPercent(ePuzzle_PrincessStatue) >= 1) {
                // The test uses scaled seconds, so a rest that shrinks below one second counts as
                // over. ShowTime still receives the unscaled value.
                if (Scaled(StatueSecondsLeft()) != 0) {
                    ShowTime(eSayTimeUntilRepaired, StatueSecondsLeft());
                } else {
                    ShowPlain(eSayStatueNeedsRepairing);
                }
            }
        } else if (StatueStage() >= 2) {
            ShowPlain(eSayStatueRepaired);
        }
        break;
    case eHotspot_Research: status.ShowNumber(eSayTechPointsAvail, CTechPoints::GetInstance().GetTotal()); break;
    // The hotspot gives the hut index: 22 - 21 = 1 is the second house. All three share one
    // progress text.
    case eHotspot_House1Site:
    case eHotspot_House1Site + 1:
    case eHotspot_House3Site: ShowHutProgress(h - eHotspot_House1Site, eSayHut1Progress); break;
    case eHotspot_FruitTree: {
        int x = wx;
        // The three trees share one hotspot, so the horizontal position tells them apart: below
        // 1473 is tree 0, 1473 to 1624 is tree 1, and 1625 or more is tree 2. A click at 1500
        // therefore asks about tree 1. The limits must follow the trees if these move on the map.
        int tree = x < 1473 ? 0 : x < 1625 ? 1 : 2;
        // An unplanted tree has neither fruit nor a growing time to tell.
        if (!IslandQueries::IsOrchardTreePlanted(tree)) break;
        if (IslandQueries::IsOrchardTreeGrown(tree)) {
            if (COrchardPuzzle::GetInstance().HasFruit(tree))
                status.ShowNumber(eSayFruitRemaining, IslandQueries::GetOrchardFruit(tree));
            else
                ShowPlain(eSayNotEnoughToHarvest);
        } else {
            ShowTime(eSayTimeUntilMature, TreeSecondsUntilGrown(tree));
        }
        break;
    }
    case eHotspot_Ruins:
        // Dug out is tested first, so the percentage is left for unfinished ruins; untouched ones
        // at 0 percent get no text.
        if (IsRuinsDugOut())
            ShowPlain(eSayRuins);
        else if (CPuzzleManager::GetInstance().GetPercent(ePuzzle_Ruins) >= 1)
            status.ShowNumber(eSayRuinsProgress, CPuzzleManager::GetInstance().GetPercent(ePuzzle_Ruins));
        break;
    case eHotspot_ClothingHutSite: ShowHutProgress(kClothingHut, eSayClothingHutProgress); break;
    case eHotspot_RosterOfDead:
        if (IsRosterUncovered()) {
            // Pending presses and view drags are disarmed and the camera is stopped before the
            // dialog takes over, so none of them is still armed while it runs. The dialog lives on
            // the stack, which is enough because RunModal is finished before the block ends.
            villagerArmed_ = 0;
            CCamera::GetInstance().Stop();
            SetCursor(false);
            viewDragArmed_ = 0;
            CSoundBank::GetInstance()->Play(eSound_TwistedChimes);
            ++modalDepth_;
            CRosterOfTheDeadDialog dialog;
            dialog.RunModal(this, false);
        } else {
            // Unlike the huts and the ruins, the roster reports its progress even at 0 percent.
            status.ShowNumber(eSayRosterProgress, CPuzzleManager::GetInstance().GetPercent(ePuzzle_RosterOfTheDead));
        }
        break;
    case eHotspot_Chalkboard:
        // The chalkboard stays silent until the lab is complete; after that the text depends on
        // whether there are plans.
        if (CPuzzleManager::GetInstance().IsComplete(ePuzzle_AlchemyLab))
            ShowPlain(HasAnyPlans() ? eSayChalkBoardPlans : eSayChalkBoard);
        break;
    default: break;
    }
}

// Looks for something to name in a fixed order: hotspot, object, then whatever else is at the
// point. The first match ends the search. A return without a hint is deliberate in effect too: it
// keeps later steps from naming what lies beneath, while a break lets them try.
void CGameScene::ShowDragHint(int wx, int wy) {
    using namespace PuzzleState;
    CVillager* held = HeldVillager();
    if (!held) return;
    CVillager& v = *held;
    CContentMap& map = CContentMap::GetInstance();
    const char* name = v.GetIdentity().GetName();
    const bool female = v.GetIdentity().IsFemale();
    // Passes the held villager's name and sex with each text, so it can be worded for them. name2
    // is the second person in the text, either another villager or someone buried, and is null
    // otherwise.
    auto hint = [&](int id, const char* name2 = nullptr) {
        CStatusLine::GetInstance().ShowFormatted(id, name, female, name2);
    };
    // Hotspot 0 means that no hotspot is here. A child at such a point skips the excited text and
    // goes on to the later steps, so it can still notice a puddle, a shark or a grave.
    int h = map.GetHotspot(wx, wy);
    // 1. A child finds every place exciting.
    if (v.GetIdentity().IsChild() && h != 0) {
        hint(eSayLookingExcitedly);
        return;
    }
    // 2. By the place.
    switch (h) {
    case eHotspot_Fireplace:
        // The burning fire is told with the villager's name; the cold pit uses a plain text
        // without it.
        if (IslandQueries::IsFireBurning())
            hint(eSaySeesTheFire);
        else
            ShowPlain(eSaySeesTheFirePit);
        return;
    case eHotspot_Bath: hint(IsBathRepaired() ? eSaySeesBath : eSaySeesBrokenBath); return;
    case eHotspot_Firewood: hint(eSaySeesFirewood); return;
    case eHotspot_Kindling: hint(eSaySeesKindling); return;
    case eHotspot_BrokenLift:
        hint(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Lift) ? eSaySeesLift : eSaySeesBrokenLift);
        return;
    case eHotspot_AlchemyTable: hint(IsLabRestored() ? eSaySeesAlchemyTable : eSaySeesBrokenTable); return;
    case eHotspot_Foodbin: {
        CFoodStore& food = CFoodStore::GetInstance();
        // Empty is tested first because a total of 0 may also count as low. Plenty and low follow,
        // and the ordinary text is what remains.
        if (food.GetTotal() <= 0)
            hint(eSaySeesEmptyFoodbin);
        else if (food.HasPlenty())
            hint(eSaySeesAbundantFoodbin);
        else if (food.IsLow())
            hint(eSaySeesLowFoodbin);
        else
            hint(eSaySeesFoodbin);
        return;
    }
    case eHotspot_Amphitheatre:
        hint(CVillagerManager::GetInstance().HasChief() ? eSaySeesAmphitheatre : eSaySeesAmphitheatreCape);
        return;
    case eHotspot_BeeHive: hint(eSaySeesBeeHive); return;
    case eHotspot_BrokenStatue:
        // The hint needs restoration level 3 and a statue below stage 2. In all other cases
        // nothing is shown and the search still ends here.
        if (CResearchLevels::GetInstance().GetLevel(kRestoration) == 3 && StatueStage() < 2) hint(eSaySeesStatueStart);
        return;
    case eHotspot_SunDisk:
        // While the door is incomplete this breaks instead of returning, so the object step can
        // still answer. A disk room lid found there then reads as mountain.
        if (CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door)) {
            hint(eSaySeesSunDisk);
            return;
        }
        break;
    case eHotspot_Ruins:
        // Once dug out, this hotspot is silent. The cave entrance text comes from the ruins
        // object, at points outside the hotspot.
        if (!IsRuinsDugOut()) hint(eSaySeesRubble);
        return;
    case eHotspot_KeyJump:
        if (!CPuzzleManager::GetInstance().IsComplete(ePuzzle_CliffKey)) hint(eSaySeesSomethingHanging);
        return;
    case eHotspot_ClothingHutSite:
        // A hut that is not built yet but has reached stage 4 gets no text, as it is neither a
        // site nor a finished hut.
        if (IslandQueries::IsHutBuilt(kClothingHut))
            hint(eSaySeesClothingHut);
        else if (HutStage(kClothingHut) != 4)
            hint(eSaySeesClothingHutSite);
        return;
    case eHotspot_Herb6: hint(eSaySeesHerb6); return;
    case eHotspot_Herb7: hint(eSaySeesHerb7); return;
    case eHotspot_LoveShack: hint(eSaySeesLoveShack); return;
    case eHotspot_RosterOfDead: hint(IsRosterUncovered() ? eSaySeesRoster : eSaySeesLeaves); return;
    case eHotspot_Chalkboard:
        if (CPuzzleManager::GetInstance().IsComplete(ePuzzle_AlchemyLab))
            hint(HasAnyPlans() ? eSaySeesChalkBoardPlans : eSaySeesChalkBoard);
        return;
    case eHotspot_BurnedTorch: hint(eSayLeftBurnedTorch); return;
    case eHotspot_CliffTree: hint(eSaySeesClifftree); return;
    default:
        // Hotspot 10 gives 176 + (10 - 8) = 178. Hotspots with no case here, such as the alchemy
        // pot, the house sites and the fruit trees, go on to the object step.
        if (h >= eHotspot_Herb1 && h <= eHotspot_Herb5) {
            hint(eSaySeesHerb1 + (h - eHotspot_Herb1));
            return;
        }
        break;
    }
    // 3. By the object.
    int object = map.GetObject(wx, wy);
    switch (object) {
    case eObject_Puddle:
        // The object alone is not enough: without shallow water at the exact point the search ends
        // without a text.
        if (map.GetMaterial(wx, wy) == eMaterial_ShallowWater) hint(eSaySeesPuddle);
        return;
    case eObject_AlchemyPot: hint(IsLabRestored() ? eSaySeesAlchemyPot : eSaySeesBrokenAlchemyPot); return;
    case eObject_House1:
    case eObject_House2:
    case eObject_House3: {
        // Depends on the three house objects being consecutive. The stage, not the house, picks
        // the text: stage 2 shows 220 + 2 = 222. The range check keeps other stages from running
        // into unrelated ids.
        int stage = HutStage(object - eObject_House1);
        if (stage >= 0 && stage < 4) hint(eSaySeesHouse + stage);
        return;
    }
    case eObject_Tree1:
    case eObject_Tree2:
    case eObject_Tree3: {
        // Depends on the three tree objects being consecutive, giving the orchard's tree index 0
        // to 2.
        int tree = object - eObject_Tree1;
        if (IslandQueries::IsOrchardTreePlanted(tree))
            hint(IslandQueries::IsOrchardTreeGrown(tree) ? eSaySeesTree : eSaySeesYoungTree);
        return;
    }
    case eObject_ResearchTable:
        // Below science level 3 the research table borrows the broken table text of the alchemy
        // table.
        hint(CResearchLevels::GetInstance().GetLevel(kScience) == 3 ? eSaySeesResearchTable : eSaySeesBrokenTable);
        return;
    case eObject_ResearchEquipment:
        hint(CResearchLevels::GetInstance().GetLevel(kScience) == 3 ? eSaySeesResearchEquipment : eSaySeesDebris);
        return;
    case eObject_DiskRoomLid:
        hint(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Door) ? eSaySeesDiskRoom : eSaySeesMountain);
        return;
    case eObject_Ruins:
        if (IsRuinsDugOut()) hint(eSaySeesCaveEntrance);
        return;
    case eObject_StonePile: hint(eSaySeesStonePile); return;
    default: break;
    }
    // 4. Whatever else lies there.
    if (IsNearClam(wx, wy)) {
        // A chief gets a text of their own for the clam.
        hint(v.GetPhysiology().IsChief() ? 198 : 199);
        return;
    }
    if (IsOnPearl(wx, wy)) {
        hint(200);
        return;
    }
    if (IsOnStatue(wx, wy)) {
        // The first id is for the repaired statue, from stage 2 on, the second for any earlier
        // stage.
        hint(StatueStage() >= 2 ? 224 : 225);
        return;
    }
    if (CVillager* o = CVillagerManager::GetInstance().FindVillagerAt(wx, wy, held_, true)) {
        const char* name2 = o->GetIdentity().GetName();
        // Health below 1 means dead. This is tested before pregnancy, and returning here also
        // keeps a corpse from turning its head.
        if (o->GetPhysiology().GetHealth() < 1) {
            hint(eSaySeesCorpse, name2);
            return;
        }
        hint(o->GetPhysiology().IsPregnant() ? eSaySeesVillagerWithBaby : eSaySeesVillager, name2);
        // The living villager looks up as they are noticed, so this hint changes the world and not
        // just the status line.
        o->SetHeadDirection(kHeadTowardViewer);
        return;
    }
    // Counts sharks within 50 of the point; one shark and several have separate texts.
    if (int sharks = CSharks::GetInstance().CountNear(wx, wy, 50); sharks > 0) {
        hint(sharks >= 2 ? 209 : 208);
        return;
    }
    // Graves come after villagers, so someone standing on a grave is named before the person
    // buried in it.
    if (const char* buried = BuriedNameAt(wx, wy)) {
        hint(229, buried);
        return;
    }
    // Deep water is the last resort, since sharks in it deserve their own text first. At any other
    // point nothing is shown.
    if (map.GetMaterial(wx, wy) == eMaterial_DeepWater) hint(eSaySeesOcean);
}
