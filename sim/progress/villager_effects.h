#pragma once
// What a potion does to the villager who drinks it: one of 41 effects. The
// effects object is the source of the timed attachment a villager carries for
// the effect: attaching applies the effect at once and says how long the
// attachment stays; while it stays, other parts of the game ask the villager
// whether it has that effect.
#include "sim/villagers/villager_attachment.h"

enum EffectId : int {
    eEffect_Bitter = 0,
    eEffect_Smarter = 3,
    eEffect_Clarity = 4,
    eEffect_Springy = 11,
    eEffect_Fertile = 17,
    eEffect_Hiccups = 18,
    eEffect_Running = 24,
    eEffect_SharkCharmA = 26,
    eEffect_SharkCharmB = 27,
    eEffect_VeryFertile = 30,
    eEffect_Teleport = 33,
    eEffect_Yummy = 40,
};

class CVillagerEffects : public CVillagerAttachment {
public:
    static constexpr int kKindCount = 41;
    static constexpr int kJumpFactor = 4;

    static CVillagerEffects& GetInstance();

    void OnAttach(CVillager& villager, int kind, int* duration) override;
    void OnDetach(CVillager& villager, int kind) override;
    // One constant per kind; nothing in the game asks it.
    static int GetKindValue(int kind);

private:
    CVillagerEffects() = default;
    // The remark shown when the villager is the selected one; 0 for none.
    int Apply(CVillager& villager, int kind, int* duration);
};
