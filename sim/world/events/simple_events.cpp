/*
 * Holds the conditions and effects of the simple events. CanHappen looks at the village, the
 * puzzles or the statistics; Prepare works out amount_ for the events that name a sum; Apply then
 * changes the stores, the weather and what the villagers do. Apply uses the amount_ left by
 * Prepare, so Prepare has to run first, and the sum in the text is the sum that is moved.
 */
#include "sim/world/events/simple_events.h"

#include "game/statistics.h"
#include "sim/island_queries.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/events/event_effects.h"

using namespace island_events;

namespace {

// Twelve counted villagers make a feast cost 120 food. Unlike the losses to ants and fog, this
// cost is not capped by the stock before it is handed to Adjust.
constexpr int kFoodPerVillager = 10;

// A feast costs ten food a head, whatever the store holds.
void PayForFeast() { Food().Adjust(-kFoodPerVillager * Count(kAnyVillager, kEitherSex, false)); }

}  // namespace

bool CTsunamiEvent::CanHappen() {
    const int women = Count(kAnyVillager, 1, false);
    const int men = Count(kAnyVillager, 0, true);
    return women >= 2 && men >= 2 && CPuzzleManager::GetInstance().CountCompleteMain() >= 15;
}

void CTsunamiEvent::Apply() {
    Village().RandomVillagerVanish(15, kEitherSex);
    Weather().SetWetness(100);
}

// The loss is capped at the food in store: if the scaled figure were 800 with 500 in store, the
// event would announce and take 500.
void CPlagueOfAntsEvent::Prepare() { amount_ = AtMost(ScaleByVillagers(100), Food().GetTotal()); }

void CPlagueOfAntsEvent::Apply() {
    AllStart(kStompAnts, kAnyVillager);
    Food().Adjust(-amount_);
}

bool CScienceFairEvent::CanHappen() { return Count(kChildren, kEitherSex, false) >= 3; }

void CScienceFairEvent::Apply() {
    Village().RaiseSkillOfRandomVillagers(50, eSkill_Research, 10, 10, true);
    AllStart(kPlayInLab, kChildren);
}

void CAllergySeasonEvent::Apply() { AllStart(kSneezing, kAnyVillager); }

void CMarundaDayEvent::Apply() {
    PayForFeast();
    // The children first, then the adults; the elders stay out of it.
    AllStart(kMarundaDay, kChildren);
    AllStart(kMarundaDay, kAdults);
}

bool CDayOfHonorEvent::CanHappen() { return IslandQueries::CountGraves() >= 2; }

void CDayOfHonorEvent::Apply() { AllStart(kHonoringDead, kAnyVillager); }

bool CCanoeFromOtherSideEvent::CanHappen() { return Village().CanPopulationGrow(); }

void CCanoeFromOtherSideEvent::Apply() {
    const int skill = 40 + randN(30);
    // The skill value is 40 to 69 and the sex argument 0 makes the newcomer a man.
    const int slot = Village().Spawn(1, eSkill_Construction, skill, 0, 600);
    // The population help can show this event although CanHappen said no, so the spawn may find no
    // room; the slot is checked before its villager is selected.
    if (Village().IsSlotInUse(slot)) Village().Select(Village().GetVillager(slot));
}

// A gain needs no cap, so the store is not consulted as it is for the penalty.
void CMysteriousFogFoodBonusEvent::Prepare() { amount_ = ScaleByVillagers(300); }

void CMysteriousFogFoodBonusEvent::Apply() {
    Food().Adjust(amount_);
    Weather().SetKind(eWeather_Foggy);
}

void CMysteriousFogFoodPenaltyEvent::Prepare() { amount_ = AtMost(ScaleByVillagers(300), Food().GetTotal()); }

void CMysteriousFogFoodPenaltyEvent::Apply() {
    Weather().SetKind(eWeather_Foggy);
    Food().Adjust(-amount_);
}

void CMysteriousFogTechBonusEvent::Prepare() { amount_ = ScaleByVillagers(2000); }

void CMysteriousFogTechBonusEvent::Apply() {
    // Both tech fogs go through QueueKind while the food fogs use SetKind; keep the two calls
    // apart when copying an event.
    Weather().QueueKind(eWeather_Foggy);
    Tech().Adjust(amount_);
}

// Capped at the tech points held, so the penalty cannot ask for more than there is.
void CMysteriousFogTechPenaltyEvent::Prepare() { amount_ = AtMost(ScaleByVillagers(2000), Tech().GetTotal()); }

void CMysteriousFogTechPenaltyEvent::Apply() {
    Weather().QueueKind(eWeather_Foggy);
    Tech().Adjust(-amount_);
}

void CBlessingsDayEvent::Apply() {
    PayForFeast();
    AllStart(kBlessingsDay, kAnyVillager);
}

bool CMiraculousBloomEvent::CanHappen() { return CPuzzleManager::GetInstance().IsComplete(ePuzzle_Beehive); }

void CMiraculousBloomEvent::Apply() { IslandQueries::SetHoney(500); }

bool CTheChiefsAddressEvent::CanHappen() {
    // Asking has a side effect: the chief is stored for the dialog, and a null from a village
    // without one replaces the chief of an earlier run.
    villager_ = Village().GetChief();
    return villager_ != nullptr;
}

void CTheChiefsAddressEvent::Apply() {
    CVillager* chief = Village().GetChief();
    // Everyone to the amphitheatre, the chief too; then the chief lectures.
    Village().ScatterGroup(863, 196, 601, 140, kAnyVillager, kEitherSex, nullptr);
    // This reaches the chief as well, so the lecture has to be started afterwards; in the other
    // order going to school would replace it.
    AllStart(kGoToSchool, kAnyVillager);
    // Without a chief the villagers still gather; just the lecture is left out.
    if (!chief) return;
    chief->ClearActions();
    chief->StartBehavior(kLecture);
}

void CTheRainySeasonEvent::Apply() { Weather().SetKind(eWeather_Raining); }

bool CTheColdSnapEvent::CanHappen() { return IslandQueries::IsFireBurning(); }

void CTheColdSnapEvent::Apply() {
    Weather().SetKind(eWeather_Foggy);
    AllStart(kTryGetWarm, kAnyVillager);
}

void CTheSaltyAirEvent::Apply() { AllStart(kHidingInHut, kAnyVillager); }

void CTheOppressiveHumidityEvent::Apply() {
    AllStart(kUnsure, kAnyVillager);
    // Nobody can think straight: the unsure wandering ends at once as well.
    Village().ClearWorkAssignments(true);
}

void CFoggyHeadedEvent::Apply() {
    Weather().SetKind(eWeather_Foggy);
    Village().ClearWorkAssignments(true);
}

void CTheStingingJellyfishEvent::Apply() {
    // The adults are moved first and the same group then starts the stung behaviour at the new
    // place.
    Village().ScatterGroup(1366, 198, 604, 114, kAdults, kEitherSex, nullptr);
    AllStart(kStungByJellyfish, kAdults);
    Village().RandomVillagerInjury(50, 10, 10);
}

bool CTheMushroomCelebrationEvent::CanHappen() { return CStatistics::GetInstance().GetCrabsFound() >= 500; }

// Borrows the Marunda Day behaviour, but charges no food and leaves no age group out.
void CTheMushroomCelebrationEvent::Apply() { AllStart(kMarundaDay, kAnyVillager); }

void CTheYellowGeckosEvent::Apply() { Village().CureAllVillagers(); }

bool CAnotherBarrelOBabiesEvent::CanHappen() { return Village().CanPopulationGrow(); }

void CAnotherBarrelOBabiesEvent::Apply() {
    // The first baby always comes (a full village takes none); the others
    // only while the village may still grow.
    for (int baby = 0; baby < 3; ++baby) {
        // Asked again before the second and third baby because each arrival uses up room. If there
        // is room for just one, the loop ends after the first.
        if (baby > 0 && !Village().CanPopulationGrow()) break;
        const int sex = randN(2);
        const int skill = randN(5);
        // The skill is one of 0 to 4 and its value 5 to 9; the sex is drawn evenly.
        const int value = 5 + randN(5);
        Village().Spawn(1, skill, value, sex, 200);
    }
}
