#pragma once
// The island's one weather at a time. It changes by itself on the speed-scaled
// game clock: long sunny spells alternate with shorter spells of clouds, rain,
// storm or fog. The weather owns the current kind and when it ends, an
// intensity that fades the kind's effect in and out, a darkness that greys
// the world view, and the island's wetness, which rises in rain and dries
// off afterwards. Villagers leave some behaviours when the rain starts and
// stops. Nothing of it is saved: every start and every new game resets it.
#include <cstdint>

enum WeatherKind : int32_t {
    eWeather_Sunny = 0,
    eWeather_Cloudy = 1,
    eWeather_Raining = 2,
    eWeather_Stormy = 3,
    eWeather_Foggy = 4,
};

// The village's own switch: every living villager in behaviour from stops it
// and starts to (0: just stops).
void SwitchVillagersBehavior(int from, int to);

// What the weather asks of other parts of the island. The villagers are
// switched by the village itself unless a test puts in its own link; a link
// left unset does nothing (false).
struct CWeatherLinks {
    void (*switchBehavior)(int from, int to) = SwitchVillagersBehavior;
    // The orchard waits for rain: its first tree planted and grown, no second tree yet.
    bool (*orchardWantsRain)() = nullptr;
};

class CWeather {
public:
    static constexpr int kKindCount = 5;
    static constexpr int kFadeSeconds = 30;
    static const char* const kKindNames[kKindCount];

    static CWeather& GetInstance();

    // The starting weather (a new game). A weather never reset (a game loaded
    // at start-up) starts itself this way on its first update.
    void Reset();
    void Update();
    // After the world, before the screen's texts.
    void Draw();
    // Switches at once. secondsAgo back-dates the new spell: it is taken to
    // have begun that many seconds before now.
    void SetKind(int kind, uint32_t secondsAgo = 0);
    // The kind follows at the next change, which moves to 30 seconds from now.
    void QueueKind(int kind);
    void SetWetness(int value);
    void StartFade(float targetIntensity, uint32_t seconds);
    float GetIntensity() const { return intensity_; }
    // The local time's minute modulo 5, or the next kind when that is the one to avoid.
    static int KindFromClock(int kindToAvoid);

    int GetKind() const { return kind_; }
    int GetWetness() const { return wetness_; }
    int GetQueuedKind() const { return queuedKind_; }
    uint32_t GetNextChange() const { return nextChange_; }
    float GetDarkness() const { return darkness_; }
    float GetTargetDarkness() const { return targetDarkness_; }
    float GetTargetIntensity() const { return targetIntensity_; }

    void SetLinks(const CWeatherLinks& links) { links_ = links; }
    const CWeatherLinks& GetLinks() const { return links_; }

private:
    CWeather() = default;
    bool OrchardWantsRain() const { return links_.orchardWantsRain && links_.orchardWantsRain(); }
    void SwitchBehavior(int from, int to) const {
        if (links_.switchBehavior) links_.switchBehavior(from, to);
    }
    void UpdateEffect();
    void UpdateWetness(uint32_t now);
    void UpdateDarkness(uint32_t now);

    int32_t kind_ = eWeather_Sunny;
    int32_t queuedKind_ = -1;
    uint32_t nextChange_ = 0;  // 0 until the first kind is set
    uint32_t wetnessStartTime_ = 0;
    int32_t wetnessStartValue_ = 0;
    int32_t wetness_ = 0;  // 0..100
    float targetDarkness_ = 0.0f;
    float darkness_ = 0.0f;
    float darknessAtFadeStart_ = 0.0f;
    float targetIntensity_ = 0.0f;
    float intensity_ = 0.0f;
    float intensityAtFadeStart_ = 0.0f;
    uint32_t fadeStartTime_ = 0;
    uint32_t fadeDuration_ = 0;
    CWeatherLinks links_;
    bool started_ = false;
};
