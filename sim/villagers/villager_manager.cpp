/*
 * Keeps the villagers in a fixed array of slots and handles them as a group: spawning, saving,
 * updating, drawing, selecting and searching. A slot is free while its villager is inactive, and a
 * spawn takes the lowest free one, so an index names a villager only until the slot is reused.
 * QueueDraw enters visible villagers with sort keys, and the draw queue calls back into
 * DrawVillager; LoadImages must have registered that callback and fetched the sprites first.
 * Saving packs active villagers together, so their indices can change on loading. Selection lives
 * both in the villagers and in the game object, and changes in both together.
 */
#include "sim/villagers/villager_manager.h"

#include <cstring>

#include "engine/game.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "sim/villagers/villager_clock.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"

namespace {

constexpr int kLayerHeld = 9;
constexpr int kLayerDead = 4;
constexpr int kLayerSwimming = 2;
// Carried items from 52 up have their pictures in the collectables sheet, counted from 0 there.
constexpr int kFirstCollectable = 52;

// Listed in the order of the eSprite_ numbers, because LoadImages stores each picture under its
// position here. A swapped pair would draw one sheet in place of another.
constexpr ImageId kSpriteImages[CVillagerManager::eSprite_Count] = {
    eImage_PeepShadow1,  eImage_FemaleBodies,  eImage_MaleBodies,   eImage_FemaleActions, eImage_MaleActions,
    eImage_FemaleHeads,  eImage_MaleHeads,     eImage_FemaleHeadsOld, eImage_MaleHeadsOld, eImage_FocusCircle,
    eImage_Carrying,     eImage_CollectablesSmall, eImage_Skelly,   eImage_Ripple};

// The point of a head cell that sits on the body's anchor.
constexpr ruaPoint kHeadPivot{20, 27};
// Where the head joins the body, by body frame 0 to 16. The walking frames, 17 to 24, go by facing
// instead and use the table below.
constexpr ruaPoint kActionAnchors[17] = {{20, 24}, {18, 26}, {16, 28}, {14, 30}, {21, 18}, {21, 18},
                                         {21, 18}, {21, 18}, {21, 14}, {2, 29},  {20, 16}, {24, 19},
                                         {22, 17}, {18, 17}, {20, 16}, {20, 16}, {20, 17}};
constexpr ruaPoint kWalkingAnchors[4] = {{20, 16}, {19, 16}, {20, 15}, {20, 17}};

bool IsWalkingFrame(int frame) { return frame >= 17 && frame <= 24; }

// The walking sheet has the four diagonal facings only.
int WalkingFacing(int facing) { return CPoseTable::FoldWalkingFacing(facing); }

// Feet outside the island count as not on deep water, and the content map is not asked about them.
bool OnDeepWater(ruaPoint feet) {
    return CIslandMap::Contains(feet.x, feet.y) &&
           CContentMap::GetInstance().GetMaterial(feet.x, feet.y) == eMaterial_DeepWater;
}

// Guards the draw calls: a missing sheet or a row or column outside it leads to nothing being
// drawn.
bool CellInSheet(const ruaImageGrid* grid, int row, int column) {
    return grid && row >= 0 && row < grid->GetRows() && column >= 0 && column < grid->GetColumns();
}

bool FrameInSheet(const ruaImageGrid* grid, int frame) {
    return grid && frame >= 0 && frame < grid->GetRows() * grid->GetColumns();
}

void DrawCell(ruaImageGrid* grid, int x, int y, int row, int column, float scale) {
    if (CellInSheet(grid, row, column)) CDrawQueue::GetInstance().DrawFrameScaled(grid, x, y, row, column, scale);
}

void DrawFrame(ruaImageGrid* grid, int x, int y, int frame, float opacity) {
    if (FrameInSheet(grid, frame)) CDrawQueue::GetInstance().DrawFrame(grid, x, y, frame, opacity);
}

// Cuts towards zero, so 27 at scale 0.8 gives 21.
int Scaled(int v, float s) { return static_cast<int>(static_cast<float>(v) * s); }

void DrawVillagerEntry(int index, bool) { CVillagerManager::GetInstance().DrawVillager(index); }

}  // namespace

CVillagerManager& CVillagerManager::GetInstance() {
    static CVillagerManager instance;
    return instance;
}

CVillagerManager::CVillagerManager() { Init(); }

void CVillagerManager::Init() {
    for (int i = 0; i < kSlots; ++i) {
        slots_[i].Reset();
        slots_[i].SetSlotIndex(i);
    }
}

void CVillagerManager::ResetAll() {
    for (CVillager& v : slots_) v.Reset();
}

void CVillagerManager::LoadImages() {
    CImageManager* images = CImageManager::GetInstance();
    for (int i = 0; i < eSprite_Count; ++i) {
        // Kind 2 is a grid of cells, and other kinds load as a plain image. Both share one array,
        // so whoever reads it must know which entries are grids.
        ImageId id = kSpriteImages[i];
        sprites_[i] = images->GetKind(id) == 2 ? images->GetGrid(id) : images->GetImage(id);
    }
    CDrawQueue::GetInstance().SetDrawer(eDraw_Villager, DrawVillagerEntry);
}

// The shadow and the focus circle are plain images, so casting them to a grid would be wrong; they
// give null, which the sheet tests above turn into no drawing. The remaining sprites must have
// been loaded as grids.
ruaImageGrid* CVillagerManager::GetSpriteGrid(int which) const {
    if (which == eSprite_Shadow || which == eSprite_FocusCircle) return nullptr;
    return static_cast<ruaImageGrid*>(GetSprite(which));
}

CVillager* CVillagerManager::GetSelectedVillager() {
    for (CVillager& v : slots_)
        if (v.IsSelected()) return &v;
    return nullptr;
}

CVillager* CVillagerManager::GetChief() {
    for (CVillager& v : slots_)
        if (v.IsActive() && !v.IsDead() && v.GetPhysiology().IsChief()) return &v;
    return nullptr;
}

// A body that has not been buried still holds its slot and is counted along with the living.
int CVillagerManager::CountInUse() const {
    int n = 0;
    for (const CVillager& v : slots_) n += v.IsActive();
    return n;
}

// Gives -1 when all slots are taken, and the spawning methods pass that on without having changed
// a villager.
int CVillagerManager::FirstFreeSlot() const {
    for (int i = 0; i < kSlots; ++i)
        if (!slots_[i].IsActive()) return i;
    return -1;
}

int CVillagerManager::SpawnVillager(int familyIndex, int skill, int skillValue, int sex, int age,
                                    const char* fatherName, const char* motherName, int fatherClothes,
                                    int fatherLook, int motherClothes, int motherLook, int x, int y,
                                    bool randomLooks) {
    int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    slots_[slot].Create(familyIndex, skill, skillValue, sex, age, fatherName, motherName, fatherClothes, fatherLook,
                        motherClothes, motherLook, x, y, randomLooks);
    return slot;
}

int CVillagerManager::Spawn(int familyIndex, int skill, int skillValue, int sex, int age) {
    return SpawnVillager(familyIndex, skill, skillValue, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
}

int CVillagerManager::SpawnTwin(const CVillager& source) {
    int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    CVillager& twin = slots_[slot];
    twin.CloneFrom(source);
    // The clone brings the source's rank with it. A twin must not be a second chief or candidate,
    // as GetChief returns only the first it finds; SpawnCopy keeps both flags.
    twin.GetPhysiology().SetChief(false);
    twin.GetPhysiology().SetChiefCandidate(false);
    return slot;
}

int CVillagerManager::SpawnCopy(const CVillager& source) {
    int slot = FirstFreeSlot();
    if (slot < 0) return -1;
    slots_[slot].CloneFrom(source);
    return slot;
}

// Writes the active villagers one after another without gaps. Slots 0, 2 and 5 become records 0, 1
// and 2, and will be slots 0, 1 and 2 after loading. Saving also changes the running village,
// since it takes the timed effects away.
bool CVillagerManager::SaveTo(uint8_t* region, size_t size) {
    if (!region || size < kRegionSize) return false;
    int n = 0;
    for (CVillager& v : slots_) {
        if (!v.IsActive()) continue;
        // A save ends every running potion effect.
        v.RemoveAllTimedEffects();
        CVillagerSaveRecord record;
        v.Save(record);
        std::memcpy(region + size_t(n) * kRecordSize, record.bytes, kRecordSize);
        ++n;
    }
    // A zero first byte marks the end for LoadFrom. A full village has no room for the mark, and
    // the loader then stops at the slot count.
    if (n < kSlots) region[size_t(n) * kRecordSize] = 0;
    return true;
}

// Empties the village before looking at the data, so a failed load leaves no villagers rather than
// the old ones. One record that does not load discards those already read, so a village is never
// half loaded.
bool CVillagerManager::LoadFrom(const uint8_t* region, size_t size) {
    ResetAll();
    if (!region || size < kRegionSize) return false;
    for (int n = 0; n < kSlots; ++n) {
        const uint8_t* bytes = region + size_t(n) * kRecordSize;
        if (bytes[0] == 0) break;
        CVillagerSaveRecord record;
        std::memcpy(record.bytes, bytes, kRecordSize);
        if (!slots_[n].Load(record)) {
            ResetAll();
            return false;
        }
    }
    return true;
}

bool CVillagerManager::SaveAll() {
    CSavedGameBlock& block = CGame::GetInstance()->GetBlock();
    SaveTo(block.Region(SavedGameLayout::kVillagers), SavedGameLayout::kVillagers.size);
    return true;
}

bool CVillagerManager::LoadAll() {
    CSavedGameBlock& block = CGame::GetInstance()->GetBlock();
    LoadFrom(block.Region(SavedGameLayout::kVillagers), SavedGameLayout::kVillagers.size);
    return true;
}

// Whether a villager is active is asked at its turn, so one that an earlier villager's update has
// just removed is passed over in the same round.
void CVillagerManager::UpdateAll() {
    for (CVillager& v : slots_)
        if (v.IsActive()) v.Update();
}

void CVillagerManager::GetDrawKey(const CVillager& v, int* layer, int* depth) const {
    ruaPoint feet = v.GetFeetPoint();
    // The order of the cases matters: a held villager stays on the top layer even when dead or
    // over deep water, and a body in the water is drawn as a body, not as a swimmer.
    if (v.IsHeld()) {
        *layer = kLayerHeld;
        *depth = 0;
    } else if (v.IsDead()) {
        *layer = kLayerDead;
        *depth = 0;
    } else if (CContentMap::GetInstance().GetMaterial(feet.x, feet.y) == eMaterial_DeepWater) {
        *layer = kLayerSwimming;
        *depth = v.GetY() + 18;
    } else {
        *layer = v.GetDrawLayer();
        *depth = feet.y;
    }
}

void CVillagerManager::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const CCamera& camera = CCamera::GetInstance();
    // The view test is used only at zoom 1; at other zooms each active villager that is not hidden
    // is queued.
    bool zoomed = queue.GetZoom() != 1.0f;
    for (int i = 0; i < kSlots; ++i) {
        const CVillager& v = slots_[i];
        if (!v.IsActive() || v.GetBodyPosition() == eBodyPosition_Hidden) continue;
        ruaPoint topLeft = v.GetPosition();
        ruaPoint size = v.GetScaledSize();
        ruaPoint bottomRight(topLeft.x + size.x, topLeft.y + size.y);
        // Skipped only when both the top left and the bottom right corner are out of view, so a
        // villager half across the left or top edge is still drawn.
        if (!zoomed && !camera.IsPointInView(topLeft.x, topLeft.y) &&
            !camera.IsPointInView(bottomRight.x, bottomRight.y))
            continue;
        int layer, depth;
        GetDrawKey(v, &layer, &depth);
        queue.Add(eDraw_Villager, i, layer, depth);
    }
}

// An unknown frame falls back to the anchor of frame 0, so a strange frame number misplaces the
// head at worst and does not read past the table.
ruaPoint CVillagerManager::GetHeadAnchor(int bodyFrame, int facing) {
    if (IsWalkingFrame(bodyFrame)) return kWalkingAnchors[WalkingFacing(facing)];
    if (bodyFrame >= 0 && bodyFrame < 17) return kActionAnchors[bodyFrame];
    return kActionAnchors[0];
}

void CVillagerManager::DrawVillager(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    CVillager& v = slots_[slot];
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const CVillagerIdentity& id = v.GetIdentity();
    int frame = v.GetBodyFrame();
    ruaPoint p = v.GetPosition();
    if (frame == 8 || frame == 9) p.y += 20;
    ruaPoint feet = v.GetFeetPoint();
    float s = v.GetDrawScale();

    if (v.IsDead()) {
        // The skeleton follows from the name, so a body shows the same one of four each time it is
        // drawn. A negative index leaves a negative remainder, which is brought into range: -3
        // becomes 1.
        int bones = id.GetFirstNameIndex() % 4;
        DrawCell(GetSpriteGrid(eSprite_Skeleton), p.x, p.y, 0, bones < 0 ? bones + 4 : bones, s);
        return;
    }
    // Only the body is raised. The feet were read before and stay on the ground, which keeps the
    // shadow below a jumping villager.
    p.y -= v.GetHeight();

    bool female = id.IsFemale();
    bool walking = IsWalkingFrame(frame);
    ruaImageGrid* bodies = GetSpriteGrid(walking ? (female ? eSprite_FemaleBodies : eSprite_MaleBodies)
                                                 : (female ? eSprite_FemaleActions : eSprite_MaleActions));
    // The walking sheet holds eight frames for each of four facings in one row: frame 20 with
    // facing 2 is column 3 + 16 = 19. The action sheets use the frame itself. The row is the
    // clothes in both.
    int column = walking ? (frame - 17) + WalkingFacing(v.GetFacing()) * 8 : frame;
    ruaImageGrid* heads = GetSpriteGrid(id.HasOldLooks() ? (female ? eSprite_FemaleOldHeads : eSprite_MaleOldHeads)
                                                         : (female ? eSprite_FemaleHeads : eSprite_MaleHeads));
    // A child's head has its own scale, growing from 0.8 at age 0 through 0.9 at age 140 to full
    // size at 280.
    float h = id.IsChild() ? (static_cast<float>(id.GetAge()) / 14.0f + 80.0f) / 100.0f : 1.0f;
    ruaPoint a = GetHeadAnchor(frame, v.GetFacing());
    // The anchor shrinks with the body and the pivot with the head, so the two stay joined when
    // their scales differ. An anchor of 20, 16 at body scale 0.5 and head scale 0.8 puts the head
    // cell at 10 - 16 = -6 and 8 - 21 = -13 from the body's corner.
    ruaPoint head(p.x + Scaled(a.x, s) - Scaled(kHeadPivot.x, h), p.y + Scaled(a.y, s) - Scaled(kHeadPivot.y, h));

    // No shadow while climbing or below the starting ground, as at the end of a dive. A held
    // villager gets one of half the size, 20 pixels lower, so that it seems to hang in the air.
    if (v.GetBodyPosition() != eBodyPosition_Climbing && v.GetHeight() >= 0) {
        float shadowScale = v.IsHeld() ? s / 2.0f : s;
        int lift = v.IsHeld() ? 20 : 0;
        if (ruaImage* shadow = GetSprite(eSprite_Shadow))
            queue.DrawImageScaled(shadow, feet.x - Scaled(34, shadowScale), feet.y - Scaled(32, shadowScale) + lift,
                                  shadowScale, false);
        if (v.IsSelected())
            if (ruaImage* focus = GetSprite(eSprite_FocusCircle))
                queue.DrawImage(focus, feet.x - 34, feet.y - 32 + lift, 1.0f);
    }

    bool deep = OnDeepWater(feet);
    int facing = v.GetFacing();
    int item = v.GetCarriedItem();
    float zoom = queue.GetZoom();
    ruaPoint itemPoint(p.x, p.y + static_cast<int>(18.0f * zoom * s));
    bool itemShows = !deep || item == eCarrying_SmokingStick;
    // Facing 0, 3 or 4 turns the back to the viewer, so the item is drawn first and the body
    // covers it. For the other facings it comes last and lies on top. In deep water nothing but
    // the smoking stick is shown.
    if ((facing == 0 || facing == 3 || facing == 4) && itemShows) DrawCarriedItem(v, itemPoint.x, itemPoint.y);

    if (deep && !v.IsHeld() && frame != 9) {
        // Swimming: only the head shows, set on the water at the feet.
        head.x += feet.x - (p.x + a.x);
        head.y += feet.y - (p.y + a.y);
        // The ripple follows whole seconds of the game clock, so its four frames change once a
        // second and swimmers ripple in step.
        DrawFrame(GetSpriteGrid(eSprite_Ripple), feet.x - 32, feet.y - 32, static_cast<int>(GameClock() % 4), 0.4f);
        // This splash is made while drawing, not in the update, so it has to ask about the pause
        // itself or particles would gather while the game stands still.
        if (!CGameSpeed::GetInstance().IsPaused() && randN(100) < 5) {
            int dx = randN(7) - 21;
            int dy = randN(7) - 21;
            CParticles::GetInstance().Add(0, feet.x + dx, feet.y + dy, 1, false, eMotion_None, 1, false);
        }
    } else {
        DrawCell(bodies, p.x, p.y, id.GetClothes(), column, s);
    }
    DrawCell(heads, head.x, head.y, id.GetLook(), v.GetHead(), h);

    if ((facing == 1 || facing == 2 || facing >= 5) && itemShows) DrawCarriedItem(v, itemPoint.x, itemPoint.y);
}

void CVillagerManager::DrawCarriedItem(const CVillager& v, int x, int y) {
    int item = v.GetCarriedItem();
    if (item < 0) return;
    // Item 55, for example, is frame 3 of the collectables sheet.
    ruaImageGrid* grid = GetSpriteGrid(item < kFirstCollectable ? eSprite_CarriedItems : eSprite_Collectables);
    int frame = item < kFirstCollectable ? item : item - kFirstCollectable;
    DrawFrame(grid, x, y, frame, 1.0f);
    // Twins and triplets show as further copies of the same picture, each shifted a little so that
    // all can be seen.
    int babies = v.GetPhysiology().GetBabyCount();
    if (babies >= 2) DrawFrame(grid, x - 5, y + 5, frame, 1.0f);
    if (babies >= 3) DrawFrame(grid, x, y + 9, frame, 1.0f);
}

void CVillagerManager::PrintDebugInfo() {
    CVillager* v = GetSelectedVillager();
    if (!v) return;
    ruaPoint feet = v->GetFeetPoint();
    DebugPrint("Pos: %d, %d", v->GetX(), v->GetY());
    DebugPrint("FeetPos: %d, %d", feet.x, feet.y);
    DebugPrint("Current behavior: %d", v->GetBehavior());
    DebugPrint("Current action: %d", v->GetActions().Get(0).type);
    DebugPrint("Next action: %d", v->GetActions().Get(1).type);
    DebugPrint("Frame: %d", v->GetBodyFrame());
}

// Queries.

int CVillagerManager::FindDeadBody() {
    // Finds the lowest slot whose villager has health 0. Bodies marked as kept are left out, so
    // they are not offered here.
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].IsActive() && slots_[i].GetPhysiology().GetHealth() == 0 &&
            !slots_[i].GetPhysiology().IsBodyKept())
            return i;
    return -1;
}

CVillager* CVillagerManager::FindVillagerInBehavior(int behavior) {
    for (CVillager& v : slots_)
        if (v.IsActive() && v.GetBehavior() == behavior) return &v;
    return nullptr;
}

// Goes through all slots, so the flag is cleared on the previous villager in the same pass that
// sets the new one. A null villager leaves the selection as it was.
void CVillagerManager::Select(CVillager* villager) {
    if (!villager) return;
    for (CVillager& v : slots_) v.SetSelected(&v == villager);
    CGame::GetInstance()->SetSelectedVillager(villager->GetIndex());
}

void CVillagerManager::SelectByIndex(int slot) {
    if (slot >= 0 && slot < kSlots) Select(&slots_[slot]);
}

// Lets go of held villagers as well, so it ends a drag along with the selection.
void CVillagerManager::DeselectAll() {
    CGame::GetInstance()->SetSelectedVillager(-1);
    for (CVillager& v : slots_) {
        v.SetSelected(false);
        v.SetHeld(false);
    }
}

namespace {
bool Holds(int left, int top, int right, int bottom, int x, int y) {
    return x >= left && x <= right && y >= top && y <= bottom;
}
}  // namespace

// Searches from the last slot down, so where several overlap the highest index wins. The box is
// the drawn size with 10 pixels added on each side, edges included. Bodies are not ruled out here,
// unlike in FindWaitingVillagerNear.
CVillager* CVillagerManager::FindWaitingVillagerAt(int x, int y, const CVillager* exclude) {
    for (int i = kSlots - 1; i >= 0; --i) {
        CVillager& v = slots_[i];
        if (!v.IsActive() || &v == exclude || !v.GetActions().IsHeadWaiting()) continue;
        ruaPoint size = v.GetScaledSize();
        if (Holds(v.GetX() - 10, v.GetY() - 10, v.GetX() + size.x + 10, v.GetY() + size.y + 10, x, y)) return &v;
    }
    return nullptr;
}

CVillager* CVillagerManager::FindWaitingVillagerNear(const CVillager* exclude, int x, int y) {
    for (int i = kSlots - 1; i >= 0; --i) {
        CVillager& v = slots_[i];
        if (!v.IsActive() || v.IsDead() || &v == exclude || !v.GetActions().IsHeadWaiting()) continue;
        ruaPoint feet = v.GetFeetPoint();
        // The box is measured from the feet and is lopsided: 50 pixels to the left and up, 40 to
        // the right and down.
        if (Holds(feet.x - 50, feet.y - 50, feet.x + 40, feet.y + 40, x, y)) return &v;
    }
    return nullptr;
}

// Collects all who qualify and draws one at random, each with the same chance, or gives -1. The
// villager cannot pick itself, because a mate must be of the other sex. A pregnant asker rejects
// each candidate in turn and so gets -1.
int CVillagerManager::PickMate(CVillager& v) {
    const CVillagerIdentity& me = v.GetIdentity();
    if (v.IsDead() || me.IsTooYoungToMate() || me.IsElderly()) return -1;
    int candidates[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        CVillager& c = slots_[i];
        const CVillagerIdentity& them = c.GetIdentity();
        if (!c.IsActive() || c.IsDead() || them.IsTooYoungToMate() || them.IsElderly()) continue;
        if (them.GetSex() == me.GetSex() || c.GetPhysiology().IsSick()) continue;
        if (c.GetPhysiology().IsPregnant() || v.GetPhysiology().IsPregnant()) continue;
        if (c.GetX() == v.GetX() && c.GetY() == v.GetY()) continue;
        candidates[n++] = i;
    }
    return n ? candidates[randN(n)] : -1;
}

int CVillagerManager::PickSickVillager(CVillager& healer) {
    int candidates[kSlots];
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        CVillager& c = slots_[i];
        if (!c.IsActive() || c.IsDead() || !c.GetPhysiology().IsSick()) continue;
        // Besides others on the very same spot, this leaves out the healer, whose own position is
        // of course equal. A sick healer therefore does not choose itself.
        if (c.GetX() == healer.GetX() && c.GetY() == healer.GetY()) continue;
        candidates[n++] = i;
    }
    return n ? candidates[randN(n)] : -1;
}

// Does more than search: the first healthy child with empty hands has its queue cleared and is put
// into the same behaviour. The asking child must therefore have begun its own behaviour before the
// call.
int CVillagerManager::FindPlaymate(CVillager& child) {
    for (int i = 0; i < kSlots; ++i) {
        CVillager& c = slots_[i];
        if (&c == &child || !c.IsActive() || c.IsDead() || !c.GetIdentity().IsChild()) continue;
        if (c.GetPhysiology().IsSick() || c.GetCarriedItem() != -1) continue;
        // The playmate joins in what the child has started.
        c.ClearActions();
        c.StartBehavior(child.GetBehavior());
        return i;
    }
    return -1;
}

// The new game's village.

namespace {
struct Founder {
    int x, y;
    int age, ageRange;
    bool builder;
};
constexpr Founder kFounders[7] = {{1465, 814, 380, 200, true}, {1476, 775, 380, 200, false},
                                  {1161, 700, 380, 0, false},  {1183, 750, 60, 0, false},
                                  {1240, 840, 120, 40, false}, {1250, 840, 380, 200, false},
                                  {1230, 810, 380, 200, true}};
}  // namespace

void CVillagerManager::SpawnFounders() {
    // The first pair is a man and a woman, in either order.
    int firstSex = randN(100) < 50 ? 0 : 1;
    // The first three founders give at least one man and two women whatever the dice say, so there
    // are partners for the pregnancy below. Sex 1 is female, and the other four are drawn at
    // random.
    for (int i = 0; i < 7; ++i) {
        const Founder& f = kFounders[i];
        int sex;
        if (i == 0)
            sex = firstSex;
        else if (i == 1)
            sex = 1 - firstSex;
        else if (i == 2)
            sex = 1;
        else
            sex = randN(2) == 0 ? 1 : 0;
        // The range is added on top of the base: 380 with 200 gives 380 to 579. A range of 0 skips
        // the draw and keeps the age exact.
        int age = f.age + (f.ageRange ? randN(f.ageRange) : 0);
        int skill = f.builder ? eSkill_Construction : eSkill_None;
        int value = f.builder ? 20 + randN(10) : 0;
        SpawnVillager(-1, skill, value, sex, age, nullptr, nullptr, 0, 0, 0, 0, f.x, f.y, false);
    }
    // The first pregnancy: a grown woman conceives with a grown man.
    const int mother = PickRandomVillagerOfSex(true, 1);
    const int father = PickRandomVillagerOfSex(true, 0);
    // Either pick is -1 when nobody suits, and the village then starts without a pregnancy.
    if (mother >= 0 && father >= 0) {
        slots_[mother].Conceive(slots_[father], 1);
        slots_[mother].SetCarriedItem(kItemBaby);
    }
    // One of the first five founders has a 30 in 100 chance to like running, which makes StartGo
    // choose the running speed for a healthy villager who is no elder.
    int slot = randN(5);
    if (IsSlotInUse(slot) && randN(100) < 30) slots_[slot].AddLike(kTopicRunning);
    // Comes after the conception because pregnant villagers cannot be candidates; chosen earlier,
    // the candidate might turn out to be the mother.
    ChooseChiefCandidate();
}

bool CVillagerManager::ChooseChiefCandidate() {
    // Babies are entered three times.
    int list[kSlots * 3];
    int n = 0;
    for (int i = 0; i < kSlots; ++i) {
        CVillager& v = slots_[i];
        if (!v.IsActive() || v.IsDead() || v.GetPhysiology().IsPregnant()) continue;
        // A living chief or candidate met in the search ends it, so calling this again does not
        // name a second one.
        if (v.GetPhysiology().IsChiefCandidate() || v.GetPhysiology().IsChief()) return false;
        // Repeated entries weight the draw: with one baby and two adults the baby holds 3 of 5
        // entries. At most three per slot are made, which is what the list has room for.
        int entries = v.GetIdentity().GetAge() < 20 ? 3 : 1;
        for (int k = 0; k < entries; ++k) list[n++] = i;
    }
    if (n == 0) return false;
    slots_[list[randN(n)]].GetPhysiology().SetChiefCandidate(true);
    return true;
}
