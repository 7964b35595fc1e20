/*
 * Chooses an island event at random and shows it in a dialog over the game screen. The manager is
 * a single object built on first use; it owns one event per id in a table indexed by the id
 * itself. A run asks the events whether they can happen, draws one of those that can, and may then
 * swap it for an event that brings newcomers. The chosen event goes into a dialog on the stack,
 * which is run modally or by the installed runner if it reports itself ready.
 */
#include "sim/world/events/island_event_manager.h"

#include "engine/game.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/events/choice_events.h"
#include "sim/world/events/island_event.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/simple_events.h"

namespace {

// Owned here: made by the first Get and deleted by Destroy, after which references from an earlier
// Get no longer hold.
CIslandEventManager* g_manager = nullptr;
// Kept outside the manager, so an installed runner survives Destroy and serves the next manager
// too.
CIslandEventManager::DialogRunner g_runner;

// The help's chance and its three shares of the roll.
constexpr int kHelpPercent = 15;
// The two limits are cumulative over a roll of 0 to 99: 0-29 gives the crystal, 30-59 the canoe
// and 60-99 the barrel, so 30, 30 and 40 percent.
constexpr int kCrystalBelow = 30;
constexpr int kCanoeBelow = 60;

// The class of each id.
CIslandEvent* MakeEvent(int id) {
    // The header's constants 7, 18 and 57 name cases of this switch, so renumbering an event means
    // changing both places.
    switch (id) {
        case 1: return new CTsunamiEvent;
        case 2: return new CPlagueOfAntsEvent;
        case 3: return new CScienceFairEvent;
        case 4: return new CAllergySeasonEvent;
        case 5: return new CMarundaDayEvent;
        case 6: return new CDayOfHonorEvent;
        case 7: return new CCanoeFromOtherSideEvent;
        case 8: return new CMysteriousFogFoodBonusEvent;
        case 9: return new CMysteriousFogFoodPenaltyEvent;
        case 10: return new CMysteriousFogTechBonusEvent;
        case 11: return new CMysteriousFogTechPenaltyEvent;
        case 12: return new CBlessingsDayEvent;
        case 13: return new CMiraculousBloomEvent;
        case 14: return new CTheReflectionInTheWaterEvent;
        case 15: return new CDaredevilEvent;
        case 16: return new CGhostlyNatureDreamEvent;
        case 17: return new CGhostlyMagicDreamEvent;
        case 18: return new CXtalOfReflectionsEvent;
        case 19: return new CBitterBrownBeansScience1Event;
        case 20: return new CBitterBrownBeansScience2Event;
        case 21: return new CAncientTabletScience1Event;
        case 22: return new CAncientTabletScience2Event;
        case 23: return new CTheLowTideEvent;
        case 24: return new CAntsAndGranaryEvent;
        case 25: return new CTheGreenPearlEvent;
        case 26: return new CTheBluePearlEvent;
        case 27: return new CTheLazyApprenticeEvent;
        case 28: return new CTheOmenInTheCloudsEvent;
        case 29: return new CThePlayfulOttersEvent;
        case 30: return new CTheAntHillEvent;
        case 31: return new CTheRedStarfishEvent;
        case 32: return new CTheBlueStarfishEvent;
        case 33: return new CTheAntInTheBedEvent;
        case 34: return new CTheLoversFemaleEvent;
        case 35: return new CTheLoversMaleEvent;
        case 36: return new CTheMedicalEmergencyEvent;
        case 37: return new CTheQuartzPhialEvent;
        case 38: return new CTheObsidianPhialEvent;
        case 39: return new CTheAmberPhialEvent;
        case 40: return new CTheMangoAndThePapayaEvent;
        case 41: return new CTheCrateOfMangosPapayasAndBananasEvent;
        case 42: return new CTheBeeEvent;
        case 43: return new CTheNoisyBirdEvent;
        case 44: return new CTheHoleInTheHutEvent;
        case 45: return new CTheRoyalJellyEvent;
        case 46: return new CTheShootingStarEvent;
        case 47: return new CTheChiefsAddressEvent;
        case 48: return new CTheRainySeasonEvent;
        case 49: return new CTheColdSnapEvent;
        case 50: return new CTheSaltyAirEvent;
        case 51: return new CTheOppressiveHumidityEvent;
        case 52: return new CFoggyHeadedEvent;
        case 53: return new CTheStingingJellyfishEvent;
        case 54: return new CTheMushroomCelebrationEvent;
        case 55: return new CTheYellowGeckosEvent;
        case 56: return new CTheReturnOfBigglesEvent;
        case 57: return new CAnotherBarrelOBabiesEvent;
        default: return nullptr;
    }
}

// Slot 0 exists in the table but is refused here, so it can be neither read nor filled from
// outside.
bool IsId(int id) { return id >= CIslandEventManager::kFirstId && id <= CIslandEventManager::kLastId; }

}  // namespace

CIslandEventManager& CIslandEventManager::Get() {
    if (!g_manager) g_manager = new CIslandEventManager;
    return *g_manager;
}

void CIslandEventManager::Destroy() {
    delete g_manager;
    g_manager = nullptr;
}

CIslandEventManager::CIslandEventManager() {
    for (int id = kFirstId; id <= kLastId; ++id) events_[id] = MakeEvent(id);
}

CIslandEventManager::~CIslandEventManager() {
    // Covers all 58 slots; deleting the null of slot 0 or of an emptied slot does nothing.
    for (CIslandEvent*& event : events_) {
        delete event;
        event = nullptr;
    }
}

CIslandEvent* CIslandEventManager::GetEvent(int id) const { return IsId(id) ? events_[id] : nullptr; }

void CIslandEventManager::SetEvent(int id, CIslandEvent* event) {
    if (!IsId(id)) {
        // Ownership passes even when the id is refused, so the caller must not use the event after
        // this call.
        delete event;
        return;
    }
    delete events_[id];
    events_[id] = event;
}

void CIslandEventManager::SetDialogRunner(DialogRunner runner) { g_runner = std::move(runner); }

bool CIslandEventManager::RunRandomEvent(ruaScene* owner) {
    // Every condition is asked on every run: their own draws and villager
    // choices happen each time.
    int eligible[kEntries];
    int count = 0;
    for (int id = kFirstId; id <= kLastId; ++id)
        if (events_[id] && events_[id]->CanHappen()) eligible[count++] = id;
    // Leaving here keeps the draw below from being made over nothing. It also means that the
    // newcomers can replace an eligible event but never appear when there is none.
    if (count == 0) return false;
    int id = eligible[randN(count)];
    const int roll = randN(100);

    // A village short of one sex, or nearly empty, is sometimes sent
    // newcomers, whether their own conditions hold or not.
    const CVillagerManager& village = CVillagerManager::GetInstance();
    // Only 0 and 1 name a sex the village is short of; another answer leaves the population of
    // under three as the sole reason for help.
    const int sex = village.ChooseBabySex();
    // The 15 percent draw is made only for a village that qualifies. With a roll of 45 the help is
    // the canoe, as 45 is not below 30 but is below 60.
    if ((sex == 0 || sex == 1 || village.GetPopulation() < 3) && randN(100) < kHelpPercent)
        id = roll < kCrystalBelow ? kCrystalOfReflections : roll < kCanoeBelow ? kCanoeFromOtherSide : kAnotherBarrel;

    // Looked up again because the swapped id did not pass through the eligible list: its slot may
    // have been emptied by SetEvent.
    CIslandEvent* event = events_[id];
    if (!event) return false;
    CIslandEventDialog dialog(event);
    if (!dialog.IsReady()) return false;
    if (g_runner)
        g_runner(dialog, owner);
    else
        dialog.RunModal(owner, false);
    return true;
}
