/*
 * Carries one villager through its life: set-up from scratch, from a source villager or from a
 * save record, then a per-frame update, with the player's hand and timed attachments cutting in
 * between. Update settles the position first, by the dead's resting place or the action queue, and
 * then moves the attachments to it. Position, velocity and remainders are integers, with velocity
 * in hundredths of a pixel per step. Attachments sit in a small packed array whose sources are
 * called back and may change that array during the call, so the loops here re-read it after
 * callbacks.
 */
#include "sim/villagers/villager.h"

#include <cstring>

#include "engine/game.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/saturate.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "sim/behaviours/behavior.h"
#include "sim/progress/drop_targets.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/orchard_puzzle.h"
#include "sim/villagers/villager_clock.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"

namespace {

constexpr int kStringNothing = 261;
constexpr int kStringDecomposing = 260;
// The orchard's own errands with a fruit.
constexpr int kPlantingTree = 124;
constexpr int kDepositingFood = 177;
// The sparkle of a villager under some potions.
constexpr int kSparkleKind = 2;
constexpr int kSparkleLayer = 8;

// Randomly drawn looks and clothes of a new villager with the random-looks flag.
constexpr int kMaleClothes[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
constexpr int kMaleLooks[] = {0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 16, 17, 18, 20, 21, 28, 29};
constexpr int kFemaleClothes[] = {10, 12, 15, 16, 18, 19, 22, 23, 29};
constexpr int kFemaleLooks[] = {1, 4, 8, 17, 18, 19, 26, 27, 28, 29};

// A spot of the village's default ground: (795-1026, 627-822) on multiples of 3.
int DefaultSpotX() { return (randN(78) + 265) * 3; }
int DefaultSpotY() { return (randN(66) + 209) * 3; }

// Voices come in banks of 13 (children, men) and 9 (women).
constexpr int kVoiceChild = 52;
// Each bank starts where the one before ends: children 52-64, men 65-77, women 78-86.
constexpr int kVoiceMan = 65;
constexpr int kVoiceWoman = 78;

// The % operator keeps the sign of the dividend, so -3 % 8 is -3; adding the modulus gives 5. Grid
// places and voice banks need a result from 0 to m - 1 even for a negative index.
int NonNegativeMod(int v, int m) {
    int r = v % m;
    return r < 0 ? r + m : r;
}

}  // namespace

CVillager::CVillager() = default;

void CVillager::Reset() {
    active_ = selected_ = held_ = 0;
    x_ = kResetPosition.x;
    y_ = kResetPosition.y;
    facing_ = head_ = bodyPosition_ = 0;
    bodyFrame_ = 17;
    height_ = 0;
    climbDirection_ = 0;
    frameCounter_ = 0;
    drawLayer_ = 6;
    actions_.Reset(*this);
    identity_.Init();
    // Needs the age, so the identity has to be initialised first.
    physiology_.Init(identity_.GetAge());
    skills_.Init();
    pose_.Reset();
    attachmentCount_ = 0;
    // Written directly instead of through SetCarriedItem, so the drop-target registry hears of no
    // put-down.
    carried_ = -1;
}

void CVillager::Create(int familyIndex, int skill, int skillValue, int sex, int age, const char* fatherName,
                       const char* motherName, int fatherClothes, int fatherLook, int motherClothes, int motherLook,
                       int x, int y, bool randomLooks) {
    active_ = 1;
    selected_ = held_ = busy_ = 0;
    physiology_.SetChief(false);
    physiology_.SetChiefCandidate(false);
    actions_.Reset(*this);

    // A placed villager stands a moment before it settles in.
    if (x != 0) {
        // A coordinate of 0 means none was given, and each axis is judged by itself. Each given
        // axis queues its own pair of waits, so a villager placed with both starts with 1 + 4 + 1
        // + 4 = 10 seconds of standing.
        x_ = x;
        PlanToWait(1, eBodyPosition_Upright);
        PlanToWait(4, eBodyPosition_Upright);
        SetBehaviorLabelId(kStringNothing);
    } else {
        x_ = DefaultSpotX();
    }
    if (y != 0) {
        y_ = y;
        PlanToWait(1, eBodyPosition_Upright);
        PlanToWait(4, eBodyPosition_Upright);
        SetBehaviorLabelId(kStringNothing);
    } else {
        y_ = DefaultSpotY();
    }
    // In hundredths of a pixel: SubPixelStep turns 125 into one pixel per step and, through the
    // remainder, two on every fourth. SetSpeed can only rescale a velocity that is not zero, so
    // this also gives it a direction to work on.
    vx_ = vy_ = 125;
    remX_ = remY_ = 0;

    likes_.Randomize();
    // Takes the likes as input, so they must be drawn first.
    dislikes_.Randomize(likes_);

    skills_.Init();
    // A negative skill leaves the skills as Init set them.
    if (skill >= 0) skills_.Set(skill, skillValue);

    identity_.Init();
    // -1 keeps the sex that Init left. It has to be settled before the random looks below, which
    // choose their table by it.
    if (sex != -1) identity_.SetSex(sex);

    // Children favour their parents' looks; the parents' fields are stored
    // only further down, so the arguments are what counts here.
    bool inherits = randN(100) >= 5;
    // Holds in 95 of 100 draws, provided some parent look or clothes value is not 0. Looks 10 and
    // 13 average to 11 in whole numbers, and the last term shifts that by -1, 0 or 1, giving 10 to
    // 12. The sum is made in 64 bits so that two large values cannot overflow.
    if (inherits && (fatherLook != 0 || motherLook != 0 || fatherClothes != 0 || motherClothes != 0))
        identity_.SetLook(saturateToInt32((int64_t{fatherLook} + motherLook) / 2 + randN(3) - 1));
    else
        identity_.SetLook(randN(30));
    // Draws 0-28, which leaves out 29, the robe MakeChief puts on.
    identity_.SetClothes(randN(29));

    // Replaces both draws above, so with this flag set the parents' looks have no influence.
    if (randomLooks) {
        if (identity_.IsFemale()) {
            identity_.SetClothes(kFemaleClothes[randN(9)]);
            identity_.SetLook(kFemaleLooks[randN(10)]);
        } else {
            identity_.SetClothes(kMaleClothes[randN(14)]);
            identity_.SetLook(kMaleLooks[randN(17)]);
        }
    }
    identity_.ChooseName(familyIndex);

    bodyFrame_ = 17;
    pose_.Reset();
    PlanToWait(2, randN(100) > 50 ? eBodyPosition_Sitting : eBodyPosition_Upright);
    carried_ = -1;

    // A drawn age is 0-29 in the unit of GetAge, in which the mating age is 360. The same value
    // goes to identity and physiology so that the two agree.
    int years = age == -1 ? randN(30) : age;
    identity_.SetAge(years);
    physiology_.Init(years);

    // Both names must be present and not empty. If either is missing, all six parent fields are
    // cleared, even when looks and clothes were passed in and have already shaped the villager's
    // own look.
    if (fatherName && fatherName[0] && motherName && motherName[0]) {
        identity_.SetFatherName(fatherName);
        identity_.SetMotherName(motherName);
        identity_.SetFatherClothes(fatherClothes);
        identity_.SetFatherLook(fatherLook);
        identity_.SetMotherClothes(motherClothes);
        identity_.SetMotherLook(motherLook);
    } else {
        identity_.SetFatherName("");
        identity_.SetMotherName("");
        identity_.SetFatherClothes(0);
        identity_.SetFatherLook(0);
        identity_.SetMotherClothes(0);
        identity_.SetMotherLook(0);
    }
}

// The copy takes over skills, likes, dislikes and identity, but gets its own spot, a new name,
// empty hands and a freshly initialised physiology.
void CVillager::CloneFrom(const CVillager& source) {
    active_ = 1;
    selected_ = held_ = 0;
    actions_.Reset(*this);
    x_ = DefaultSpotX();
    y_ = DefaultSpotY();
    vx_ = vy_ = 125;
    remX_ = remY_ = 0;
    skills_.CopyFrom(source.skills_);
    skills_.SetPreferred(-1);
    likes_ = source.likes_;
    dislikes_ = source.dislikes_;
    identity_.CopyFrom(source.identity_);
    // Reads the age just copied, so it must follow CopyFrom.
    physiology_.Init(identity_.GetAge());
    identity_.ChooseName(-1);
    bodyFrame_ = 17;
    pose_.Reset();
    PlanToWait(2, randN(100) > 50 ? eBodyPosition_Sitting : eBodyPosition_Upright);
    carried_ = -1;
}

// Only these five records are kept. The action queue, velocity, carried item and attachments are
// not part of them.
bool CVillager::Save(CVillagerSaveRecord& record) const {
    record.Write(identity_, physiology_, skills_, likes_, dislikes_);
    return true;
}

bool CVillager::Load(const CVillagerSaveRecord& record) {
    // A failed read returns before the slot is made active or its position touched.
    if (!record.Read(&identity_, &physiology_, &skills_, &likes_, &dislikes_)) return false;
    active_ = 1;
    if (physiology_.IsBodyKept()) {
        // The drop point comes from the file: the body lies on the map.
        auto onMap = [](int v) { return v < 0 ? 0 : v > CIslandMap::kMapSize - 1 ? CIslandMap::kMapSize - 1 : v; };
        x_ = onMap(physiology_.GetDropX());
        y_ = onMap(physiology_.GetDropY());
    }
    return true;
}

bool CVillager::StartBehavior(BehaviorId id, const CBehaviorArgs& args) {
    // Set before the script runs, so whatever asks for the current behaviour during Execute
    // already gets the new id.
    behavior_ = id;
    return CBehavior::GetInstance().Execute(*this, id, args);
}

void CVillager::SetBehaviorLabel(const char* text) {
    size_t n = 0;
    if (text)
        while (n < kLabelSize - 1 && text[n]) ++n;
    // At most 39 bytes are copied, which leaves room for the terminator. Null text gives a length
    // of 0 and skips the copy, so memcpy is not handed a null pointer.
    if (n) std::memcpy(label_, text, n);
    label_[n] = '\0';
}

void CVillager::SetBehaviorLabelId(int stringId) { SetBehaviorLabel(CTextManager::GetInstance()->GetString(stringId)); }

void CVillager::Update() {
    // The place is worked out anew from the two name indices at each update, so it needs no
    // storage. First name 10 and family 3 give x = (2 * 10 + 193) * 3 = 639 and y = (3 * 10 + 201)
    // * 3 = 693.
    if (physiology_.IsDead()) {
        // The dead rest on a grid of 8 x 8 places, 30 pixels apart.
        x_ = (NonNegativeMod(identity_.GetFirstNameIndex(), 8) * 10 + 193) * 3;
        y_ = (NonNegativeMod(identity_.GetFamilyIndex(), 8) * 10 + 201) * 3;
        actions_.Clear(*this);
        SetBehaviorLabelId(kStringDecomposing);
    } else if (held_ && bodyPosition_ != eBodyPosition_Still && SpeedSetting() < 999) {
        // Dangling from the player's hand, it looks about.
        if (randN(1000) < 20) {
            // Facing is drawn before the head because the head must suit it. The outer test passes
            // in 2 of 100 updates, and only 30 of 100 of those turn the body as well.
            if (randN(100) < 30) facing_ = CPoseTable::RandomFacing();
            head_ = CPoseTable::RandomHeadForFacing(facing_, false);
        } else if (randN(100) < 4) {
            head_ = CPoseTable::RandomHeadForFacing(facing_, false);
        }
    } else {
        skills_.CheckAwards(*this);
        physiology_.CheckLongReign();
        actions_.Update(*this);
        // Comes after the actions, so a pose that an action starts in this update is already
        // advanced here.
        pose_.Tick(&bodyFrame_, &head_, &facing_);
    }
    // Runs in all three cases, once the position is final, so attachments follow the dead and the
    // held as well.
    UpdateAttachments();
    SparkleUnderPotion();
    // A fruit carried about the orchard's side of the island is planted,
    // unless the villager is on its way to plant or to eat it.
    const bool fruit = carried_ >= eCarrying_Banana && carried_ <= eCarrying_Papaya;
    // Without the two behaviour tests, an errand already under way would ask for planting again at
    // every update.
    if (fruit && y_ < 1000 && behavior_ != kPlantingTree && behavior_ != kDepositingFood)
        COrchardPuzzle::GetInstance().StartPlanting(this, carried_);
}

void CVillager::SparkleUnderPotion() {
    static constexpr int kSparkling[] = {eEffect_Smarter, eEffect_Clarity, eEffect_Fertile, eEffect_Springy,
                                         eEffect_VeryFertile};
    const CVillagerEffects* effects = &CVillagerEffects::GetInstance();
    bool sparkling = false;
    // One active potion is enough, and several do not raise the chance, which stays at 2 in 100
    // per update.
    for (int effect : kSparkling) sparkling = sparkling || HasTimedEffect(effects, effect);
    if (sparkling && randN(100) < 2)
        CParticles::GetInstance().Add(kSparkleKind, x_ + 15, y_ + 5, 0, false, eMotion_Rise, kSparkleLayer, false);
}

void CVillager::UpdateAttachments() {
    float s = GetDrawScale();
    int i = 0;
    while (i < attachmentCount_) {
        CVillagerTimedEffect& e = attachments_[i];
        // Source and handle are copied so that the entry can be recognised after the callbacks,
        // when another one may have taken its place.
        CVillagerAttachment* source = e.source;
        int handle = e.handle;
        // Offsets shrink with the villager: at a scale of 0.75 an offset of 20 becomes 15.
        source->OnMove(handle, x_ + static_cast<int>(e.dx * s), y_ + static_cast<int>(e.dy * s));
        // The elapsed time runs on the speed-scaled clock, whereas expiry below is measured on the
        // game clock.
        source->OnTick(*this, handle, static_cast<int>(SpeedClock() - e.startTime));
        // The callbacks may have removed entries: look the entry up again.
        if (i >= attachmentCount_ || attachments_[i].source != source || attachments_[i].handle != handle) continue;
        uint32_t end = attachments_[i].endTime;
        if (end != 0 && GameClock() >= end) {
            // The index is not advanced, because removal slides the next entry into this place.
            RemoveAttachmentAt(i);
            continue;
        }
        ++i;
    }
}

// Position and motion.

float CVillager::GetDrawScale() const {
    // A child starts at half size and grows evenly with age: 0.75 at 175, and 1.0 would be reached
    // at 350.
    return identity_.IsChild() ? static_cast<float>(identity_.GetAge()) / 700.0f + 0.5f : 1.0f;
}

ruaPoint CVillager::GetScaledSize() const {
    float s = GetDrawScale();
    // Fractions are cut off, so a scale of 0.75 gives 30 x 48, not 48.75.
    return ruaPoint(static_cast<int>(kWidth * s), static_cast<int>(kHeight * s));
}

ruaPoint CVillager::GetFeetPoint() const {
    float s = GetDrawScale();
    return ruaPoint(x_ + static_cast<int>(kFeetX * s), y_ + static_cast<int>(kFeetY * s));
}

// Subtracts the same truncated offsets that GetFeetPoint adds, so setting and reading the feet
// agree to the pixel while the scale is unchanged.
void CVillager::SetFeetPoint(int x, int y) {
    float s = GetDrawScale();
    x_ = x - static_cast<int>(kFeetX * s);
    y_ = y - static_cast<int>(kFeetY * s);
}

// Rescales the velocity so that the absolute values of its two parts add up to about the given
// speed, keeping the direction. (3, -1) at speed 100 becomes (75, -25). A villager at rest has no
// direction and is left alone.
void CVillager::SetSpeed(int speed) {
    int64_t sum = int64_t(vx_ < 0 ? -int64_t(vx_) : vx_) + (vy_ < 0 ? -int64_t(vy_) : vy_);
    if (sum <= 0) return;
    vx_ = static_cast<int32_t>(int64_t(vx_) * speed / sum);
    vy_ = static_cast<int32_t>(int64_t(vy_) * speed / sum);
}

void CVillager::StopMoving() {
    vx_ = vy_ = 0;
    // Leftover hundredths would otherwise be carried into the next walk.
    remX_ = remY_ = 0;
    pose_.Stop();
}

void CVillager::ClearMotion() {
    bodyPosition_ = eBodyPosition_Upright;
    StopMoving();
}

void CVillager::FaceMovement() {
    // One diagonal per quadrant, with y growing downwards: 1 is right and down, 2 left and down, 3
    // left and up, 0 right and up. Standing still gives 1, and straight up gives 3 because the
    // tests run in this order.
    int f;
    if (vx_ >= 0 && vy_ >= 0)
        f = 1;
    else if (vx_ < 1 && vy_ >= 0)
        f = 2;
    else if (vx_ < 1 && vy_ < 1)
        f = 3;
    else
        f = 0;
    facing_ = head_ = f;
}

void CVillager::ResetPose() {
    static const int kDiagonal[4] = {0, 1, 3, 2};
    bodyPosition_ = eBodyPosition_Upright;
    bodyFrame_ = 17 + randN(5);
    // Head and body share one draw, so they point the same way.
    facing_ = head_ = kDiagonal[randN(4)];
}

bool CVillager::SetHeadDirection(int head) {
    if (!CPoseTable::HeadFitsFacing(head, facing_)) return false;
    head_ = head;
    return true;
}

void CVillager::SubPixelStep() {
    remX_ += vx_;
    remY_ += vy_;
    // The position must take the whole pixels before the remainder is reduced. A remainder of 60
    // plus a velocity of 75 makes 135: one pixel, with 35 left over. Division cuts towards zero,
    // so -135 mirrors this with -1 and -35.
    x_ += remX_ / 100;
    y_ += remY_ / 100;
    remX_ -= remX_ / 100 * 100;
    remY_ -= remY_ / 100 * 100;
}

// Has to use the same arithmetic as SubPixelStep, or checks made ahead of a move would test a
// different spot.
ruaPoint CVillager::PeekStep() const { return ruaPoint((remX_ + vx_) / 100, (remY_ + vy_) / 100); }

// Likes and dislikes.

void CVillager::AddLike(int topic) {
    likes_.Add(topic);
    // A topic stands in one list at a time, so adding it to one takes it out of the other;
    // AddDislike mirrors this.
    dislikes_.Remove(topic);
}

void CVillager::AddDislike(int topic) {
    dislikes_.Add(topic);
    likes_.Remove(topic);
}

// Carried item: the drop-target registry may refuse it and hears of a put-down.

bool CVillager::SetCarriedItem(int item) {
    CDropTargets& targets = CDropTargets::GetInstance();
    if (item != -1) {
        // A refusal leaves the item already in hand unchanged.
        if (!targets.CanPickUp(this, item)) return false;
    } else {
        // Passes the old item, so it must run before carried_ is overwritten. Putting down cannot
        // be refused.
        targets.NotifyPutDown(this, carried_);
    }
    carried_ = item;
    return true;
}

// The player's hand.

void CVillager::OnPickedUp() {
    held_ = 1;
    // Item 3 is the one that stays in hand when the player lifts the villager; anything else is
    // put down through the registry.
    if (carried_ != 3) SetCarriedItem(-1);
    ResetPose();
    height_ = 0;
    pose_.Stop();
    busy_ = 0;
    actions_.Clear(*this);
}

void CVillager::OnDropped() {
    held_ = 0;
    bodyPosition_ = eBodyPosition_Upright;
    bodyFrame_ = 19;
    if (physiology_.IsBodyKept()) {
        // The drop point belongs to the physiology record, which is saved, and Load puts the body
        // back there.
        physiology_.SetDropX(x_);
        physiology_.SetDropY(y_);
    }
    label_[0] = '\0';
    actions_.Clear(*this);
    physiology_.SetJob(0);
}

// Timed attachments.

bool CVillager::AddTimedEffect(CVillagerAttachment* source, int handle, int dx, int dy, int seconds) {
    // Turns away a null source, a full array and a second copy of the same source and handle,
    // which keeps each pair unique.
    if (!source || attachmentCount_ >= kMaxAttachments || HasTimedEffect(source, handle)) return false;
    // The duration is passed by address, so the source may change it here; the end time below uses
    // the changed value.
    source->OnAttach(*this, handle, &seconds);
    source->Retain(handle);
    // The attach callbacks may have filled the last place themselves.
    if (attachmentCount_ >= kMaxAttachments) return false;
    CVillagerTimedEffect& e = attachments_[attachmentCount_++];
    e.source = source;
    e.handle = handle;
    e.dx = dx;
    e.dy = dy;
    e.startTime = SpeedClock();
    // Thirty seconds at game clock 1000 end at 1030. A duration of 0 is stored as 0, which
    // UpdateAttachments reads as no end.
    e.endTime = seconds == 0 ? 0 : GameClock() + static_cast<uint32_t>(seconds);
    return true;
}

void CVillager::RemoveAttachmentAt(int i) {
    // Copied because the shift below overwrites this place. The array is closed up before the
    // callbacks, so a source that looks at the villager in OnDetach no longer finds the entry.
    CVillagerTimedEffect e = attachments_[i];
    for (int j = i; j + 1 < attachmentCount_; ++j) attachments_[j] = attachments_[j + 1];
    --attachmentCount_;
    e.source->OnDetach(*this, e.handle);
    e.source->Release(e.handle);
}

// A negative handle matches the first entry of the source, whatever its handle. At most one entry
// goes, and with no match the caller's handle stays as it was.
void CVillager::RemoveTimedEffect(CVillagerAttachment* source, int* handle) {
    if (!handle) return;
    for (int i = 0; i < attachmentCount_; ++i) {
        CVillagerTimedEffect& e = attachments_[i];
        if (e.source != source || (*handle >= 0 && e.handle != *handle)) continue;
        int passed = *handle;
        // Read before the shift, after which the reference shows the following entry or a stale
        // one.
        int own = e.handle;
        for (int j = i; j + 1 < attachmentCount_; ++j) attachments_[j] = attachments_[j + 1];
        --attachmentCount_;
        source->OnDetach(*this, passed);
        source->Release(passed);
        // Tells a caller who asked for any entry which one was removed; the callbacks above were
        // given the negative value.
        if (passed < 0) *handle = own;
        return;
    }
}

bool CVillager::DetachTimedEffect(CVillagerAttachment* source, int handle) {
    for (int i = 0; i < attachmentCount_; ++i) {
        if (attachments_[i].source != source || attachments_[i].handle != handle) continue;
        for (int j = i; j + 1 < attachmentCount_; ++j) attachments_[j] = attachments_[j + 1];
        --attachmentCount_;
        // There is no Release after this, unlike the other removals: the hold taken by Retain
        // passes to the caller.
        source->OnDetach(*this, handle);
        return true;
    }
    return false;
}

// Reads the count again on each pass, so entries that a callback removes or adds on the way are
// accounted for.
void CVillager::RemoveAllTimedEffects() {
    while (attachmentCount_ > 0) RemoveAttachmentAt(0);
}

// Both parts must match exactly; a negative handle is no wildcard here as it is in
// RemoveTimedEffect.
bool CVillager::HasTimedEffect(const CVillagerAttachment* source, int handle) const {
    for (int i = 0; i < attachmentCount_; ++i)
        if (attachments_[i].source == source && attachments_[i].handle == handle) return true;
    return false;
}

// Voice.

int CVillager::GetVoiceSound() const {
    int family = identity_.GetFamilyIndex();
    // Childhood is tested before sex, so boys and girls share a bank. The family fixes the place
    // within it: family 15 gives 54 for a child, 84 for a woman and 67 for a man.
    if (identity_.IsChild()) return kVoiceChild + NonNegativeMod(family, 13);
    if (identity_.IsFemale()) return kVoiceWoman + NonNegativeMod(family, 9);
    return kVoiceMan + NonNegativeMod(family, 13);
}

void CVillager::PlayVoice() const { CSoundBank::GetInstance()->Play(GetVoiceSound()); }
