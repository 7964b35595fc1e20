/*
 * Handles the charmer's vial being put down and remembers whether the sharks are gone. OnPutDown
 * looks at the ground under the villager's feet, and in the ocean it tests the charm, clears the
 * sharks if it holds, and plays the sound and particles. The one-byte flag is the whole saved
 * record.
 */
#include "sim/puzzles/sharks_puzzle.h"

#include "engine/game.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"

namespace {
constexpr int kTipSharksGone = 710;
constexpr int kSplashes = 30;
constexpr int kCharmWorked = 5;  // a green cloud where each shark was
constexpr int kCharmFailed = 6;
constexpr int kLayer = 6;
}  // namespace

CSharksPuzzle& CSharksPuzzle::GetInstance() {
    static CSharksPuzzle sharks;
    return sharks;
}

int CSharksPuzzle::Load(const uint8_t* src, int room) {
    // The room is tested first, so src[0] is not read when there is none. A byte other than 0 or 1
    // is refused and the flag stays as it was.
    if (room < kRecordSize || src[0] > 1) return -1;
    sharksGone_ = src[0];
    return kRecordSize;
}

int CSharksPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    dst[0] = sharksGone_;
    return kRecordSize;
}

void CSharksPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipSharksGone, 0, false); }

void CSharksPuzzle::OnPutDown(CVillager* villager, int itemId) {
    if (!villager || itemId != kVial) return;
    CVillagerEffects& effects = CVillagerEffects::GetInstance();
    const ruaPoint feet = villager->GetFeetPoint();
    if (CContentMap::GetInstance().GetObject(feet.x, feet.y) == eObject_Ocean) {
        CPuzzleManager::GetInstance().Advance(ePuzzle_Sharks);
        // Asked before the loop at the end takes the charm off; the answer also picks the particle
        // kind.
        const bool charmed = villager->HasTimedEffect(&effects, eEffect_SharkCharmB);
        if (charmed) {
            sharksGone_ = 1;
            CSharks::GetInstance().Clear();
        }
        CSoundBank::GetInstance()->Play(eSound_FireWhoosh);
        for (int i = 0; i < kSplashes; ++i) {
            const int x = 1140 + randN(860);
            const int y = 10 + randN(130);
            CParticles::GetInstance().Add(charmed ? kCharmWorked : kCharmFailed, x, y, 0, false, eMotion_None, kLayer,
                                          false);
        }
    }
    // Outside the ocean test, so putting the vial down on land ends both charm effects too.
    for (int kind : {int{eEffect_SharkCharmA}, int{eEffect_SharkCharmB}}) villager->RemoveTimedEffect(&effects, &kind);
}
