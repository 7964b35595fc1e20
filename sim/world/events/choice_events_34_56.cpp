// The two-choice events 34 to 46 and 56: the lovers, the medical
// emergency, the three vials, the fruit, the bee and the bird, the hole in
// the hut, the royal jelly, the shooting star and Biggles.
#include "sim/puzzles/beehive_puzzle.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/events/choice_events.h"
#include "sim/world/events/event_effects.h"

using namespace island_events;

namespace {

// A vial's draw: below 33 the first outcome, from 66 the third.
int DrawVialOutcome() {
    // A draw of 32 gives 0, 33 and 65 give 1, and 66 gives 2. The result serves as an index into
    // the three-text tables, so it has to stay within 0 to 2.
    const int r = randN(100);
    return r < 33 ? 0 : r >= 66 ? 2 : 1;
}

// A new age for the villager, and the upkeep counted up to it. A villager
// grows or shrinks about its feet, so it never sinks into the rock beside it.
void SetAgeKeepingFeet(CVillager& v, int age, bool processedToo) {
    // The feet must be read before SetAge, because the new age changes the body's size; setting
    // them back afterwards moves the body around the same ground point.
    const ruaPoint feet = v.GetFeetPoint();
    v.GetIdentity().SetAge(age);
    if (processedToo) v.GetPhysiology().SetProcessedAge(age);
    v.SetFeetPoint(feet.x, feet.y);
}

// The argument order matters: the first villager is the one who conceives. Both gain the skill
// before that.
void CourtAndConceive(CVillager& woman, CVillager& man) {
    AddSkill(woman, eSkill_Breeding, 25);
    AddSkill(man, eSkill_Breeding, 25);
    woman.Conceive(man, 0);
}

}  // namespace

// 34, 35 ----------------------------------------------------------------

bool CTheLoversFemaleEvent::CanHappen() {
    // Both picks run even when the first finds nobody, so secondVillager_ belongs to this run and
    // not to an earlier one.
    const bool found = ChooseVillager(kAdults, kFemale, kChiefExcluded);
    secondVillager_ = Pick(kAdults, kMale, kChiefExcluded);
    return found && secondVillager_ != nullptr;
}

void CTheLoversFemaleEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 1680, 590, 4, eBodyPosition_Still);
    // Choice A brings the couple together. After B the woman just stands out her wait and the
    // chosen man is left alone.
    if (choice == 0) CourtAndConceive(*villager_, *secondVillager_);
}

bool CTheLoversMaleEvent::CanHappen() {
    const bool found = ChooseVillager(kAdults, kMale, kChiefExcluded);
    secondVillager_ = Pick(kAdults, kFemale, kChiefExcluded);
    return found && secondVillager_ != nullptr;
}

void CTheLoversMaleEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 1680, 570, 4, eBodyPosition_Still);
    // The choices are the other way round from the female event: here B is the courting one.
    // villager_ is the man this time, so the arguments swap to keep the woman first.
    if (choice != 0) CourtAndConceive(*secondVillager_, *villager_);
}

// 36 --------------------------------------------------------------------

bool CTheMedicalEmergencyEvent::CanHappen() {
    const bool found = ChooseVillager(kAnyVillager, kEitherSex, kChiefExcluded);
    // Somebody grown must be there to try the procedure; no text names it.
    const bool helper = Pick(kGrown, kEitherSex, kChiefExcluded) != nullptr;
    // A patient and a helper are not enough; medicine must have reached level 2 as well.
    return found && helper && Level(CResearchLevels::eMedicine) >= 2;
}

int CTheMedicalEmergencyEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheMedicalEmergencyResultB;
    // The draw belongs to choice A. From 50 up the patient dies, below that the patient recovers,
    // and ApplyChoice reads the same outcome_ so that the deed matches the text.
    outcome_ = randN(100) >= 50 ? 1 : 0;
    return outcome_ == 1 ? eEventTheMedicalEmergencyResultA2 : eEventTheMedicalEmergencyResultA1;
}

void CTheMedicalEmergencyEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    // B is settled before outcome_ is looked at, since its text makes no draw and outcome_ may
    // hold a roll meant for A.
    if (choice != 0) {
        v.AddDislike(kRunning);
        v.AddDislike(kWork);
        return;
    }
    if (outcome_ == 1) {
        // The patient is gone: only the mourning follows.
        v.GetPhysiology().SetHealth(0, kNoCause);
        Village().StartBehaviorForRandomVillagers(kHonoringDead, 75, kAnyVillager, kEitherSex);
    } else {
        v.AddLike(kMedicine);
        AddSkill(v, eSkill_Healing, 40);
    }
}

// 37-39 -----------------------------------------------------------------

bool CTheQuartzPhialEvent::CanHappen() { return ChooseVillager(kAnyVillager, kEitherSex, kChiefAllowed); }

int CTheQuartzPhialEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheQuartzPhialResultB;
    // The text depends on the age before drinking. ApplyChoice makes the same test again, so the
    // age must not change between the two calls.
    return villager_->GetIdentity().IsChild() ? eEventTheQuartzPhialResultA1 : eEventTheQuartzPhialResultA2;
}

void CTheQuartzPhialEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    if (choice != 0) return;
    // The child test has to come before any SetAge, or a grown villager just made 200 could be
    // taken for a child and aged to 1000. Each drinker takes one branch: the grown go down to 200,
    // children go up to 1000.
    if (!v.GetIdentity().IsChild()) {
        SetAgeKeepingFeet(v, 200, true);
        Start(v, kPlaying);
        return;
    }
    // The processed age moves along with the age, so the upkeep does not treat the skipped span as
    // still to be counted.
    SetAgeKeepingFeet(v, 1000, true);
    v.GetPhysiology().SetHealth(100, kNoCause);
    // Each skill has its own draw on top of the fixed 30: a roll of 12 adds 42.
    AddSkill(v, eSkill_Healing, 30 + randN(30));
    AddSkill(v, eSkill_Research, 30 + randN(30));
}

bool CTheObsidianPhialEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefAllowed); }

int CTheObsidianPhialEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheObsidianPhialResultB;
    // Every call for choice A rolls again, so the last text asked for decides what ApplyChoice
    // does.
    outcome_ = DrawVialOutcome();
    constexpr int kTexts[3] = {eEventTheObsidianPhialResultA1, eEventTheObsidianPhialResultA2,
                               eEventTheObsidianPhialResultA3};
    return kTexts[outcome_];
}

void CTheObsidianPhialEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    if (choice != 0) return;
    // The first outcome changes the looks and leaves the skills alone; the other two go on to the
    // loop.
    if (outcome_ == 0) {
        v.GetIdentity().SetLook(randN(30));
        return;
    }
    // Two separate calls, so the two changes need not fall on the same skill. Outcome 1 lowers,
    // outcome 2 raises.
    for (int sip = 0; sip < 2; ++sip) {
        if (outcome_ == 1)
            Village().LowerRandomSkill(v, 15, 30);
        else
            Village().RaiseRandomSkill(v, 15, 30);
    }
}

bool CTheAmberPhialEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefAllowed); }

int CTheAmberPhialEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheAmberPhialResultB;
    outcome_ = DrawVialOutcome();
    constexpr int kTexts[3] = {eEventTheAmberPhialResultA1, eEventTheAmberPhialResultA2, eEventTheAmberPhialResultA3};
    return kTexts[outcome_];
}

void CTheAmberPhialEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    Village().Select(&v);
    if (choice != 0) return;
    // The cases follow the order of kTexts: 0 is the research boost, 1 the younger body, and 2
    // falls to the default with its two copies.
    switch (outcome_) {
        case 0:
            AddSkill(v, eSkill_Research, 15 + randN(30));
            Start(v, kWired);
            break;
        case 1:
            // Younger in body only: the upkeep already counted stays counted.
            v.GetPhysiology().SetHealth(100, kNoCause);
            v.GetPhysiology().SetSick(false);
            // A villager aged 900 becomes 800 while the processed age stays where it was.
            SetAgeKeepingFeet(v, v.GetIdentity().GetAge() - 100, false);
            break;
        default:
            // A full village has no room for them; they just do not come.
            Village().SpawnCopy(v);
            Village().SpawnCopy(v);
            break;
    }
}

// 40, 41 ----------------------------------------------------------------

bool CTheMangoAndThePapayaEvent::CanHappen() {
    // Drawn here and not in GetResultTextId, so asking for the text repeatedly gives the same
    // answer until CanHappen runs again.
    outcome_ = randN(100) >= 50 ? 1 : 0;
    return ChooseVillager(kAdults, kEitherSex, kChiefAllowed);
}

int CTheMangoAndThePapayaEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheMangoAndThePapayaResultB;
    return outcome_ == 1 ? eEventTheMangoAndThePapayaResultA2 : eEventTheMangoAndThePapayaResultA1;
}

// Set before the result text is composed, so the award shown is the one ApplyChoice pays. With 45
// candidates the factor is 45 / 20 + 1 = 3, giving 1200 for A or 600 for B.
void CTheMangoAndThePapayaEvent::PrepareChoice(int choice) { amount_ = ScaleByVillagers(choice == 0 ? 400 : 200); }

void CTheMangoAndThePapayaEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 1550, 570, 8, eBodyPosition_Bent);
    // B is the sure, smaller gain. A pays when outcome_ is 1; with 0 the villager waits bent over
    // and the food stays as it was.
    if (choice != 0) {
        Food().Adjust(amount_);
    } else if (outcome_ == 1) {
        Food().Adjust(amount_);
        // Start clears the wait planned above, so the villager sets off at once.
        Start(v, kReturningWithBounty);
    }
}

bool CTheCrateOfMangosPapayasAndBananasEvent::CanHappen() {
    int adults = 0;
    const bool found = ChooseVillager(kAdults, kEitherSex, kChiefAllowed, &adults);
    // The count comes from the same pick and includes the chief but no pregnant adult; with two
    // candidates the event is refused even though a villager was found.
    return found && adults >= 3;
}

int CTheCrateOfMangosPapayasAndBananasEvent::GetResultTextId(int choice) {
    if (choice != 0) return eEventTheCrateOfMangosPapayasAndBananasResultB;
    outcome_ = randN(100) >= 50 ? 1 : 0;
    return outcome_ == 1 ? eEventTheCrateOfMangosPapayasAndBananasResultA2
                         : eEventTheCrateOfMangosPapayasAndBananasResultA1;
}

void CTheCrateOfMangosPapayasAndBananasEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 1550, 570, 8, eBodyPosition_Bent);
    if (choice != 0) return;
    BehaviorId back = kReturningWithBounty;
    // Outcome 1 is the costly success: sickness, an injury and 400 per step of village size
    // instead of 500. With 45 candidates that is 1200 food against 1500.
    if (outcome_ == 1) {
        v.GetPhysiology().SetSick(true);
        Hurt(v, 10 + randN(20));
        Food().Adjust(ScaleByVillagers(400));
        AllStart(kRunToRescue, kAdults);
        back = kReturningWithCrops;
    } else {
        Food().Adjust(ScaleByVillagers(500));
    }
    // The victim is an adult too, so AllStart may have sent it running to its own rescue. Clearing
    // and restarting it last gives it its own walk home, from the lagoon instead of the spot where
    // it was placed.
    v.ClearActions();
    const ruaPoint at = LagoonSpot();
    v.SetX(at.x);
    v.SetY(at.y);
    Start(v, back);
}

// 42, 43 ----------------------------------------------------------------

bool CTheBeeEvent::CanHappen() { return ChooseVillager(kAdults, kFemale, kChiefExcluded); }

void CTheBeeEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 1422, 430, 8, eBodyPosition_Still);
    // A ends with a new liking and the wait still running; B costs health, leaves the villager
    // sick and adds the dislike.
    if (choice == 0) {
        v.AddLike(kRunning);
        return;
    }
    v.AddDislike(kBees);
    Hurt(v, 15 + randN(10));
    v.GetPhysiology().SetSick(true);
}

bool CTheNoisyBirdEvent::CanHappen() { return ChooseVillager(kAdults, kFemale, kChiefExcluded); }

void CTheNoisyBirdEvent::ApplyChoice(int choice) {
    (void)choice;
    // Both choices lead to the same scene. The two draws stand in separate statements because C++
    // does not fix the order in which call arguments are evaluated.
    const int x = 621 + randN(52);
    const int y = 1437 + randN(44);
    PlaceAndWaitFor(*villager_, x, y, 8, eBodyPosition_ReachingS);
}

// 44-46 -----------------------------------------------------------------

bool CTheHoleInTheHutEvent::CanHappen() {
    const bool found = ChooseVillager(kAdults, kEitherSex, kChiefExcluded);
    // The beehive puzzle must be complete, since choice A takes from its honey.
    return found && CPuzzleManager::GetInstance().IsComplete(ePuzzle_Beehive);
}

void CTheHoleInTheHutEvent::ApplyChoice(int choice) {
    PlaceAndWaitFor(*villager_, 1036, 950, 8, eBodyPosition_Bent);
    if (choice == 0) {
        CBeehivePuzzle& hive = CBeehivePuzzle::GetInstance();
        // A third of the honey is lost: 30 becomes 20. Multiplying first keeps whole-number
        // division from rounding too early.
        hive.SetHoney(2 * hive.GetHoney() / 3);
    } else {
        COrchardPuzzle& orchard = COrchardPuzzle::GetInstance();
        // AddFruit takes a negative amount here, removing half of fruit 0: 8 loses 4.
        orchard.AddFruit(0, -(orchard.GetFruitAmount(0) / 2));
    }
}

bool CTheRoyalJellyEvent::CanHappen() { return ChooseVillager(kGrown, kEitherSex, kChiefExcluded); }

void CTheRoyalJellyEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 1036, 980, 8, eBodyPosition_Still);
    // A keeps the wait from the placement. B heals and teaches, and its Start replaces that wait
    // with the drink.
    if (choice == 0) return;
    v.GetPhysiology().SetSick(false);
    AddSkill(v, eSkill_Healing, 15 + randN(15));
    Start(v, kGettingDrink);
}

bool CTheShootingStarEvent::CanHappen() { return ChooseVillager(kChildren, kEitherSex, kChiefExcluded); }

void CTheShootingStarEvent::ApplyChoice(int choice) {
    // The child lies there for 18 seconds plus the draw, whichever choice was taken; the choice
    // decides between food for the village and research skill for the child.
    PlaceAndWaitFor(*villager_, 1473, 540, 18, eBodyPosition_Lying);
    if (choice == 0)
        Food().Adjust(ScaleByVillagers(200));
    else
        AddSkill(*villager_, eSkill_Research, 25 + randN(25));
}

// 56 --------------------------------------------------------------------

bool CTheReturnOfBigglesEvent::CanHappen() { return ChooseVillager(kAnyVillager, kEitherSex, kChiefExcluded); }

void CTheReturnOfBigglesEvent::PrepareChoice(int choice) {
    (void)choice;
    // Worked out for both choices, though B alone pays it: 45 candidates make 3 x 1000 tech
    // points.
    amount_ = ScaleByVillagers(1000);
}

void CTheReturnOfBigglesEvent::ApplyChoice(int choice) {
    CVillager& v = *villager_;
    PlaceAndWaitFor(v, 567, 1300, 18, eBodyPosition_Still);
    // B pays the tech points and leaves the villager as it was. A teaches research but costs the
    // name; the dialog has composed its result text by then, so that text still shows the old one.
    if (choice != 0) {
        Tech().Adjust(amount_);
        return;
    }
    AddSkill(v, eSkill_Research, 20 + randN(25));
    // Even the own name is forgotten.
    v.GetIdentity().SetName("?");
}
