/*
 * Moves a statue along a fixed path by work that villagers hand in push by push. GetPushSpot
 * enters a villager in pushers_ with a spot and a work amount; OnVillagerAction later adds that
 * amount to progress_ and strikes the entry, so each push needs a new call to GetPushSpot. Update
 * works out the position from progress_ and drops pushers who have left the job. stage_ rises
 * together with the manager's step count, and the second step ends in OnComplete.
 */
#include "sim/puzzles/princess_statue_puzzle.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/building_plans.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {
// The low 16 bits hold the puzzle id, by which the manager finds this object, and the high bits
// tell the two sprites apart in Draw.
constexpr int kStatueSprite = 0x10000 | ePuzzle_PrincessStatue;
constexpr int kScaffoldSprite = 0x20000 | ePuzzle_PrincessStatue;
constexpr int kTipStatueRaised = 709;
constexpr int kTipsOnGameScreen = 0;
// Its feet at the statue's foot, for the pushers' depth.
constexpr int kFootDepth = 110;

constexpr size_t kStageAt = 0;
constexpr size_t kProgressAt = 4;
constexpr size_t kXAt = 8;
constexpr size_t kYAt = 12;
static_assert(kYAt + 4 == CPrincessStatuePuzzle::kRecordSize);

bool OnMap(int32_t v) { return v >= 0 && v < 2048; }
}  // namespace

CPrincessStatuePuzzle& CPrincessStatuePuzzle::GetInstance() {
    static CPrincessStatuePuzzle statue;
    return statue;
}

void CPrincessStatuePuzzle::Reset() {
    stage_ = eStage_Fallen;
    position_ = kPath[0];
    pusherCount_ = 0;
    progress_ = 0;
}

void CPrincessStatuePuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    scaffolding_ = images->GetImage(eImage_Scaffolding);
    fallen_ = images->GetImage(eImage_StatueFallen);
    erect_ = images->GetImage(eImage_StatueErect);
}

// Stage and position are checked before anything is stored, so a refused record leaves the statue
// as it was; progress out of range is clamped instead.
int CPrincessStatuePuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t stage = in.I32(kStageAt), x = in.I32(kXAt), y = in.I32(kYAt);
    if (stage < eStage_Fallen || stage > eStage_Erect || !OnMap(x) || !OnMap(y)) return -1;
    stage_ = stage;
    // Below 0 the statue would be placed before the start of its path.
    const int32_t progress = in.I32(kProgressAt);
    progress_ = progress < 0 ? 0 : progress > kTotalWork ? kTotalWork : progress;
    position_ = ruaPoint(x, y);
    // The pushers of the game before are not this game's.
    pusherCount_ = 0;
    return kRecordSize;
}

int CPrincessStatuePuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.I32(kStageAt, stage_);
    out.I32(kProgressAt, progress_);
    out.I32(kXAt, position_.x);
    out.I32(kYAt, position_.y);
    return kRecordSize;
}

int CPrincessStatuePuzzle::FindPusher(int slot) const {
    for (int i = 0; i < pusherCount_; ++i)
        if (pushers_[i].slot == slot) return i;
    return -1;
}

// Closes the gap by moving later entries down, so a loop that removes entry i must look at i
// again. The index must be a valid one.
void CPrincessStatuePuzzle::RemovePusher(int i) {
    for (int j = i; j + 1 < pusherCount_; ++j) pushers_[j] = pushers_[j + 1];
    --pusherCount_;
}

bool CPrincessStatuePuzzle::IsSpotTaken(int spot) const {
    for (int i = 0; i < pusherCount_; ++i)
        if (pushers_[i].spot == spot) return true;
    return false;
}

// Reckons one unit of work a second for each pusher, whatever their amounts: from the start, 20
// pushers need 43200 seconds.
uint32_t CPrincessStatuePuzzle::GetSecondsLeft() const {
    if (pusherCount_ == 0) return 0;
    return static_cast<uint32_t>((kTotalWork - progress_) / pusherCount_);
}

bool CPrincessStatuePuzzle::HitTest(int x, int y) const {
    return x >= position_.x && x <= position_.x + kWidth && y >= position_.y && y <= position_.y + kHeight;
}

// A villager whose held spot is not blocked gets the same point again, and its entry keeps the
// amount it was made with.
ruaPoint CPrincessStatuePuzzle::GetPushSpot(int slot, int amount) {
    const CContentMap& map = CContentMap::GetInstance();
    for (int i = 0; i < pusherCount_; ++i) {
        if (pushers_[i].slot != slot) continue;
        const ruaPoint p = SpotPoint(pushers_[i].spot);
        if (!map.IsBlocked(p.x, p.y)) return p;
    }
    if (pusherCount_ >= kMaxPushers) return ruaPoint();
    // The newcomer tries the free spots in turn, from spot 0 on, and keeps
    // the last one it tried even when all of them are blocked.
    Pusher& pusher = pushers_[pusherCount_];
    pusher = Pusher{slot, 0, amount};
    ruaPoint answer;
    int spot = -1;
    // The newcomer is not yet in pusherCount_, so at most 19 spots are taken and the inner loop
    // must find a free one. Counting it earlier would make its own spot look taken. With spots 0
    // and 1 held and 2 blocked, it settles on 3.
    for (int tries = 0; tries < kSpots; ++tries) {
        do {
            spot = (spot + 1) % kSpots;
        } while (IsSpotTaken(spot));
        pusher.spot = spot;
        const ruaPoint p = SpotPoint(spot);
        if (!map.IsBlocked(p.x, p.y)) {
            answer = p;
            break;
        }
    }
    ++pusherCount_;
    return answer;
}

void CPrincessStatuePuzzle::Update() {
    if (stage_ != eStage_BeingPushed) return;
    // Maps the work to 0 to 3, one unit for each leg, so each leg takes 288000 units whatever its
    // length. At 432000 f is 1.5: halfway down the second leg, at (860, 290).
    const float f = static_cast<float>(progress_) * 0.75f / static_cast<float>(kTotalWork) * 4.0f;
    int i = static_cast<int>(f);
    float t = f - static_cast<float>(i);
    // The last leg ends at the last point.
    if (i >= kPathPoints - 1) {
        // At full work i is 3, and kPath[i + 1] would lie past the array.
        i = kPathPoints - 2;
        t = 1.0f;
    }
    const ruaPoint from = kPath[i], to = kPath[i + 1];
    position_ = ruaPoint(from.x + static_cast<int>(static_cast<float>(to.x - from.x) * t),
                         from.y + static_cast<int>(static_cast<float>(to.y - from.y) * t));
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int p = 0; p < pusherCount_;) {
        const Pusher& pusher = pushers_[p];
        // The slot is tested first, so GetVillager is asked only for one in use. After a removal p
        // stays put, because the next pusher has moved into its place.
        if (!village.IsSlotInUse(pusher.slot) || village.GetVillager(pusher.slot)->GetBehavior() != kPushBehavior) {
            RemovePusher(p);
            continue;
        }
        CVillager* v = village.GetVillager(pusher.slot);
        // Only villagers already bending are carried along with the statue; others keep their own
        // position.
        if (v->GetActions().Get(0).type == eAction_Bend) {
            const ruaPoint feet = SpotPoint(pusher.spot);
            v->SetFeetPoint(feet.x, feet.y);
        }
        ++p;
    }
}

void CPrincessStatuePuzzle::OnVillagerAction(CVillager* villager, int) {
    if (stage_ == eStage_BeingPushed && villager) {
        const int i = FindPusher(villager->GetIndex());
        if (i != -1) {
            // Held in 64 bits so that doubling cannot overflow before the clamp. An amount of 30
            // with the chief's help is 60, and at a speed factor of 2 it adds 30.
            int64_t work = pushers_[i].amount;
            if (CVillagerManager::GetInstance().ChiefHelpsAt(kChiefWork)) work *= 2;
            // A stopped clock has no factor to divide by: the push counts whole.
            const double factor = CGameSpeed::GetInstance().GetFactor();
            if (factor != 0.0) work = static_cast<int64_t>(static_cast<double>(work) / factor);
            const int64_t progress = progress_ + work;
            progress_ = static_cast<int32_t>(progress < 0 ? 0 : progress > kTotalWork ? kTotalWork : progress);
            RemovePusher(i);
        }
    }
    // While the statue lies fallen, any action here takes the first step, even without a villager.
    // The stage rises before Advance, so OnComplete already sees the statue as erect.
    if (stage_ == eStage_Fallen || (stage_ == eStage_BeingPushed && progress_ >= kTotalWork)) {
        ++stage_;
        CPuzzleManager::GetInstance().Advance(ePuzzle_PrincessStatue);
    }
}

void CPrincessStatuePuzzle::OnComplete() {
    // Update does nothing once the statue is erect, so the final place has to be set here.
    position_ = kPath[kPathPoints - 1];
    CVillagerManager& village = CVillagerManager::GetInstance();
    // Frees the pushers still waiting to hand in their work; the one whose push finished the job
    // was struck off before this call.
    for (int i = 0; i < pusherCount_; ++i) {
        if (pushers_[i].slot < 0 || pushers_[i].slot >= CVillagerManager::kSlots) continue;
        CVillager* v = village.GetVillager(pushers_[i].slot);
        v->ClearActions();
        v->GetPhysiology().SetJob(0);
    }
    pusherCount_ = 0;
    CTipManager::GetInstance().Queue(kTipStatueRaised, kTipsOnGameScreen, false);
    CBuildingPlans::GetInstance().Reset();
}

void CPrincessStatuePuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    if (stage_ < eStage_Erect)
        queue.Add(eDraw_PuzzleSprite, kStatueSprite, 6, position_.y + kFootDepth);
    else
        queue.Add(eDraw_PuzzleSprite, kStatueSprite, 7, 0);
    if (stage_ == eStage_BeingPushed) queue.Add(eDraw_PuzzleSprite, kScaffoldSprite, 5, 0);
}

void CPrincessStatuePuzzle::Draw(int key) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    if (key == kStatueSprite) {
        // The image pointers are null until LoadResources has run, hence the tests before drawing.
        ruaImage* image = stage_ == eStage_Erect ? erect_ : fallen_;
        if (image) queue.DrawImage(image, position_.x, position_.y, 1.0f);
    } else if (key == kScaffoldSprite && scaffolding_) {
        queue.DrawImage(scaffolding_, kScaffoldAt.x, kScaffoldAt.y, 1.0f);
    }
}
