/*
 * Runs a fire pit as a small state machine made of wood and kindling flags, a burn timer, a steam
 * timer and a count of water poured. OnPutDown feeds it with what villagers drop at the fireplace,
 * OnVillagerAction lights it, and Update reacts when either timer runs out. Flames, smoke, sound
 * and blocking are effects derived from that state: ClearEffects removes them, and Light or
 * ApplyToWorld builds them again after a load. smoke_ holds the one emitter that can be stopped or
 * altered later, with -1 for none.
 */
#include "sim/puzzles/fire_puzzle.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather.h"

namespace {

constexpr int kSmoke = 21;
constexpr int kFlames = 9;
constexpr int kSpriteKey = 0x10000 | ePuzzle_Fire;
constexpr int kTipWood = 643;
constexpr int kTipKindling = 645;
constexpr int kTipLit = 647;
constexpr int kTipsOnGameScreen = 0;
constexpr float kCrackleVolume = 0.4f;

// The record's fields.
constexpr size_t kKindlingAt = 0;
// The two flags take bytes 0 and 1, the four-byte fields start at 4, and bytes 2 and 3 belong to
// no field.
constexpr size_t kWoodAt = 1;
constexpr size_t kBurnDueAt = 4;
constexpr size_t kSoakDueAt = 8;
constexpr size_t kTotalAt = 12;
constexpr size_t kWaterAt = 16;
static_assert(kWaterAt + 4 == CFirePuzzle::kRecordSize);

// Where the smoke of the wet pit rises, and how fast, by the water poured.
constexpr ruaPoint kSteamOffset{0, 35};
// Steam over a burning fire grows with the water: one pouring gives 50 / 4 + 20 = 32, three give
// 150 / 4 + 20 = 57.
int SteamRate(int water) { return water * 50 / 4 + 20; }
// Over dead ashes it falls instead: 50 at 4 pourings, 10 at 11 and 5 at 12. At 14 it would be -6,
// so callers keep the count at 12 or below.
int WetAshRate(int water) { return (12 - water) * 45 / 8 + 5; }
// The burning fire's own smoke.
constexpr ruaPoint kSmokeOffset{0, -10};
constexpr int kSmokeRate = 20;

bool IsBool(uint8_t b) { return b <= 1; }
bool AtFireplace(const CVillager& v) {
    const ruaPoint feet = v.GetFeetPoint();
    return CContentMap::GetInstance().GetObject(feet.x, feet.y) == eObject_Fireplace;
}
void QueueTip(int tip) { CTipManager::GetInstance().Queue(tip, kTipsOnGameScreen, false); }

}  // namespace

CFirePuzzle& CFirePuzzle::GetInstance() {
    static CFirePuzzle fire;
    return fire;
}

void CFirePuzzle::Reset() {
    totalBurn_ = 0;
    ResetPit();
}

// Leaves totalBurn_ alone, because Update calls this at each burn-out and the total has to outlive
// the single fire.
void CFirePuzzle::ResetPit() {
    kindling_ = 0;
    wood_ = 0;
    burn_.Set(0);
    soak_.Set(0);
    Extinguish();
    water_ = 0;
}

void CFirePuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    woodImage_ = images->GetImage(eImage_Woodpile);
    items_ = images->GetGrid(eImage_Carrying);
}

int CFirePuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const uint8_t kindling = in.U8(kKindlingAt), wood = in.U8(kWoodAt);
    // Both flags are checked before any member is written, so a refused record leaves the pit as
    // it was.
    if (!IsBool(kindling) || !IsBool(wood)) return -1;
    kindling_ = kindling;
    wood_ = wood;
    burn_.Set(in.U32(kBurnDueAt));
    soak_.Set(in.U32(kSoakDueAt));
    totalBurn_ = in.U32(kTotalAt);
    // The smoke rates multiply the count: a loaded one stays within the
    // pourings that mean anything.
    const int32_t water = in.I32(kWaterAt);
    water_ = water < 0 ? 0 : water > kSoakingWater ? kSoakingWater : water;
    // The effects of the game before belong to it; ApplyToWorld builds this
    // one's.
    ClearEffects();
    return kRecordSize;
}

int CFirePuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.U8(kKindlingAt, kindling_);
    out.U8(kWoodAt, wood_);
    out.U32(kBurnDueAt, burn_.Get());
    out.U32(kSoakDueAt, soak_.Get());
    out.U32(kTotalAt, totalBurn_);
    out.I32(kWaterAt, water_);
    return kRecordSize;
}

void CFirePuzzle::ReleaseSmoke() {
    CParticleEmitters::GetInstance().Release(smoke_);
    // -1 is what Light and OnPutDown test for, so it must follow each release.
    smoke_ = -1;
}

void CFirePuzzle::StartSmoke(ruaPoint at, int rate) {
    const ruaPoint p = kPit + at;
    smoke_ = CParticleEmitters::GetInstance().Add(p.x, p.y, rate, kSmoke, 0);
}

void CFirePuzzle::ClearEffects() {
    CContentMap::GetInstance().SetObjectBlocking(eObject_Fire, false);
    CParticles::GetInstance().RemoveKind(kFlames);
    CSoundSources::GetInstance().RemoveSound(eSound_Fire);
    ReleaseSmoke();
}

void CFirePuzzle::Light() {
    CContentMap::GetInstance().SetObjectBlocking(eObject_Fire, true);
    CParticles& particles = CParticles::GetInstance();
    // Light can run on a fire that already has flames, so the old ones are removed before one set
    // is added.
    particles.RemoveKind(kFlames);
    particles.Add(kFlames, kPit.x - 64, kPit.y - 64, 1, true, eMotion_None, 6, false);
    if (water_ >= 1 && water_ <= kDousingWater) {
        ReleaseSmoke();
        // With the steam time already over, no smoke starts here. The next Update sees the same
        // expired timer, starts the fire's own smoke and sets the water back to 0.
        if (soak_.IsSet() && !soak_.IsExpired()) StartSmoke(kSteamOffset, SteamRate(water_));
        return;
    }
    // Crackle and smoke start together, and a live emitter means they are already there, so
    // neither is doubled.
    if (smoke_ == -1) {
        CSoundSources::GetInstance().Add(eSound_Fire, -1, 0, kPit.x, kPit.y, 0.0f, kCrackleVolume);
        StartSmoke(kSmokeOffset, kSmokeRate);
    }
}

// Wood, kindling and water stay as they are: ResetPit and the dousing in OnPutDown clear what they
// need to themselves.
void CFirePuzzle::Extinguish() {
    burn_.Set(0);
    ClearEffects();
}

void CFirePuzzle::PuffSmoke() {
    const ruaPoint p = kPit - ruaPoint(0, 30);
    // The emitter is not kept in smoke_, so ReleaseSmoke does not touch it.
    CParticleEmitters::GetInstance().Add(p.x, p.y, kSmokeRate, kSmoke, 1);
}

void CFirePuzzle::ApplyToWorld() {
    if (IsBurning()) {
        // Ashes with 4 to 11 pourings smoke at the rate for their count, for example 6 * 45 / 8 +
        // 5 = 38 at 6. From 12 on the pit is soaked and gives no smoke.
        Light();
    } else if (water_ >= kDousingWater && water_ < kSoakingWater) {
        ReleaseSmoke();
        StartSmoke(kSteamOffset, WetAshRate(water_));
    }
}

void CFirePuzzle::QueueDraw() { CDrawQueue::GetInstance().Add(eDraw_PuzzleSprite, kSpriteKey, 3, kPit.y + 56); }

void CFirePuzzle::Draw(int) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    if (wood_) queue.DrawImage(woodImage_, kPit.x - 40, kPit.y + 12, 1.0f);
    if (kindling_ && !IsBurning()) queue.DrawFrame(items_, kPit.x - 20, kPit.y + 20, eCarrying_Kindling, 1.0f);
}

void CFirePuzzle::Update() {
    if (water_ >= 1 && water_ < kSoakingWater && soak_.IsSet() && soak_.IsExpired()) {
        ReleaseSmoke();
        // On a burning fire the pourings are forgotten once the steam ends, so dousing needs four
        // with less than 600 seconds between them. In an unlit pit the smoke stops but the count
        // stays, and later pourings still add up to 12.
        if (IsBurning()) {
            StartSmoke(kSmokeOffset, kSmokeRate);
            water_ = 0;
        }
    }
    if (burn_.IsSet() && burn_.IsExpired()) {
        // A whole burn is added, since the time before each feeding was already counted in
        // OnPutDown.
        totalBurn_ += kBurnSeconds;
        ResetPit();
    }
}

void CFirePuzzle::OnVillagerAction(CVillager*, int) {
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    // Every fire after the first is lit the same way, without a counter to fill.
    if (puzzles.IsComplete(ePuzzle_Fire))
        OnComplete();
    else
        puzzles.Advance(ePuzzle_Fire);
}

// Reached through the puzzle manager for the first fire and straight from OnVillagerAction for
// later ones, so everything that makes a fire burn belongs here.
void CFirePuzzle::OnComplete() {
    burn_.Start(kBurnSeconds);
    Light();
    CSoundBank::GetInstance()->Play(eSound_FireWhoosh);
    QueueTip(kTipLit);
}

bool CFirePuzzle::OnPickUp(CVillager*, int) { return true; }

int CFirePuzzle::FindItemAt(CVillager*, int, int) { return -1; }

void CFirePuzzle::OnPutDown(CVillager* villager, int itemId) {
    if (!villager || !AtFireplace(*villager)) return;
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    switch (itemId) {
    case eCarrying_Wood:
        QueueTip(kTipWood);
        if (IsBurning()) {
            // A loaded burn can have more left than a whole fire: nothing spent.
            const uint32_t left = GetBurnSecondsLeft();
            // Feeding counts the time burnt so far and then restarts the timer: with 52000 seconds
            // left, 20000 are added and a full 72000 begin.
            totalBurn_ += left < kBurnSeconds ? kBurnSeconds - left : 0;
            burn_.Start(kBurnSeconds);
        } else if (!wood_) {
            // Fresh wood in an unlit pit clears the water, so a soaked pit can hold a fire again
            // and the count for dousing starts from 0.
            water_ = 0;
            puzzles.Advance(ePuzzle_Fire);
            wood_ = 1;
        }
        break;
    case eCarrying_Kindling:
        if (kindling_) break;
        QueueTip(kTipKindling);
        puzzles.Advance(ePuzzle_Fire);
        CWeather::GetInstance().SetKind(eWeather_Sunny, 0);
        kindling_ = 1;
        break;
    case eCarrying_Water:
        ++water_;
        // Each pouring restarts the 600 seconds of steam.
        soak_.Start(kSoakSeconds);
        if (IsBurning() && water_ < kDousingWater) {
            if (smoke_ != -1) {
                ReleaseSmoke();
                StartSmoke(kSteamOffset, SteamRate(water_));
            }
        } else if (IsBurning()) {
            // The fourth pouring puts the fire out and takes the fuel with it. Extinguish also
            // releases the old smoke, so the new one must start after it. The water stays at 4,
            // which leaves eight more pourings until the pit is soaked.
            Extinguish();
            kindling_ = 0;
            wood_ = 0;
            // The same rate WetAshRate gives for 4 pourings, so the smoke goes on evenly from
            // there.
            StartSmoke(kSteamOffset, 50);
        } else {
            if (water_ <= kSoakingWater) {
                const int rate = WetAshRate(water_);
                if (smoke_ != -1) {
                    CParticleEmitters::GetInstance().SetRate(smoke_, rate);
                } else {
                    const ruaPoint p = kPit + kSteamOffset;
                    CParticleEmitters::GetInstance().Add(p.x, p.y, rate, kSmoke, 1);
                }
            }
            if (water_ >= kSoakingWater && smoke_ != -1) {
                ReleaseSmoke();
                soak_.Set(0);
            }
        }
        break;
    default: break;
    }
}
