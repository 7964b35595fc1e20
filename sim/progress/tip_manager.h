#pragma once
// Which explanatory tips the player sees, and when: the tutorial's chain of
// instructions and confirmations, the one-off remarks, the milestones and the
// puzzles' completion tips. Any part of the game queues a tip for a screen;
// each screen polls every frame and shows at most one queued tip at a time in
// a hint bubble. A tip shows once per game unless it is queued with force.
#include <cstddef>
#include <cstdint>

#include "game/saved_region.h"

class ruaScene;

enum TipId : int32_t {
    eTipFirst = 633,
    eTTipInstruct1 = 634,
    eTTipInfo2 = 635,
    eTTipInstruct25 = 658,
    eTTipInfo26 = 659,
    eTTipInstruct29 = 662,
    eTTipInfo30 = 663,
    eTTipInfo34 = 667,
    eTTipStandAloneWelcome = 668,
    eTTipStandAloneMommiesNoWork = 684,
    eTipFirstTrainee = 687,
    eTipPopMilestoneSmall = 694,
    eTipPopMilestoneMed = 695,
    eTipPopMilestoneLarge = 696,
    eTipAbsPopCap = 697,
    eTipYouLose = 699,
    eTipPuzzleBeehiveCleared = 700,
    eTipPuzzleFireStarted = 719,
    eTipCollectionTurtleShells = 720,
    eTipPuzzleAllCollectionsComplete = 724,
    eTipLast = 724,
};

class CTipManager {
public:
    static constexpr int kTipCount = 92;
    static constexpr int kPendingSlots = 10;
    static constexpr size_t kRecordSize = 32;
    static constexpr size_t kRegionSize = kTipCount * kRecordSize + 4;
    static_assert(kRegionSize == 2948);
    // Record flag: every villager is deselected before the tip shows.
    static constexpr int32_t kFlagDeselect = 1;

    struct TipRecord {
        uint8_t shown = 0;
        uint8_t unused1[3] = {};
        int32_t flags = 0;
        int32_t placementKind = 0;
        int32_t x = 0;
        int32_t y = 0;
        uint8_t style = 0;
        uint8_t unused2[3] = {};
        int32_t viewX = 0;
        int32_t viewY = 0;
    };

    // Shows one tip's bubble over a screen and gives its result (0: the
    // player read it and pressed OK). The game's runner builds the hint
    // bubble and runs it modally; tests put in their own.
    using BubbleRunner = int (*)(int tipId, int placementKind, int x, int y, bool mapMarker, ruaScene* screen);

    static CTipManager& GetInstance();

    void Init();
    // Init, then every tip counts as shown (skipAll) or only the tutorial's
    // (633-690) but the welcome.
    void Reset(bool skipAll);
    void Queue(int tipId, int key, bool force);
    // The tip shown for this screen, or -1.
    int Poll(int key, ruaScene* screen);
    int Show(int tipId, ruaScene* screen);
    void ReplayInstruction();
    void MarkShown(int tipId);
    void UnmarkShown(int tipId);
    bool IsShown(int tipId) const;
    bool IsBusy() const { return busy_ != 0; }
    static bool IsInstruction(int tipId) { return tipId >= 634 && tipId <= 666 && tipId % 2 == 0; }
    bool HasPendingTip(int key) const;
    int GetCurrentInstruction() const { return currentInstruction_; }
    const TipRecord* GetRecord(int tipId) const;
    // The pending slot's {key, tip}; key -1 marks a free slot.
    void GetPending(int slot, int* key, int* tipId) const;
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

    // nullptr puts the hint bubble back.
    void SetBubbleRunner(BubbleRunner runner);

private:
    CTipManager();
    static bool IsTip(int tipId) { return tipId >= eTipFirst && tipId <= eTipLast; }
    // Runs the tip's own change to the game; false when its bubble is not shown.
    bool RunSideEffect(int tipId);
    bool RunSickVillagerLesson();
    void RecomputeCurrentInstruction();
    void QueueNextInstruction();

    TipRecord tips_[kTipCount];
    struct Pending {
        int32_t key = -1;
        int32_t tipId = 0;
    };
    Pending pending_[kPendingSlots];
    uint8_t busy_ = 0;
    int32_t currentInstruction_ = -1;
    BubbleRunner runner_;
};

class CTipsRegion : public CSavedRegion {
public:
    void Reset() override { CTipManager::GetInstance().Init(); }
    bool Load(const uint8_t* region, size_t size) override { return CTipManager::GetInstance().Load(region, size); }
    bool Save(uint8_t* region, size_t size) override { return CTipManager::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CTipManager::kRegionSize; }
};
