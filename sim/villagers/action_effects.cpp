// The instant effects of the action queue that reach other parts of the
// simulation. Each is performed once, on the frame after its action became
// the head. Their owners (skill training, job results, particles, positional
// sounds, collections, the status line, puzzles and the roster of the dead)
// are called from here as they arrive; until then an effect does nothing.
#include "game/status_line.h"
#include "sim/villagers/action_queue.h"
#include "sim/villagers/villager.h"

void CActionQueue::TrainSkill(CVillager& villager, int skill) {
    // The training roll of the skill (skill training and jobs).
    (void)villager;
    (void)skill;
}

void CActionQueue::CollectJobResult(CVillager& villager, int job) {
    // Food, tech points, health, clothes or a skill gain by job number 24-43.
    (void)villager;
    (void)job;
}

void CActionQueue::PerformEffect(CVillager& villager, const CAction& action) {
    switch (action.type) {
        case eAction_EmitParticles:
            // particle (p1, p2, p3, 0, 0, -1, 8, not half size) at the map point
            break;
        case eAction_EmitParticlesNearby:
            // particle (p1, x + p2, y + p3, 0, 0, -1, 8, not half size)
            break;
        case eAction_SpawnRareCollectible:
            // CCollections::SpawnRareItem
            break;
        case eAction_PlaySound:
            // CSoundSources::Add (p1, owner slot, kind p3, position, chance 0, volume p2)
            break;
        case eAction_StopSound:
            // CSoundSources::StopOwner (slot)
            break;
        case eAction_Say:
            if (villager.IsSelected()) CStatusLine::GetInstance().ShowNumber(action.p[0], -1);
            break;
        case eAction_WorkOnPuzzle:
            // CPuzzleManager::OnVillagerAction (p1, villager, p2)
            break;
        case eAction_ResetPuzzle:
            // p1 16: CPotionBrewing::Clear; else CPuzzleManager::ResetPuzzle (p1)
            break;
        default:
            break;
    }
    (void)villager;
}

// Mating and healing: the embrace's start and frames and the heal's start.
void CVillager::StartEmbrace(CAction& a) { (void)a; }
void CVillager::UpdateEmbrace(CAction& a) { (void)a; }
void CVillager::StartHeal(CAction& a) { (void)a; }
