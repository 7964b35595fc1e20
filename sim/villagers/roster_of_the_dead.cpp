/*
 * Keeps the graveyard's records, graves and burier slots, and moves them to and from one
 * fixed-layout block of bytes. A burial enters through AddDead, which takes the first free record
 * and the first free grave. Used entries therefore stand without gaps from index 0, and the
 * counting, queueing and loading loops rely on this by stopping at the first free one. QueueGraves
 * hands visible graves to the draw queue, which comes back through a registered callback to
 * DrawGrave. PruneBurials must run for a grave with a burier to become visible.
 */
#include "sim/villagers/roster_of_the_dead.h"

#include <cstring>

#include "engine/byte_io.h"
#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "game/text_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

namespace {

// Anyone who died younger than this gets one of the child eulogies.
constexpr int kMatingAge = 360;
constexpr int kGraveLayer = 6;
// Added to the top of the grave's cell to give its drawing depth, so a grave is ordered by a line
// inside its 55-pixel cell and not by the cell's top edge.
constexpr int kGraveDepth = 34;
constexpr int kFrames = 4;
constexpr int kMaxSkill = 100;
const ruaColor kHoverTint(255, 255, 255, 64);

// Eulogies by best skill, two to a skill: farming, parenting, healing,
// research, construction.
constexpr int kSkillEulogies[5][2] = {{727, 728}, {731, 732}, {733, 734}, {729, 730}, {735, 736}};
constexpr int kEulogyDefault = 726;
constexpr int kEulogyChild[2] = {737, 738};
constexpr int kEulogyElder = 739;
constexpr int kEulogyChief = 740;

int PickOfTwo(const int (&pair)[2]) { return randN(100) < 50 ? pair[0] : pair[1]; }

// The order of the tests is the order of precedence: a chief of age 400 with three masteries gets
// text 740, not 739, and a chief younger than 360 still gets a child text. A best skill of -1
// falls through to the default.
int ChooseEulogy(const CDeadVillagerRecord& r) {
    if (r.age < kMatingAge) return PickOfTwo(kEulogyChild);
    if (r.wasChief) return kEulogyChief;
    if (r.threeMasteries) return kEulogyElder;
    if (r.bestSkill >= 0 && r.bestSkill < 5) return PickOfTwo(kSkillEulogies[r.bestSkill]);
    return kEulogyDefault;
}

// Copies at most outSize - 1 characters and fills the rest with zeros, so the result is terminated
// and no old bytes reach the saved game. A null text gives an empty string.
void CopyBounded(char* out, size_t outSize, const char* text) {
    size_t n = 0;
    while (text && n + 1 < outSize && text[n]) ++n;
    // Skipped for length 0, because text may then be null and memcpy must not be given a null
    // pointer.
    if (n) std::memcpy(out, text, n);
    std::memset(out + n, 0, outSize - n);
}

// The 44 bytes are two 4-byte numbers, 33 bytes of eulogy from offset 8 and 3 of padding from
// offset 41. WriteGrave must keep the same offsets.
void ReadGrave(ByteReader& in, size_t at, CGrave& g) {
    g.recordIndex = in.I32(at);
    g.bestSkillValue = in.I32(at + 4);
    in.Bytes(at + 8, g.eulogy, CGrave::kEulogySize + 1);
    in.Bytes(at + 41, g.padding, sizeof g.padding);
}

void WriteGrave(ByteWriter& out, size_t at, const CGrave& g) {
    out.I32(at, g.recordIndex);
    out.I32(at + 4, g.bestSkillValue);
    out.Bytes(at + 8, g.eulogy, CGrave::kEulogySize + 1);
    out.Bytes(at + 41, g.padding, sizeof g.padding);
}

// The eulogy's terminator has to lie within its first 32 bytes; the 33rd is not looked at.
bool GraveIsClean(const CGrave& g) {
    return g.bestSkillValue >= 0 && g.bestSkillValue <= kMaxSkill && IsCleanText(g.eulogy, CGrave::kEulogySize);
}

// Graves 0-n in order up to the first free one; false at a bad entry.
bool LoadGraves(ByteReader& in, size_t offset, CGrave* graves, int count) {
    for (int i = 0; i < count; ++i) {
        CGrave g;
        ReadGrave(in, offset + static_cast<size_t>(i) * CGrave::kSize, g);
        // A free entry ends the list before its other fields are checked; the graves after it keep
        // the empty state that Clear gave them.
        if (g.recordIndex < 0) return true;
        if (!GraveIsClean(g)) return false;
        graves[i] = g;
    }
    return true;
}

ruaImageGrid* GravesPicture() {
    CImageManager* images = CImageManager::GetInstance();
    return images ? images->GetGrid(eImage_Graves) : nullptr;
}

// Whether the pixel at (x, y) of the cell's frame is opaque.
bool OpaqueInFrame(ruaImageGrid* grid, int frame, int x, int y) {
    // x and y count from the frame's own corner, so both must also stay below the frame's width
    // and height, or the lookup would land in a neighbouring frame of the sheet.
    if (!grid || x < 0 || y < 0) return false;
    ruaRect r;
    grid->GetFrameRect(frame, r);
    if (x >= r.right - r.left || y >= r.bottom - r.top) return false;
    return grid->IsOpaqueAt(r.left + x, r.top + y);
}

void DrawQueuedGrave(int index, bool zoomed) { CRosterOfTheDead::GetInstance().DrawGrave(index, zoomed); }

}  // namespace

bool IsCleanText(const char* text, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // Plain char may be signed; without the cast, bytes 128-255 would be negative and fail the
        // test against 32.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0) return true;
        if (c < 32) return false;
    }
    return false;
}

void CGrave::SetEulogy(const char* text) {
    // The copy is bounded to 32 bytes, which leaves room for 31 characters and the terminator; the
    // extra last byte is cleared separately.
    CopyBounded(eulogy, kEulogySize, text);
    eulogy[kEulogySize] = '\0';
}

CRosterOfTheDead& CRosterOfTheDead::GetInstance() {
    static CRosterOfTheDead instance;
    // Runs once, on the first access. Queueing a grave needs the instance, so the drawer is
    // registered before any grave can reach the queue from here.
    static const bool registered = [] {
        CDrawQueue::GetInstance().SetDrawer(eDraw_Grave, DrawQueuedGrave);
        return true;
    }();
    (void)registered;
    return instance;
}

void CRosterOfTheDead::Clear() {
    for (CGrave& g : graves_) g = CGrave();
    for (CGrave& g : reserved_) g = CGrave();
    for (CDeadVillagerRecord& r : records_) r = CDeadVillagerRecord();
    // Slot 0 is a valid burier, so "nobody" has to be -1.
    for (int32_t& b : buriers_) b = -1;
    activeBurials_ = 0;
}

// Clears first, so a null or short region leaves an empty roster. Burier slots are not part of the
// region: after a load no grave is waiting for one.
bool CRosterOfTheDead::Load(const uint8_t* region, size_t size) {
    Clear();
    if (!region || size < kRegionSize) return false;
    ByteReader in(region, size);
    for (int i = 0; i < kRecords; ++i) {
        const size_t at = kRecordsOffset + static_cast<size_t>(i) * CDeadVillagerRecord::kSize;
        CDeadVillagerRecord r;
        in.Bytes(at, r.name, sizeof r.name);
        in.Bytes(at + 26, r.padding1, sizeof r.padding1);
        r.age = in.I32(at + 28);
        r.bestSkill = in.I32(at + 32);
        r.bestSkillValue = in.I32(at + 36);
        r.wasChief = in.U8(at + 40);
        r.threeMasteries = in.U8(at + 41);
        in.Bytes(at + 42, r.padding2, sizeof r.padding2);
        r.causeOfDeath = in.I32(at + 44);
        // Age 0 marks the first unused record. The test stands before the checks so that the
        // contents of unused records cannot fail the load.
        if (r.age == 0) break;
        if (!IsCleanText(r.name, CDeadVillagerRecord::kNameSize) || r.age < 0 || r.bestSkill < -1 ||
            r.bestSkill > 4 || r.causeOfDeath < -1 || r.causeOfDeath > 4)
            return false;
        records_[i] = r;
    }
    if (!LoadGraves(in, kGravesOffset, graves_, kGraves)) return false;
    if (!LoadGraves(in, kReservedOffset, reserved_, kReservedGraves)) return false;
    return in.Ok();
}

// Writes every entry, used or not, at the offsets Load reads, padding included. Record 1, for
// example, starts at 2420 + 48 = 2468.
bool CRosterOfTheDead::Save(uint8_t* region, size_t size) const {
    if (!region || size < kRegionSize) return false;
    ByteWriter out(region, size);
    for (int i = 0; i < kGraves; ++i) WriteGrave(out, kGravesOffset + static_cast<size_t>(i) * CGrave::kSize, graves_[i]);
    for (int i = 0; i < kReservedGraves; ++i)
        WriteGrave(out, kReservedOffset + static_cast<size_t>(i) * CGrave::kSize, reserved_[i]);
    for (int i = 0; i < kRecords; ++i) {
        const size_t at = kRecordsOffset + static_cast<size_t>(i) * CDeadVillagerRecord::kSize;
        const CDeadVillagerRecord& r = records_[i];
        out.Bytes(at, r.name, sizeof r.name);
        out.Bytes(at + 26, r.padding1, sizeof r.padding1);
        out.I32(at + 28, r.age);
        out.I32(at + 32, r.bestSkill);
        out.I32(at + 36, r.bestSkillValue);
        out.U8(at + 40, r.wasChief);
        out.U8(at + 41, r.threeMasteries);
        out.Bytes(at + 42, r.padding2, sizeof r.padding2);
        out.I32(at + 44, r.causeOfDeath);
    }
    return out.Ok();
}

bool CRosterOfTheDead::AddDead(const CVillager& dead, int burierSlot) {
    int n = 0;
    while (n < kRecords && records_[n].IsUsed()) ++n;
    if (n == kRecords) return false;
    CDeadVillagerRecord& r = records_[n];
    r = CDeadVillagerRecord();
    CopyBounded(r.name, CDeadVillagerRecord::kNameSize, dead.GetIdentity().GetName());
    // A record of age 0 would read as unused; a body always has some age.
    r.age = dead.GetIdentity().GetAge() > 0 ? dead.GetIdentity().GetAge() : 1;
    int value = 0;
    r.bestSkill = dead.GetSkills().GetBest(&value);
    r.bestSkillValue = value;
    r.threeMasteries = dead.GetSkills().HasThreeMastered() ? 1 : 0;
    r.wasChief = dead.GetPhysiology().IsChief() ? 1 : 0;
    r.causeOfDeath = dead.GetPhysiology().GetCauseOfDeath();

    int g = 0;
    while (g < kGraves && graves_[g].IsUsed()) ++g;
    // The record is kept even when all fifty graves are taken, so the burial still counts as a
    // success.
    if (g == kGraves) return true;
    CGrave& grave = graves_[g];
    grave = CGrave();
    grave.recordIndex = n;
    // Clamped to 0-100, the range GraveIsClean demands; a value outside it would make the next
    // load fail.
    grave.bestSkillValue = value < 0 ? 0 : value > kMaxSkill ? kMaxSkill : value;
    CTextManager* texts = CTextManager::GetInstance();
    grave.SetEulogy(texts ? texts->GetString(ChooseEulogy(r)) : "");
    // Without a burier the grave shows at once.
    buriers_[g] = burierSlot >= 0 ? burierSlot : -1;
    // Must match the number of entries in buriers_ that are not -1, since PruneBurials returns
    // early when it is below 1.
    if (burierSlot >= 0) ++activeBurials_;
    return true;
}

void CRosterOfTheDead::PruneBurials() {
    if (activeBurials_ < 1) return;
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (int32_t& burier : buriers_) {
        if (burier == -1) continue;
        // The slot is tested first because the villager is only looked up when its slot is in use.
        const bool carrying = village.IsSlotInUse(burier) && village.GetVillager(burier)->GetPhysiology().GetHealth() >= 1 &&
                              village.GetVillager(burier)->GetCarriedItem() == eCarrying_Body;
        if (carrying) continue;
        burier = -1;
        --activeBurials_;
    }
}

// Graves fill rows of ten from left to right. Index 23 is column 3, row 2: x = 1506 + 3 * 44 =
// 1638 and y = 1558 + 2 * 55 = 1668.
ruaPoint CRosterOfTheDead::GraveOrigin(int index) {
    return ruaPoint(kOrigin.x + (index % kColumns) * kCellWidth, kOrigin.y + (index / kColumns) * kCellHeight);
}

// Passes only the index; the position is worked out again in DrawGrave. Grave 23 gets depth 1558 +
// 110 + 34 = 1702.
void CRosterOfTheDead::QueueGraves() const {
    for (int i = 0; i < kGraves && graves_[i].IsUsed(); ++i)
        if (buriers_[i] == -1)
            CDrawQueue::GetInstance().Add(eDraw_Grave, i, kGraveLayer, kOrigin.y + (i / kColumns) * kCellHeight + kGraveDepth);
}

void CRosterOfTheDead::DrawGrave(int index, bool zoomed) {
    if (index < 0 || index >= kGraves) return;
    ruaImageGrid* grid = GravesPicture();
    if (!grid) return;
    const ruaPoint world = GraveOrigin(index);
    const int frame = index % kFrames;
    ruaDisplay* display = ruaDisplay::Get();
    if (!zoomed && display) {
        // The mouse is in screen coordinates, so the camera position is taken off the grave's
        // world position before the two are compared.
        const ruaPoint screen = world - CCamera::GetInstance().GetPosition();
        ruaPoint mouse;
        display->GetMousePosition(mouse);
        const int dx = mouse.x - screen.x, dy = mouse.y - screen.y;
        // The cheap cell test comes before the pixel lookup, and only an opaque pixel under the
        // mouse gives the tinted drawing.
        if (dx >= 0 && dx <= kCellWidth && dy >= 0 && dy <= kCellHeight && OpaqueInFrame(grid, frame, dx, dy)) {
            display->DrawGridFrameTinted(grid, screen.x, screen.y, frame, kHoverTint);
            return;
        }
    }
    CDrawQueue::GetInstance().DrawFrame(grid, world.x, world.y, frame, 1.0f);
}

CGrave* CRosterOfTheDead::GraveAt(int x, int y) {
    const int dx = x - kOrigin.x, dy = y - kOrigin.y;
    // Negative offsets must be refused before the division, which rounds towards zero: -1 / 44 is
    // 0 and would hit the first column.
    if (dx < 0 || dy < 0 || dx >= kColumns * kCellWidth || dy >= kRows * kCellHeight) return nullptr;
    // The reverse of GraveOrigin: the point (1640, 1670) gives dx 134 and dy 112, so column 3, row
    // 2, index 23, and pixel (2, 2) of its frame.
    const int index = (dy / kCellHeight) * kColumns + dx / kCellWidth;
    CGrave& grave = graves_[index];
    if (!grave.IsUsed()) return nullptr;
    return OpaqueInFrame(GravesPicture(), index % kFrames, dx % kCellWidth, dy % kCellHeight) ? &grave : nullptr;
}

const CDeadVillagerRecord* CRosterOfTheDead::GetRecord(int index) const {
    if (index < 0 || index >= kRecords || !records_[index].IsUsed()) return nullptr;
    return &records_[index];
}

int CRosterOfTheDead::CountGraves() const {
    int n = 0;
    while (n < kGraves && graves_[n].IsUsed()) ++n;
    return n;
}

int CRosterOfTheDead::CountRecords() const {
    int n = 0;
    while (n < kRecords && records_[n].IsUsed()) ++n;
    return n;
}
