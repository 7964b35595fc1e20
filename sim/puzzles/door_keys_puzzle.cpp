/*
 * Keeps where three keys lie, whether each has been taken and how far a pearl has been worked, and
 * turns villagers' pick-ups and drops into progress towards opening the door. FindItemAt says what
 * lies at a point, OnPickUp decides whether the villager may have it and starts the matching
 * behaviour, and OnPutDown judges the place or behaviour in which it is let go. Whether a key was
 * delivered is known to the puzzle manager, not here, and the ash key also hangs on the fire pit's
 * burn time and water. After Load, ApplyToWorld has to run, so that keys nobody holds return to
 * their places.
 */
#include "sim/puzzles/door_keys_puzzle.h"

#include "engine/byte_io.h"
#include "engine/game.h"
#include "engine/image.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "game/sound_table.h"
#include "game/status_line.h"
#include "sim/progress/tip_manager.h"
#include "sim/progress/villager_effects.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"

namespace {
// The sprite number sits above bit 16 and the puzzle id below it. QueueDraw hands these keys out
// and Draw switches on them, so each must stay distinct.
constexpr int kAshSprite = 0x10000 | ePuzzle_Door;
constexpr int kCliffSprite = 0x20000 | ePuzzle_Door;
constexpr int kClamSprite = 0x30000 | ePuzzle_Door;
constexpr int kPearlSprite = 0x40000 | ePuzzle_Door;
constexpr int kTipsOnGameScreen = 0;
// By key: the tip of its delivery.
constexpr int kKeyTips[CDoorKeysPuzzle::kKeys] = {713, 712, 714};

// Behaviour numbers. OnPickUp starts the shaping and polishing ones and OnPutDown compares against
// them, so both ends must use the same constants.
constexpr int kShapingPearl = 198;
constexpr int kPolishingPearl = 199;
constexpr int kSwappingPearl = 176;
constexpr int kRunningAway = 7;
constexpr int kSayRunningAway = 305;
constexpr int kSayRetrievingKey = 480;
constexpr int kSayOnlyMasterBuilder = 102;
constexpr int kSayOnlyScientist = 28;
constexpr int kSayOnlyChief = 29;
constexpr int kSayTooHot = 30;
constexpr int kMasterSkill = 88;
// In percent: PickUpKey refuses when randN(100) gives 80 or more.
constexpr int kCliffKeyChance = 80;
// One sparkle in 500 draws while the ash key forms in the burning fire.
constexpr int kSparkleChance = 2;
constexpr int kSparkleDraw = 1000;
constexpr int kSparkleKind = 16;
constexpr int kSparkleLayer = 8;
constexpr int kSparkleMotion = 2;

// A key's entry is x, y and the taken flag, four bytes each. Three entries fill bytes 0 to 35, the
// pearl stage follows at 36, and the record ends at 40.
constexpr size_t kKeySize = 12;
constexpr size_t kPearlAt = 36;
static_assert(kPearlAt == CDoorKeysPuzzle::kKeys * kKeySize);
static_assert(kPearlAt + 4 == CDoorKeysPuzzle::kRecordSize);

// The places the keys start from, by key index. The ash key, for example, lies at (901 - 20, 1032
// + 20) = (881, 1052).
constexpr ruaPoint kResetPositions[CDoorKeysPuzzle::kKeys] = {
    CDoorKeysPuzzle::kAshSpot + ruaPoint(-20, 20), CDoorKeysPuzzle::kCliffKey,
    CDoorKeysPuzzle::kClam + ruaPoint(24, 44)};
// From the point a pearl is drawn at to the point picks are measured from: the giant pearl drawn
// at (694, 1432) is picked around (714, 1452).
constexpr ruaPoint kPearlPick{20, 20};

// Loaded points are not checked: the differences are taken in 64 bits, and
// a point farther off on either axis is out before anything is squared.
bool Within(ruaPoint a, int x, int y, int radius) {
    const int64_t dx = int64_t{x} - a.x, dy = int64_t{y} - a.y;
    // The bounds are strict, so a point at exactly the radius is outside: with radius 50, an
    // offset of (30, 40) gives 2500 < 2500, which fails.
    if (dx <= -radius || dx >= radius || dy <= -radius || dy >= radius) return false;
    return dx * dx + dy * dy < int64_t{radius} * radius;
}

bool IsCarried(int item) { return CVillagerManager::GetInstance().IsItemCarried(item); }
bool IsComplete(int id) { return CPuzzleManager::GetInstance().IsComplete(id); }
void Say(int text) { CStatusLine::GetInstance().ShowNumber(text, -1); }
}  // namespace

CDoorKeysPuzzle& CDoorKeysPuzzle::GetInstance() {
    static CDoorKeysPuzzle keys;
    return keys;
}

// The listener is registered here and removed in the destructor. The two must stay paired, or the
// research levels would keep a pointer to a dead object.
CDoorKeysPuzzle::CDoorKeysPuzzle() {
    Reset();
    CResearchLevels::GetInstance().AddListener(this);
}

CDoorKeysPuzzle::~CDoorKeysPuzzle() { CResearchLevels::GetInstance().RemoveListener(this); }

// Relies on the three key items having consecutive numbers. OnPickUp and OnPutDown subtract
// eCarrying_Key1 to get the key index, and ePuzzle_AshKey + k relies on the same order among the
// puzzles.
bool CDoorKeysPuzzle::IsKey(int item) { return item >= eCarrying_Key1 && item <= eCarrying_Key3; }

bool CDoorKeysPuzzle::IsAshKeyCool() {
    const CFirePuzzle& fire = CFirePuzzle::GetInstance();
    // The total grows when a fire burns out or is fed. Three whole burns give 216000 seconds,
    // short of 219600, so without feeding the fourth burn-out is the one that reaches it. Soaking
    // is not asked here: the key can be seen before it can be taken, and PickUpKey makes the
    // stricter test.
    return !fire.IsBurning() && fire.GetTotalBurnSeconds() >= kAshKeyBurn;
}

void CDoorKeysPuzzle::Reset() {
    for (int k = 0; k < kKeys; ++k) keys_[k] = KeyState{kResetPositions[k], 0};
    clamClosed_ = 0;
    pearlStage_ = ePearl_Irregular;
}

void CDoorKeysPuzzle::LoadResources() {
    // Frees the grids of an earlier load first, so loading twice does not leak them.
    ReleaseResources();
    clam_ = new ruaImageGrid(kClamStatesFile, 2, 1);
    keyImages_ = new ruaImageGrid(kDoorKeysFile, 3, 1);
    // This grid comes from the image manager and is not deleted in ReleaseResources, unlike the
    // two created above.
    items_ = CImageManager::GetInstance()->GetGrid(eImage_Carrying);
}

void CDoorKeysPuzzle::ReleaseResources() {
    delete clam_;
    delete keyImages_;
    // Cleared so that a second release deletes null, which does nothing, and so that Draw skips
    // the missing pictures.
    clam_ = keyImages_ = nullptr;
}

int CDoorKeysPuzzle::Load(const uint8_t* src, int room) {
    // A short record is refused before anything is changed.
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    for (int k = 0; k < kKeys; ++k) {
        const size_t at = kKeySize * static_cast<size_t>(k);
        keys_[k].position = ruaPoint(in.I32(at), in.I32(at + 4));
        // The flag takes four bytes in the record, but just the low one is kept.
        keys_[k].taken = static_cast<uint8_t>(in.U32(at + 8) & 0xff);
    }
    // clamClosed_ is not in the record, since Update derives it from where the villagers stand.
    pearlStage_ = in.I32(kPearlAt);
    return kRecordSize;
}

int CDoorKeysPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    for (int k = 0; k < kKeys; ++k) {
        const size_t at = kKeySize * static_cast<size_t>(k);
        out.I32(at, keys_[k].position.x);
        out.I32(at + 4, keys_[k].position.y);
        out.U32(at + 8, keys_[k].taken);
    }
    out.I32(kPearlAt, pearlStage_);
    return kRecordSize;
}

void CDoorKeysPuzzle::ApplyToWorld() {
    CContentMap::GetInstance().SetObjectBlocking(eObject_DiskRoomLid, !IsComplete(ePuzzle_Door));
    // A taken key must be either delivered or in someone's hands. One that is neither would be
    // lost, as a taken key is neither drawn nor found, so its flag is cleared and it lies at its
    // position again.
    for (int k = 0; k < kKeys; ++k)
        if (keys_[k].taken && !IsComplete(ePuzzle_AshKey + k) && !IsCarried(eCarrying_Key1 + k)) keys_[k].taken = 0;
}

void CDoorKeysPuzzle::OnComplete() { ApplyToWorld(); }

int CDoorKeysPuzzle::CountKeysFound() const {
    int n = 0;
    for (int k = 0; k < kKeys; ++k) n += IsComplete(ePuzzle_AshKey + k) ? 1 : 0;
    return n;
}

bool CDoorKeysPuzzle::IsNearClam(int x, int y) const { return Within(kClamCentre, x, y, kClamNear); }

bool CDoorKeysPuzzle::IsOnPearl(int x, int y) const {
    return pearlStage_ == ePearl_Giant && !keys_[eKey_Clam].taken &&
           Within(kPearlPlaces[ePearl_Giant] + kPearlPick, x, y, kPearlNear);
}

bool CDoorKeysPuzzle::AshKeyNeedsWater() const {
    const CFirePuzzle& fire = CFirePuzzle::GetInstance();
    // Soaked means 12 pourings. A fire that burns out by itself leaves the water count at 0, so
    // the key still needs water although nothing burns.
    return !IsComplete(ePuzzle_AshKey) && fire.GetTotalBurnSeconds() >= kAshKeyBurn &&
           (fire.IsBurning() || !fire.IsSoaked());
}

void CDoorKeysPuzzle::Update() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    bool snapped = false;
    for (int slot = 0; slot < CVillagerManager::kSlots && !snapped; ++slot) {
        if (!village.IsSlotInUse(slot)) continue;
        const CVillager& v = *village.GetVillager(slot);
        const ruaPoint feet = v.GetFeetPoint();
        // A villager carrying the giant pearl does not count, which lets the chief bring it up to
        // an open clam. The loop ends at the first villager who does count.
        snapped = IsNearClam(feet.x, feet.y) && v.GetCarriedItem() != eCarrying_GiantPearl;
    }
    if (!snapped) {
        clamClosed_ = 0;
        return;
    }
    // The sound is added just on the change from open to shut. While someone stays near, later
    // updates find clamClosed_ set and keep quiet.
    if (!clamClosed_)
        CSoundSources::GetInstance().Add(eSound_Clamsnap, -1, 2, kClam.x, kClam.y, 100.0f, 1.0f);
    clamClosed_ = 1;
}

void CDoorKeysPuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Add(eDraw_PuzzleSprite, kClamSprite, 0, 0);
    queue.Add(eDraw_PuzzleSprite, kCliffSprite, 5, 0);
    if (IsAshKeyCool()) queue.Add(eDraw_PuzzleSprite, kAshSprite, 3, 0);
    queue.Add(eDraw_PuzzleSprite, kPearlSprite, 4, 0);
}

void CDoorKeysPuzzle::Draw(int key) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    // The key's index doubles as its frame in the key picture.
    auto drawKey = [&](int k) {
        if (!keys_[k].taken && keyImages_) queue.DrawFrame(keyImages_, keys_[k].position.x, keys_[k].position.y, k, 1.0f);
    };
    auto drawPearl = [&](int frame, ruaPoint at) {
        if (items_) queue.DrawFrame(items_, at.x, at.y, frame, 1.0f);
    };
    switch (key) {
    case kClamSprite:
        if (clam_) queue.DrawFrame(clam_, kClam.x, kClam.y, clamClosed_ ? 1 : 0, 1.0f);
        // A shut clam hides its key, and further down the pearl that was swapped for it.
        if (!clamClosed_) drawKey(eKey_Clam);
        break;
    case kAshSprite: drawKey(eKey_Ash); break;
    case kCliffSprite: drawKey(eKey_Cliff); break;
    case kPearlSprite:
        // There is no pearl to see until the princess statue's puzzle is complete. FindItemAt
        // keeps the same condition.
        if (!IsComplete(ePuzzle_PrincessStatue)) break;
        if (pearlStage_ == ePearl_Irregular && !IsCarried(kIrregularPearl)) {
            drawPearl(kIrregularPearl, kPearlPlaces[ePearl_Irregular]);
        } else if (pearlStage_ == ePearl_Rough && !IsCarried(eCarrying_GiantPearl)) {
            drawPearl(eCarrying_GiantPearl, kPearlPlaces[ePearl_Rough]);
        } else if (pearlStage_ == ePearl_Giant) {
            // Swapped for the clam key, the pearl lies in the clam.
            if (keys_[eKey_Clam].taken) {
                if (!clamClosed_) drawPearl(eCarrying_GiantPearl, keys_[eKey_Clam].position);
            } else if (!IsCarried(eCarrying_GiantPearl)) {
                drawPearl(eCarrying_GiantPearl, kPearlPlaces[ePearl_Giant]);
            }
        }
        break;
    default: return;
    }
    // Reached once for each known sprite drawn, so the sparkle's chance is rolled per sprite and
    // not per frame. An unknown key returns before it.
    MaybeSparkle();
}

void CDoorKeysPuzzle::MaybeSparkle() {
    const CFirePuzzle& fire = CFirePuzzle::GetInstance();
    if (!fire.IsBurning() || IsComplete(ePuzzle_AshKey) || fire.GetTotalBurnSeconds() < kAshKeyBurn) return;
    if (randN(kSparkleDraw) < kSparkleChance)
        CParticles::GetInstance().Add(kSparkleKind, kAshSparkle.x, kAshSparkle.y, 0, false, kSparkleMotion,
                                      kSparkleLayer, false);
}

int CDoorKeysPuzzle::FindItemAt(CVillager*, int x, int y) {
    for (int k = 0; k < kKeys; ++k) {
        // The first untaken key within 50 of the point settles the answer, even when that answer
        // is -1, and the pearl is then not looked at.
        if (keys_[k].taken || !Within(keys_[k].position, x, y, kKeyNear)) continue;
        // The clam key is not offered as an item to pick up: the chief gets it through the
        // swapping behaviour that OnPickUp starts for the giant pearl.
        if (k == eKey_Clam) return -1;
        if (k == eKey_Cliff) return eCarrying_Key2;
        return IsAshKeyCool() ? eCarrying_Key1 : -1;
    }
    if (!IsComplete(ePuzzle_PrincessStatue)) return -1;
    auto on = [&](int stage) { return Within(kPearlPlaces[stage] + kPearlPick, x, y, kPearlNear); };
    // Once the clam key is taken the pearl lies in the clam, so it can no longer be picked up at
    // its old place.
    if (pearlStage_ == ePearl_Giant && !keys_[eKey_Clam].taken && on(ePearl_Giant)) return eCarrying_GiantPearl;
    if (pearlStage_ == ePearl_Rough && on(ePearl_Rough)) return eCarrying_GiantPearl;
    if (pearlStage_ == ePearl_Irregular && on(ePearl_Irregular)) return kIrregularPearl;
    return -1;
}

bool CDoorKeysPuzzle::OnPickUp(CVillager* villager, int itemId) {
    if (!villager) return false;
    CVillager& v = *villager;
    const CVillagerSkills& skills = v.GetSkills();
    if (itemId == kIrregularPearl) {
        if (skills.Get(eSkill_Construction) < kMasterSkill) {
            Say(kSayOnlyMasterBuilder);
            return false;
        }
        v.ClearActions();
        v.StartBehavior(kShapingPearl);
        return true;
    }
    if (itemId == eCarrying_GiantPearl) {
        // The rough and the giant pearl share one item number, and the stage tells them apart:
        // polishing the rough one takes a research skill of 88, swapping the giant one takes the
        // chief.
        const bool polishing = pearlStage_ == ePearl_Rough;
        const bool able = polishing ? skills.Get(eSkill_Research) >= kMasterSkill : v.GetPhysiology().IsChief();
        if (!able) {
            Say(polishing ? kSayOnlyScientist : kSayOnlyChief);
            return false;
        }
        v.ClearActions();
        v.StartBehavior(polishing ? kPolishingPearl : kSwappingPearl);
        return true;
    }
    if (!IsKey(itemId)) return false;
    return PickUpKey(v, itemId - eCarrying_Key1);
}

bool CDoorKeysPuzzle::PickUpKey(CVillager& v, int key) {
    if (keys_[key].taken) return false;
    switch (key) {
    case eKey_Clam:
        if (!v.GetPhysiology().IsChief()) return false;
        break;
    case eKey_Cliff:
        // Only the springy reach it, and not every time.
        if (!v.HasTimedEffect(&CVillagerEffects::GetInstance(), eEffect_Springy) || randN(100) >= kCliffKeyChance)
            return false;
        break;
    default: {
        const CFirePuzzle& fire = CFirePuzzle::GetInstance();
        // A refused villager drops what he was doing and runs off. The line about the heat is said
        // just when the pit is not soaked.
        if (fire.IsBurning() || !fire.IsSoaked()) {
            if (!fire.IsSoaked()) Say(kSayTooHot);
            v.ClearActions();
            v.StartBehavior(kRunningAway, CBehaviorArgs(kSayRunningAway));
            return false;
        }
        break;
    }
    }
    // From here the key is neither drawn nor found. If the walk to the door is broken off,
    // OnPutDown clears the flag again.
    keys_[key].taken = 1;
    // Old actions go first, then the walk to the door and the drop are planned, and the plan is
    // started last. The drop at the end is what brings the key to OnPutDown.
    v.ClearActions();
    v.SetBehaviorLabelId(kSayRetrievingKey);
    v.PlanToGo(eObject_SunRoomDoor);
    v.PlanToDrop();
    v.StartNewBehavior();
    return true;
}

void CDoorKeysPuzzle::OnPutDown(CVillager* villager, int itemId) {
    if (!villager) return;
    if (IsKey(itemId)) {
        const int key = itemId - eCarrying_Key1;
        const ruaPoint feet = villager->GetFeetPoint();
        // Dropped anywhere but at the door, the key returns to its own place rather than lying
        // where it fell.
        if (CContentMap::GetInstance().GetObject(feet.x, feet.y) != eObject_SunRoomDoor) {
            keys_[key].taken = 0;
            return;
        }
        CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
        // The key's puzzle is advanced before the door's. Completing the door runs ApplyToWorld,
        // which puts back a taken key whose puzzle is incomplete and which nobody carries.
        puzzles.Advance(ePuzzle_AshKey + key);
        CTipManager::GetInstance().Queue(kKeyTips[key], kTipsOnGameScreen, false);
        puzzles.Advance(ePuzzle_Door);
        return;
    }
    // A pearl moves on a stage just when its worker lets it go while still in the matching
    // behaviour and not held. Otherwise the stage stays, and the pearl shows again at that stage's
    // place.
    if (villager->IsHeld()) return;
    if (itemId == kIrregularPearl && villager->GetBehavior() == kShapingPearl)
        pearlStage_ = ePearl_Rough;
    else if (itemId == eCarrying_GiantPearl && pearlStage_ == ePearl_Rough && villager->GetBehavior() == kPolishingPearl)
        pearlStage_ = ePearl_Giant;
}
