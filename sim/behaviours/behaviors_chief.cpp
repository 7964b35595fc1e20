// The chief's acts: the scripts of this group and their entries in the table.
//
// The chief directs the work it has been given, looks over the food and the
// tribe, worries, thinks, and now and then works a wonder; the weather dance
// at the fire is led by the chief and joined by the others.
#include "game/food_store.h"
#include "game/sound_table.h"
#include "sim/behaviours/behavior.h"
#include "sim/behaviours/script_form.h"
#include "sim/behaviours/script_names.h"
#include "sim/villagers/villager.h"

using ScriptForm::Fuzzy;
using ScriptForm::GoTo;
using ScriptForm::Percent;
using ScriptForm::Variant;

namespace {

// Particle kinds handed to the PlanToEmitParticles calls below, named so that the scripts need not
// repeat the bare numbers.
constexpr int kParticleYellowSparkles = 1;
constexpr int kParticleSparkleStrip = 3;
constexpr int kParticleRainbow = 6;
constexpr int kPoseBending = 0;
constexpr int kPuzzleWeatherDance = 4;
constexpr int kJobMagicFood = 43;
// The food total from which the look over the tribe is labelled proud: 5000 is enough and 4999 is
// not.
constexpr int32_t kProudFood = 5000;

// Where the chief stands to direct a job: the point, the facing it looks
// (and turns its head) toward, the pointing and the reaching body positions.
struct Station {
    // The facing goes to PlanToWait as both body and head direction, so a station needs one value
    // for the two. The point is a centre, since Behavior129 spreads the walk around it.
    int x, y, facing, point, reach;
};
struct JobStations {
    int job;
    Station first;
    Station second;  // facing -1: the job has one station only
};
// FindStation reads only the -1 here, so the zeros are not used as a place. A real station
// therefore needs a facing of 0 or more.
constexpr Station kNone{0, 0, -1, 0, 0};
// One row for each job, since the search stops at the first match. In the real stations the
// pointing pose matches the facing, and the reach is S for a northern facing and N for a southern
// one; a new row should keep to that. Job 22 has two stations at one point that differ only in the
// way they look.
constexpr JobStations kStations[] = {
    {4, {675, 1415, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {546, 1330, eDirection_Southeast, eBodyPosition_PointingSE, eBodyPosition_ReachingN}},
    {11, {1206, 969, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {972, 1005, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}},
    {12, {1219, 714, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {997, 733, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}},
    {13, {731, 1005, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {504, 998, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}},
    {15, {812, 911, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}, kNone},
    {21, {1251, 504, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {1115, 511, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}},
    {22, {522, 1887, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS},
     {522, 1887, eDirection_Southwest, eBodyPosition_PointingSW, eBodyPosition_ReachingN}},
    {23, {1444, 1291, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS}, kNone},
    {24, {1444, 1291, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS}, kNone},
    {25, {1444, 1291, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS}, kNone},
    {26, {955, 595, eDirection_Northwest, eBodyPosition_PointingNW, eBodyPosition_ReachingS}, kNone},
    {27, {1129, 1942, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}, kNone},
    {28, {1359, 544, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS},
     {1512, 660, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}},
    {29, {1813, 1565, eDirection_Northeast, eBodyPosition_PointingNE, eBodyPosition_ReachingS}, kNone},
};

// The station of the job, drawing the coin only where there are two; null
// for a job with none.
const Station* FindStation(int job) {
    // The loop variable has to stay a reference: the function returns an address inside it, which
    // is good for the whole run because kStations is static, but would dangle if s were a copy.
    for (const JobStations& s : kStations) {
        if (s.job != job) continue;
        if (s.second.facing < 0) return &s.first;
        return Percent() < 50 ? &s.first : &s.second;
    }
    return nullptr;
}

// The five quick points over the tribe that end a look from the hill, now
// and then.
void MaybePointOverTribe(CVillager& v) {
    // Only draws below 5 go on, so most looks end without the pointing. Each of the five poses
    // lasts one second.
    if (Percent() >= 5) return;
    v.PlanToWait(1, eBodyPosition_PointingSE);
    v.PlanToWait(1, eBodyPosition_PointingSW);
    v.PlanToWait(1, eBodyPosition_PointingSE);
    v.PlanToWait(1, eBodyPosition_PointingSW);
    v.PlanToWait(1, eBodyPosition_PointingSE);
}

// The look over the tribe from the hill of 133 and 136.
void LookOverTribe(CVillager& v) {
    // GoTo takes each coordinate followed by its own spread, so this is (607, 296) with spreads 48
    // and 12, while Fuzzy takes both coordinates first. The three waits are drawn separately:
    // draws of 0, 9 and 19 make 1 + 10 + 20 = 31 seconds.
    GoTo(v, 607, 48, 296, 12);
    v.PlanToWait(1 + Variant(20), eBodyPosition_Watching);
    v.PlanToWait(1 + Variant(20), eBodyPosition_ReachingN);
    v.PlanToWait(1 + Variant(20), eBodyPosition_Watching);
    MaybePointOverTribe(v);
}

// One place in the dance at the fire.
void GoToFireDance(CVillager& v) {
    // A coin between two areas, the first spread mostly across and the second mostly up and down.
    // Both dance scripts call this for each round, so the dancers keep changing places.
    if (Variant(2) == 0)
        GoTo(v, 798, 208, 996, 40);
    else
        GoTo(v, 956, 60, 1019, 184);
}

// The size is drawn anew on each call, so jumps in a row differ; a draw of 4 gives 7.
void JumpSmall(CVillager& v) { v.PlanToJump(3 + Variant(10)); }

// The conjuring over the food bin.
void ConjureFood(CVillager& v) {
    // Only queues, so the show unfolds in this order when the villager acts: lights, gong, food,
    // pause. Behavior135 calls it twice, which plans the food result twice in one run.
    v.PlanToEmitParticles(kParticleRainbow, 1029, 1230);
    for (int i = 0; i < 6; ++i) {
        // The six points are drawn now, while planning, and stay fixed in the queue.
        const ruaPoint p = Fuzzy(1090, 1163, 90, 76);
        v.PlanToEmitParticles(kParticleYellowSparkles, p.x, p.y);
    }
    v.PlanToPlaySound(eSound_Gong);
    v.PlanToCollectJobResult(kJobMagicFood);
    // The pause stands between the gong and its stop, so it sets how long the gong may be heard.
    v.PlanToWait(2 + Variant(3), eBodyPosition_PointingNE);
    v.PlanToStopSound();
}

}  // namespace

void CBehavior::Behavior129(CVillager& v) {
    v.SetBehaviorLabelId(eSayDirectWork);
    const Station* s = FindStation(v.GetPhysiology().GetJob());
    // A job without a row, such as 14, ends here with the label already set but nothing queued and
    // no Start. Execute still returns true in that case.
    if (!s) return;
    const int f = s->facing;
    // Draws a fresh point around the station on each call, so the second use in a plan makes the
    // chief shift its place a little while still directing the same spot.
    auto goNear = [&] { GoTo(v, s->x, 30, s->y, 30); };
    switch (Variant(3)) {
        case 0:
            goNear();
            v.PlanToWait(2 + Variant(6), eBodyPosition_Upright, f, f);
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(2 + Variant(3), eBodyPosition_Upright, f, f);
            goNear();
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(4 + Variant(5), eBodyPosition_Upright, f, f);
            break;
        case 1:
            goNear();
            v.PlanToWait(2 + Variant(6), eBodyPosition_Upright, f, f);
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(2 + Variant(3), eBodyPosition_Upright, f, f);
            v.PlanToWait(8 + Variant(5), s->reach);
            goNear();
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(8 + Variant(5), eBodyPosition_Watching);
            break;
        default:
            goNear();
            v.PlanToWait(2 + Variant(6), eBodyPosition_Watching, f, f);
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(2 + Variant(3), eBodyPosition_Watching, f, f);
            // Together with the reach after the loop this makes reach, watch, reach, watch, reach,
            // at one second each.
            for (int i = 0; i < 2; ++i) {
                v.PlanToWait(1, s->reach);
                v.PlanToWait(1, eBodyPosition_Watching, f, f);
            }
            v.PlanToWait(1, s->reach);
            goNear();
            v.PlanToWait(2 + Variant(3), s->point);
            v.PlanToWait(8 + Variant(5), eBodyPosition_Watching);
            break;
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior130(CVillager& v) {
    // Looks at the food from three places in turn, each with its own walk. The route is fixed and
    // only the lengths of some waits and the exact points vary.
    v.SetBehaviorLabelId(eSayInspectingFood);
    GoTo(v, 1041, 26, 1174, 26);
    v.PlanToWait(2, eBodyPosition_Upright, eDirection_Southeast, eHeadDirection_Southeast);
    v.PlanToWait(2 + Variant(3), eBodyPosition_PointingSE);
    v.PlanToWait(1, eBodyPosition_Upright, eDirection_Southeast, eHeadDirection_Southeast);
    GoTo(v, 1213, 24, 1191, 26);
    v.PlanToWait(4 + Variant(5), eBodyPosition_Watching);
    GoTo(v, 1197, 20, 1273, 20);
    v.PlanToBend(1);
    v.PlanToWait(4 + Variant(5), eBodyPosition_Bent);
    v.PlanToPlayPose(1, kPoseBending, true);
    ScriptForm::Start(v);
}

// 131 and 134 queue nothing: the start finds the queue empty, and the idle
// stance puts "Nothing" in place of their label.
void CBehavior::Behavior131(CVillager& v) {
    v.SetBehaviorLabelId(eSayInspectingFood);
    ScriptForm::Start(v);
}

void CBehavior::Behavior132(CVillager& v) {
    v.SetBehaviorLabelId(eSayWeatherDancing);
    // Only a farmer who knows the land, and not the chief who leads, makes
    // the sky sparkle.
    const bool sparkles =
        !v.GetPhysiology().IsChief() && v.GetSkills().IsAdept(eSkill_Farming);
    // Queues nothing for the chief or for anyone not adept at farming, so it can be called in each
    // round without a test. The answer is taken once, before the queue is built, and holds for the
    // whole dance.
    auto sparkle = [&] {
        if (sparkles) v.PlanToEmitParticlesNearby(kParticleSparkleStrip, 7, -15);
    };
    sparkle();
    // Queued once, ahead of the five rounds, so the puzzle gets its work even if the dance is cut
    // short later.
    v.PlanToWorkOnPuzzle(kPuzzleWeatherDance);
    for (int i = 0; i < 5; ++i) {
        GoToFireDance(v);
        sparkle();
        switch (Variant(4)) {
            case 0: v.PlanToDance(10); break;
            case 1: v.PlanToSpinClockwise(10); break;
            case 2:
                // The longest choice: five times three jumps and a wait, 20 actions in place of
                // the single one the other cases add. Drawn in all five rounds it makes 100
                // actions besides the walks and sparkles.
                for (int j = 0; j < 5; ++j) {
                    JumpSmall(v);
                    JumpSmall(v);
                    JumpSmall(v);
                    v.PlanToWait(2, eBodyPosition_Bent);
                }
                break;
            default: v.PlanToReachAndWatch(10); break;
        }
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior133(CVillager& v) {
    // The total is read when the plan is made, and it changes only the label; the look itself is
    // the same either way.
    const bool proud = CFoodStore::GetInstance().GetTotal() >= kProudFood;
    v.SetBehaviorLabelId(proud ? eSayProudOfTribe : eSayContemplateTribe);
    LookOverTribe(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior134(CVillager& v) {
    v.SetBehaviorLabelId(eSayInspectLabs);
    ScriptForm::Start(v);
}

void CBehavior::Behavior135(CVillager& v) {
    v.SetBehaviorLabelId(eSayCreateMagicFood);
    GoTo(v, 1045, 12, 1295, 12);
    v.PlanToWait(1 + Variant(3), eBodyPosition_Watching);
    v.PlanToWait(2 + Variant(3), eBodyPosition_ReachingN);
    v.PlanToWait(2 + Variant(3), eBodyPosition_ReachingS);
    // The poses and this short work lead up to the first conjuring. A raised pose parts the two,
    // and the chief sits down for 12 seconds or more after the second.
    v.PlanToWork(1);
    ConjureFood(v);
    v.PlanToWait(2 + Variant(2), eBodyPosition_ReachingN);
    ConjureFood(v);
    v.PlanToBend(1);
    v.PlanToWait(12 + Variant(13), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior136(CVillager& v) {
    v.SetBehaviorLabelId(eSayCuringTribe);
    // Queues the same look as Behavior133, with no action of its own besides it; only the label
    // differs.
    LookOverTribe(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior137(CVillager& v) {
    v.SetBehaviorLabelId(eSaySpawnRare);
    // The same hill as in LookOverTribe. The rainbow further down is set at the same x and 56
    // units higher, since y grows downward.
    GoTo(v, 607, 48, 296, 12);
    v.PlanToWait(5 + Variant(10), eBodyPosition_Watching);
    v.PlanToWait(5 + Variant(10), eBodyPosition_Still, -1, 7);
    v.PlanToSpinClockwise(3);
    v.PlanToEmitParticles(kParticleRainbow, 607, 240);
    v.PlanToPlaySound(eSound_Gong);
    // Queued after the rainbow and the gong and before the pointing, so the find appears while the
    // sound can still be heard and the chief then points for 10 seconds.
    v.PlanToSpawnRareCollectible();
    v.PlanToWait(10, eBodyPosition_PointingSE);
    v.PlanToStopSound();
    v.PlanToBend(1);
    v.PlanToWait(12 + Variant(13), eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

void CBehavior::Behavior138(CVillager& v) {
    v.SetBehaviorLabelId(eSayConcernedSick);
    // Three stops, each with its own point and its own coin between bending and watching. With
    // draws of 4, 0 and 11 the waits are 5, 1 and 12 seconds.
    for (int i = 0; i < 3; ++i) {
        GoTo(v, 1147, 150, 1637, 50);
        const int body = Variant(2) == 0 ? eBodyPosition_Bent : eBodyPosition_Watching;
        v.PlanToWait(1 + Variant(20), body);
    }
    ScriptForm::Start(v);
}

void CBehavior::Behavior139(CVillager& v) {
    v.SetBehaviorLabelId(eSayThinking);
    GoTo(v, 512, 26, 621, 26);
    // One coin picks between three standing poses and a single longer sitting, and the rare
    // pointing can follow either.
    if (Percent() < 50) {
        v.PlanToWait(1 + Variant(20), eBodyPosition_Watching);
        v.PlanToWait(1 + Variant(20), eBodyPosition_ReachingN);
        v.PlanToWait(1 + Variant(20), eBodyPosition_Watching);
    } else {
        v.PlanToWait(10 + Variant(20), eBodyPosition_Sitting);
    }
    MaybePointOverTribe(v);
    ScriptForm::Start(v);
}

void CBehavior::Behavior188(CVillager& v) {
    v.SetBehaviorLabelId(v.GetPhysiology().IsChief() ? eSayBadDancingChief : eSayBadDancing);
    // Two short rounds with the same four figures as the weather dance, but at 3 or 2 where that
    // one uses 10. It plans no puzzle work and no sparkles.
    for (int i = 0; i < 2; ++i) {
        GoToFireDance(v);
        switch (Variant(4)) {
            case 0: v.PlanToDance(3); break;
            case 1: v.PlanToSpinClockwise(3); break;
            case 2:
                JumpSmall(v);
                JumpSmall(v);
                JumpSmall(v);
                v.PlanToWait(2, eBodyPosition_Bent);
                // Two more jumps after the bend make this figure uneven: three jumps, a pause, two
                // jumps.
                JumpSmall(v);
                JumpSmall(v);
                break;
            default: v.PlanToReachAndWatch(2); break;
        }
        // The dancer sits down after each round, so the closing head shake finds it already
        // seated.
        v.PlanToWait(2, eBodyPosition_Sitting);
    }
    v.PlanToShakeHead(3, eBodyPosition_Sitting);
    ScriptForm::Start(v);
}

// Called once from the constructor, after the care and reaction groups, so an id entered here
// would replace one of theirs. The ids have to stay unique across the groups.
void CBehavior::RegisterChief() {
    Register(129, &Behavior129);
    Register(130, &Behavior130);
    Register(131, &Behavior131);
    Register(132, &Behavior132);
    Register(133, &Behavior133);
    Register(134, &Behavior134);
    Register(135, &Behavior135);
    Register(136, &Behavior136);
    Register(137, &Behavior137);
    Register(138, &Behavior138);
    Register(139, &Behavior139);
    Register(188, &Behavior188);
}
