#pragma once
// The weather dance at the fire, led by the chief: three adept farmers
// dancing together for fifteen seconds call the rain (puzzle 4), three adept
// builders the fog. The dance works again whenever it is danced.
#include <cstdint>

#include "game/game_speed.h"
#include "sim/puzzles/puzzle.h"

class CWeatherDancePuzzle : public CPuzzle {
public:
    static constexpr int kDanceBehavior = 132;
    static constexpr int kDancers = 3;
    static constexpr uint32_t kDanceSeconds = 15;

    static CWeatherDancePuzzle& GetInstance();

    void Reset() override { timer_.Set(0); }
    // A placeholder byte: the timer is not kept.
    int Load(const uint8_t*, int) override { return 1; }
    int Save(uint8_t*, int room) override { return room < 1 ? 0 : 1; }
    void Update() override;
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

    bool IsChiefDancing() const;
    const CGameTimer& GetTimer() const { return timer_; }

private:
    CWeatherDancePuzzle() = default;
    CGameTimer timer_;
};
