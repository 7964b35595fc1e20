/*
 * Queues tips, shows them one at a time and leads the tutorial through them. Queue stores a tip
 * with a key; a screen calls Poll with its key, which frees the slot and hands the tip to Show for
 * its side effect, its shown mark and its bubble. Tutorial steps are pairs, an even instruction id
 * and the odd info id after it, and Show queues the next instruction once no pair is half done.
 * Shown flags, placements and the current instruction are saved; the queue is not.
 */
#include "sim/progress/tip_manager.h"

#include "engine/byte_io.h"
#include "engine/scene.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/sound_bank.h"
#include "game/sound_table.h"
#include "sim/progress/collections.h"
#include "sim/progress/hint_bubble.h"
#include "sim/villagers/villager_manager.h"

namespace {

constexpr int kInfoShownCount = 58;  // ids 633-690
constexpr int kFirstInfo = 635;
constexpr int kLastInfo = 667;

// Init writes these into the tips' records; tips without a row keep what they have. A nonzero
// style makes x, y a map point, and a view of 0, 0 leaves the camera alone.
struct Placement {
    int32_t tip;
    int32_t flags;
    int32_t kind;
    int32_t x, y;
    uint8_t style;
    int32_t viewX, viewY;
};
constexpr Placement kPlacements[] = {
    {668, 0, 1, 505, 157, 0, 0, 0},      {634, 0, 3, 460, 395, 0, 0, 0},
    {637, 0, 3, 420, 500, 0, 0, 0},      {640, 1, 3, 1220, 960, 1, 674, 740},
    {642, 1, 1, 1303, 534, 1, 817, 234}, {644, 1, 3, 132, 832, 1, -195, 558},
    {646, 1, 1, 894, 1100, 1, 450, 820}, {648, 1, 1, 1208, 470, 1, 717, 246},
    {650, 1, 1, 1150, 467, 1, 717, 246}, {652, 1, 1, 637, 1424, 1, 152, 1180},
    {654, 1, 3, 147, 466, 0, 0, 0},      {658, 1, 4, 1465, 628, 1, 947, 422},
    {660, 1, 3, 152, 527, 0, 0, 0},      {662, 1, 4, 1082, 1624, 1, 715, 1388},
    {664, 1, 2, 736, 484, 0, 0, 0},      {666, 1, 3, 185, 377, 0, 0, 0},
};

// The sick-villager lesson's place and pose.
constexpr ruaPoint kLessonPoint{1200, 1534};
constexpr int kLessonSeconds = 10;
constexpr int kLyingDown = 9;

int RunHintBubble(int tipId, int placementKind, int x, int y, bool mapMarker, ruaScene* screen) {
    CHintBubble bubble(tipId, placementKind, x, y, mapMarker);
    return bubble.RunModal(screen, true);
}

}  // namespace

CTipManager& CTipManager::GetInstance() {
    static CTipManager tips;
    return tips;
}

CTipManager::CTipManager() : runner_(RunHintBubble) { Init(); }

void CTipManager::SetBubbleRunner(BubbleRunner runner) { runner_ = runner ? runner : RunHintBubble; }

void CTipManager::Init() {
    // Only the shown bytes: a new game after a load saves the loaded records'
    // other fields back as they were, except where the placements write.
    for (TipRecord& t : tips_) t.shown = 0;
    // A lost game's last word survives the reset that follows it.
    for (Pending& p : pending_)
        if (p.tipId != eTipYouLose) p.key = -1;
    busy_ = 0;
    currentInstruction_ = -1;
    for (const Placement& p : kPlacements) {
        TipRecord& t = tips_[p.tip - eTipFirst];
        t.flags = p.flags;
        t.placementKind = p.kind;
        t.x = p.x;
        t.y = p.y;
        t.style = p.style;
        t.viewX = p.viewX;
        t.viewY = p.viewY;
    }
}

// Without skipAll, ids 633 to 690 are marked, bar one; the later tips stay unshown, as Init has
// just cleared them, and can still come.
void CTipManager::Reset(bool skipAll) {
    Init();
    const int count = skipAll ? kTipCount : kInfoShownCount;
    for (int i = 0; i < count; ++i)
        if (skipAll || i + eTipFirst != eTTipStandAloneWelcome) tips_[i].shown = 1;
}

// The key must not be -1, which marks a free slot. force overrides the shown flag but not the test
// for the same tip under the same key. With all slots taken the tip is dropped silently. The first
// free slot is used, so tips need not come out in the order they went in.
void CTipManager::Queue(int tipId, int key, bool force) {
    if (!IsTip(tipId)) return;
    if (!force && IsShown(tipId)) return;
    for (const Pending& p : pending_)
        if (p.key == key && p.tipId == tipId) return;
    for (Pending& p : pending_) {
        if (p.key == -1) {
            p.key = key;
            p.tipId = tipId;
            return;
        }
    }
}

int CTipManager::Poll(int key, ruaScene* screen) {
    if (busy_) return -1;
    for (Pending& p : pending_) {
        if (p.key != key) continue;
        const int tip = p.tipId;
        // Freed before Show, so the frames that run under the bubble can queue into this slot.
        p.key = -1;
        // Only result 0 ends the poll here. An instruction that gave way falls through, so the tip
        // waiting for the scene follows at once.
        if (Show(tip, screen) == 0) return tip;
        break;
    }
    // A screen left while its bubble was up (the owner stays live, so its
    // Done works under the bubble) shows nothing more: a tip of the next
    // screen would hang over the one that has gone until it is answered.
    if (screen && !screen->IsActive()) return -1;
    const int scene = CGame::GetInstance()->GetSceneState();
    for (Pending& p : pending_) {
        if (p.key != scene) continue;
        const int tip = p.tipId;
        p.key = -1;
        Show(tip, screen);
        return tip;
    }
    return -1;
}

int CTipManager::Show(int tipId, ruaScene* screen) {
    if (busy_ || !IsTip(tipId)) return -1;
    // Set before the bubble runs, as the live screen under it may poll again.
    busy_ = 1;
    int sound = eSound_ChimesLow2;
    if (tipId <= eTipYouLose)
        sound = eSound_Tap;
    else if (tipId <= 725)
        sound = eSound_Angel;
    CSoundBank::GetInstance()->Play(sound);

    // The side effect comes first so that what the bubble is about is already in place. Marking
    // before the bubble makes an unforced Queue of this tip do nothing meanwhile.
    const bool bubble = RunSideEffect(tipId);
    MarkShown(tipId);
    // A copy: a nested frame may load a game and rewrite the records.
    const TipRecord record = tips_[tipId - eTipFirst];
    if (record.flags & kFlagDeselect) CVillagerManager::GetInstance().DeselectAll();
    if (record.viewX != 0 || record.viewY != 0) CCamera::GetInstance().JumpTo(record.viewX, record.viewY);
    int result = 0;
    if (bubble) result = runner_(tipId, record.placementKind, record.x, record.y, record.style != 0, screen);

    RecomputeCurrentInstruction();
    // Once 640 has been shown it stays current until 641 has been shown too; then, with the
    // earlier pairs done, nothing is current and 642 is queued.
    if (tipId >= kFirstInfo && tipId <= 666) QueueNextInstruction();
    busy_ = 0;
    return result;
}

// False means no bubble; Show then still returns 0, and Poll takes the tip as dealt with.
bool CTipManager::RunSideEffect(int tipId) {
    if (tipId == eTTipInstruct25) {
        CCollections::GetInstance().PlaceTutorialItem();
        return true;
    }
    if (tipId == eTTipInstruct29) return RunSickVillagerLesson();
    if (tipId >= 700 && tipId <= 715) {
        // Tips 700 to 715 start celebrations 1 to 16; 717 has none.
        CVillagerManager::GetInstance().StartCelebration(tipId - 699);
    } else if (tipId == 716) {
        CVillagerManager::GetInstance().StartCelebration(6);
    } else if (tipId == 718) {
        CVillagerManager::GetInstance().StartCelebration(18);
    }
    return true;
}

bool CTipManager::RunSickVillagerLesson() {
    CVillagerManager& village = CVillagerManager::GetInstance();
    int slot = 0;
    // Takes slot 0, or 1 if 0 is pregnant, or 2 if both are. The second test reads the slot the
    // first one picked.
    if (village.GetVillager(slot)->GetPhysiology().IsPregnant()) slot = 1;
    if (village.GetVillager(slot)->GetPhysiology().IsPregnant()) slot = 2;
    CVillager* v = village.GetVillager(slot);
    if (!village.IsSlotInUse(slot) || v->GetPhysiology().GetHealth() <= 0) {
        // With nobody for the lesson both tips count as shown, so neither holds up the tutorial.
        MarkShown(eTTipInstruct29);
        MarkShown(eTTipInfo30);
        return false;
    }
    v->GetPhysiology().SetSick(true);
    village.Select(v);
    v->ClearActions();
    v->SetX(kLessonPoint.x);
    v->SetY(kLessonPoint.y);
    v->ClearActions();
    v->PlanToWait(kLessonSeconds, kLyingDown);
    v->StartNewBehavior();
    return true;
}

void CTipManager::RecomputeCurrentInstruction() {
    currentInstruction_ = -1;
    for (int id = kFirstInfo; id <= kLastInfo; id += 2) {
        if (!IsShown(id) && IsShown(id - 1)) {
            currentInstruction_ = id - 1;
            return;
        }
    }
}

void CTipManager::QueueNextInstruction() {
    if (currentInstruction_ != -1) return;
    for (int id = kFirstInfo; id <= kLastInfo; id += 2) {
        if (!IsShown(id)) {
            // Forced, because a loaded current instruction of -1 may stand beside a flag that says
            // this one was shown.
            Queue(id - 1, 0, true);
            return;
        }
    }
}

void CTipManager::ReplayInstruction() {
    if (currentInstruction_ == -1) return;
    // Queue refuses a shown tip, so the flag is cleared first; Show sets it again.
    UnmarkShown(currentInstruction_);
    Queue(currentInstruction_, 0, false);
}

void CTipManager::MarkShown(int tipId) {
    if (IsTip(tipId)) tips_[tipId - eTipFirst].shown = 1;
}

void CTipManager::UnmarkShown(int tipId) {
    if (IsTip(tipId)) tips_[tipId - eTipFirst].shown = 0;
}

bool CTipManager::IsShown(int tipId) const { return IsTip(tipId) && tips_[tipId - eTipFirst].shown != 0; }

// Instructions do not count, so a waiting instruction never makes another one give way.
bool CTipManager::HasPendingTip(int key) const {
    for (const Pending& p : pending_)
        if (p.key != -1 && p.key == key && !IsInstruction(p.tipId)) return true;
    return false;
}

const CTipManager::TipRecord* CTipManager::GetRecord(int tipId) const {
    return IsTip(tipId) ? &tips_[tipId - eTipFirst] : nullptr;
}

void CTipManager::GetPending(int slot, int* key, int* tipId) const {
    const bool ok = slot >= 0 && slot < kPendingSlots;
    if (key) *key = ok ? pending_[slot].key : -1;
    if (tipId) *tipId = ok ? pending_[slot].tipId : 0;
}

bool CTipManager::Load(const uint8_t* region, size_t size) {
    Init();
    if (size < kRegionSize) return false;
    ByteReader in(region, size);
    for (int i = 0; i < kTipCount; ++i) {
        const size_t at = i * kRecordSize;
        const uint8_t shown = in.U8(at), style = in.U8(at + 20);
        // Checked before this record is touched; the records before it stay loaded.
        if (shown > 1 || style > 1) return false;
        TipRecord& t = tips_[i];
        t.shown = shown;
        in.Bytes(at + 1, t.unused1, 3);
        t.flags = in.I32(at + 4);
        t.placementKind = in.I32(at + 8);
        t.x = in.I32(at + 12);
        t.y = in.I32(at + 16);
        t.style = style;
        in.Bytes(at + 21, t.unused2, 3);
        t.viewX = in.I32(at + 24);
        t.viewY = in.I32(at + 28);
    }
    const int32_t current = in.I32(kTipCount * kRecordSize);
    if (current != -1 && !IsTip(current)) return false;
    currentInstruction_ = current;
    // Pending tips are not saved, so the tutorial's next step is queued anew, unless an
    // instruction is still current.
    QueueNextInstruction();
    return true;
}

bool CTipManager::Save(uint8_t* region, size_t size) const {
    if (size < kRegionSize) return false;
    ByteWriter out(region, size);
    for (int i = 0; i < kTipCount; ++i) {
        const size_t at = i * kRecordSize;
        const TipRecord& t = tips_[i];
        out.U8(at, t.shown);
        // The unused bytes go back as they were loaded, so loading and saving keeps them.
        out.Bytes(at + 1, t.unused1, 3);
        out.I32(at + 4, t.flags);
        out.I32(at + 8, t.placementKind);
        out.I32(at + 12, t.x);
        out.I32(at + 16, t.y);
        out.U8(at + 20, t.style);
        out.Bytes(at + 21, t.unused2, 3);
        out.I32(at + 24, t.viewX);
        out.I32(at + 28, t.viewY);
    }
    out.I32(kTipCount * kRecordSize, currentInstruction_);
    return true;
}
