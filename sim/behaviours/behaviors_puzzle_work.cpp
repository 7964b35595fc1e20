// Puzzle and job work: the scripts of this group and their entries in the table.
#include "game/number_format.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/behaviours/script_services.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/princess_statue_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

using ScriptForm::Fuzzy;

namespace {
constexpr auto R = &ScriptForm::Variant;

// The item a villager fetches from the burned torches to light at the fire.
constexpr int kItemTorch = 50;
// The number of a script, not of a remark. Behavior117 starts it at once in place of its own plan,
// while Behavior147 queues it as its last step; each hands it a different argument.
constexpr int kConfused = 44;
// Script 114 fills its remark into a buffer of this size.
constexpr size_t kRefusalText = 260;

// A grown villager's "no", always in its own voice; children say nothing.
void Complain(CVillager& v) {
    // Starts a sound without ending it, so both callers queue PlanToStopSound after the head
    // shake. For a child that stop simply has nothing of this script's to end.
    if (v.GetIdentity().IsAdult()) v.PlanToPlaySound(ScriptServices::GetNoVoiceSound(v));
}

// The robe tried on: both robe scripts begin the same way.
void TryOnRobe(CVillager& v) {
    // Opens the script and leaves it open for Behavior120 and Behavior121 to add their endings and
    // call Start. The shared part lasts nine seconds, three for each step.
    ScriptForm::Begin(v, eSayTryOnRobe);
    v.PlanToWork(3);
    v.PlanToWait(3, eBodyPosition_Bent);
    v.PlanToWork(3);
}

// The stone mason's sound: masonry on a draw below 51, else the other.
void MasonOr(CVillager& v, int other) { v.PlanToPlaySound(ScriptForm::Percent() < 51 ? eSound_Masonry : other); }

// The clearing scripts take their load twice, once before the lesson and
// once after it.
void CarryTwice(CVillager& v, int item) {
    // The sound stopped here is the one the caller started for its clearing work, so a caller need
    // not stop it itself before calling.
    v.PlanToCarry(item);
    v.PlanToStopSound();
    v.PlanToLearn(eSkill_Construction);
    v.PlanToCarry(item);
}

// The pearl is worked where it will lie next, a little below its place.
constexpr ruaPoint kPearlWorkOffset{20, 32};

// A pearl taken to the place of its next stage, worked there with the
// sound and put down.
void WorkPearl(CVillager& v, int label, int stage, int sound) {
    // Nothing here puts the pearl in the villager's hand: it has to be carried already when the
    // script begins, and the drop at the end leaves it at the work spot. The stage is used
    // directly as an index into kPearlPlaces, so it must be one of that table's stages.
    ScriptForm::Begin(v, label);
    v.PlanToBend(2);
    v.PlanToGo(CDoorKeysPuzzle::kPearlPlaces[stage] + kPearlWorkOffset);
    v.PlanToPlaySound(sound);
    v.PlanToBendRepeatedly(6);
    v.PlanToStopSound();
    v.PlanToDrop();
    ScriptForm::Start(v);
}

// A work step at each burner of the list, as the list stands when the
// script runs.
void TendBurners(CVillager& v, const int* burners, int count, int seconds, bool whoosh) {
    // A count of zero adds no steps, and the caller's plan simply goes on. The burner's own number
    // goes along with the puzzle step, so the work is credited to the burner the villager stands
    // at and not to the puzzle at large.
    for (int i = 0; i < count; ++i) {
        v.PlanToGo(CAromatherapyPuzzle::GetBurnerPosition(burners[i]));
        v.PlanToWork(seconds);
        v.PlanToWorkOnPuzzle(ePuzzle_Aromatherapy, burners[i]);
        if (whoosh) v.PlanToPlaySound(eSound_FireWhoosh);
    }
}

// One of the two herb beds beside the hospital.
ruaPoint HerbBed() { return R(100) < 50 ? Fuzzy(1244, 1547, 44, 26) : Fuzzy(1277, 1571, 38, 16); }
}  // namespace

// The first parameter is the text of the remark, the second a number to put in it, or -1 for none.
// Only a selected villager's remark reaches the status line, but the refusal is acted out in
// either case.
void CBehavior::Behavior114(CVillager& v, const CBehaviorArgs& params) {
    const int remark = params.GetInt(0);
    const int number = params.GetInt(1);
    if (v.IsSelected()) {
        CStatusLine& status = CStatusLine::GetInstance();
        // Because -1 means there is no number, a remark can never show -1 as its value through the
        // formatting branch.
        if (number == -1) {
            status.ShowNumber(remark, -1);
        } else {
            char text[kRefusalText];
            FormatNumbers(text, sizeof text, CTextManager::GetInstance()->GetString(remark), {number});
            status.ShowText(text);
        }
    }
    ScriptForm::Begin(v, eSayRefusing);
    Complain(v);
    v.PlanToShakeHead(3, eBodyPosition_Upright);
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior120(CVillager& v) {
    // Begins just as Behavior121 does, then credits the first chief puzzle before the two closing
    // poses.
    TryOnRobe(v);
    v.PlanToWorkOnPuzzle(ePuzzle_FirstChief);
    v.PlanToWait(5, eBodyPosition_Watching, eHeadDirection_South);
    v.PlanToWait(10, eBodyPosition_ReachingN, static_cast<HeadDirection>(7));
    ScriptForm::Start(v);
}

void CBehavior::Behavior121(CVillager& v) {
    TryOnRobe(v);
    Complain(v);
    // Changes the remark in mid-script: until this step the villager still goes by the label that
    // TryOnRobe began with.
    v.PlanToSay(eSayRobeWontFit);
    v.PlanToShakeHead(3, eBodyPosition_Upright);
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior124(CVillager& v, const CBehaviorArgs& params) {
    ScriptForm::Begin(v, eSayPlantTree);
    v.PlanToBend(1);
    // The two parameters are the x and y of the planting place. The sapling is not picked up here,
    // so the drop puts down what the villager brought along, after the orchard puzzle has had its
    // step.
    v.PlanToGo(params.GetInt(0), params.GetInt(1));
    v.PlanToBendRepeatedly(4);
    v.PlanToWorkOnPuzzle(ePuzzle_Orchard);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior125(CVillager& v, const CBehaviorArgs& params) {
    const int tree = ScriptServices::GetOrchardTreeObject(params.GetInt(0));
    // A negative answer means there is no tree to go to. Leaving before Begin means that no script
    // is opened and no step queued; the check also has to come before the cast to ObjectId.
    if (tree < 0) return;
    ScriptForm::Begin(v, eSayHarvestFruit);
    v.PlanToGo(static_cast<ObjectId>(tree));
    v.PlanToWork(5);
    v.PlanToLearn(eSkill_Farming);
    v.PlanToWorkOnPuzzle(ePuzzle_Orchard);
    v.PlanToGo(eObject_Foodbin);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior126(CVillager& v) {
    ScriptForm::Begin(v, eSayTryIdea);
    v.PlanToBend(2);
    // The torch is taken where the villager stands, without a walk. At the fire the smoking stick
    // takes its place in hand with no drop between, and that is what is left at the hive.
    v.PlanToCarry(kItemTorch);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToBend(4);
    v.PlanToCarry(eCarrying_SmokingStick);
    v.PlanToGo(eObject_BeeHive);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior177(CVillager& v) {
    ScriptForm::Begin(v, eSayDepositFood);
    v.PlanToGo(eObject_Foodbin);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior197(CVillager& v) {
    ScriptForm::Begin(v, eSayPuttingWaterOnFire);
    v.PlanToBend(2);
    v.PlanToCarry(eCarrying_Water);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToBend(2);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior110(CVillager& v) {
    ScriptForm::Begin(v, eSayRepairBath);
    // While the game is catching up, the walk to the stone pile is left out and the script starts
    // with the scraping; all later steps stay the same.
    if (!ScriptForm::IsCatchingUp()) v.PlanToGo(eObject_StonePile);
    v.PlanToPlaySound(eSound_Scraping);
    v.PlanToBend(3);
    v.PlanToCarry(eCarrying_Rocks);
    v.PlanToStopSound();
    ScriptForm::GoTo(v, 347, 160, 1973, 12);
    v.PlanToBend(3);
    v.PlanToDrop();
    // Either sound of the draw is ended by the same stop below, so the choice does not affect the
    // rest of the plan.
    MasonOr(v, eSound_Chiselloop);
    v.PlanToWork(6);
    v.PlanToStopSound();
    v.PlanToLearn(eSkill_Construction);
    ScriptForm::GoTo(v, 347, 160, 1973, 12);
    v.PlanToBend(3);
    MasonOr(v, eSound_Scraping);
    v.PlanToWork(3);
    v.PlanToStopSound();
    // The bath gains once per load of rocks, as the last step, after both bouts of work; the
    // lesson is also given once, between them.
    v.PlanToWorkOnPuzzle(ePuzzle_AncientBath);
    ScriptForm::Start(v);
}

void CBehavior::Behavior116(CVillager& v) {
    ScriptForm::Begin(v, eSayBuildScaffold);
    // No walk is queued, so the villager builds from where it was put. The hammering stops for the
    // bend between the two bouts and is started afresh for the second.
    v.PlanToPlaySound(eSound_Hammerwoodloop);
    v.PlanToWork(3);
    v.PlanToStopSound();
    v.PlanToBend(2);
    v.PlanToPlaySound(eSound_Hammerwoodloop);
    v.PlanToWork(3);
    v.PlanToStopSound();
    v.PlanToLearn(eSkill_Construction);
    v.PlanToWorkOnPuzzle(ePuzzle_PrincessStatue);
    ScriptForm::Start(v);
}

void CBehavior::Behavior117(CVillager& v) {
    // Gives 60 to 119 seconds. The same value goes to the statue puzzle with the villager's index
    // and then into the bend, so the spot is asked for exactly as long as the villager will push.
    // The two must stay equal.
    const int seconds = 60 + ScriptForm::Variant(60);
    const ruaPoint spot = CPrincessStatuePuzzle::GetInstance().GetPushSpot(v.GetIndex(), seconds);
    // A default point is the answer for no room. The check comes before Begin, so the confused
    // script is started at once in place of a push and no half-made plan is left behind.
    if (spot == ruaPoint()) {
        v.StartBehavior(kConfused, CBehaviorArgs(eSayNoRoom));
        return;
    }
    ScriptForm::Begin(v, eSayPushStatue);
    v.PlanToGo(spot);
    v.PlanToBend(seconds);
    v.PlanToLearn(eSkill_Construction);
    v.PlanToWorkOnPuzzle(ePuzzle_PrincessStatue);
    ScriptForm::Start(v);
}

void CBehavior::Behavior127(CVillager& v) {
    ScriptForm::Begin(v, eSayClearRubble);
    // One load goes from the ruins to the stone pile. The scraping is ended inside CarryTwice, the
    // dirt sound by the stop after the drop.
    v.PlanToGo(eObject_Ruins);
    v.PlanToPlaySound(eSound_Scraping);
    v.PlanToBend(3);
    CarryTwice(v, eCarrying_Rocks);
    v.PlanToGo(eObject_StonePile);
    v.PlanToPlaySound(eSound_Dirt);
    v.PlanToBend(3);
    v.PlanToDrop();
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior128(CVillager& v) {
    // One who dislikes bushes leaves the job, but clears this round still.
    if (v.Dislikes(eTopic_Bushes)) v.GetPhysiology().SetJob(0);
    ScriptForm::Begin(v, eSayClearLeaves);
    v.PlanToGo(eObject_RosterOfTheDead);
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToWork(4 + ScriptForm::Variant(3));
    CarryTwice(v, eCarrying_Leaves);
    v.PlanToGo(eObject_LeafPile);
    v.PlanToPlaySound(eSound_TearingBranches, 0.5f);
    v.PlanToBend(1);
    v.PlanToDrop();
    v.PlanToStopSound();
    ScriptForm::Start(v);
}

void CBehavior::Behavior167(CVillager& v) {
    ScriptForm::Begin(v, eSayDrawPlans);
    v.PlanToGo(305, 1370);
    v.PlanToWork(3);
    // The plans are credited after three of the five seconds of drawing, not at the very end.
    v.PlanToWorkOnPuzzle(ePuzzle_BuildingPlans);
    v.PlanToWork(2);
    ScriptForm::Start(v);
}

void CBehavior::Behavior147(CVillager& v) {
    ScriptForm::Begin(v, eSayReachKey);
    v.PlanToGo(eObject_KeyJump);
    // Gives 3 or 4 rounds. Each waits 2 or 3 seconds before the jump and 1 after it, so with the
    // opening wait of 3 the pauses come to between 12 and 19 seconds.
    const int rounds = 3 + ScriptForm::Variant(2);
    if (ScriptForm::Percent() < 50)
        v.PlanToWait(3, eBodyPosition_Upright, eDirection_Southeast, 7);
    else
        v.PlanToWait(3, eBodyPosition_ReachingS);
    for (int round = 0; round < rounds; ++round) {
        v.PlanToWait(2 + ScriptForm::Variant(2), eBodyPosition_Upright);
        v.PlanToJump(-1);
        v.PlanToCarry(eCarrying_Key2);
        v.PlanToWait(1, eBodyPosition_Upright, eDirection_Southeast, 7);
    }
    // Queued behind the last round, so the villager turns confused only when the jumping is over.
    v.PlanToStartBehavior(kConfused, CBehaviorArgs(eConfused));
    ScriptForm::Start(v);
}

void CBehavior::Behavior176(CVillager& v) {
    ScriptForm::Begin(v, eSaySwapPearl);
    v.PlanToBend(2);
    v.PlanToGo(eObject_Clam);
    v.PlanToWait(3, eBodyPosition_Upright);
    v.PlanToBend(2);
    // There is no drop, so what was taken at the clam is still in hand when the script ends.
    v.PlanToCarry(eCarrying_Key3);
    ScriptForm::Start(v);
}

void CBehavior::Behavior198(CVillager& v) {
    // The stage passed is the one the pearl is about to reach, since WorkPearl carries it to that
    // stage's place before working it.
    WorkPearl(v, eSayShapingPearl, CDoorKeysPuzzle::ePearl_Rough, eSound_Chiselloop);
}

void CBehavior::Behavior199(CVillager& v) {
    WorkPearl(v, eSayPolishingPearl, CDoorKeysPuzzle::ePearl_Giant, eSound_Sweeping);
}

void CBehavior::Behavior174(CVillager& v) {
    ScriptForm::Begin(v, eSayAromatherapy);
    v.PlanToGo(eObject_AromatherapyHerb);
    v.PlanToPlaySound(eSound_TearingBranches);
    v.PlanToWork(3 + R(2));
    v.PlanToStopSound();
    v.PlanToCarry(eCarrying_Herb3);
    // Has room for every burner, so the list cannot outgrow it. It is filled while planning, and
    // one herb serves all the burners listed: with two of them, the villager works two seconds at
    // each and then drops it. With none, the herb is still fetched and dropped.
    int burners[CAromatherapyPuzzle::kBurners];
    const int n = CAromatherapyPuzzle::GetInstance().ListBurnersWithoutHerbs(burners);
    TendBurners(v, burners, n, 2, false);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior175(CVillager& v) {
    ScriptForm::Begin(v, eSayLightBurners);
    v.PlanToGo(eObject_Fireplace);
    v.PlanToBend(4);
    v.PlanToCarry(eCarrying_SmokingStick);
    int burners[CAromatherapyPuzzle::kBurners];
    const int n = CAromatherapyPuzzle::GetInstance().ListUnlitBurners(burners);
    // Differs from the herb round in taking one second a burner and in sounding a whoosh after
    // each one's puzzle step. The single stick is kept until the last burner is done.
    TendBurners(v, burners, n, 1, true);
    v.PlanToDrop();
    ScriptForm::Start(v);
}

void CBehavior::Behavior189(CVillager& v) {
    ScriptForm::Begin(v, eStudyingMedicine);
    for (int round = 0; round < 3; ++round) {
        v.PlanToGo(HerbBed());
        if (R(100) < 25) {
            v.PlanToBend(1);
            // Adds 0 to 4 to the first herb, so the five herb items must stay next to each other
            // in the carrying values, with eCarrying_Herb1 first.
            v.PlanToCarry(eCarrying_Herb1 + R(5));
            // The bed is drawn anew, so the herb may be carried to the other bed or only to
            // another point in the same one.
            v.PlanToGo(HerbBed());
        }
        v.PlanToWork(3 + R(8));
        if (R(100) < 25) v.PlanToWait(2 + R(4), eBodyPosition_Watching);
        if (R(100) < 15) v.PlanToBend(2);
        // An empty hand drops nothing.
        v.PlanToDrop();
    }
    // The healing lesson is given once, after all three rounds, however many herbs were picked.
    v.PlanToLearn(eSkill_Healing);
    ScriptForm::Start(v);
}

// The group's scripts come from several pieces of work; each enters its own.
void CBehavior::RegisterPuzzleWork() {
    // Scripts 114, 124 and 125 read parameters and must go through RegisterWithParams; the others
    // take the villager alone. These numbers interleave with those of RegisterPotions but share
    // none, and a new script needs a number that neither uses.
    Register(110, &Behavior110);
    RegisterWithParams(114, &Behavior114);
    Register(116, &Behavior116);
    Register(117, &Behavior117);
    Register(120, &Behavior120);
    Register(121, &Behavior121);
    RegisterWithParams(124, &Behavior124);
    RegisterWithParams(125, &Behavior125);
    Register(126, &Behavior126);
    Register(127, &Behavior127);
    Register(128, &Behavior128);
    Register(147, &Behavior147);
    Register(167, &Behavior167);
    Register(174, &Behavior174);
    Register(175, &Behavior175);
    Register(176, &Behavior176);
    Register(177, &Behavior177);
    Register(189, &Behavior189);
    Register(197, &Behavior197);
    Register(198, &Behavior198);
    Register(199, &Behavior199);
}
