#pragma once
// The brewing pot. Three herbs put in by the alchemist make a brew: it either
// leaves a potion in the pot for villagers to drink, or blows up. Which
// effect three herbs give is fixed by a table of recipes, whatever their
// order; recipes found are kept, and enough of them earn an award.
#include <cstdint>

#include "sim/progress/drop_targets.h"
#include "sim/puzzles/puzzle.h"

class CPotionBrewing : public CPuzzle, public CDropHandler {
public:
    static constexpr int kMaxRecipes = 100;
    // The count a saved game can hold: a fuller table would not load again.
    static constexpr int kMaxSavedRecipes = 99;
    static constexpr int kBuiltRecipes = 77;
    static constexpr int kRecordSize = 104;
    static constexpr int kCountOffset = 100;
    static constexpr int kFirstHerb = 31;  // eCarrying_Herb1
    static constexpr int kHerbKinds = 7;
    static constexpr int kPotHerbs = 3;
    // Found recipes that earn the alchemy award.
    static constexpr int kAwardRecipes = 50;
    static constexpr int kAward = 2;

    struct Recipe {
        uint32_t key = 0;
        int32_t effect = 0;
        int32_t herbA = 0, herbB = 0, herbC = 0;
        uint8_t discovered = 0;
    };

    static CPotionBrewing& GetInstance();
    // The same for any order of the three herbs; 0 for no herbs.
    static uint32_t Key(int a, int b, int c);

    void Reset() override;
    int Load(const uint8_t* src, int room) override;
    int Save(uint8_t* dst, int room) override;
    void ApplyToWorld() override;
    // Drinking the potion.
    void OnVillagerAction(CVillager* villager, int param) override;
    // The brew, when the third herb is in.
    void OnComplete() override;

    bool OnPickUp(CVillager*, int) override { return true; }
    void OnPutDown(CVillager* villager, int itemId) override;
    int FindItemAt(CVillager*, int, int) override { return -1; }

    // Empties the pot: no herbs, no potion, its sparkle and bubbling gone.
    void Clear();
    bool HasPotion() const { return potion_ != -1; }
    int GetPotion() const { return potion_; }
    int GetHerbCount() const { return herbCount_; }
    int GetHerb(int i) const { return i >= 0 && i < kPotHerbs ? herbs_[i] : -1; }
    // The index of the new recipe, or -1 when the table holds all it can.
    int AddRecipe(int a, int b, int c, int effect);
    int FindRecipe(int a, int b, int c) const;
    // The effect three herbs give; marks their recipe found.
    int Brew(int a, int b, int c);
    void ShowPotion();
    int GetRecipeCount() const { return recipeCount_; }
    const Recipe& GetRecipe(int i) const;
    int CountDiscovered() const;
    int GetEmitter() const { return emitter_; }
    int GetParticle() const { return particle_; }

private:
    CPotionBrewing();
    void BuildRecipes();
    void Explode(CVillager* alchemist);

    int32_t herbs_[kPotHerbs] = {-1, -1, -1};
    int32_t herbCount_ = 0;
    Recipe recipes_[kMaxRecipes];
    int32_t recipeCount_ = 0;
    int32_t potion_ = -1;
    int32_t emitter_ = -1;
    int32_t particle_ = -1;
    uint8_t keepRecipes_ = 0;
};
