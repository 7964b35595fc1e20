#pragma once
// The four broken huts of the village: three houses and the clothing hut,
// puzzles 21-24, each repaired by builders one work step at a time. They
// start damaged to different degrees (250, 1600, 2000 and 2000 steps to
// go). The pictures follow the work: scaffolding while it goes on, the hut
// nearer done with it, and a smoking chimney once built. The clothing hut
// takes no work until the Science and Restoration research reach level 3.
#include <cstdint>

#include "engine/types.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;

class CHutsPuzzle : public CPuzzle {
public:
    static constexpr int kHuts = 4;
    static constexpr int kClothingHut = 3;
    static constexpr int kRecordSize = 80;
    static constexpr int kEntrySize = 20;

    struct Hut {
        uint8_t started = 0;  // a repair under way
        uint8_t unused[3] = {};
        int32_t startStage = 0;  // damage stage 0-4
        int32_t workTotal = 0;   // remaining work when the repair started
        int32_t chimney = -1;    // the chimney smoke's emitter
        int32_t visualStage = 0;  // -1 none, 0-2 damaged to nearly done, 3 built
    };

    static CHutsPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;
    void OnVillagerAction(CVillager* villager, int param) override;

    // The hut's table values; -1 for a hut outside 0-3.
    static int GetSiteObject(int hut);
    static int GetBuiltObject(int hut);
    static int GetPuzzleId(int hut);
    // The work a damage stage asks for.
    static int GetWork(int stage);
    static ruaPoint GetPosition(int hut);

    bool IsBuilt(int hut) const;
    int GetProgressPercent(int hut) const;
    int GetStage(int hut) const;
    const Hut& GetHut(int hut) const { return huts_[IsHut(hut) ? hut : 0]; }

private:
    CHutsPuzzle() = default;
    static bool IsHut(int hut) { return hut >= 0 && hut < kHuts; }
    int VisualStageOf(int hut) const;
    void ReleaseChimney(Hut& hut);

    Hut huts_[kHuts];
    ruaImage* scaffolding_ = nullptr;
    ruaImageGrid* houses_ = nullptr;
    ruaImageGrid* clothingHut_ = nullptr;
};
