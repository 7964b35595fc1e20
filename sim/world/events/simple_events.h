/*
 * Declares the simple events as small classes that differ in their texts, their condition and
 * their effect. CTitledEvent takes the title and description ids as template arguments, so a class
 * here adds only the behaviour. CanHappen decides whether the event joins the random draw, Prepare
 * fills amount_ where the description names a sum, and Apply carries the event out. A class whose
 * CanHappen returns true outright is eligible at each draw.
 */
#pragma once
// The simple island events: each shows its title and description and acts
// when the player presses OK. A few work out the amount their description
// shows first (Prepare).
#include "sim/world/events/island_event.h"

// The events' texts.
enum SimpleEventText : int {
    // Each event has a pair of ids, the description being the title plus one, as 749 and 750. The
    // numbers skip 765-766 and 771-774, so the values are written out and must not be left to
    // count on by themselves.
    eEventTsunamiTitle = 749,
    eEventTsunamiDesc = 750,
    eEventPlagueOfAntsTitle = 751,
    eEventPlagueOfAntsDesc = 752,
    eEventScienceFairTitle = 753,
    eEventScienceFairDesc = 754,
    eEventAllergySeasonTitle = 755,
    eEventAllergySeasonDesc = 756,
    eEventMarundaDayTitle = 757,
    eEventMarundaDayDesc = 758,
    eEventTheChiefsAddressTitle = 759,
    eEventTheChiefsAddressDesc = 760,
    eEventTheRainySeasonTitle = 761,
    eEventTheRainySeasonDesc = 762,
    eEventTheColdSnapTitle = 763,
    eEventTheColdSnapDesc = 764,
    eEventTheSaltyAirTitle = 767,
    eEventTheSaltyAirDesc = 768,
    eEventTheOppressiveHumidityTitle = 769,
    eEventTheOppressiveHumidityDesc = 770,
    eEventFoggyHeadedTitle = 775,
    eEventFoggyHeadedDesc = 776,
    eEventTheStingingJellyfishTitle = 777,
    eEventTheStingingJellyfishDesc = 778,
    eEventTheMushroomCelebrationTitle = 779,
    eEventTheMushroomCelebrationDesc = 780,
    eEventTheYellowGeckosTitle = 781,
    eEventTheYellowGeckosDesc = 782,
    eEventCanoeFromOtherSideTitle = 783,
    eEventCanoeFromOtherSideDesc = 784,
    eEventMysteriousFogFoodBonusTitle = 785,
    eEventMysteriousFogFoodBonusDesc = 786,
    eEventMysteriousFogFoodPenaltyTitle = 787,
    eEventMysteriousFogFoodPenaltyDesc = 788,
    eEventMysteriousFogTechBonusTitle = 789,
    eEventMysteriousFogTechBonusDesc = 790,
    eEventMysteriousFogTechPenaltyTitle = 791,
    eEventMysteriousFogTechPenaltyDesc = 792,
    eEventDayOfHonorTitle = 793,
    eEventDayOfHonorDesc = 794,
    eEventBlessingsDayTitle = 795,
    eEventBlessingsDayDesc = 796,
    eEventMiraculousBloomTitle = 797,
    eEventMiraculousBloomDesc = 798,
    eEventTheReflectionInTheWaterTitle = 799,
    eEventTheReflectionInTheWaterDesc = 800,
    eEventAnotherBarrelOBabiesTitle = 801,
    eEventAnotherBarrelOBabiesDesc = 802,
};

// Held back until the village has two women and two men and fifteen main puzzles are complete,
// since its effect makes villagers vanish.
class CTsunamiEvent : public CTitledEvent<eEventTsunamiTitle, eEventTsunamiDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

// The food loss is settled in Prepare, because the description names it before OK takes it. With
// an empty store the event still comes up and the loss is zero.
class CPlagueOfAntsEvent : public CTitledEvent<eEventPlagueOfAntsTitle, eEventPlagueOfAntsDesc> {
public:
    bool CanHappen() override { return true; }
    void Prepare() override;
    void Apply() override;
};

// Needs three children, who are sent to play in the lab once the skills have been raised.
class CScienceFairEvent : public CTitledEvent<eEventScienceFairTitle, eEventScienceFairDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

class CAllergySeasonEvent : public CTitledEvent<eEventAllergySeasonTitle, eEventAllergySeasonDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Costs a feast in food before the celebration starts, and has no condition on the stock.
class CMarundaDayEvent : public CTitledEvent<eEventMarundaDayTitle, eEventMarundaDayDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Needs at least two graves, for there must be dead to honour.
class CDayOfHonorEvent : public CTitledEvent<eEventDayOfHonorTitle, eEventDayOfHonorDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

// Eligible while the population may grow. The manager's help for a small village can show it
// without that condition, so Apply must cope with a spawn that fails.
class CCanoeFromOtherSideEvent : public CTitledEvent<eEventCanoeFromOtherSideTitle, eEventCanoeFromOtherSideDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

// The counterpart of the food penalty: the same scaling by 300, but added and without a cap.
class CMysteriousFogFoodBonusEvent
    : public CTitledEvent<eEventMysteriousFogFoodBonusTitle, eEventMysteriousFogFoodBonusDesc> {
public:
    bool CanHappen() override { return true; }
    void Prepare() override;
    void Apply() override;
};

// Eligible even with nothing in store; the cap then makes the announced loss zero.
class CMysteriousFogFoodPenaltyEvent
    : public CTitledEvent<eEventMysteriousFogFoodPenaltyTitle, eEventMysteriousFogFoodPenaltyDesc> {
public:
    bool CanHappen() override { return true; }
    void Prepare() override;
    void Apply() override;
};

// Works like the food bonus but on tech points, scaled by 2000 instead of 300.
class CMysteriousFogTechBonusEvent
    : public CTitledEvent<eEventMysteriousFogTechBonusTitle, eEventMysteriousFogTechBonusDesc> {
public:
    bool CanHappen() override { return true; }
    void Prepare() override;
    void Apply() override;
};

// Mirrors the tech bonus with the sum subtracted, after Prepare has limited it to the points in
// hand.
class CMysteriousFogTechPenaltyEvent
    : public CTitledEvent<eEventMysteriousFogTechPenaltyTitle, eEventMysteriousFogTechPenaltyDesc> {
public:
    bool CanHappen() override { return true; }
    void Prepare() override;
    void Apply() override;
};

// Charges the same feast as Marunda Day, but the elders take part too.
class CBlessingsDayEvent : public CTitledEvent<eEventBlessingsDayTitle, eEventBlessingsDayDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Waits for the beehive puzzle, as its effect is on the honey.
class CMiraculousBloomEvent : public CTitledEvent<eEventMiraculousBloomTitle, eEventMiraculousBloomDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

// Only tells its story.
class CTheReflectionInTheWaterEvent
    : public CTitledEvent<eEventTheReflectionInTheWaterTitle, eEventTheReflectionInTheWaterDesc> {
public:
    // No Apply is declared, so OK runs whatever the base class does.
    bool CanHappen() override { return true; }
};

// The chief is the event's villager: the dialog shows the chief's portrait.
class CTheChiefsAddressEvent : public CTitledEvent<eEventTheChiefsAddressTitle, eEventTheChiefsAddressDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

class CTheRainySeasonEvent : public CTitledEvent<eEventTheRainySeasonTitle, eEventTheRainySeasonDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Needs a burning fire, since the villagers are sent to warm themselves.
class CTheColdSnapEvent : public CTitledEvent<eEventTheColdSnapTitle, eEventTheColdSnapDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

class CTheSaltyAirEvent : public CTitledEvent<eEventTheSaltyAirTitle, eEventTheSaltyAirDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

class CTheOppressiveHumidityEvent
    : public CTitledEvent<eEventTheOppressiveHumidityTitle, eEventTheOppressiveHumidityDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Like the oppressive humidity it clears the work assignments, but it brings fog and starts no
// behaviour first.
class CFoggyHeadedEvent : public CTitledEvent<eEventFoggyHeadedTitle, eEventFoggyHeadedDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

class CTheStingingJellyfishEvent
    : public CTitledEvent<eEventTheStingingJellyfishTitle, eEventTheStingingJellyfishDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// The condition is the count of crabs found in the statistics, which must reach 500.
class CTheMushroomCelebrationEvent
    : public CTitledEvent<eEventTheMushroomCelebrationTitle, eEventTheMushroomCelebrationDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};

class CTheYellowGeckosEvent : public CTitledEvent<eEventTheYellowGeckosTitle, eEventTheYellowGeckosDesc> {
public:
    bool CanHappen() override { return true; }
    void Apply() override;
};

// Tied to room for growth like the canoe, and likewise open to being shown by the population help
// when that room is lacking.
class CAnotherBarrelOBabiesEvent
    : public CTitledEvent<eEventAnotherBarrelOBabiesTitle, eEventAnotherBarrelOBabiesDesc> {
public:
    bool CanHappen() override;
    void Apply() override;
};
