/*
 * Applies a potion's effect to the villager who drinks it and reports how long the timed
 * attachment should stay. Attaching sets a duration of 1, then Apply looks the kind up in a table
 * of behaviours to start and, failing that, runs its case in a switch; either may replace the
 * duration. The remark number that comes back is shown on the status line only if the villager is
 * selected. Detaching reverses the jump height alone; whatever else an effect changed stays as it
 * is.
 */
#include "sim/progress/villager_effects.h"

#include "engine/game.h"
#include "game/food_store.h"
#include "game/saturate.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"

namespace {

constexpr int kNoRemark = 0;
constexpr int kNoCause = -1;
// Floor used by Hurt, so a harmful potion leaves at least this much health.
constexpr int kLowestHealth = 2;
constexpr int kWellFedFood = 100;
constexpr int kLongEffect = 600;
constexpr int kShortEffect = 300;
constexpr int kUntilRemoved = 0;
// The teleport's flashes and the free-spot search's default heading.
constexpr int kTeleportRate = 100;
constexpr int kTeleportParticle = 21;
constexpr int kTowardHome = -1;
constexpr int kHiccupParticle = 7;
constexpr int kMapSize = 2048;
constexpr int kChildrenGroup = 1;

// A behaviour started by a kind, and its remark.
struct BehaviourEffect {
    int kind;
    int behaviour;
    int remark;
    int duration;
};
// Apply searches this table before its switch, so a kind listed here never reaches a case there.
// Kinds 0 to 40 are split between the two without overlap; a new kind belongs in one of them only.
constexpr BehaviourEffect kBehaviourEffects[] = {
    {6, 150, 444, 1},          {8, 152, 435, 1},  {10, 8, 436, 1},   {13, 153, 437, 1},   {14, 154, 438, 1},
    {15, 84, 427, 1},          {16, 155, 428, 1}, {18, 184, 414, kLongEffect},          {22, 156, 441, 1},
    {23, 94, 442, 1},          {25, 102, 430, 1}, {26, 163, kNoRemark, kUntilRemoved},
    {27, 163, kNoRemark, kUntilRemoved},          {28, 158, 431, 1}, {29, 160, 432, 1},   {34, 159, 434, 1},
    {35, 161, 432, 1},         {36, 182, 454, kLongEffect},          {37, 183, 455, kLongEffect},
    {38, 191, 459, kLongEffect},                  {39, 192, 458, 1},
};

// Indexed by kind, so the order matters: kind 5 gives 9, kind 11 gives 10.
constexpr int kKindValues[CVillagerEffects::kKindCount] = {
    1, 1, 1, 1, 1, 9, 1, 1, 1, 7, 1, 10, 1, 1, 1, 1, 1, 5, 1, 4, 1, 1, 1, 1, 1, 1, 10, 10, 1, 1, 8, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1,
};

// Lowers health but stops at the floor: health 10 hurt by 15 comes to -5 and is stored as 2.
void Hurt(CVillager& v, int amount) {
    CVillagerPhysiology& body = v.GetPhysiology();
    // A loaded health may be anything: the difference saturates.
    const int health = addSaturated(body.GetHealth(), -int64_t{amount});
    body.SetHealth(health < kLowestHealth ? kLowestHealth : health, kNoCause);
}

void Heal(CVillager& v, int amount) {
    CVillagerPhysiology& body = v.GetPhysiology();
    body.AddHealth(amount, kNoCause);
}

// Looks at the shared food store, not at the villager; a total of exactly 100 already counts as
// well fed.
bool WellFed() { return CFoodStore::GetInstance().GetTotal() >= kWellFedFood; }

// Moves the villager to a free spot searched for from a random map point, with a burst of
// particles at the old feet and another at the new. The first burst has to come before the move,
// while the old place is still known.
void Teleport(CVillager& v) {
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    ruaPoint feet = v.GetFeetPoint();
    emitters.Add(feet.x, feet.y, kTeleportRate, kTeleportParticle, 1);
    const int x = randN(kMapSize);
    const int y = randN(kMapSize);
    // A child may be set down in deep water, a grown villager never.
    ruaPoint spot(x, y);
    CContentMap::GetInstance().FindFreeSpot(&spot, x, y, kTowardHome, v.GetIdentity().IsChild());
    v.SetFeetPoint(spot.x, spot.y);
    feet = v.GetFeetPoint();
    emitters.Add(feet.x, feet.y, kTeleportRate, kTeleportParticle, 1);
}

}  // namespace

CVillagerEffects& CVillagerEffects::GetInstance() {
    static CVillagerEffects effects;
    return effects;
}

// A kind outside 0 to 40 gives 1, the same as most kinds in the table.
int CVillagerEffects::GetKindValue(int kind) {
    return kind >= 0 && kind < kKindCount ? kKindValues[kind] : 1;
}

// A caller that does not care about the duration may pass null; a local then takes the writes, so
// Apply can store through the pointer unchecked. The effect itself happens whether or not the
// villager is selected.
void CVillagerEffects::OnAttach(CVillager& villager, int kind, int* duration) {
    int ignored = 1;
    if (!duration) duration = &ignored;
    *duration = 1;
    const int remark = Apply(villager, kind, duration);
    if (remark == kNoRemark || !villager.IsSelected()) return;
    char text[256];
    CTextManager::GetInstance()->FormatString(text, 255, remark, villager.GetIdentity().GetName(),
                                              villager.GetIdentity().IsMale(), 0, nullptr, true);
    CStatusLine::GetInstance().ShowText(text);
}

// Divides by the same factor that attaching multiplied by: a jump height of 10 becomes 40 and then
// 10 again. Each detach must therefore match one earlier attach.
void CVillagerEffects::OnDetach(CVillager& villager, int kind) {
    if (kind != eEffect_Springy) return;
    CVillagerPhysiology& body = villager.GetPhysiology();
    body.SetJumpHeight(body.GetJumpHeight() / kJumpFactor);
}

// Writes the duration only where it differs from the 1 that OnAttach has already stored, so a case
// that leaves it alone means a duration of 1.
int CVillagerEffects::Apply(CVillager& v, int kind, int* duration) {
    for (const BehaviourEffect& e : kBehaviourEffects) {
        if (e.kind != kind) continue;
        v.StartBehavior(e.behaviour);
        *duration = e.duration;
        return e.remark;
    }
    CVillagerPhysiology& body = v.GetPhysiology();
    const bool matingAge = v.GetIdentity().IsOfMatingAge();
    switch (kind) {
        case 0:
            return 413;
        case 1: {
            CParticles::GetInstance().Add(kHiccupParticle, v.GetX(), v.GetY(), 1, false, eMotion_None, 6, false);
            return 414;
        }
        case 2:
            // randN(n) yields 0 to n - 1, so this takes 3 to 6 health.
            Hurt(v, 3 + randN(4));
            return 418;
        // Kinds 3 and 4 change nothing on the villager here; they only lengthen the attachment,
        // which other code can ask about while it stays.
        case 3:
            *duration = kLongEffect;
            return 420;
        case 4:
            *duration = kLongEffect;
            return 421;
        case 5:
            body.SetSick(false);
            return 419;
        case 7:
            v.GetActions().ChooseChildBehavior(v);
            return 445;
        case 9:
            *duration = kLongEffect;
            // With enough food stored this heals 25 to 59, otherwise only 5 to 14 and with a
            // different remark.
            if (!WellFed()) {
                Heal(v, 5 + randN(10));
                return 424;
            }
            Heal(v, 25 + randN(35));
            return 422;
        case 11:
            // A loaded jump height may be anything: the product saturates.
            body.SetJumpHeight(saturateToInt32(int64_t{body.GetJumpHeight()} * kJumpFactor));
            *duration = kShortEffect;
            return 425;
        case 12:
            if (!matingAge) return kNoRemark;
            v.ClearActions();
            v.GetActions().PractiseSkill(v, 1);
            return 426;
        case 17:
        case 30:
            // Outside mating age the potion does nothing and says nothing, and the duration stays
            // 1 instead of 300.
            if (!matingAge) return kNoRemark;
            *duration = kShortEffect;
            return kind == 17 ? 429 : 433;
        case 19:
            *duration = kLongEffect;
            if (!WellFed()) {
                Heal(v, 2 + randN(5));
                return 424;
            }
            Heal(v, 10 + randN(5));
            return 419;
        case 20:
            Hurt(v, 5 + randN(5));
            return 439;
        case 21:
            body.SetSick(true);
            return 440;
        case 24:
            *duration = kShortEffect;
            return 443;
        case 31:
            Hurt(v, 35 + randN(35));
            return 415;
        case 32:
            return 417;
        case 33:
            Teleport(v);
            return 416;
        case 40:
            // Acts on a whole group through the manager, not on the drinker alone.
            CVillagerManager::GetInstance().StartBehaviorForGroupNoCount(193, kChildrenGroup, -1);
            return 460;
        default:
            return kNoRemark;
    }
}
