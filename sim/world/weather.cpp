/*
 * Runs the weather as a chain of spells timed on the game clock. SetKind begins a spell: it starts
 * the effect, a fade of intensity and darkness, and the time of the next change. Update advances
 * the effect, the fade, the wetness and the darkness in turn, and calls SetKind again once that
 * time has passed. QueueKind overrides the choice of the next kind and brings the change forward.
 * Draw lays the grey over the world view and the effect on top.
 */
#include "sim/world/weather.h"

#include <ctime>

#include "engine/display.h"
#include "engine/game.h"
#include "game/game_speed.h"
#include "platform/os/clock.h"
#include "sim/chance.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/weather_effects.h"

namespace {

// Indexed by WeatherKind, so the rows keep the enum's order.
struct KindInfo {
    float targetDarkness;
    uint32_t minSeconds, maxSeconds;
};
constexpr KindInfo kKinds[CWeather::kKindCount] = {
    {0.0f, 900, 1800},  // Sunny
    {0.2f, 180, 360},   // Cloudy
    {0.3f, 180, 360},   // Raining
    {0.3f, 180, 360},   // Stormy
    {0.2f, 180, 360},   // Foggy
};

// The behaviours villagers leave when the rain starts, and when it stops.
constexpr int kGetOutOfTheRain = 142;
constexpr int kLeftInTheRain[] = {123, 45, 0};
// Includes the behaviour that the rain itself switched villagers to, so that they are let go when
// it ends.
constexpr int kEndedByTheRain[] = {60, kGetOutOfTheRain, 180};
// From dry ground the wetness first exceeds this after 38 seconds of rain: 38 * 100 / 120 = 31.
constexpr int kWetEnoughToLeave = 30;

const ruaRect kWorldView(205, 5, 795, 480);

uint32_t Now() { return CGameSpeed::GetInstance().GetClock(); }

bool IsRainy(int kind) { return kind == eWeather_Raining || kind == eWeather_Stormy; }
bool IsKind(int kind) { return kind >= 0 && kind < CWeather::kKindCount; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

}  // namespace

void SwitchVillagersBehavior(int from, int to) { CVillagerManager::GetInstance().SwitchBehavior(from, to); }

const char* const CWeather::kKindNames[kKindCount] = {"Sunny", "Cloudy", "Raining", "Stormy", "Foggy"};

CWeather& CWeather::GetInstance() {
    static CWeather weather;
    return weather;
}

void CWeather::Reset() {
    // A rain or fog of the last game must not sound or hush on into this one.
    CRain::GetInstance().StopSound();
    CFog::GetInstance().Stop();
    // The assignment below puts every member back to its default, so the links are carried across
    // it.
    const CWeatherLinks links = links_;
    *this = CWeather();
    links_ = links;
    // Without this, Update would reset the weather every frame.
    started_ = true;
    if (randPercent(20)) {
        // Still Sunny without a fade: the queued kind comes 30 seconds in.
        QueueKind(KindFromClock(eWeather_Sunny));
    } else {
        SetKind(eWeather_Sunny);
        // Has to follow SetKind, which sets a full sunny spell; this cuts it to 30 seconds, with
        // another sunny one after.
        QueueKind(eWeather_Sunny);
    }
}

int CWeather::KindFromClock(int kindToAvoid) {
    const time_t wall = static_cast<time_t>(plat::GetClock().WallSeconds());
    tm local{};
    localtime_r(&wall, &local);
    // At minute 35 with Sunny to avoid, 35 % 5 = 0 becomes 1, Cloudy. The second remainder wraps
    // Foggy round to Sunny.
    int kind = local.tm_min % kKindCount;
    if (kind == kindToAvoid) kind = (kind + 1) % kKindCount;
    return kind;
}

void CWeather::SetKind(int kind, uint32_t secondsAgo) {
    if (!IsKind(kind)) return;
    const uint32_t now = Now();
    // Held at 0, since an unsigned subtraction would wrap to a far future time.
    const uint32_t start = secondsAgo < now ? now - secondsAgo : 0;

    CRain::GetInstance().StopSound();
    CFog::GetInstance().Stop();
    kind_ = kind;
    switch (kind) {
        case eWeather_Cloudy: CSunbeams::GetInstance().Start(); break;
        case eWeather_Raining: CRain::GetInstance().Start(true); break;
        case eWeather_Stormy:
            CLightning::GetInstance().Reset(true);
            CRain::GetInstance().Start(true);
            break;
        case eWeather_Foggy: CFog::GetInstance().Start(); break;
        default: break;
    }
    targetDarkness_ = kKinds[kind].targetDarkness;

    if (nextChange_ == 0) {
        // The very first spell starts part way in.
        intensity_ = static_cast<float>(randN(1000)) / 1000.0f;
        // The grey starts at the same share as the effect: at intensity 0.5 a cloudy sky begins at
        // 0.2 * 0.5 = 0.1.
        darkness_ = targetDarkness_ * intensity_;
    } else {
        // The darkness is left as it is, so the view greys or clears from its present shade
        // without a jump.
        intensity_ = 0.0f;
    }
    StartFade(1.0f, kFadeSeconds);
    // StartFade stamps the present time, so the back-dating comes after it. A spell begun 15
    // seconds ago is at half intensity on the next Update.
    fadeStartTime_ = start;

    const KindInfo& info = kKinds[kind];
    uint32_t duration = info.minSeconds;
    // While the orchard waits, each spell takes its shortest length, which brings the rain sooner.
    if (!OrchardWantsRain()) duration += static_cast<uint32_t>(randN(static_cast<int>(info.maxSeconds - info.minSeconds)));
    nextChange_ = start + duration;

    // Wetness is counted from now even for a back-dated spell. Each new kind needs this new base,
    // or its rate would be applied to the previous spell's time as well.
    wetnessStartTime_ = now;
    wetnessStartValue_ = wetness_;
}

void CWeather::QueueKind(int kind) {
    if (!IsKind(kind)) return;
    queuedKind_ = kind;
    // Once fewer than 30 seconds remain, Update fades the present effect out, so the queued kind
    // follows a full fade.
    nextChange_ = Now() + kFadeSeconds;
}

void CWeather::SetWetness(int value) {
    value = value < 0 ? 0 : value > 100 ? 100 : value;
    wetnessStartTime_ = Now();
    wetnessStartValue_ = value;
    wetness_ = value;
}

// Both present values become the start of the fade, so one begun midway through another goes on
// smoothly. Intensity and darkness share its start time and length.
void CWeather::StartFade(float targetIntensity, uint32_t seconds) {
    targetIntensity_ = Clamp01(targetIntensity);
    fadeStartTime_ = Now();
    intensityAtFadeStart_ = intensity_;
    darknessAtFadeStart_ = darkness_;
    fadeDuration_ = seconds;
}

void CWeather::UpdateEffect() {
    switch (kind_) {
        case eWeather_Cloudy: CSunbeams::GetInstance().Update(); break;
        case eWeather_Raining: CRain::GetInstance().Update(); break;
        case eWeather_Stormy:
            CLightning::GetInstance().Update();
            CRain::GetInstance().Update();
            break;
        case eWeather_Foggy: CFog::GetInstance().Update(); break;
        default: break;
    }
}

void CWeather::Update() {
    if (!started_) Reset();
    UpdateEffect();
    const uint32_t now = Now();
    // The effect fades out over the last 30 seconds of its spell (unsigned,
    // so a change already due does not count).
    if (targetIntensity_ != 0.0f && nextChange_ - now < static_cast<uint32_t>(kFadeSeconds))
        StartFade(0.0f, nextChange_ - now);

    // A fade of no length jumps to its target, which also avoids a division by zero.
    if (fadeDuration_ == 0)
        intensity_ = targetIntensity_;
    else
        intensity_ = Clamp01((targetIntensity_ - intensityAtFadeStart_) * static_cast<float>(now - fadeStartTime_) /
                                 static_cast<float>(fadeDuration_) +
                             intensityAtFadeStart_);
    UpdateWetness(now);
    UpdateDarkness(now);

    if (nextChange_ == 0 || nextChange_ >= now) return;
    // Must run while kind_ is still the ending spell. It happens even when the next kind is rainy
    // too.
    if (IsRainy(kind_))
        for (int behavior : kEndedByTheRain) SwitchBehavior(behavior, 0);
    int next;
    // A queued kind wins over the usual alternation and is used once.
    if (queuedKind_ != -1) {
        next = queuedKind_;
        queuedKind_ = -1;
    } else if (kind_ == eWeather_Sunny) {
        do next = randN(kKindCount);
        while (next == eWeather_Sunny);
        // Overrides the draw above, so a waiting orchard gets rain after the sunny spell unless
        // something was queued.
        if (OrchardWantsRain()) next = eWeather_Raining;
    } else {
        next = eWeather_Sunny;
    }
    SetKind(next);
}

void CWeather::UpdateWetness(uint32_t now) {
    const int64_t elapsed = static_cast<uint32_t>(now - wetnessStartTime_);
    if (IsRainy(kind_)) {
        // Multiplied before dividing, to keep the fraction: 60 seconds of rain on wetness 40 adds
        // 50 and gives 90. Drying takes twice as long, so 120 seconds bring it back to 40. The
        // switch below repeats on every update above the limit, so villagers who take up those
        // behaviours later are sent off as well.
        int64_t wet = wetnessStartValue_ + elapsed * 100 / 120;
        if (wet > kWetEnoughToLeave)
            for (int behavior : kLeftInTheRain) SwitchBehavior(behavior, kGetOutOfTheRain);
        wetness_ = static_cast<int32_t>(wet > 100 ? 100 : wet);
    } else {
        // Signed, so that the drying can go below 0 and stop there.
        int64_t wet = wetnessStartValue_ - elapsed * 100 / 240;
        wetness_ = static_cast<int32_t>(wet < 0 ? 0 : wet > 100 ? 100 : wet);
    }
}

void CWeather::UpdateDarkness(uint32_t now) {
    // At the end of a spell only the intensity fades out; the darkness already at its target holds
    // until the next kind sets a new one.
    if (darkness_ == targetDarkness_) return;
    // The direction decides which side counts as overshoot. Going from 0 to 0.2 over 30 seconds,
    // the line would reach 0.3 after 45, and is held at 0.2.
    const bool rising = darknessAtFadeStart_ < targetDarkness_;
    float d = targetDarkness_;
    if (fadeDuration_ != 0)
        d = (targetDarkness_ - darknessAtFadeStart_) * static_cast<float>(now - fadeStartTime_) /
                static_cast<float>(fadeDuration_) +
            darknessAtFadeStart_;
    if (rising ? d > targetDarkness_ : d < targetDarkness_) d = targetDarkness_;
    darkness_ = d;
}

void CWeather::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    // Drawn before the effect, so the grey covers the world but not the rain, fog or beams.
    if (darkness_ > 0.0f) display->FillRect(kWorldView, 0.3f, 0.3f, 0.3f, darkness_);
    switch (kind_) {
        case eWeather_Cloudy: CSunbeams::GetInstance().Draw(); break;
        case eWeather_Raining: CRain::GetInstance().Draw(); break;
        case eWeather_Stormy:
            CLightning::GetInstance().Draw();
            CRain::GetInstance().Draw();
            break;
        case eWeather_Foggy: CFog::GetInstance().Draw(); break;
        default: break;
    }
}
