/*
 * Counts the steps of each puzzle id and passes resets, saves, frames, drawing and villager work
 * on to the object behind it. Advance drives completion: when a count reaches its requirement, it
 * stamps the time and calls the object's OnComplete. Saved records lie end to end without an
 * index, so the order of objects_ is part of the save format. Each slot of objects_ starts with a
 * record keeper, which SetObject can replace.
 */
#include "sim/puzzles/puzzle_manager.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/game_speed.h"

// Door keys serve ids 12, 13, 14 and 19, and the huts 21 to 25, so one object may see several
// completions.
const uint8_t CPuzzleManager::kObjectOfId[kPuzzleIds] = {
    eObject_Chief,         eObject_Beehive,       eObject_AlchemyLab,    eObject_RosterOfTheDead, eObject_WeatherDance,
    eObject_RainLift,      eObject_RuinsDig,      eObject_Baths,         eObject_PrincessStatue,  eObject_Orchard,
    eObject_Sharks,        eObject_Aromatherapy,  eObject_DoorKeys,      eObject_DoorKeys,        eObject_DoorKeys,
    eObject_SunDisk,       eObject_PotionBrewing, eObject_AlchemyTable,  eObject_BuildingPlans,   eObject_DoorKeys,
    eObject_Fire,          eObject_Huts,          eObject_Huts,          eObject_Huts,            eObject_Huts,
    eObject_Huts,
};

// Steps needed by id. None may be 0, since GetPercent divides by them.
const int32_t CPuzzleManager::kRequirement[kPuzzleIds] = {
    1, 1, 5, 700, 1, 1, 1800, 1400, 2, 1, 1, 6, 1, 1, 1, 1, 3, 3, 1, 3, 3, 2000, 2000, 2000, 2000, 2000,
};

namespace {
constexpr int RecordTotal() {
    int n = 0;
    for (const CPuzzleManager::ObjectInfo& o : CPuzzleManager::kObjectInfo) n += o.recordSize;
    return n;
}
static_assert(RecordTotal() == CPuzzleManager::kRecordBytes);

void DrawPuzzleSprite(int key, bool) { CPuzzleManager::GetInstance().DrawSprite(key); }
}  // namespace

CPuzzleManager& CPuzzleManager::GetInstance() {
    static CPuzzleManager manager;
    return manager;
}

CPuzzleManager::CPuzzleManager() {
    for (int i = 0; i < kObjects; ++i) {
        keepers_[i] = new CPuzzleRecordKeeper(kObjectInfo[i].recordSize, kObjectInfo[i].placeholder);
        objects_[i] = keepers_[i];
    }
    CDrawQueue::GetInstance().SetDrawer(eDraw_PuzzleSprite, DrawPuzzleSprite);
}

// Only the pointer changes and no record is carried over, so an object set after Load misses the
// loaded bytes. Null brings the keeper back, which keeps the slot callable.
void CPuzzleManager::SetObject(int object, CPuzzle* puzzle) {
    if (object < 0 || object >= kObjects) return;
    objects_[object] = puzzle ? puzzle : keepers_[object];
}

CPuzzle* CPuzzleManager::GetObject(int object) const {
    return object >= 0 && object < kObjects ? objects_[object] : nullptr;
}

CPuzzle* CPuzzleManager::GetObjectOfId(int id) const { return IsValidId(id) ? objects_[kObjectOfId[id]] : nullptr; }

// Goes by id, so a shared object is reset once for each of its ids, and Reset must bear being
// repeated.
void CPuzzleManager::ResetAll() {
    for (int id = 0; id < kPuzzleIds; ++id) {
        progress_[id] = Progress();
        objects_[kObjectOfId[id]]->Reset();
    }
}

// Clears one id's count but resets the whole object behind it; the completion time stays.
void CPuzzleManager::ResetPuzzle(int id) {
    if (!IsValidId(id)) return;
    progress_[id].count = 0;
    objects_[kObjectOfId[id]]->Reset();
}

void CPuzzleManager::LoadResourcesAll() {
    CDrawQueue::GetInstance().SetDrawer(eDraw_PuzzleSprite, DrawPuzzleSprite);
    for (CPuzzle* p : objects_) p->LoadResources();
}

void CPuzzleManager::ReleaseResourcesAll() {
    for (CPuzzle* p : objects_) p->ReleaseResources();
}

// Each id takes 8 bytes, the count and then the time. Counts and earlier objects are already
// overwritten when a later record fails, so after false the state may be a mixture.
bool CPuzzleManager::Load(const uint8_t* area, size_t size) {
    if (size < static_cast<size_t>(kRecordsOffset)) return false;
    ByteReader in(area, size);
    if (in.U32(0) != kStamp) return false;
    for (int id = 0; id < kPuzzleIds; ++id) {
        progress_[id].count = in.I32(kProgressOffset + 8 * id);
        progress_[id].completionTime = in.U32(kProgressOffset + 8 * id + 4);
    }
    int offset = kRecordsOffset;
    for (CPuzzle* p : objects_) {
        const int room = static_cast<int>(size) - offset;
        const int n = p->Load(area + offset, room);
        // A record may not claim bytes beyond the area.
        if (n < 0 || n > room) return false;
        offset += n;
    }
    return true;
}

bool CPuzzleManager::Save(uint8_t* area, size_t room) {
    if (room < static_cast<size_t>(kRecordsOffset)) return false;
    ByteWriter out(area, room);
    out.U32(0, kStamp);
    for (int id = 0; id < kPuzzleIds; ++id) {
        out.I32(kProgressOffset + 8 * id, progress_[id].count);
        out.U32(kProgressOffset + 8 * id + 4, progress_[id].completionTime);
    }
    int offset = kRecordsOffset;
    for (CPuzzle* p : objects_) {
        if (offset >= static_cast<int>(room)) return false;
        // Every record takes at least a byte: none written means it did not fit.
        const int n = p->Save(area + offset, static_cast<int>(room) - offset);
        if (n <= 0) return false;
        offset += n;
    }
    return true;
}

void CPuzzleManager::ApplyAllToWorld() {
    for (CPuzzle* p : objects_) p->ApplyToWorld();
}

void CPuzzleManager::UpdateAll() {
    for (CPuzzle* p : objects_) p->Update();
}

void CPuzzleManager::QueueDrawAll() {
    for (CPuzzle* p : objects_) p->QueueDraw();
}

// Key 0x20008 goes to the object of id 8, which gets the full key to choose its sprite.
void CPuzzleManager::DrawSprite(int key) {
    if (CPuzzle* p = GetObjectOfId(key & 0xffff)) p->Draw(key);
}

void CPuzzleManager::OnVillagerAction(int id, CVillager* villager, int param) {
    if (CPuzzle* p = GetObjectOfId(id)) p->OnVillagerAction(villager, param);
}

// A complete id is turned away at the top, so further steps do not call OnComplete again. Count
// and time are set before that call, so the object can already read both.
void CPuzzleManager::Advance(int id) {
    if (!IsValidId(id) || IsComplete(id)) return;
    ++progress_[id].count;
    if (progress_[id].count >= kRequirement[id]) {
        progress_[id].completionTime = CGameSpeed::GetInstance().GetClock();
        objects_[kObjectOfId[id]]->OnComplete();
    }
}

// Taking back the last step of a complete id reopens it, and the next Advance completes it again
// with a new time.
void CPuzzleManager::Retreat(int id) {
    if (IsValidId(id) && progress_[id].count >= 0) --progress_[id].count;
}

bool CPuzzleManager::IsComplete(int id) const { return IsValidId(id) && progress_[id].count >= kRequirement[id]; }

// Rounds toward zero, so 1 of 3 steps is 33, and is not capped at 100. The product is taken in 64
// bits so that a large count cannot overflow.
int CPuzzleManager::GetPercent(int id) const {
    if (!IsValidId(id)) return 0;
    return static_cast<int>(int64_t{progress_[id].count} * 100 / kRequirement[id]);
}

int CPuzzleManager::CountComplete() const {
    int n = 0;
    for (int id = 0; id < kPuzzleIds; ++id) n += IsComplete(id) ? 1 : 0;
    return n;
}

// Counts only ids below kMainPuzzles, so an id's place in the numbering decides whether it belongs
// here.
int CPuzzleManager::CountCompleteMain() const {
    int n = 0;
    for (int id = 0; id < kMainPuzzles; ++id) n += IsComplete(id) ? 1 : 0;
    return n;
}

uint32_t CPuzzleManager::GetCompletionTime(int id) const { return IsValidId(id) ? progress_[id].completionTime : 0; }

int CPuzzleManager::GetCount(int id) const { return IsValidId(id) ? progress_[id].count : 0; }

int CPuzzleManager::GetRemaining(int id) const {
    return IsValidId(id) ? static_cast<int>(int64_t{kRequirement[id]} - progress_[id].count) : 0;
}

// Writes the count directly: 100 left of 700 stores 600. Setting 0 makes the id complete without a
// time or OnComplete, and Advance then turns it away.
void CPuzzleManager::SetRemaining(int id, int n) {
    if (IsValidId(id)) progress_[id].count = static_cast<int32_t>(int64_t{kRequirement[id]} - n);
}
