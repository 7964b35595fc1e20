#pragma once
// The fallen statue of a princess (puzzle 8). Builders first prop it up
// with scaffolding (the first step); then up to twenty villagers push it,
// each at a spot of its own round the statue, and it slides along a fixed
// path as their work adds up. At 864000 units it stands upright at the
// path's end (the second step).
#include <cstdint>

#include "engine/types.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;

class CPrincessStatuePuzzle : public CPuzzle {
public:
    static constexpr int kRecordSize = 16;
    static constexpr int kMaxPushers = 20;
    static constexpr int kSpots = 20;
    static constexpr int32_t kTotalWork = 864000;
    static constexpr int kPathPoints = 4;
    static constexpr ruaPoint kPath[kPathPoints] = {{700, 460}, {860, 460}, {860, 120}, {772, 64}};
    static constexpr ruaPoint kScaffoldAt{790, 235};
    // By spot number, from the statue's position.
    static constexpr ruaPoint kSpotOffsets[kSpots] = {
        {0, 140},  {25, 165},  {55, 95},   {85, 145},  {110, 65},  {145, 145}, {145, 60},
        {190, 120}, {180, 30}, {230, 100}, {10, 140},  {25, 155},  {45, 95},   {85, 135},
        {120, 65}, {145, 155}, {145, 70},  {180, 120}, {180, 40},  {230, 120}};
    static constexpr int kWidth = 230;
    static constexpr int kHeight = 150;
    // The work place whose supervision by the chief doubles a push.
    static constexpr int kChiefWork = 26;
    static constexpr int kPushBehavior = 117;

    enum Stage { eStage_Fallen = 0, eStage_BeingPushed = 1, eStage_Erect = 2 };

    struct Pusher {
        int32_t slot = -1;
        int32_t spot = 0;
        int32_t amount = 0;
    };

    static CPrincessStatuePuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void Draw(int key) override;
    void QueueDraw() override;
    // Slides the statue along its path and keeps the pushers at their spots.
    void Update() override;
    // The scaffolding's step, then each push.
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

    // Where the villager pushes: a spot it holds, else a free one it now
    // holds (with that work amount), else (0, 0).
    ruaPoint GetPushSpot(int slot, int amount);
    bool HitTest(int x, int y) const;
    bool HasRoomForPusher() const { return pusherCount_ < kMaxPushers; }
    bool IsStarted() const { return stage_ > eStage_Fallen; }
    bool IsBeingPushed() const { return stage_ == eStage_BeingPushed; }
    bool IsStatueErect() const { return stage_ == eStage_Erect; }
    bool IsSpotTaken(int spot) const;
    uint32_t GetSecondsLeft() const;

    int GetStage() const { return stage_; }
    int32_t GetProgress() const { return progress_; }
    ruaPoint GetPosition() const { return position_; }
    int GetPusherCount() const { return pusherCount_; }
    const Pusher& GetPusher(int i) const { return pushers_[i >= 0 && i < kMaxPushers ? i : 0]; }

private:
    CPrincessStatuePuzzle() = default;
    int FindPusher(int slot) const;
    void RemovePusher(int i);
    ruaPoint SpotPoint(int spot) const { return position_ + kSpotOffsets[spot]; }

    int32_t stage_ = eStage_Fallen;
    Pusher pushers_[kMaxPushers];
    int32_t pusherCount_ = 0;
    int32_t progress_ = 0;
    ruaPoint position_ = kPath[0];
    ruaImage* scaffolding_ = nullptr;
    ruaImage* fallen_ = nullptr;
    ruaImage* erect_ = nullptr;
};
