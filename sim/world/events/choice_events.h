/*
 * Declares the classes of the two-choice island events and the ids of the texts they show.
 * CanHappen picks the villagers and says whether the event fits, GetResultTextId gives the text
 * for the taken choice, PrepareChoice, where overridden, works out an amount, and ApplyChoice
 * finally changes the village. The steps share inherited members such as villager_,
 * secondVillager_, outcome_ and amount_, so ApplyChoice depends on a successful CanHappen and on
 * the step that drew the outcome. CTwoChoiceEvent derives the description and the choice labels
 * from the title id, which ties the classes to the order of the text ids.
 */
#pragma once
// The two-choice island events: each names a villager (and sometimes a
// second), offers two choices, shows the result of the one taken and acts
// when the player presses OK. The condition chooses the villagers, and for
// some events the outcome, every time it runs; a few events draw their
// outcome when the result text is asked for, and it stays until the next
// condition.
#include "sim/villagers/villager_ids.h"
#include "sim/world/events/island_event.h"

// The events' texts.
enum ChoiceEventText : int {
    // Title, description, choice A and choice B must stay consecutive in each block, because
    // CTwoChoiceEvent adds 1, 2 and 3 to the title: 803 gives 804, 805 and 806. Moving one of the
    // four would show the wrong text without a compile error.
    eEventDaredevilTitle = 803,
    eEventDaredevilDesc = 804,
    eEventDaredevilChoiceA = 805,
    eEventDaredevilChoiceB = 806,
    // The suffix is one more than the outcome here: outcome 0 shows A1, 807, and outcome 1 shows
    // A2, 808.
    eEventDaredevilResultA1 = 807,
    eEventDaredevilResultA2 = 808,
    eEventDaredevilResultB = 809,
    eEventGhostlyNatureDreamTitle = 810,
    eEventGhostlyNatureDreamDesc = 811,
    eEventGhostlyNatureDreamChoiceA = 812,
    eEventGhostlyNatureDreamChoiceB = 813,
    eEventGhostlyNatureDreamResultA = 814,
    eEventGhostlyNatureDreamResultB = 815,
    eEventGhostlyMagicDreamTitle = 816,
    eEventGhostlyMagicDreamDesc = 817,
    eEventGhostlyMagicDreamChoiceA = 818,
    eEventGhostlyMagicDreamChoiceB = 819,
    eEventGhostlyMagicDreamResultA = 820,
    eEventGhostlyMagicDreamResultB = 821,
    eEventXtalOfReflectionsTitle = 822,
    eEventXtalOfReflectionsDesc = 823,
    eEventXtalOfReflectionsChoiceA = 824,
    eEventXtalOfReflectionsChoiceB = 825,
    eEventXtalOfReflectionsResultA = 826,
    eEventXtalOfReflectionsResultB = 827,
    eEventBitterBrownBeansScience1Title = 828,
    eEventBitterBrownBeansScience1Desc = 829,
    eEventBitterBrownBeansScience1ChoiceA = 830,
    eEventBitterBrownBeansScience1ChoiceB = 831,
    eEventBitterBrownBeansScience1ResultA = 832,
    eEventBitterBrownBeansScience1ResultB = 833,
    eEventBitterBrownBeansScience2Title = 834,
    eEventBitterBrownBeansScience2Desc = 835,
    eEventBitterBrownBeansScience2ChoiceA = 836,
    eEventBitterBrownBeansScience2ChoiceB = 837,
    eEventBitterBrownBeansScience2ResultA = 838,
    eEventBitterBrownBeansScience2ResultB = 839,
    eEventAncientTabletScience1Title = 840,
    eEventAncientTabletScience1Desc = 841,
    eEventAncientTabletScience1ChoiceA = 842,
    eEventAncientTabletScience1ChoiceB = 843,
    eEventAncientTabletScience1ResultA = 844,
    eEventAncientTabletScience1ResultB = 845,
    eEventAncientTabletScience2Title = 846,
    eEventAncientTabletScience2Desc = 847,
    eEventAncientTabletScience2ChoiceA = 848,
    eEventAncientTabletScience2ChoiceB = 849,
    eEventAncientTabletScience2ResultA = 850,
    eEventAncientTabletScience2ResultB = 851,
    eEventTheLowTideTitle = 852,
    eEventTheLowTideDesc = 853,
    eEventTheLowTideChoiceA = 854,
    eEventTheLowTideChoiceB = 855,
    // Numbered like the daredevil's results: A1 belongs to outcome 0, where food is gained, and A2
    // to outcome 1, the wave.
    eEventTheLowTideResultA1 = 856,
    eEventTheLowTideResultA2 = 857,
    eEventTheLowTideResultB = 858,
    eEventAntsAndGranaryTitle = 859,
    eEventAntsAndGranaryDesc = 860,
    eEventAntsAndGranaryChoiceA = 861,
    eEventAntsAndGranaryChoiceB = 862,
    eEventAntsAndGranaryResultA = 863,
    eEventAntsAndGranaryResultB = 864,
    eEventTheGreenPearlTitle = 865,
    eEventTheGreenPearlDesc = 866,
    eEventTheGreenPearlChoiceA = 867,
    eEventTheGreenPearlChoiceB = 868,
    eEventTheGreenPearlResultA = 869,
    eEventTheGreenPearlResultB = 870,
    eEventTheBluePearlTitle = 871,
    eEventTheBluePearlDesc = 872,
    eEventTheBluePearlChoiceA = 873,
    eEventTheBluePearlChoiceB = 874,
    eEventTheBluePearlResultA = 875,
    eEventTheBluePearlResultB = 876,
    eEventTheLazyApprenticeTitle = 877,
    eEventTheLazyApprenticeDesc = 878,
    eEventTheLazyApprenticeChoiceA = 879,
    eEventTheLazyApprenticeChoiceB = 880,
    eEventTheLazyApprenticeResultA = 881,
    eEventTheLazyApprenticeResultB = 882,
    eEventTheOmenInTheCloudsTitle = 883,
    eEventTheOmenInTheCloudsDesc = 884,
    eEventTheOmenInTheCloudsChoiceA = 885,
    eEventTheOmenInTheCloudsChoiceB = 886,
    // Here the suffix equals the outcome, which runs from 1 to 4, so outcome 3 shows A3, 889.
    eEventTheOmenInTheCloudsResultA1 = 887,
    eEventTheOmenInTheCloudsResultA2 = 888,
    eEventTheOmenInTheCloudsResultA3 = 889,
    eEventTheOmenInTheCloudsResultA4 = 890,
    eEventTheOmenInTheCloudsResultB = 891,
    eEventThePlayfulOttersTitle = 892,
    eEventThePlayfulOttersDesc = 893,
    eEventThePlayfulOttersChoiceA = 894,
    eEventThePlayfulOttersChoiceB = 895,
    eEventThePlayfulOttersResultA = 896,
    eEventThePlayfulOttersResultB = 897,
    eEventTheAntHillTitle = 898,
    eEventTheAntHillDesc = 899,
    eEventTheAntHillChoiceA = 900,
    eEventTheAntHillChoiceB = 901,
    eEventTheAntHillResultA = 902,
    eEventTheAntHillResultB = 903,
    eEventTheRedStarfishTitle = 904,
    eEventTheRedStarfishDesc = 905,
    eEventTheRedStarfishChoiceA = 906,
    eEventTheRedStarfishChoiceB = 907,
    eEventTheRedStarfishResultA = 908,
    eEventTheRedStarfishResultB = 909,
    eEventTheBlueStarfishTitle = 910,
    eEventTheBlueStarfishDesc = 911,
    eEventTheBlueStarfishChoiceA = 912,
    eEventTheBlueStarfishChoiceB = 913,
    eEventTheBlueStarfishResultA = 914,
    eEventTheBlueStarfishResultB = 915,
    eEventTheAntInTheBedTitle = 916,
    eEventTheAntInTheBedDesc = 917,
    eEventTheAntInTheBedChoiceA = 918,
    eEventTheAntInTheBedChoiceB = 919,
    eEventTheAntInTheBedResultA = 920,
    eEventTheAntInTheBedResultB = 921,
    eEventTheLoversFemaleTitle = 922,
    eEventTheLoversFemaleDesc = 923,
    eEventTheLoversFemaleChoiceA = 924,
    eEventTheLoversFemaleChoiceB = 925,
    eEventTheLoversFemaleResultA = 926,
    eEventTheLoversFemaleResultB = 927,
    eEventTheLoversMaleTitle = 928,
    eEventTheLoversMaleDesc = 929,
    eEventTheLoversMaleChoiceA = 930,
    eEventTheLoversMaleChoiceB = 931,
    eEventTheLoversMaleResultA = 932,
    eEventTheLoversMaleResultB = 933,
    // The ids jump from 933 to 941. A gap between blocks does not disturb the sums in
    // CTwoChoiceEvent, which stay within the first four ids of one block.
    eEventTheMedicalEmergencyTitle = 941,
    eEventTheMedicalEmergencyDesc = 942,
    eEventTheMedicalEmergencyChoiceA = 943,
    eEventTheMedicalEmergencyChoiceB = 944,
    eEventTheMedicalEmergencyResultA1 = 945,
    eEventTheMedicalEmergencyResultA2 = 946,
    eEventTheMedicalEmergencyResultB = 947,
    eEventTheQuartzPhialTitle = 954,
    eEventTheQuartzPhialDesc = 955,
    eEventTheQuartzPhialChoiceA = 956,
    eEventTheQuartzPhialChoiceB = 957,
    eEventTheQuartzPhialResultA1 = 958,
    eEventTheQuartzPhialResultA2 = 959,
    // This is 961 although A2 is 959. Only the ids up to choice B are computed from the title, so
    // the results may have gaps and have to be used by name.
    eEventTheQuartzPhialResultB = 961,
    eEventTheObsidianPhialTitle = 962,
    eEventTheObsidianPhialDesc = 963,
    eEventTheObsidianPhialChoiceA = 964,
    eEventTheObsidianPhialChoiceB = 965,
    eEventTheObsidianPhialResultA1 = 966,
    eEventTheObsidianPhialResultA2 = 967,
    eEventTheObsidianPhialResultA3 = 968,
    eEventTheObsidianPhialResultB = 969,
    eEventTheAmberPhialTitle = 970,
    eEventTheAmberPhialDesc = 971,
    eEventTheAmberPhialChoiceA = 972,
    eEventTheAmberPhialChoiceB = 973,
    eEventTheAmberPhialResultA1 = 974,
    eEventTheAmberPhialResultA2 = 975,
    eEventTheAmberPhialResultA3 = 976,
    eEventTheAmberPhialResultB = 977,
    eEventTheMangoAndThePapayaTitle = 978,
    eEventTheMangoAndThePapayaDesc = 979,
    eEventTheMangoAndThePapayaChoiceA = 980,
    eEventTheMangoAndThePapayaChoiceB = 981,
    eEventTheMangoAndThePapayaResultA1 = 982,
    eEventTheMangoAndThePapayaResultA2 = 983,
    eEventTheMangoAndThePapayaResultB = 984,
    eEventTheCrateOfMangosPapayasAndBananasTitle = 985,
    eEventTheCrateOfMangosPapayasAndBananasDesc = 986,
    eEventTheCrateOfMangosPapayasAndBananasChoiceA = 987,
    eEventTheCrateOfMangosPapayasAndBananasChoiceB = 988,
    eEventTheCrateOfMangosPapayasAndBananasResultA1 = 989,
    eEventTheCrateOfMangosPapayasAndBananasResultA2 = 990,
    eEventTheCrateOfMangosPapayasAndBananasResultB = 991,
    eEventTheBeeTitle = 992,
    eEventTheBeeDesc = 993,
    eEventTheBeeChoiceA = 994,
    eEventTheBeeChoiceB = 995,
    eEventTheBeeResultA = 996,
    eEventTheBeeResultB = 997,
    eEventTheNoisyBirdTitle = 998,
    eEventTheNoisyBirdDesc = 999,
    eEventTheNoisyBirdChoiceA = 1000,
    eEventTheNoisyBirdChoiceB = 1001,
    eEventTheNoisyBirdResultA = 1002,
    eEventTheNoisyBirdResultB = 1003,
    eEventTheHoleInTheHutTitle = 1004,
    eEventTheHoleInTheHutDesc = 1005,
    eEventTheHoleInTheHutChoiceA = 1006,
    eEventTheHoleInTheHutChoiceB = 1007,
    eEventTheHoleInTheHutResultA = 1008,
    eEventTheHoleInTheHutResultB = 1009,
    eEventTheRoyalJellyTitle = 1010,
    eEventTheRoyalJellyDesc = 1011,
    eEventTheRoyalJellyChoiceA = 1012,
    eEventTheRoyalJellyChoiceB = 1013,
    eEventTheRoyalJellyResultA = 1014,
    eEventTheRoyalJellyResultB = 1015,
    eEventTheShootingStarTitle = 1016,
    eEventTheShootingStarDesc = 1017,
    eEventTheShootingStarChoiceA = 1018,
    eEventTheShootingStarChoiceB = 1019,
    eEventTheShootingStarResultA = 1020,
    eEventTheShootingStarResultB = 1021,
    eEventTheReturnOfBigglesTitle = 1022,
    eEventTheReturnOfBigglesDesc = 1023,
    eEventTheReturnOfBigglesChoiceA = 1024,
    eEventTheReturnOfBigglesChoiceB = 1025,
    eEventTheReturnOfBigglesResultA = 1026,
    eEventTheReturnOfBigglesResultB = 1027,
};

// A two-choice event picks its villager from the village's groups.
class CChoiceEventBase : public CIslandChoiceEvent {
protected:
    // The villager becomes a random one of the groups and sex; false when
    // there is none. count, when given, gets the number of candidates.
    bool ChooseVillager(int groups, int sex, bool excludeChief, int* count = nullptr);
};

// The texts and the portrait's pose of a two-choice event. The texts follow
// the title in the table: the description, the labels of choices A and B,
// then the results.
template <int TitleId, int Pose>
class CTwoChoiceEvent : public CTitledEvent<TitleId, TitleId + 1, CChoiceEventBase> {
public:
    // With the title 859 this gives 861. The title is a template argument, so a concrete class
    // names its title once and adds only its result texts.
    int GetChoiceAId() override { return TitleId + 2; }
    int GetChoiceBId() override { return TitleId + 3; }
    // The pose belongs to the class, not to the villager or the outcome; none of the events below
    // overrides it.
    int GetPortraitPose() override { return Pose; }
};

// Outcome 1 (the crab) or 0, drawn with the text of choice A.
class CDaredevilEvent : public CTwoChoiceEvent<eEventDaredevilTitle, eBodyPosition_Jumping> {
public:
    // Needs a grown man, the chief included, and at least two grown women. The man is stored in
    // villager_ even when there are too few women, so that member alone does not show that the
    // condition held.
    bool CanHappen() override;
    // Each call with choice 0 draws a new outcome, so the text and the effect agree only if
    // ApplyChoice follows the call whose text was shown. Choice B draws nothing and leaves the old
    // value in outcome_.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// Needs a grown villager other than the chief and a Nature level of at least 1. Both choices are
// gains: farming skill for A, healing skill for B.
class CGhostlyNatureDreamEvent : public CTwoChoiceEvent<eEventGhostlyNatureDreamTitle, eBodyPosition_Lying> {
public:
    bool CanHappen() override;
    // Anything other than 0 counts as choice B, here and in the other inline versions below, so no
    // value of choice is rejected.
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventGhostlyNatureDreamResultA : eEventGhostlyNatureDreamResultB;
    }
    void ApplyChoice(int choice) override;
};

// Built like the nature dream, but it asks for a Magic level of at least 1 and gives research or
// construction skill. The gain is a flat 20, where the nature dream draws one.
class CGhostlyMagicDreamEvent : public CTwoChoiceEvent<eEventGhostlyMagicDreamTitle, eBodyPosition_Lying> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventGhostlyMagicDreamResultA : eEventGhostlyMagicDreamResultB;
    }
    void ApplyChoice(int choice) override;
};

// Choice A makes a twin, who becomes the second villager (none when the
// village is full).
class CXtalOfReflectionsEvent : public CTwoChoiceEvent<eEventXtalOfReflectionsTitle, eBodyPosition_Jumping> {
public:
    // Clears secondVillager_ first, so a twin from an earlier run does not show up in this one. It
    // also requires that the population can grow, since choice A adds a villager.
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventXtalOfReflectionsResultA : eEventXtalOfReflectionsResultB;
    }
    // Choice B returns at once: it changes no villager and does not even select one.
    void ApplyChoice(int choice) override;
};

// One of a pair split by the Science level. This event needs a level below 2 and its partner a
// level above 1, so the two can never both be possible at the same time.
class CBitterBrownBeansScience1Event
    : public CTwoChoiceEvent<eEventBitterBrownBeansScience1Title, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventBitterBrownBeansScience1ResultA : eEventBitterBrownBeansScience1ResultB;
    }
    void ApplyChoice(int choice) override;
};

// The partner for Science level 2 and up. Choice A works from larger amounts than in the first
// event, 600 food and 2000 tech points before scaling against 200 and 1000, and choice B refills
// fruit trees instead of changing clothes.
class CBitterBrownBeansScience2Event
    : public CTwoChoiceEvent<eEventBitterBrownBeansScience2Title, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventBitterBrownBeansScience2ResultA : eEventBitterBrownBeansScience2ResultB;
    }
    void ApplyChoice(int choice) override;
};

// Split from the second tablet event by the Science level, like the beans. Neither choice moves
// food or tech points, so there is no PrepareChoice and amount_ is not used.
class CAncientTabletScience1Event : public CTwoChoiceEvent<eEventAncientTabletScience1Title, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventAncientTabletScience1ResultA : eEventAncientTabletScience1ResultB;
    }
    void ApplyChoice(int choice) override;
};

// Needs Science at 2 or more and Alchemy below 3. Choice A buys Alchemy progress with tech points,
// while choice B costs nothing and trains random villagers in research.
class CAncientTabletScience2Event : public CTwoChoiceEvent<eEventAncientTabletScience2Title, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventAncientTabletScience2ResultA : eEventAncientTabletScience2ResultB;
    }
    // Fixes the price before ApplyChoice subtracts it. Without this step ApplyChoice would charge
    // whatever amount_ held before.
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// Outcome 1 (the wave) or 0, drawn first in the condition.
class CTheLowTideEvent : public CTwoChoiceEvent<eEventTheLowTideTitle, eBodyPosition_Jumping> {
public:
    // Needs at least 8 candidates, not just one, so a small village does not face the wave. The
    // count leaves out the chief, as the pick does.
    bool CanHappen() override;
    // Only reads outcome_, so asking again gives the same text, unlike in the daredevil event.
    int GetResultTextId(int choice) override;
    // Sets the amount whatever the choice and outcome are, though only choice A with outcome 0
    // goes on to use it.
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// Both choices cost the village food. Choice A gives the child a dislike of ants, and choice B a
// liking for them and some farming skill.
class CAntsAndGranaryEvent : public CTwoChoiceEvent<eEventAntsAndGranaryTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventAntsAndGranaryResultA : eEventAntsAndGranaryResultB;
    }
    // The amount depends on the choice, so this has to be called with the same choice that
    // ApplyChoice gets afterwards.
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// Either choice helps the villager: A sets full health and adds a liking for running, B raises the
// breeding skill. Unlike the blue pearl, it has no condition beyond finding a grown villager who
// is not the chief.
class CTheGreenPearlEvent : public CTwoChoiceEvent<eEventTheGreenPearlTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheGreenPearlResultA : eEventTheGreenPearlResultB;
    }
    void ApplyChoice(int choice) override;
};

// Requires the alchemy lab puzzle to be complete, and here the chief may be picked. Choice B has
// its own text but does no more than place the villager at the spot.
class CTheBluePearlEvent : public CTwoChoiceEvent<eEventTheBluePearlTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheBluePearlResultA : eEventTheBluePearlResultB;
    }
    void ApplyChoice(int choice) override;
};

// The second villager is the child's teacher.
class CTheLazyApprenticeEvent : public CTwoChoiceEvent<eEventTheLazyApprenticeTitle, eBodyPosition_Still> {
public:
    // Both parts must be filled: a child for villager_ and a grown villager picked by research
    // skill, with 30 as the bound, for secondVillager_.
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheLazyApprenticeResultA : eEventTheLazyApprenticeResultB;
    }
    // Changes only the child. The teacher takes part in the condition but gets no effect from
    // either choice.
    void ApplyChoice(int choice) override;
};

// Outcome 1-4, drawn in the condition: the storm, the flood, the needless
// preparations, the lesson in clouds.
class CTheOmenInTheCloudsEvent : public CTwoChoiceEvent<eEventTheOmenInTheCloudsTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    // Reads the outcome that CanHappen drew, so repeated calls agree. The outcome matters only for
    // choice A; choice B has a single text.
    int GetResultTextId(int choice) override;
    // Sets amount_ only for outcomes 2 and 3, the ones that take food or tech points. With
    // outcomes 1 and 4 an older value can remain, and ApplyChoice does not read it there.
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// Either choice sends the children to the lagoon to play. Choice A then costs food, and choice B
// gives the picked child farming skill.
class CThePlayfulOttersEvent : public CTwoChoiceEvent<eEventThePlayfulOttersTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventThePlayfulOttersResultA : eEventThePlayfulOttersResultB;
    }
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// The costs are the other way round from the otters: here choice B takes the food, while choice A
// hurts the child.
class CTheAntHillEvent : public CTwoChoiceEvent<eEventTheAntHillTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override { return choice == 0 ? eEventTheAntHillResultA : eEventTheAntHillResultB; }
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// The red and the blue starfish share their condition, place and pose and differ in the effect of
// choice A: red lowers a random skill, blue raises one. Choice B changes no skill in either.
class CTheRedStarfishEvent : public CTwoChoiceEvent<eEventTheRedStarfishTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheRedStarfishResultA : eEventTheRedStarfishResultB;
    }
    void ApplyChoice(int choice) override;
};

class CTheBlueStarfishEvent : public CTwoChoiceEvent<eEventTheBlueStarfishTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheBlueStarfishResultA : eEventTheBlueStarfishResultB;
    }
    void ApplyChoice(int choice) override;
};

// The villager is selected but not moved, unlike in the starfish events. Choice A brings sickness
// and harm, choice B only a liking for ants.
class CTheAntInTheBedEvent : public CTwoChoiceEvent<eEventTheAntInTheBedTitle, eBodyPosition_Lying> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheAntInTheBedResultA : eEventTheAntInTheBedResultB;
    }
    void ApplyChoice(int choice) override;
};

// She courts him; choice A wins him.
class CTheLoversFemaleEvent : public CTwoChoiceEvent<eEventTheLoversFemaleTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    // Choice A is the winning one, so 926 is the text of success; in the male version below the
    // success is 933, the text of choice B.
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheLoversFemaleResultA : eEventTheLoversFemaleResultB;
    }
    void ApplyChoice(int choice) override;
};

// He courts her; choice B wins her.
class CTheLoversMaleEvent : public CTwoChoiceEvent<eEventTheLoversMaleTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheLoversMaleResultA : eEventTheLoversMaleResultB;
    }
    void ApplyChoice(int choice) override;
};

// Outcome 1 (death) or 0, drawn with the text of choice A.
class CTheMedicalEmergencyEvent : public CTwoChoiceEvent<eEventTheMedicalEmergencyTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    // Choice A has two texts, 945 and 946, so the two-way test of the inline versions is not
    // enough. As the outcome is drawn with the text, this has to run before ApplyChoice.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// Choice A turns a child into an elder and a grown villager into a child.
class CTheQuartzPhialEvent : public CTwoChoiceEvent<eEventTheQuartzPhialTitle, eBodyPosition_PointingSE> {
public:
    bool CanHappen() override;
    // Choice A needs two texts, 958 and 959, because a child and a grown villager change in
    // opposite directions.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// Outcome 0-2, drawn with the text of choice A: the new look, the clumsy,
// the skilled.
class CTheObsidianPhialEvent : public CTwoChoiceEvent<eEventTheObsidianPhialTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    // Choice A has three texts, 966 to 968, one for each outcome. Asking for the text sets the
    // outcome that ApplyChoice then follows.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// Outcome 0-2, drawn with the text of choice A: the inventions, the youth,
// the copies.
class CTheAmberPhialEvent : public CTwoChoiceEvent<eEventTheAmberPhialTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    // Works from three texts for choice A, 974 to 976. As with the obsidian phial, the text has to
    // be asked for before the choice is applied.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// Outcome 1 (both fruits) or 0, drawn first in the condition.
class CTheMangoAndThePapayaEvent : public CTwoChoiceEvent<eEventTheMangoAndThePapayaTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    // Choice A has two texts, 982 and 983, for one fruit event with two endings; choice B has 984
    // alone.
    int GetResultTextId(int choice) override;
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};

// Outcome 1 (the tarantula) or 0, drawn with the text of choice A.
class CTheCrateOfMangosPapayasAndBananasEvent
    : public CTwoChoiceEvent<eEventTheCrateOfMangosPapayasAndBananasTitle, eBodyPosition_Jumping> {
public:
    bool CanHappen() override;
    // Picks between 989 and 990 for choice A. The draw belongs to this step, so ApplyChoice must
    // not run without it.
    int GetResultTextId(int choice) override;
    void ApplyChoice(int choice) override;
};

// The title 992 gives the ids 993 to 995 through the template, which leaves the two results, 996
// and 997, to be named in the class.
class CTheBeeEvent : public CTwoChoiceEvent<eEventTheBeeTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override { return choice == 0 ? eEventTheBeeResultA : eEventTheBeeResultB; }
    void ApplyChoice(int choice) override;
};

// Both choices end the same way.
class CTheNoisyBirdEvent : public CTwoChoiceEvent<eEventTheNoisyBirdTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    // The two choices keep separate texts, 1002 and 1003, even though their effects are the same.
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheNoisyBirdResultA : eEventTheNoisyBirdResultB;
    }
    void ApplyChoice(int choice) override;
};

// Has one result for each choice and no override of PrepareChoice, so any amount this event needs
// has to be worked out in ApplyChoice.
class CTheHoleInTheHutEvent : public CTwoChoiceEvent<eEventTheHoleInTheHutTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheHoleInTheHutResultA : eEventTheHoleInTheHutResultB;
    }
    void ApplyChoice(int choice) override;
};

class CTheRoyalJellyEvent : public CTwoChoiceEvent<eEventTheRoyalJellyTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheRoyalJellyResultA : eEventTheRoyalJellyResultB;
    }
    void ApplyChoice(int choice) override;
};

// A new event of this simple kind can follow the same pattern: a title and a pose as template
// arguments, a condition, two result texts and an effect.
class CTheShootingStarEvent : public CTwoChoiceEvent<eEventTheShootingStarTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheShootingStarResultA : eEventTheShootingStarResultB;
    }
    void ApplyChoice(int choice) override;
};

class CTheReturnOfBigglesEvent : public CTwoChoiceEvent<eEventTheReturnOfBigglesTitle, eBodyPosition_Still> {
public:
    bool CanHappen() override;
    int GetResultTextId(int choice) override {
        return choice == 0 ? eEventTheReturnOfBigglesResultA : eEventTheReturnOfBigglesResultB;
    }
    // Runs ahead of ApplyChoice and should get the same choice, as with the other events that
    // override it.
    void PrepareChoice(int choice) override;
    void ApplyChoice(int choice) override;
};
