#pragma once
// The orchard: up to three fruit trees (banana, mango, papaya), planted in
// order at the tree places of the content map. A fruit that falls from the
// sky is taken by a villager, who plants it at the next free place; a tree
// grows for 28800 seconds of the scaled clock, then bears fruit for the
// harvest. Three grown trees complete puzzle 9. While the first tree stands
// grown and the second is not planted, the orchard asks the weather for
// rain, which brings the next fruit by the rain lift.
#include <cstdint>

#include "engine/types.h"
#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class ruaImage;
class ruaImageGrid;

class COrchardPuzzle : public CPuzzle, public CDropHandler {
public:
    static constexpr int kRecordSize = 96;
    static constexpr int kTrees = 3;
    static constexpr int kKinds = 3;
    static constexpr int kMaxFruit = 1000;
    static constexpr uint32_t kGrowSeconds = 28800;
    // A planted tree shows as a mound of earth this long.
    static constexpr uint32_t kMoundSeconds = 300;
    static constexpr ruaPoint kFirstFruit{1687, 966};
    static constexpr int kFirstFruitHeight = 60;
    // Fruit kind k is carried as item kFirstFruitItem + k.
    static constexpr int kFirstFruitItem = 38;

    struct Tree {
        int32_t x = 0, y = 0;  // the trunk, on a free cell of the tree's object
        uint32_t planted = 0;  // scaled clock; 0 = no tree
        uint32_t lastGrowth = 0;
        int32_t kind = -1;  // 0-2, -1 no tree
        int32_t fruit = 0;  // 0-1000
    };

    static COrchardPuzzle& GetInstance();

    void Reset() override;
    void LoadResources() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    void Draw(int key) override;
    void QueueDraw() override;
    void Update() override;
    void OnVillagerAction(CVillager* villager, int param) override;
    void OnComplete() override;

    bool OnPickUp(CVillager* villager, int itemId) override;
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager* villager, int x, int y) override;

    void StartFallingFruit(int x, int y, int height);
    // A villager carrying a fruit outside the planting and the deposit is
    // sent to plant it (or, with three trees, to eat it).
    void StartPlanting(CVillager* villager, int item);
    void OnFruitPickedUp(CVillager* villager, int item);

    static int GetTreeObject(int tree) { return 22 + tree; }
    // The tree a villager at that x stands at.
    static int TreeAt(int x) { return x < 1473 ? 0 : x < 1625 ? 1 : 2; }
    bool IsTreePlanted(int tree) const { return tree >= 0 && tree < count_; }
    bool IsTreeGrown(int tree) const;
    // Never below 0: a grown tree has no time left to wait.
    uint32_t GetSecondsUntilGrown(int tree) const;
    int GetFruit(int tree) const { return IsTree(tree) ? trees_[tree].fruit : 0; }
    int GetFruitAmount(int tree) const { return GetFruit(tree); }
    bool HasFruit(int tree) const { return GetFruit(tree) > 5; }
    void FillFruit(int tree);
    void AddFruit(int tree, int n);
    // The fruit hung on a grown tree: fruit x N / 333 of its kind's N
    // places, at least one from 5 fruit on.
    int GetDecalCount(int tree) const;
    // How a planted tree looks: a mound of earth, growing, or grown.
    enum Look { eLook_Mound, eLook_Growing, eLook_Grown };
    Look GetLook(int tree) const;
    // The weather's rain stage: the first tree grown, the second not planted.
    bool WantsRain() const { return IsTreePlanted(0) && IsTreeGrown(0) && !IsTreePlanted(1); }

    int GetTreeCount() const { return count_; }
    const Tree& GetTree(int tree) const { return trees_[IsTree(tree) ? tree : 0]; }
    int GetFruitKind() const { return fruitKind_; }
    bool IsFruitFalling() const { return falling_ != 0; }
    bool HasFruitLanded() const { return landed_ != 0; }
    ruaPoint GetFruitPosition() const { return ruaPoint(fruitX_, fruitY_); }
    int GetFruitHeight() const { return fruitHeight_; }

private:
    COrchardPuzzle() = default;
    static bool IsTree(int tree) { return tree >= 0 && tree < kTrees; }
    // The count ends at the first counted tree that isGap finds; with clear,
    // that tree and those after it are emptied.
    void CutCount(bool (*isGap)(const Tree&), bool clear);
    // Sends the villager off with its fruit: to plant, or to the food bin;
    // false when the next tree has no place left (the count is cut).
    bool SendToPlant(CVillager& villager);
    void Harvest(CVillager& villager);
    void DrawTree(int tree);

    int32_t fruitKind_ = 0;
    uint8_t falling_ = 0;
    uint8_t landed_ = 0;
    uint8_t reserved_[2] = {};
    int32_t fruitX_ = 0, fruitY_ = 0;
    int32_t fruitHeight_ = 0;
    Tree trees_[kTrees];
    int32_t count_ = 0;
    ruaImageGrid* items_ = nullptr;
    ruaImage* mound_ = nullptr;
    ruaImageGrid* decals_[kKinds] = {};
    ruaImage* bare_[kKinds] = {};
};
