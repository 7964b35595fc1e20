// The two-choice events 15 to 33: the daredevil, the dreams, the crystal,
// the beans and tablets, the tide, the ants, the pearls, the apprentice,
// the omen, the otters and the starfish.
#include "game/research_levels.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/events/choice_events.h"
#include "sim/world/events/event_effects.h"

using namespace island_events;

// Stores the pick in villager_ even when it is null, so after a false result ApplyChoice must not
// run: it uses villager_ without a test. count is handed on to Pick untouched, and the low tide
// event uses it to ask for a minimum number of candidates.
bool CChoiceEventBase::ChooseVillager(int groups, int sex, bool excludeChief, int* count) {
    villager_ = Pick(groups, sex, excludeChief, count);
    return villager_ != nullptr;
}

// 15 --------------------------------------------------------------------

bool CDaredevilEvent::CanHappen() {
    // The pick is made in its own statement, ahead of the other test, so villager_ is renewed on
    // every run. The other conditions with an extra test keep this order too.
    const bool found = ChooseVillager(kGrown, kMale, kChiefAllowed);
    return found && Count(kGrown, kFemale, kChiefAllowed) >= 2;
}

int CDaredevilEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventDaredevilResultB;
    // randN(100) gives 0 to 99, so the 25 values from 75 up mean the crab and the other 75 mean
    // outcome 0.
    outcome_ = randN(100) >= 75 ? 1 : 0;
    return outcome_ == 1 ? eEventDaredevilResultA2 : eEventDaredevilResultA1;
}

void CDaredevilEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    // Clears the current actions before the move, so that nothing begun elsewhere carries on at
    // the new place.
    v.ClearActions();
    // The spot is drawn from x 1493 to 1584 and y 331 to 444.
    const int x = 1493 + randN(92);
    const int y = 331 + randN(114);
    v.SetX(x);
    v.SetY(y);
    // The women watch from the beach.
    Village().ScatterGroup(1493, 168, 553, 48, kAdults, kFemale, nullptr);
    // The jump and its audience are shown for both choices; only choice A has consequences, and
    // outcome_ was drawn only for A.
    if (choice != 0) return;
    if (outcome_ == 1) {
        v.AddDislike(kSwimming);
        Hurt(v, 5 + randN(6));
        // The bracket is negated as a whole, so the loss is 5 to 14 points, against a flat gain of
        // 30 in the other outcome.
        AddSkill(v, eSkill_Breeding, -(5 + randN(10)));
    } else {
        AddSkill(v, eSkill_Breeding, 30);
    }
}

// 16, 17 ----------------------------------------------------------------

bool CGhostlyNatureDreamEvent::CanHappen() {
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefExcluded);
    return found && Level(CResearchLevels::eNature) > 0;
}

void CGhostlyNatureDreamEvent::ApplyChoice(int choice) {
    Village().Select(villager_);
    // Gives 20 to 39 points. It is drawn before the choice is looked at, so both skills have the
    // same range.
    const int gain = 20 + randN(20);
    AddSkill(*villager_, choice == 0 ? eSkill_Farming : eSkill_Healing, gain);
}

bool CGhostlyMagicDreamEvent::CanHappen() {
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefExcluded);
    return found && Level(CResearchLevels::eMagic) > 0;
}

void CGhostlyMagicDreamEvent::ApplyChoice(int choice) {
    Village().Select(villager_);
    AddSkill(*villager_, choice == 0 ? eSkill_Research : eSkill_Construction, 20);
}

// 18 --------------------------------------------------------------------

bool CXtalOfReflectionsEvent::CanHappen() {
    secondVillager_ = nullptr;
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefAllowed);
    return found && Village().CanPopulationGrow();
}

void CXtalOfReflectionsEvent::ApplyChoice(int choice) {
    if (choice != 0) return;
    // The original gets its likes before SpawnCopy, so the copy is made from the changed villager.
    // The twin's opposite tastes have to be set after that, on the copy alone.
    villager_->AddLike(kWork);
    villager_->AddLike(kLearning);
    const int slot = Village().SpawnCopy(*villager_);
    // SpawnCopy returns a slot number, and the slot is checked before it is used. If it is not in
    // use, the original keeps its two new likes and the event ends without a twin.
    secondVillager_ = Village().IsSlotInUse(slot) ? Village().GetVillager(slot) : nullptr;
    if (!secondVillager_) return;
    // The reflection is everything the original is not.
    CVillager& twin = *secondVillager_;
    twin.AddDislike(kLearning);
    twin.AddLike(kSleeping);
    twin.AddDislike(kWork);
    Village().Select(&twin);
    Start(twin, kActingEvil);
}

// 19, 20 ----------------------------------------------------------------

bool CBitterBrownBeansScience1Event::CanHappen() {
    const bool found = ChooseVillager(kAdults, kEitherSex, kChiefAllowed);
    return found && Level(CResearchLevels::eScience) < 2;
}

void CBitterBrownBeansScience1Event::ApplyChoice(int choice) {
    // Only choice B reads r, but the draw is made for choice A too, so either choice uses up one
    // random number here.
    const int r = randN(100);
    Village().Select(villager_);
    if (choice == 0) {
        Village().RandomVillagerSickness(30, false, 0);
        AllStart(kWired, kAdults);
        Village().StartBehaviorForRandomVillagers(kGettingDrink, 30, kAdults, kEitherSex);
        Food().Adjust(ScaleByVillagers(200));
        Tech().Adjust(ScaleByVillagers(1000));
        return;
    }
    CVillagerIdentity& id = villager_->GetIdentity();
    // Each sex has its own pair of clothes, and r picks within the pair at even odds: 0 to 49
    // gives the first, 50 to 99 the second.
    if (id.IsFemale())
        id.SetClothes(r < 50 ? 14 : 16);
    else
        id.SetClothes(r < 50 ? 5 : 18);
}

bool CBitterBrownBeansScience2Event::CanHappen() {
    const bool found = ChooseVillager(kAdults, kEitherSex, kChiefAllowed);
    return found && Level(CResearchLevels::eScience) > 1;
}

void CBitterBrownBeansScience2Event::ApplyChoice(int choice) {
    Village().Select(villager_);
    // Comes before the choice is tested, so both choices start it. The first beans event does this
    // only for choice A, and only among the adults.
    AllStart(kWired, kAnyVillager);
    if (choice == 0) {
        Food().Adjust(ScaleByVillagers(600));
        Tech().Adjust(ScaleByVillagers(2000));
        return;
    }
    COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
    // A tree must be both planted and grown to be refilled, so empty places and young trees are
    // passed over.
    for (int tree = 0; tree < COrchardPuzzle::kTrees; ++tree)
        if (orchard.IsTreePlanted(tree) && orchard.IsTreeGrown(tree)) orchard.FillFruit(tree);
}

// 21, 22 ----------------------------------------------------------------

bool CAncientTabletScience1Event::CanHappen() {
    const bool found = ChooseVillager(kAdults, kEitherSex, kChiefAllowed);
    return found && Level(CResearchLevels::eScience) < 2;
}

void CAncientTabletScience1Event::ApplyChoice(int choice) {
    Village().Select(villager_);
    if (choice != 0) {
        villager_->AddLike(kLearning);
        return;
    }
    villager_->AddLike(kLaundry);
    // The event's villager is started directly, because the random pick on the next line might not
    // include them.
    Start(*villager_, kDoingLaundry);
    Village().StartBehaviorForRandomVillagers(kDoingLaundry, 20, kAdults, kEitherSex);
}

bool CAncientTabletScience2Event::CanHappen() {
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefAllowed);
    return found && Level(CResearchLevels::eAlchemy) < 3 && Level(CResearchLevels::eScience) >= 2;
}

void CAncientTabletScience2Event::PrepareChoice(int choice) {
    (void)choice;
    // Limits the scaled price to the points the village has: a price of 900 with 400 points left
    // becomes 400, so a poor village still gets the level for all it has.
    amount_ = AtMost(ScaleByVillagers(1000), Tech().GetTotal());
}

void CAncientTabletScience2Event::ApplyChoice(int choice) {
    Village().Select(villager_);
    if (choice == 0) {
        CResearchLevels::GetInstance().RaiseLevel(CResearchLevels::eAlchemy);
        Tech().Adjust(-amount_);
    } else {
        // Choice B does not touch amount_, so the price worked out earlier is simply dropped.
        Village().RaiseSkillOfRandomVillagers(20, eSkill_Research, 10, 25, false);
    }
}

// 23 --------------------------------------------------------------------

bool CTheLowTideEvent::CanHappen() {
    // Values 50 to 99 mean the wave, an even chance. The draw comes before the pick, so it is made
    // even when the event turns out not to be possible.
    outcome_ = randN(100) >= 50 ? 1 : 0;
    int count = 0;
    const bool found = ChooseVillager(kAnyVillager, kEitherSex, kChiefExcluded, &count);
    return found && count >= 8;
}

int CTheLowTideEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheLowTideResultB;
    return outcome_ == 1 ? eEventTheLowTideResultA2 : eEventTheLowTideResultA1;
}

void CTheLowTideEvent::PrepareChoice(int choice) {
    (void)choice;
    amount_ = ScaleByVillagers(500);
}

void CTheLowTideEvent::ApplyChoice(int choice) {
    // Must come before the wave: villager_ is used here for the last time, while the villager is
    // certain to be in the village.
    PlaceAndWaitFor(*villager_, 1550, 375, 8, eBodyPosition_Bent);
    if (choice != 0) return;
    if (outcome_ == 1) {
        // The wave may take the event's villager too: only village-wide
        // effects follow.
        Village().RandomVillagerVanish(20, kEitherSex);
        Village().RandomVillagersDislike(20, kOcean);
    } else {
        Food().Adjust(amount_);
    }
}

// 24 --------------------------------------------------------------------

bool CAntsAndGranaryEvent::CanHappen() { return ChooseVillager(kChildren, kEitherSex, kChiefExcluded); }

void CAntsAndGranaryEvent::PrepareChoice(int choice) {
    const int food = Food().GetTotal();
    if (choice == 0) {
        // The cast cuts off the fraction: 100 food gives 33, and 2 food gives 0, so choice A can
        // be free when the store is nearly empty.
        amount_ = static_cast<int>(static_cast<float>(food) * 0.33f);
        return;
    }
    // Letting them be always costs a crumb.
    amount_ = AtMost(ScaleByVillagers(50), food);
    // An empty store limits the amount to 0, which is raised to 1 here. Choice A has no such
    // minimum.
    if (amount_ == 0) amount_ = 1;
}

void CAntsAndGranaryEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    Food().Adjust(-amount_);
    if (choice == 0) {
        v.AddDislike(kAnts);
        Start(v, kStompAnts);
    } else {
        v.AddLike(kAnts);
        // Adds 5 to 9 points.
        AddSkill(v, eSkill_Farming, 5 + randN(5));
    }
}

// 25, 26 ----------------------------------------------------------------

bool CTheGreenPearlEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefExcluded); }

void CTheGreenPearlEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 620, 1370, 8, eBodyPosition_Working);
    if (choice == 0) {
        // Sets the health to 100 outright instead of adding to it, so the result does not depend
        // on the health before.
        v.GetPhysiology().SetHealth(100, kNoCause);
        v.AddLike(kRunning);
    } else {
        AddSkill(v, eSkill_Breeding, 15 + randN(15));
    }
}

bool CTheBluePearlEvent::CanHappen() {
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefAllowed);
    return found && CPuzzleManager::GetInstance().IsComplete(ePuzzle_AlchemyLab);
}

void CTheBluePearlEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 620, 1370, 8, eBodyPosition_Working);
    // Gives 20 to 34 points. Choice B ends with the villager placed at the spot and no change of
    // skill.
    if (choice == 0) AddSkill(*villager_, eSkill_Research, 20 + randN(15));
}

// 27 --------------------------------------------------------------------

bool CTheLazyApprenticeEvent::CanHappen() {
    const bool found = ChooseVillager(kChildren, kEitherSex, kChiefExcluded);
    // Any grown scientist may teach, a mother-to-be or the chief too.
    secondVillager_ = Village().PickRandomVillagerWithSkill(eSkill_Research, 30, kGrown, kEitherSex, nullptr);
    return found && secondVillager_ != nullptr;
}

void CTheLazyApprenticeEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    if (choice == 0) {
        v.AddLike(kLearning);
        return;
    }
    // Skipping lessons pays in practical skills: 20 to 39 points of farming and, below, 10 to 19
    // of construction, at the price of a dislike of learning.
    AddSkill(v, eSkill_Farming, 20 + randN(20));
    AddSkill(v, eSkill_Construction, 10 + randN(10));
    v.AddDislike(kLearning);
    Start(v, kLookForMushrooms);
}

// 28 --------------------------------------------------------------------

bool CTheOmenInTheCloudsEvent::CanHappen() {
    const bool found = ChooseVillager(kGrown, kEitherSex, kChiefExcluded);
    // The 1 shifts the draw from 0 to 3 up to 1 to 4, the numbers that the switches below test.
    outcome_ = 1 + randN(4);
    return found;
}

int CTheOmenInTheCloudsEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheOmenInTheCloudsResultB;
    switch (outcome_) {
        case 1: return eEventTheOmenInTheCloudsResultA1;
        case 2: return eEventTheOmenInTheCloudsResultA2;
        case 3: return eEventTheOmenInTheCloudsResultA3;
        // Outcome 4 has no case of its own, here or in ApplyChoice. A fifth outcome would land
        // here too unless both switches were extended.
        default: return eEventTheOmenInTheCloudsResultA4;
    }
}

void CTheOmenInTheCloudsEvent::PrepareChoice(int choice) {
    (void)choice;
    // The limit is the store that the outcome draws on, food for the flood and tech points for the
    // needless preparations. The two must match the Adjust calls in ApplyChoice.
    if (outcome_ == 2) amount_ = AtMost(ScaleByVillagers(500), Food().GetTotal());
    if (outcome_ == 3) amount_ = AtMost(ScaleByVillagers(800), Tech().GetTotal());
}

void CTheOmenInTheCloudsEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    // Choice B ignores outcome_ and has one fixed ending: rain, a sick villager who comes to like
    // crowds, and a magic dance.
    if (choice != 0) {
        Weather().SetKind(eWeather_Raining);
        v.GetPhysiology().SetSick(true);
        v.AddLike(kCrowds);
        Start(v, kDoMagicDance);
        return;
    }
    switch (outcome_) {
        case 1:
            Weather().SetKind(eWeather_Stormy);
            v.AddLike(kCrowds);
            Weather().SetWetness(100);
            break;
        // The same as the storm, except that the prepared amount of food is lost as well.
        case 2:
            Weather().SetKind(eWeather_Stormy);
            Food().Adjust(-amount_);
            v.AddLike(kCrowds);
            Weather().SetWetness(100);
            break;
        case 3:
            v.AddDislike(kCrowds);
            Tech().Adjust(-amount_);
            break;
        default:
            v.AddLike(kClouds);
            // Adds 15 to 24 points.
            AddSkill(v, eSkill_Research, 15 + randN(10));
            break;
    }
}

// 29, 30 ----------------------------------------------------------------

bool CThePlayfulOttersEvent::CanHappen() { return ChooseVillager(kChildren, kEitherSex, kChiefExcluded); }

void CThePlayfulOttersEvent::PrepareChoice(int choice) {
    (void)choice;
    amount_ = AtMost(ScaleByVillagers(500), Food().GetTotal());
}

void CThePlayfulOttersEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    const ruaPoint all = LagoonSpot();
    Village().MoveGroupTo(all.x, all.y, kChildren, kEitherSex, nullptr);
    // A second spot is asked for, so the event's child is placed apart from the group. This has to
    // follow the group move, which takes in all children and would overwrite the position.
    const ruaPoint own = LagoonSpot();
    v.SetX(own.x);
    v.SetY(own.y);
    // Must come before the children start to play, or it would wipe out the playing for this
    // child.
    v.ClearActions();
    AllStart(kPlaying, kChildren);
    if (choice == 0)
        Food().Adjust(-amount_);
    else
        AddSkill(v, eSkill_Farming, 15 + randN(15));
}

bool CTheAntHillEvent::CanHappen() { return ChooseVillager(kChildren, kEitherSex, kChiefExcluded); }

void CTheAntHillEvent::PrepareChoice(int choice) {
    (void)choice;
    // Worked out for both choices, although only choice B takes the food.
    amount_ = AtMost(ScaleByVillagers(200), Food().GetTotal());
}

void CTheAntHillEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    // Places the child at the ant hill for either choice, before any effect is applied.
    PlaceAndWaitFor(v, 90, 902, 12, eBodyPosition_Bent);
    if (choice == 0) {
        // The harm is 5 to 14 and falls on the child alone; the village's food is left as it is.
        Hurt(v, 5 + randN(10));
        v.AddDislike(kAnts);
    } else {
        v.AddLike(kLearning);
        v.AddLike(kAnts);
        Food().Adjust(-amount_);
    }
}

// 31-33 -----------------------------------------------------------------

bool CTheRedStarfishEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefExcluded); }

void CTheRedStarfishEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 1550, 570, 8, eBodyPosition_Bent);
    // Choice B ends with the villager bent over at the shore and no skill lost.
    if (choice == 0) Village().LowerRandomSkill(*villager_, 5, 15);
}

bool CTheBlueStarfishEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefExcluded); }

void CTheBlueStarfishEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 1550, 570, 8, eBodyPosition_Bent);
    // Uses the same spot as the red starfish, with 10 and 15 as the bounds where the red one
    // passes 5 and 15.
    if (choice == 0) Village().RaiseRandomSkill(*villager_, 10, 15);
}

bool CTheAntInTheBedEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefExcluded); }

void CTheAntInTheBedEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    if (choice == 0) {
        v.GetPhysiology().SetSick(true);
        // The harm of 5 to 9 comes on top of the sickness set just before.
        Hurt(v, 5 + randN(5));
    } else {
        v.AddLike(kAnts);
    }
}
