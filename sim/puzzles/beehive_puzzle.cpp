/*
 * Runs the hive from angry bees to a honey supply. A stick lit in OnPickUp and laid at the hive in
 * OnPutDown hands its smoke over, calms the bees and advances the puzzle; honey then travels
 * through the same two handlers to the food bin. Update ends the smoke and grows the honey by the
 * game clock. Emitter, sound and bee handles are owned here, with -1 for none, and are not saved,
 * so ApplyToWorld recreates them after a load.
 */
#include "sim/puzzles/beehive_puzzle.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/puzzles/smoking_stick.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"

namespace {

constexpr int kBee = 25;
constexpr int kSpriteKey = 0x10000 | ePuzzle_Beehive;
constexpr int kTipsOnGameScreen = 0;
constexpr int kTipInfo = 649;
constexpr int kTipCleared = 700;
// The behaviours that handle the stick: the smoking idea, and the lighting
// of the aromatherapy burners, which the bees leave alone.
constexpr int kSmokingIdea = 126;
constexpr int kLightingBurners = 175;
constexpr int kRunningAway = 7;
constexpr int kSayRunningAway = 305;
// The honey job, which the chief may supervise.
constexpr int kHoneyWork = 21;
constexpr int kHoneyPerTrip = 4;
constexpr int kBeeSeconds = 5;

constexpr ruaPoint kSmokeOffset{65, 50};
constexpr ruaPoint kSoundOffset{-15, 80};
constexpr ruaPoint kStickDrawOffset{30, 50};

// Byte offsets of four 4-byte fields, which together fill the 16-byte record; the assertion below
// ties the last one to kRecordSize.
constexpr size_t kSmokeDueAt = 0;
constexpr size_t kLastGrowthAt = 4;
constexpr size_t kHoneyAt = 8;
constexpr size_t kCalmedAt = 12;
static_assert(kCalmedAt + 4 == CBeehivePuzzle::kRecordSize);

int ObjectAtFeet(const CVillager& v) {
    const ruaPoint feet = v.GetFeetPoint();
    return CContentMap::GetInstance().GetObject(feet.x, feet.y);
}

int AddBee(ruaPoint at) { return CParticles::GetInstance().Add(kBee, at.x, at.y, 1, true, eMotion_None, 6, false); }

// Something made for the villager to carry rides along, or is let go at once.
void AttachOrRelease(CVillager& v, CVillagerAttachment& source, int handle, ruaPoint offset, int seconds) {
    // A handle of -1 means nothing was made. If the villager does not take the effect, no one else
    // holds the handle, so it has to be released here.
    if (handle != -1 && !v.AddTimedEffect(&source, handle, offset.x, offset.y, seconds)) source.Release(handle);
}

}  // namespace

CBeehivePuzzle& CBeehivePuzzle::GetInstance() {
    static CBeehivePuzzle hive;
    return hive;
}

// The bees are not touched here; ApplyToWorld replaces them while the hive is not calmed.
void CBeehivePuzzle::Reset() {
    lastGrowth_ = CGameSpeed::GetInstance().GetClock();
    honey_ = kStartHoney;
    calmed_ = 0;
    smoke_.Set(0);
    StopSmoke();
}

void CBeehivePuzzle::LoadResources() { items_ = CImageManager::GetInstance()->GetGrid(eImage_Carrying); }

int CBeehivePuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t honey = in.I32(kHoneyAt);
    // Checked before any member is assigned, so a refused record leaves the current hive as it
    // was.
    if (honey < 0 || honey > kMaxHoney) return -1;
    smoke_.Set(in.U32(kSmokeDueAt));
    lastGrowth_ = in.U32(kLastGrowthAt);
    honey_ = honey;
    calmed_ = in.U32(kCalmedAt);
    // The smoke of the game before is not this one's; ApplyToWorld makes it
    // again while this hive smokes.
    CParticleEmitters::GetInstance().Release(smokeEmitter_);
    CSoundSources::GetInstance().Release(smokeSound_);
    smokeEmitter_ = smokeSound_ = -1;
    return kRecordSize;
}

int CBeehivePuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.U32(kSmokeDueAt, smoke_.Get());
    out.U32(kLastGrowthAt, lastGrowth_);
    out.I32(kHoneyAt, honey_);
    out.U32(kCalmedAt, calmed_);
    return kRecordSize;
}

// Setting the handles to -1 is also what ends the swarming, because AreBeesSwarming looks at the
// first one.
void CBeehivePuzzle::ReleaseBees() {
    for (int32_t& bee : bees_) {
        CParticles::GetInstance().Release(bee);
        bee = -1;
    }
}

void CBeehivePuzzle::ApplyToWorld() {
    // StartSmoke sends the bees away, so it must come before the bees of an uncalmed hive are
    // added. Releasing the old bees first keeps a repeated call from doubling them.
    if (IsSmoking()) StartSmoke();
    if (!IsCalmed()) {
        ReleaseBees();
        for (int32_t& bee : bees_) bee = AddBee(kHive);
    }
}

// Makes smoke and crackle only when the hive has no emitter yet. The timer is not started here;
// that is left to the caller.
void CBeehivePuzzle::StartSmoke() {
    if (smokeEmitter_ == -1) {
        smokeEmitter_ = SmokingStick::AddSmoke(kHive + kSmokeOffset);
        smokeSound_ = SmokingStick::AddCrackle(kHive + kSoundOffset);
    }
    ReleaseBees();
}

void CBeehivePuzzle::StopSmoke() {
    smoke_.Set(0);
    CParticleEmitters::GetInstance().Release(smokeEmitter_);
    CSoundSources::GetInstance().Release(smokeSound_);
    smokeEmitter_ = smokeSound_ = -1;
}

void CBeehivePuzzle::QueueDraw() { CDrawQueue::GetInstance().Add(eDraw_PuzzleSprite, kSpriteKey, 3, 0); }

void CBeehivePuzzle::Draw(int) {
    if (!IsSmoking()) return;
    const ruaPoint at = kHive + kStickDrawOffset;
    CDrawQueue::GetInstance().DrawFrame(items_, at.x, at.y, eCarrying_SmokingStick, 1.0f);
}

void CBeehivePuzzle::Update() {
    // IsSmoking turns false by itself at expiry, but the emitter and the sound stay until they are
    // released here. StopSmoke also unsets the timer, so this happens once per smoking.
    if (IsCalmed() && smoke_.IsSet() && smoke_.IsExpired()) StopSmoke();
    const uint32_t clock = CGameSpeed::GetInstance().GetClock();
    // In 64 bits: a loaded growth time may lie anywhere.
    if (uint64_t{clock} >= uint64_t{lastGrowth_} + 3600) {
        // Two units per 3600 clock seconds, rounded down: after 5400 seconds 500 becomes 503. The
        // test above guarantees that the clock is past lastGrowth_, so the unsigned difference
        // cannot wrap, and the 64-bit product cannot overflow. Moving lastGrowth_ to the present
        // drops any fraction of a unit.
        const int64_t grown = int64_t{honey_} + int64_t{clock - lastGrowth_} * 2 / 3600;
        honey_ = static_cast<int32_t>(grown > kMaxHoney ? kMaxHoney : grown);
        lastGrowth_ = clock;
    }
    // SetHoney bounds only from below, so a larger amount set there is cut to the maximum here.
    if (honey_ > kMaxHoney) honey_ = kMaxHoney;
}

void CBeehivePuzzle::OnComplete() {
    CTipManager& tips = CTipManager::GetInstance();
    tips.Queue(kTipInfo, kTipsOnGameScreen, false);
    tips.Queue(kTipCleared, kTipsOnGameScreen, false);
}

// These bees are separate from the hive's own in bees_; the villager's timed effects carry them,
// and the hive keeps swarming.
void CBeehivePuzzle::AttachBees(CVillager* villager) {
    if (!villager) return;
    const ruaPoint at(villager->GetX(), villager->GetY());
    for (int i = 0; i < kBees; ++i)
        AttachOrRelease(*villager, CParticles::GetInstance(), AddBee(at), ruaPoint(0, 0), kBeeSeconds);
    CSoundBank::GetInstance()->Play(eSound_Bees);
}

bool CBeehivePuzzle::OnPickUp(CVillager* villager, int itemId) {
    if (!villager) return false;
    CVillager& v = *villager;
    // Tested before the swarm below, or the bees would chase off the very villager who comes to
    // calm them.
    if (v.GetBehavior() == kSmokingIdea && itemId == eCarrying_SmokingStick) {
        // The stick catches at the fire and smokes all the way to the hive.
        SmokingStick::Light(v);
        return true;
    }
    // Only a calmed hive gives honey, and only from 10 units up. Nothing is taken from the stock
    // yet; DeliverHoney does that at the bin.
    if (itemId == eCarrying_Honey && IsCalmed()) {
        if (HasEnoughHoney()) {
            v.GetPhysiology().SetJob(kHoneyWork);
            return true;
        }
        v.ClearActions();
        v.GetPhysiology().SetJob(0);
        return false;
    }
    // Reached by whatever the cases above did not settle, including honey picked up before the
    // hive is calmed. Lighting the aromatherapy burners is exempt.
    if (AreBeesSwarming() && v.GetBehavior() != kLightingBurners) {
        v.ClearActions();
        AttachBees(&v);
        v.SetCarriedItem(-1);
        v.StartBehavior(kRunningAway, CBehaviorArgs(kSayRunningAway));
    }
    return false;
}

void CBeehivePuzzle::LayStick(CVillager& v) {
    int emitter, sound;
    // Detach passes the stick's smoke and crackle to this method, so each path below must either
    // give them to the hive or release them.
    SmokingStick::Detach(v, &emitter, &sound);
    CParticleEmitters& emitters = CParticleEmitters::GetInstance();
    CSoundSources& sounds = CSoundSources::GetInstance();
    if (ObjectAtFeet(v) != eObject_BeeHive) {
        emitters.Release(emitter);
        sounds.Release(sound);
        return;
    }
    // The hive already has smoke of its own, so the stick's is surplus and only the time is
    // lengthened.
    if (smoke_.IsSet()) {
        emitters.Release(emitter);
        sounds.Release(sound);
        smoke_.Extend(kSmokeSeconds);
    } else {
        // The hive takes the stick's smoke over; a stick that never caught
        // gives the hive smoke of its own.
        StopSmoke();
        if (emitter != -1 && sound != -1) {
            smokeEmitter_ = emitter;
            smokeSound_ = sound;
            const ruaPoint e = kHive + kSmokeOffset, s = kHive + kSoundOffset;
            emitters.MoveTo(emitter, e.x, e.y);
            sounds.MoveTo(sound, s.x, s.y);
        } else {
            emitters.Release(emitter);
            sounds.Release(sound);
            StartSmoke();
        }
        smoke_.Start(kSmokeSeconds);
    }
    // Outlasts the smoke: StopSmoke leaves it set, so the bees do not come back when the timer
    // runs out.
    calmed_ = 1;
    ReleaseBees();
    CPuzzleManager::GetInstance().Advance(ePuzzle_Beehive);
}

// A faster game brings less per trip, rounded down: 4 at factor 1, 2 at factor 2, 1 at factor 3.
// During a bulk step the factor is ignored.
void CBeehivePuzzle::DeliverHoney() {
    const CGameSpeed& speed = CGameSpeed::GetInstance();
    int food = kHoneyPerTrip;
    // A stopped clock has no factor to divide by: the trip counts whole.
    if (!CGame::GetInstance()->GetBulkStepFlag() && !speed.IsPaused())
        food = static_cast<int>(kHoneyPerTrip / speed.GetFactor());
    CFoodStore& store = CFoodStore::GetInstance();
    store.Adjust(food);
    // The chief's extra half goes into the store without being taken from the hive: a trip of 4
    // stores 6 but costs 4 honey.
    if (CVillagerManager::GetInstance().ChiefHelpsAt(kHoneyWork)) store.Adjust(food / 2);
    // With 3 honey left a trip of 4 still feeds the store in full, and the hive stops at 0.
    honey_ = honey_ - food < 0 ? 0 : honey_ - food;
}

void CBeehivePuzzle::OnPutDown(CVillager* villager, int itemId) {
    if (!villager) return;
    if (villager->GetBehavior() == kSmokingIdea && itemId == eCarrying_SmokingStick) {
        LayStick(*villager);
    } else if (itemId == eCarrying_Honey && ObjectAtFeet(*villager) == eObject_Foodbin) {
        DeliverHoney();
    }
}
