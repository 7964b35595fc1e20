// The instant effects of the action queue that reach other parts of the
// simulation. Each is performed once, on the frame after its action became
// the head. Their owners (particles, positional sounds, collections, the
// status line, puzzles and the roster of the dead)
// are called from here as they arrive; until then an effect does nothing.
#include "game/status_line.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/villager.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"

void CActionQueue::PerformEffect(CVillager& villager, const CAction& action) {
    switch (action.type) {
        case eAction_EmitParticles:
            CParticles::GetInstance().Add(action.p[0], action.p[1], action.p[2], 0, false, eMotion_None, 8, false);
            break;
        case eAction_EmitParticlesNearby:
            CParticles::GetInstance().Add(action.p[0], villager.GetX() + action.p[1], villager.GetY() + action.p[2], 0,
                                          false, eMotion_None, 8, false);
            break;
        case eAction_SpawnRareCollectible:
            CCollections::GetInstance().SpawnRareItem();
            break;
        case eAction_PlaySound:
            CSoundSources::GetInstance().Add(action.p[0], villager.GetIndex(), action.p[2], villager.GetX(),
                                             villager.GetY(), 0.0f, CAction::BitsFloat(action.p[1]));
            break;
        case eAction_StopSound:
            CSoundSources::GetInstance().StopOwner(villager.GetIndex());
            break;
        case eAction_Say:
            if (villager.IsSelected()) CStatusLine::GetInstance().ShowNumber(action.p[0], -1);
            break;
        case eAction_WorkOnPuzzle:
            CPuzzleManager::GetInstance().OnVillagerAction(action.p[0], &villager, action.p[1]);
            break;
        case eAction_ResetPuzzle:
            // The brewing pot's reset is its emptying.
            if (action.p[0] == ePuzzle_PotionBrewing)
                CPotionBrewing::GetInstance().Clear();
            else
                CPuzzleManager::GetInstance().ResetPuzzle(action.p[0]);
            break;
        default:
            break;
    }
    (void)villager;
}
