/*
 * Turns a group dance into weather: it counts adept dancers, runs a timer and queues rain or fog
 * when the time is up. OnVillagerAction starts the timer once enough farmers dance, and Update,
 * called again and again, scatters sparkles until it expires and then decides the outcome. Both
 * count through ForEachDancer, so what matters is who is dancing at that moment; no list of
 * participants is kept. The timer is the only state carried between calls.
 */
#include "sim/puzzles/weather_dance_puzzle.h"

#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/chance.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"

namespace {
constexpr int kSparkle = 2;
constexpr int kTipRainCalled = 707;
constexpr int kTipsOnGameScreen = 0;

// Calls f for every villager in use who dances the weather dance.
template <class F>
void ForEachDancer(F f) {
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int slot = 0; slot < CVillagerManager::kSlots; ++slot) {
        if (!village.IsSlotInUse(slot)) continue;
        CVillager& v = *village.GetVillager(slot);
        if (v.GetBehavior() == CWeatherDancePuzzle::kDanceBehavior) f(v);
    }
}
}  // namespace

CWeatherDancePuzzle& CWeatherDancePuzzle::GetInstance() {
    static CWeatherDancePuzzle dance;
    return dance;
}

void CWeatherDancePuzzle::OnVillagerAction(CVillager*, int) {
    int farmers = 0;
    ForEachDancer([&](CVillager& v) { farmers += v.GetSkills().IsAdept(eSkill_Farming) ? 1 : 0; });
    if (farmers >= kDancers) timer_.Start(kDanceSeconds);
}

void CWeatherDancePuzzle::Update() {
    const bool dancing = timer_.IsSet() && !timer_.IsExpired();
    int farmers = 0, builders = 0;
    // The count is taken afresh on each call, so dancers who leave before the timer expires don't
    // count towards the result.
    ForEachDancer([&](CVillager& v) {
        farmers += v.GetSkills().IsAdept(eSkill_Farming) ? 1 : 0;
        builders += v.GetSkills().IsAdept(eSkill_Construction) ? 1 : 0;
        if (dancing && randPercent(10)) {
            const ruaPoint feet = v.GetFeetPoint();
            // The sideways offset runs from -25 to 24, spreading sparkles around the dancer's
            // feet.
            CParticles::GetInstance().Add(kSparkle, feet.x + randN(50) - 25, feet.y, 1, false, eMotion_None, 6, false);
        }
    });
    if (!timer_.IsSet() || !timer_.IsExpired()) return;
    // Clearing the timer first makes each expiry give at most one outcome; a new dance must start
    // it again.
    timer_.Set(0);
    if (farmers >= kDancers) {
        CWeather::GetInstance().QueueKind(eWeather_Raining);
        CSoundBank::GetInstance()->Play(eSound_Thunder);
        CPuzzleManager::GetInstance().Advance(ePuzzle_WeatherDance);
    } else if (builders >= kDancers) {
        CWeather::GetInstance().QueueKind(eWeather_Foggy);
        CSoundBank::GetInstance()->Play(eSound_TinyChime);
    }
}

void CWeatherDancePuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipRainCalled, kTipsOnGameScreen, false); }

bool CWeatherDancePuzzle::IsChiefDancing() const {
    CVillager* chief = CVillagerManager::GetInstance().GetChief();
    return chief && chief->GetBehavior() == kDanceBehavior;
}
