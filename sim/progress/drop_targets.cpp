#include "sim/progress/drop_targets.h"

#include "sim/behaviours/behavior_args.h"
#include "sim/progress/collections.h"
#include "sim/puzzles/alchemy_lab_puzzle.h"
#include "sim/puzzles/alchemy_table.h"
#include "sim/puzzles/aromatherapy_puzzle.h"
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/clutter_puzzle.h"
#include "sim/puzzles/door_keys_puzzle.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/potion_brewing.h"
#include "sim/puzzles/sharks_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/villagers/villager.h"

CDropTargets& CDropTargets::GetInstance() {
    static CDropTargets targets;
    return targets;
}

// The puzzles that own carried items register here as they are built, each
// in its place of the order: the ruins dig (rocks), the fire (wood and
// kindling), the alchemy lab, the alchemy table, the brewing pot and the
// aromatherapy burners (herbs), the orchard, the beehive, the door keys, the
// sharks, the roster of the dead, and the fire again for water, last of all.
CDropTargets::CDropTargets() {
    // 1 rocks: the ruins dig.
    Register(eCarrying_Rocks, &CRuinsDigPuzzle::GetInstance());
    // 4, 15 wood and kindling: the fire.
    CFirePuzzle& fire = CFirePuzzle::GetInstance();
    Register(eCarrying_Wood, &fire);
    Register(eCarrying_Kindling, &fire);
    // 26-30 the alchemy lab's pieces.
    for (int id = eCarrying_AlchemyLabPiece1; id <= eCarrying_AlchemyLabPiece5; ++id)
        Register(id, &CAlchemyLabPuzzle::GetInstance());
    // 31-37 herbs: the alchemy table, the brewing pot; 33 the burners third.
    for (int id = eCarrying_Herb1; id <= eCarrying_Herb7; ++id) {
        Register(id, &CAlchemyTable::GetInstance());
        Register(id, &CPotionBrewing::GetInstance());
    }
    Register(eCarrying_Herb3, &CAromatherapyPuzzle::GetInstance());
    // 38-40 fruit: the orchard.
    for (int item = eCarrying_Banana; item <= eCarrying_Papaya; ++item) Register(item, &COrchardPuzzle::GetInstance());
    // 41, 42 honey and the smoking stick: the beehive; 42 the burners second.
    CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
    Register(eCarrying_Honey, &hive);
    Register(eCarrying_SmokingStick, &hive);
    Register(eCarrying_SmokingStick, &CAromatherapyPuzzle::GetInstance());
    // 44-46, 49, 51 the keys and pearls: the door keys.
    CDoorKeysPuzzle& keys = CDoorKeysPuzzle::GetInstance();
    for (int item = eCarrying_Key1; item <= eCarrying_Key3; ++item) Register(item, &keys);
    Register(eCarrying_GiantPearl, &keys);
    Register(CDoorKeysPuzzle::kIrregularPearl, &keys);
    // 47 the shark charmer's vial: the sharks.
    Register(eCarrying_SharkCharmerVial, &CSharksPuzzle::GetInstance());
    // 48 leaves: the roster of the dead.
    Register(eCarrying_Leaves, &CRosterOfTheDeadPuzzle::GetInstance());
    // 52-102 collectables and pickups: the collections.
    for (int id = kFirstCollectable; id < kItemCount; ++id) Register(id, &CCollections::GetInstance());
    // 10 water, last of all: the fire.
    Register(eCarrying_Water, &fire);
}

void CDropTargets::Register(int itemId, CDropHandler* handler) {
    if (!IsItem(itemId) || !handler || counts_[itemId] >= kMaxHandlers) return;
    handlers_[itemId][counts_[itemId]++] = handler;
}

bool CDropTargets::DropVillager(CVillager* villager) {
    if (!villager) return false;
    const ruaPoint feet = villager->GetFeetPoint();
    int found = -1;
    for (int id = 0; id < kItemCount && found == -1; ++id)
        for (int i = 0; i < counts_[id] && found == -1; ++i) found = handlers_[id][i]->FindItemAt(villager, feet.x, feet.y);
    if (found == -1) return false;
    villager->ClearActions();
    if (found < kFirstCollectable) {
        villager->PlanToCarry(found);
        villager->StartNewBehavior();
    } else {
        villager->StartBehavior(found < kFirstPickup ? kCollectBehavior : kPickupBehavior, CBehaviorArgs(found));
    }
    return true;
}

bool CDropTargets::CanPickUp(CVillager* villager, int itemId) {
    if (!IsItem(itemId)) return false;
    if (counts_[itemId] == 0) return true;
    for (int i = 0; i < counts_[itemId]; ++i)
        if (handlers_[itemId][i]->OnPickUp(villager, itemId)) return true;
    return false;
}

void CDropTargets::NotifyPutDown(CVillager* villager, int itemId) {
    if (!IsItem(itemId)) return;
    for (int i = 0; i < counts_[itemId]; ++i) handlers_[itemId][i]->OnPutDown(villager, itemId);
}

int CDropTargets::GetHandlerCount(int itemId) const { return IsItem(itemId) ? counts_[itemId] : 0; }

CDropHandler* CDropTargets::GetHandler(int itemId, int i) const {
    return IsItem(itemId) && i >= 0 && i < counts_[itemId] ? handlers_[itemId][i] : nullptr;
}
