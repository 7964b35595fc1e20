// A villager left alone decides for itself what to do next. The choice looks
// at potions, health, the baby, rank, age, weather, food, the assigned work,
// skills and likes and dislikes, and starts one behaviour; many draws end in
// choosing nothing, and the villager then chooses again a second later.
// Every chance is a draw of its own, made only where the rule reaches it.
#include "engine/game.h"
#include "game/food_store.h"
#include "sim/behaviours/behavior.h"
#include "sim/island_queries.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/life_ids.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/weather.h"

using namespace LifeIds;

namespace {

// A storm counts as rain in all the choosers below.
bool IsRainy() {
    int kind = CWeather::GetInstance().GetKind();
    return kind == eWeather_Raining || kind == eWeather_Stormy;
}

// Returns true so that a chooser can start a behaviour and report the choice as dealt with in one
// expression, also behind a condition: when the condition fails, nothing starts and the result is
// false.
bool Start(CVillager& v, BehaviorId id) {
    v.StartBehavior(id);
    return true;
}

// The chief, and adults now and then, carry a body in the village to the
// graveyard.
void StartBurial(CVillager& v, int body) {
    // The target goes into the shared CBehavior instance, so it is set before the burial behaviour
    // starts.
    v.ClearActions();
    CBehavior::GetInstance().SetTargetVillager(body);
    v.StartBehavior(kBehaviorBurying);
}

}  // namespace

// The order of the tests is the order of priority, since each group returns once it is reached.
// Returning without a started behaviour is normal: the queue stays empty and Update asks again
// after the next idle wait.
void CActionQueue::ChooseNextBehavior(CVillager& v) {
    if (v.IsBusy()) return;
    v.SetBehaviorLabelId(kStringNothing);

    // Potion moods come first.
    static constexpr int kMoods[4][2] = {{18, 185}, {38, 191}, {36, 186}, {37, 187}};
    // The first matching row wins when several effects are active. Standing before the random
    // cut-off below, these moods are never lost to it.
    for (const auto& mood : kMoods)
        if (IslandQueries::HasPotionEffect(v, mood[0])) {
            v.StartBehavior(mood[1]);
            return;
        }

    CVillagerPhysiology& body = v.GetPhysiology();
    // Most tries of everyone but the chief come to nothing.
    if (randN(100) <= 65 && !body.IsChief()) return;

    // Sickness is tested before pregnancy and rank, so a sick chief does not go on to lead.
    if (body.IsSick()) {
        ChooseSickBehavior(v);
        return;
    }
    if (body.IsPregnant()) {
        v.SetCarriedItem(kItemBaby);
        ChooseParentBehavior(v);
        return;
    }
    CVillagerManager& village = CVillagerManager::GetInstance();
    // Rank is tested before age, so a child who is chief comes through here and not through the
    // child branch.
    if (body.IsChief()) {
        int dead = village.FindDeadBody();
        if (dead >= 0)
            StartBurial(v, dead);
        else
            ChooseChiefBehavior(v);
        return;
    }
    if (v.GetIdentity().IsChild()) {
        ChooseChildBehavior(v);
        return;
    }

    // Adults.
    const CVillagerSkills& skills = v.GetSkills();
    int dead = village.FindDeadBody();
    // An adult takes up the burial in 25 of 100 tries. With healing of 50 or more the second draw
    // lifts that to 25 + 75 * 0.7, about 78 in 100.
    if (dead >= 0 && (randN(100) < 25 || (skills.Get(eSkill_Healing) >= 50 && randN(100) < 70))) {
        StartBurial(v, dead);
        return;
    }
    if (IsRainy() && CWeather::GetInstance().GetWetness() >= 50 && ChooseRainReaction(v)) return;
    // A job that could not be dealt with returns false, and the adult goes on to the choices
    // below.
    if (body.GetJob() != 0 && WorkAtAssignedObject(v)) return;

    CFoodStore& food = CFoodStore::GetInstance();
    if (food.IsLow()) {
        // Drawn before farming is tried, but used only when farming did not start. It may be
        // eSkill_None.
        int s = ChooseSkillToPractise(v);
        if (skills.Get(eSkill_Farming) >= 20 && PractiseSkill(v, eSkill_Farming)) return;
        // A farmer or healer by choice always tries that skill; others do so half the time and
        // otherwise worry. Low food ends the choice either way, so no chores or leisure follow.
        if (randN(100) < 50 || s == eSkill_Farming || s == eSkill_Healing)
            PractiseSkill(v, s);
        else
            v.StartBehavior(kBehaviorWorriedAboutFood);
        return;
    }

    if (PractiseSkill(v, ChooseSkillToPractise(v))) return;
    int best = 0;
    skills.GetBest(&best);
    if (best < 20) {
        StartUnsure(v);
        return;
    }
    // A villager with a best skill of 45 and a sum of 60 stops here in 95 of 100 tries; with a sum
    // of 70 it always goes on.
    if (best < 50 && skills.Sum() < 70 && randN(100) < 95) return;
    if (ChooseChoreBehavior(v)) return;
    if (randN(100) < 30) {
        ChooseCuriosityBehavior(v);
        return;
    }
    // Leisure needs plenty of food, so a store that is neither low nor plentiful ends the choice
    // here.
    if (!food.HasPlenty()) return;
    if (ChooseLeisureBehavior(v)) return;
    if (ChooseReflectiveBehavior(v)) return;
    // Chores get a second chance here, with fresh draws, after being passed over above.
    if (randN(2) == 0)
        ChooseChoreBehavior(v);
    else
        ChooseLonelyBehavior(v);
}

// With food in store, one try in three leads to eating; with none, both draws end in the same
// behaviour.
bool CActionQueue::ChooseSickBehavior(CVillager& v) {
    if (randN(3) < 2) return Start(v, kBehaviorNotFeelingWell);
    return Start(v, CFoodStore::GetInstance().GetTotal() > 0 ? kBehaviorEating : kBehaviorNotFeelingWell);
}

bool CActionQueue::ChooseParentBehavior(CVillager& v) {
    if (IsRainy()) return Start(v, v.Likes(kTopicRain) ? kBehaviorDrinkingRain : kBehaviorOutOfTheRain);
    // In dry weather 20 of 100 tries choose nothing, and so does case 4 while the orchard tree is
    // not planted.
    if (randN(100) >= 80) return false;
    switch (randN(7)) {
        case 0: return Start(v, 104);
        case 1: return Start(v, 103);
        case 2: return Start(v, 105);
        case 3: return Start(v, 168);
        case 4: return IslandQueries::IsOrchardTreePlanted(0) && Start(v, 173);
        case 5: return Start(v, 178);
        default: return Start(v, 179);
    }
}

bool CActionQueue::ChooseChiefBehavior(CVillager& v) {
    // A child chief acts as a child in 7 of 100 tries. The result is true even if the child's own
    // choice came to nothing, so the chief's duties wait for the next round.
    if (v.GetIdentity().IsChild() && randN(100) <= 6) {
        ChooseChildBehavior(v);
        return true;
    }
    if (CVillagerManager::GetInstance().FindVillagerInBehavior(kBehaviorNotFeelingWell)) return Start(v, 138);
    if (v.GetPhysiology().GetJob() == 0) {
        // Behaviour 130 is listed twice, which gives it two chances in six against one for each of
        // the others.
        static constexpr BehaviorId kTours[6] = {130, 131, 130, 133, 134, 139};
        v.ClearActions();
        return Start(v, kTours[randN(6)]);
    }
    ChiefDirectWork(v);
    return true;
}

bool CActionQueue::ChooseChildBehavior(CVillager& v) {
    // Draws 0 to 15 choose nothing, 16 in 100.
    if (randN(100) <= 15) return false;
    if (IsRainy()) {
        if (v.Likes(kTopicRain)) return Start(v, kBehaviorDrinkingRain);
        if (v.Dislikes(kTopicRain)) return Start(v, kBehaviorOutOfTheRain);
    }
    // In rain this is reached only by children who neither like nor dislike it, as the others have
    // returned above.
    if (CWeather::GetInstance().GetWetness() >= 50 && randN(100) < 75 && IsRainy()) return Start(v, 180);
    // A child who likes playing always gets one of these five and never reaches the wider draw
    // below.
    if (v.Likes(kTopicPlaying)) {
        switch (randN(5)) {
            case 0: return Start(v, kBehaviorDancing);
            case 1: return Start(v, 190);
            case 2: v.StartBehavior(kBehaviorRunningAway, CBehaviorArgs(kStringRunningAway)); return true;
            case 3: return Start(v, 93);
            default: return Start(v, 195);
        }
    }
    switch (randN(13)) {
        case 0: return Start(v, 145);
        case 1: {
            // An idle pause in a pose of its own.
            static constexpr int kPoses[3] = {eBodyPosition_Upright, eBodyPosition_Bent, eBodyPosition_Sitting};
            int pose = kPoses[randN(3)];
            // The wait lasts 5 to 19 seconds. It is planned directly instead of through a
            // behaviour id, so StartNewBehavior is called separately afterwards.
            v.PlanToWait(5 + randN(15), pose);
            v.StartNewBehavior();
            return true;
        }
        case 2:
        // Two cases lead here, so curiosity gets 2 chances in 13. It reports true even when it
        // starts nothing.
        case 5: return ChooseCuriosityBehavior(v);
        case 3: return Start(v, 94);
        case 4: return Start(v, kBehaviorDancing);
        case 6: {
            CVillagerManager& village = CVillagerManager::GetInstance();
            // The lift needs to be repaired, the ground fully dry and nobody in behaviour 109; if
            // one of these fails, the child gets 91 instead.
            if (IslandQueries::IsRainLiftRepaired() && CWeather::GetInstance().GetWetness() == 0 &&
                !village.FindVillagerInBehavior(109)) {
                v.StartBehavior(92);
                village.FindPlaymate(v);
                return true;
            }
            return Start(v, 91);
        }
        // From here to case 11 a failed condition starts nothing and gives false. Case 8 passes in
        // 20 of 100 tries, which makes it about 1.5 in 100 of all draws.
        case 7: return IslandQueries::IsFireBurning() && !v.Dislikes(kTopicFire) && Start(v, 34);
        case 8: return randN(100) < 20 && Start(v, 102);
        case 9: return !v.Dislikes(kTopicWork) && Start(v, 106);
        case 10: return !v.Dislikes(kTopicPlaying) && Start(v, 190);
        case 11: return !v.Dislikes(kTopicPlaying) && Start(v, 195);
        default: return Start(v, 148);
    }
}

bool CActionQueue::ChooseRainReaction(CVillager& v) {
    if (v.Likes(kTopicRain)) return Start(v, kBehaviorDrinkingRain);
    if (v.Dislikes(kTopicRain)) return Start(v, kBehaviorOutOfTheRain);
    // Villagers with no feeling about rain react in 20 of 100 tries, split evenly; otherwise false
    // lets the caller go on to work.
    if (randN(100) < 20) return Start(v, randN(2) == 0 ? kBehaviorDrinkingRain : kBehaviorOutOfTheRain);
    return false;
}

// Each skill enters the contest with a chance of 84 in 100 and must be strictly higher than the
// value held so far, so the earlier one keeps a tie. The winner may then give way to the preferred
// skill and must still pass a final roll.
int CActionQueue::ChooseSkillToPractise(CVillager& v) {
    if (randN(100) < 15 && !v.Likes(kTopicWork)) return eSkill_None;
    // Together with the draw above, a villager who dislikes work gives up in about 75 of 100
    // tries.
    if (v.Dislikes(kTopicWork) && randN(100) < 70) return eSkill_None;

    const CVillagerSkills& skills = v.GetSkills();
    int skill = eSkill_None, value = 0;
    if (randN(100) >= 16) {
        skill = eSkill_Farming;
        value = skills.Get(eSkill_Farming);
    }
    // Parenting weighs 15 less once chosen, so a later skill wins it more easily.
    if (randN(100) > 15 && skills.Get(eSkill_Breeding) > value) {
        skill = eSkill_Breeding;
        // A breeding skill of 50 beats farming at 40 but is held as 35, so construction at 36 then
        // wins. The lowered value also counts in the final roll unless another skill replaces it.
        value = skills.Get(eSkill_Breeding) - 15;
    }
    if (randN(100) > 15 && skills.Get(eSkill_Construction) > value) {
        skill = eSkill_Construction;
        value = skills.Get(eSkill_Construction);
    }
    if (randN(100) > 15 && skills.Get(eSkill_Healing) > value &&
        !(v.Dislikes(kTopicMedicine) && randN(100) < 50)) {
        skill = eSkill_Healing;
        value = skills.Get(eSkill_Healing);
    }
    if (randN(100) > 15 && skills.Get(eSkill_Research) > value) {
        skill = eSkill_Research;
        value = skills.Get(eSkill_Research);
    }

    int preferred = skills.GetPreferred();
    // The preferred skill takes over even when it is lower, and brings its own value to the roll
    // below.
    if (preferred != eSkill_None && preferred != skill && randN(100) < 86) {
        skill = preferred;
        value = skills.Get(preferred);
    }
    // A value of 30 passes in 70 of 100 tries, and from 60 up it always passes. Below 6 it never
    // does.
    if (value < 6 || randN(100) >= value + 40) return eSkill_None;
    // Breeding that is not the preferred skill survives only 25 of 100 times.
    if (skill == eSkill_Breeding && preferred != eSkill_Breeding) return randN(100) >= 75 ? skill : eSkill_None;
    return skill;
}

bool CActionQueue::StartUnsure(CVillager& v) { return Start(v, kBehaviorUnsure); }

bool CActionQueue::ChooseChoreBehavior(CVillager& v) {
    // A false result means no chore was drawn. After this point the result is true, even when a
    // dislike of laundry leaves case 1 with nothing to start.
    if (randN(100) < 36) return false;
    if (v.Likes(kTopicLaundry) && randN(100) < 50) return Start(v, kBehaviorLaundry);
    // Puddles need a wetness above 5 and no rain falling, so they appear after a shower and not
    // during it.
    const bool puddles = CWeather::GetInstance().GetWetness() > 5 && !IsRainy();
    switch (randN(8)) {
        case 0: Start(v, 144); break;
        case 1:
            if (puddles)
                Start(v, 196);
            else if (!v.Dislikes(kTopicLaundry))
                Start(v, kBehaviorLaundry);
            break;
        case 2: Start(v, 146); break;
        case 3: Start(v, puddles ? 196 : 140); break;
        case 4:
            // With the bath complete, 122 is taken in 75 of 100 draws; otherwise it is 143.
            Start(v, IslandQueries::IsPuzzleComplete(kPuzzleBath) && randN(100) < 75 ? 122 : 143);
            break;
        case 5: Start(v, kBehaviorEating); break;
        case 6: Start(v, 140); break;
        default: Start(v, 141); break;
    }
    return true;
}

bool CActionQueue::ChooseLeisureBehavior(CVillager& v) {
    if (randN(100) < 31) return false;
    const bool bath = IslandQueries::IsPuzzleComplete(kPuzzleBath);
    switch (randN(10)) {
        case 0:
            if (v.Dislikes(kTopicSwimming) || v.Dislikes(kTopicOcean) ||
                !IslandQueries::IsPuzzleComplete(kPuzzleSharks))
                return false;
            Start(v, 1);
            break;
        case 1:
            if (!v.Dislikes(kTopicDancing)) Start(v, kBehaviorDancing);
            break;
        case 2:
            if (!v.Dislikes(kTopicTalking)) Start(v, 53);
            break;
        case 3:
            if (!v.Dislikes(kTopicSand)) Start(v, 21);
            break;
        case 4:
            if (!v.Dislikes(kTopicResting)) Start(v, 13);
            break;
        case 5: Start(v, 150); break;
        case 6:
            if (!v.Dislikes(kTopicSwimming) && !v.Dislikes(kTopicHeights) && bath) Start(v, 46);
            break;
        case 7:
            if (!v.Dislikes(kTopicSwimming) && bath) Start(v, 122);
            break;
        case 8:
            if (bath) Start(v, 23);
            break;
        default:
            if (!v.Dislikes(kTopicSand)) Start(v, 24);
            break;
    }
    return true;
}

bool CActionQueue::ChooseCuriosityBehavior(CVillager& v) {
    int draw = randN(19);
    // A child near a burning fire looks at it; anyone else treats it as the
    // thing up on the cliff.
    if (draw == 10 && !(IslandQueries::IsFireBurning() && v.GetIdentity().GetAge() <= 280)) draw = 11;
    switch (draw) {
        case 0: Start(v, CVillagerManager::GetInstance().HasChief() ? 26 : 25); break;
        case 1: break;
        case 2: Start(v, 26); break;
        case 3: Start(v, 27); break;
        case 4: Start(v, 28); break;
        case 5:
            if (!v.Dislikes(kTopicBees)) Start(v, 29);
            break;
        // Maps four neighbouring draws to consecutive behaviours: draw 8 gives 30 + 2 = 32.
        case 6: case 7: case 8: case 9: Start(v, 30 + (draw - 6)); break;
        case 10: Start(v, 34); break;
        case 11:
            if (!IslandQueries::IsPuzzleComplete(kPuzzleCliffKey)) Start(v, 35);
            break;
        case 12: Start(v, 36); break;
        case 13: case 14: case 15: case 16:
            // Either dislike rules out all four; otherwise draw 15 gives 37 + 2 = 39.
            if (!v.Dislikes(kTopicHerbs) && !v.Dislikes(kTopicFlowers)) Start(v, 37 + (draw - 13));
            break;
        case 17:
            if (!v.Dislikes(kTopicHerbs)) Start(v, 42);
            break;
        default: Start(v, 43); break;
    }
    return true;
}

bool CActionQueue::ChooseReflectiveBehavior(CVillager& v) {
    // Draws 0 to 70 decline, so only 29 in 100 go on.
    if (randN(100) <= 70) return false;
    switch (randN(3)) {
        case 0:
            // Without a grave the choice is always 22; with at least one, 10 gets half the draws.
            if (IslandQueries::CountGraves() < 1 || randN(100) >= 50)
                Start(v, 22);
            else
                Start(v, 10);
            break;
        case 1: Start(v, 46); break;
        default:
            // Needs cloudy weather; under any other sky the case starts nothing but still ends the
            // choice.
            if (!v.Dislikes(kTopicDancing) && CWeather::GetInstance().GetKind() == eWeather_Cloudy) Start(v, 18);
            break;
    }
    return true;
}

bool CActionQueue::ChooseLonelyBehavior(CVillager& v) {
    // Declines in 51 of 100 tries. Its caller ignores the result, as nothing is left to try after
    // it.
    if (randN(100) <= 50) return false;
    switch (randN(3)) {
        case 0:
            if (!v.Dislikes(kTopicDancing)) Start(v, kBehaviorDancing);
            break;
        case 1: Start(v, 102); break;
        default: Start(v, 181); break;
    }
    return true;
}
