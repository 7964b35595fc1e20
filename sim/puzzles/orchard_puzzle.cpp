/*
 * Runs the orchard as a cycle from loose fruit to tree to food. Update lets the fruit fall and
 * land, FindItemAt gives it up to a villager, SendToPlant writes a place into the slot at count_,
 * and OnVillagerAction later makes that slot a tree and raises count_. The same action with empty
 * hands picks from a standing tree, and Harvest moves the yield to the food store. Trees fill
 * trees_ from the front, so count_ alone says which exist; CutCount keeps that true by ending the
 * count at a gap. A tree's look is worked out from its planting time and the clock, never stored.
 */
#include "sim/puzzles/orchard_puzzle.h"

#include <climits>

#include "engine/byte_io.h"
#include "engine/game.h"
#include "engine/image.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/research_levels.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {

constexpr int kFruitTreeHotspot = 24;
constexpr int kTipOrchard = 706;
constexpr int kTipsOnGameScreen = 0;
// Shares the sprite half of the draw key with the trees, which use 1 to 3, so it must stay outside
// that range.
constexpr int kLooseFruitSprite = 100;
// Villager behaviors: kHarvesting is only compared with what a villager is doing, the others here
// and kRefusing are started by the orchard.
constexpr int kPlanting = 124;
constexpr int kHarvesting = 125;
constexpr int kDepositing = 177;
constexpr int kLookingForMommy = 165;
// The fruit-picking work the chief may supervise.
constexpr int kFruitWork = 23;
// Counts on both sides of a harvest: what the store gains for a fruit, before the chief's share,
// is what the tree loses.
constexpr int kFoodPerFruit = 4;
constexpr int kNoFruitText = 40;
constexpr int kRefusing = 114;

// The record: the loose fruit, three trees of 24 bytes, the count.
constexpr size_t kKindAt = 0;
constexpr size_t kFallingAt = 4;
constexpr size_t kLandedAt = 5;
constexpr size_t kReservedAt = 6;
constexpr size_t kFruitXAt = 8;
constexpr size_t kFruitYAt = 12;
constexpr size_t kHeightAt = 16;
constexpr size_t kTreesAt = 20;
constexpr size_t kTreeSize = 24;
constexpr size_t kCountAt = 92;
// The trees end where the count begins: 20 + 3 * 24 = 92, and the 4 bytes of the count make 96.
// Changing kTrees breaks the build here before it can shift the saved layout.
static_assert(kTreesAt + COrchardPuzzle::kTrees * kTreeSize == kCountAt);
static_assert(kCountAt + 4 == COrchardPuzzle::kRecordSize);

// By kind: where the trunk stands in the tree's picture, and the fruit
// decals hung on a grown tree (their count and places).
constexpr ruaPoint kTreeOffset[COrchardPuzzle::kKinds] = {{110, 160}, {114, 212}, {75, 176}};
constexpr int kDecalCount[COrchardPuzzle::kKinds] = {7, 10, 6};
// Places are measured from the picture's top left corner. Only the mango fills all ten; the other
// rows end in (0, 0) entries, which kDecalCount keeps from being drawn.
constexpr ruaPoint kDecals[COrchardPuzzle::kKinds][10] = {
    {{96, 128}, {90, 127}, {89, 137}, {104, 131}, {101, 115}, {105, 104}, {92, 101}},
    {{28, 112}, {50, 90}, {55, 135}, {88, 137}, {115, 83}, {155, 105}, {178, 43}, {200, 83}, {184, 148}, {125, 88}},
    {{71, 38}, {74, 52}, {74, 78}, {74, 92}, {72, 109}, {72, 128}},
};
// The mango's decal picture has five frames for its ten places.
constexpr int kDecalFrames[COrchardPuzzle::kKinds] = {7, 5, 6};

uint32_t Clock() { return CGameSpeed::GetInstance().GetClock(); }
// Callers subtract in 64 bits, because loaded coordinates can be any int and their difference may
// not fit one.
int32_t ClampInt(int64_t v) { return static_cast<int32_t>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); }
int ObjectAtFeet(const CVillager& v) {
    const ruaPoint feet = v.GetFeetPoint();
    return CContentMap::GetInstance().GetObject(feet.x, feet.y);
}
// With three kinds from item 38 on, items 38 to 40 are fruit.
bool IsFruit(int item) {
    return item >= COrchardPuzzle::kFirstFruitItem && item < COrchardPuzzle::kFirstFruitItem + COrchardPuzzle::kKinds;
}

// The gap tests handed to CutCount, from loosest to strictest as needed: no kind, no kind or
// planting time, and also no place, where (0, 0) counts as none.
bool NoTree(const COrchardPuzzle::Tree& t) { return t.kind == -1 || t.planted == 0; }
bool NoKind(const COrchardPuzzle::Tree& t) { return t.kind == -1; }
bool NoTreeOrPlace(const COrchardPuzzle::Tree& t) { return NoTree(t) || (t.x == 0 && t.y == 0); }

}  // namespace

COrchardPuzzle& COrchardPuzzle::GetInstance() {
    static COrchardPuzzle orchard;
    return orchard;
}

// Clearing kind and planting time is enough to empty a slot: place and fruit are written again
// when a tree is planted there.
void COrchardPuzzle::Reset() {
    count_ = 0;
    for (Tree& t : trees_) {
        t.kind = -1;
        t.planted = 0;
    }
    falling_ = landed_ = 0;
    StartFallingFruit(kFirstFruit.x, kFirstFruit.y, kFirstFruitHeight);
}

void COrchardPuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    items_ = images->GetGrid(eImage_Carrying);
    mound_ = images->GetImage(eImage_OrchardDirtMound);
    // Both lists follow the kind numbers, as kTreeOffset, kDecalCount and kDecals do, so a new
    // order must be made in all of them.
    const ImageId decals[kKinds] = {eImage_BananaDecals, eImage_MangoDecals, eImage_PapayaDecals};
    const ImageId bare[kKinds] = {eImage_BananaTreeBare, eImage_MangoTreeBare, eImage_PapayaTreeBare};
    for (int k = 0; k < kKinds; ++k) {
        decals_[k] = images->GetGrid(decals[k]);
        bare_[k] = images->GetImage(bare[k]);
    }
}

// Returns the bytes used, or -1 with nothing changed when the record does not fit in room. Kind,
// count and fruit are forced into range because they later serve as indexes or limits.
int COrchardPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    const int32_t kind = in.I32(kKindAt);
    fruitKind_ = kind >= 0 && kind < kKinds ? kind : 0;
    falling_ = in.U8(kFallingAt);
    landed_ = in.U8(kLandedAt);
    // Kept only so that Save can write the same bytes back.
    in.Bytes(kReservedAt, reserved_, sizeof reserved_);
    fruitX_ = in.I32(kFruitXAt);
    fruitY_ = in.I32(kFruitYAt);
    fruitHeight_ = in.I32(kHeightAt);
    const int32_t saved = in.I32(kCountAt);
    const int limit = saved < 0 ? 0 : saved > kTrees ? kTrees : saved;
    count_ = 0;
    for (int i = 0; i < kTrees; ++i) {
        Tree& t = trees_[i];
        t = Tree();
        // count_ falls behind i once a tree has been refused, so later trees are refused too. With
        // three saved and the second bad, count_ stays 1 and the third is skipped, leaving no gap.
        if (i >= limit || count_ < i) continue;
        const size_t at = kTreesAt + kTreeSize * static_cast<size_t>(i);
        const int32_t treeKind = in.I32(at + 16);
        const uint32_t planted = in.U32(at + 8);
        // A tree of no kind the orchard grows ends the list, as no tree does.
        if (treeKind < 0 || treeKind >= kKinds || planted == 0) continue;
        t.x = in.I32(at);
        t.y = in.I32(at + 4);
        t.planted = planted;
        t.lastGrowth = in.U32(at + 12);
        t.kind = treeKind;
        const int32_t fruit = in.I32(at + 20);
        t.fruit = fruit < 0 ? 0 : fruit > kMaxFruit ? kMaxFruit : fruit;
        count_ = i + 1;
    }
    return kRecordSize;
}

// Returns 0 when the record does not fit. Only counted trees are written, since Load does not read
// tree slots past the count.
int COrchardPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    out.I32(kKindAt, fruitKind_);
    out.U8(kFallingAt, falling_);
    out.U8(kLandedAt, landed_);
    out.Bytes(kReservedAt, reserved_, sizeof reserved_);
    out.I32(kFruitXAt, fruitX_);
    out.I32(kFruitYAt, fruitY_);
    out.I32(kHeightAt, fruitHeight_);
    for (int i = 0; i < count_; ++i) {
        const Tree& t = trees_[i];
        const size_t at = kTreesAt + kTreeSize * static_cast<size_t>(i);
        out.I32(at, t.x);
        out.I32(at + 4, t.y);
        out.U32(at + 8, t.planted);
        out.U32(at + 12, t.lastGrowth);
        out.I32(at + 16, t.kind);
        out.I32(at + 20, t.fruit);
    }
    out.I32(kCountAt, count_);
    return kRecordSize;
}

// Gives standing trees their hotspot and takes it from the free places. It must run again when a
// tree is planted, as OnVillagerAction does.
void COrchardPuzzle::ApplyToWorld() {
    for (int i = 0; i < kTrees; ++i)
        CContentMap::GetInstance().SetObjectHotspot(GetTreeObject(i), IsTreePlanted(i) ? kFruitTreeHotspot : 0);
}

// There is a single loose fruit, so a new fall replaces one that is still falling or lying on the
// ground.
void COrchardPuzzle::StartFallingFruit(int x, int y, int height) {
    fruitKind_ = randN(kKinds);
    falling_ = 1;
    landed_ = 0;
    fruitX_ = x;
    fruitY_ = y;
    fruitHeight_ = height;
}

bool COrchardPuzzle::IsTreeGrown(int tree) const {
    if (!IsTree(tree)) return false;
    // Subtracted in 64 bits, so a planting time ahead of the clock gives a negative age, not a
    // huge one. An empty slot has planting time 0 and can pass as grown, so callers check the
    // count as well.
    return int64_t{Clock()} - trees_[tree].planted >= kGrowSeconds;
}

uint32_t COrchardPuzzle::GetSecondsUntilGrown(int tree) const {
    if (!IsTree(tree)) return 0;
    // Planted at 1000 with the clock at 20000, a tree has 1000 + 28800 - 20000 = 9800 seconds
    // left.
    const int64_t left = int64_t{trees_[tree].planted} + kGrowSeconds - Clock();
    return left > 0 ? static_cast<uint32_t>(left) : 0;
}

void COrchardPuzzle::FillFruit(int tree) {
    if (IsTree(tree)) trees_[tree].fruit = kMaxFruit;
}

// A negative n takes fruit away; the sum is held between 0 and kMaxFruit.
void COrchardPuzzle::AddFruit(int tree, int n) {
    if (!IsTree(tree)) return;
    const int64_t fruit = int64_t{trees_[tree].fruit} + n;
    trees_[tree].fruit = static_cast<int32_t>(fruit < 0 ? 0 : fruit > kMaxFruit ? kMaxFruit : fruit);
}

// Without clear the dropped slots keep their data, but nothing that goes by count_ sees them, and
// the next planting overwrites the first of them.
void COrchardPuzzle::CutCount(bool (*isGap)(const Tree&), bool clear) {
    for (int i = 0; i < count_; ++i) {
        if (!isGap(trees_[i])) continue;
        count_ = i;
        if (clear)
            for (int j = i; j < kTrees; ++j) {
                trees_[j].kind = -1;
                trees_[j].planted = 0;
            }
        return;
    }
}

void COrchardPuzzle::Update() {
    // From a height of 60 the fruit sinks to 5 in eleven updates and lands on the twelfth; only
    // then can FindItemAt give it out.
    if (falling_) {
        // The fruit falls 5 pixels a frame and lies still below 1.
        if (fruitHeight_ < 6) {
            fruitHeight_ = 0;
            falling_ = 0;
            landed_ = 1;
        } else {
            fruitHeight_ -= 5;
        }
    }
    const uint32_t clock = Clock();
    // Fruit per 3600 seconds of the scaled clock, raised by the first level of Nature research.
    const int rate = CResearchLevels::GetInstance().GetLevel(CResearchLevels::eNature) >= 1 ? 42 : 37;
    for (int i = 0; i < count_; ++i) {
        Tree& t = trees_[i];
        // Fruit is added in lumps, once more than 10800 seconds have passed. Adding it at each
        // update would round down to nothing, as lastGrowth moves up every time.
        if (int64_t{clock} <= int64_t{t.lastGrowth} + 10800) continue;
        // After 10801 seconds at rate 37 this adds 10801 * 37 / 3600 = 111 fruit, at rate 42 it
        // adds 126. The product is taken in 64 bits so a long absence cannot overflow it.
        const int64_t fruit = t.fruit + (int64_t{clock} - t.lastGrowth) * rate / 3600;
        t.fruit = static_cast<int32_t>(fruit > kMaxFruit ? kMaxFruit : fruit);
        t.lastGrowth = clock;
    }
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    // IsTreeGrown does not tell an empty slot from an old tree, so the full count is required
    // first.
    if (!puzzles.IsComplete(ePuzzle_Orchard) && count_ == kTrees && IsTreeGrown(0) && IsTreeGrown(1) &&
        IsTreeGrown(2))
        puzzles.Advance(ePuzzle_Orchard);
    CutCount(NoTreeOrPlace, true);
}

void COrchardPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipOrchard, kTipsOnGameScreen, false); }

// Answers the item number of the landed fruit within 40 pixels of the point, or -1. A hit clears
// landed_, so one fruit is handed out once.
int COrchardPuzzle::FindItemAt(CVillager* villager, int x, int y) {
    if (!villager || !landed_) return -1;
    const int64_t dx = int64_t{x} - fruitX_, dy = int64_t{y} - fruitY_;
    // A loaded fruit point can lie anywhere an int reaches: far off on
    // either axis is out of reach before anything is squared.
    if (dx <= -40 || dx >= 40 || dy <= -40 || dy >= 40) return -1;
    // Compares squares, 1600 being 40 * 40: an offset of (24, 31) gives 1537 and is in reach, (24,
    // 32) gives 1600 and is not.
    if (dx * dx + dy * dy >= 1600) return -1;
    // A child gets no fruit and is sent off instead; landed_ stays set, so the fruit remains for
    // someone else.
    if (villager->GetIdentity().IsChild()) {
        villager->ClearActions();
        villager->StartBehavior(kLookingForMommy);
        return -1;
    }
    landed_ = 0;
    return kFirstFruitItem + fruitKind_;
}

bool COrchardPuzzle::OnPickUp(CVillager* villager, int itemId) {
    OnFruitPickedUp(villager, itemId);
    return true;
}

void COrchardPuzzle::OnPutDown(CVillager* villager, int) {
    // Only while no tree stands does a dropped fruit come back, so the first tree can still be
    // planted. It lies where it landed before, not at the villager's feet, as its position is left
    // alone.
    if (!villager || ObjectAtFeet(*villager) == eObject_Foodbin || count_ > 0) return;
    landed_ = 1;
}

void COrchardPuzzle::Harvest(CVillager& v) {
    // TreeAt always answers 0 to 2, so the index is valid wherever the villager stands.
    Tree& t = trees_[TreeAt(v.GetFeetPoint().x)];
    const CGameSpeed& speed = CGameSpeed::GetInstance();
    int amount = kFoodPerFruit;
    // A stopped clock has no factor to divide by: a fruit counts whole.
    if (!CGame::GetInstance()->GetBulkStepFlag() && !speed.IsPaused())
        amount = static_cast<int>(kFoodPerFruit / speed.GetFactor());
    CFoodStore& store = CFoodStore::GetInstance();
    store.Adjust(amount);
    // The chief's share is extra food that the tree does not lose. It is cut to whole units: 4 / 3
    // adds 1, and an amount below 3 adds nothing.
    if (CVillagerManager::GetInstance().ChiefHelpsAt(kFruitWork)) store.Adjust(amount / 3);
    t.fruit = t.fruit - amount < 0 ? 0 : t.fruit - amount;
}

bool COrchardPuzzle::SendToPlant(CVillager& v) {
    // With no place left to plant, the fruit becomes food: the store is credited at once, before
    // the villager sets off.
    if (count_ >= kTrees) {
        CFoodStore::GetInstance().Adjust(kFoodPerFruit);
        v.StartBehavior(kDepositing);
        return true;
    }
    ruaPoint spot;
    CContentMap::GetInstance().FindRandomCellOfObject(&spot, GetTreeObject(count_));
    // The place goes into the first uncounted slot and count_ stays as it is: the tree exists only
    // when OnVillagerAction finishes the planting, which relies on this place.
    trees_[count_].x = spot.x;
    trees_[count_].y = spot.y;
    if (spot.x != 0 || spot.y != 0) {
        v.StartBehavior(kPlanting, CBehaviorArgs(spot.x, spot.y));
        return true;
    }
    CutCount(NoTree, false);
    return false;
}

void COrchardPuzzle::OnFruitPickedUp(CVillager* villager, int) {
    if (!villager) return;
    // A picked fruit is settled here and is not for planting; any other fruit sends its carrier to
    // plant.
    if (villager->GetBehavior() == kHarvesting) {
        Harvest(*villager);
        return;
    }
    // The fruit is not in hand yet: it is taken once this answers.
    villager->ClearActions();
    if (!SendToPlant(*villager)) villager->ClearActions();
}

void COrchardPuzzle::StartPlanting(CVillager* villager, int item) {
    if (!villager) return;
    CutCount(NoKind, false);
    // The plan goes, the fruit stays in hand: cleared away as a put-down, it
    // would lie at its place again while the villager still carried it.
    villager->SetCarriedItemRaw(-1);
    villager->ClearActions();
    villager->SetCarriedItemRaw(item);
    SendToPlant(*villager);
}

// What the villager holds decides the action: a fruit is planted, empty hands pick from the tree
// at its feet, and any other item does nothing.
void COrchardPuzzle::OnVillagerAction(CVillager* villager, int) {
    if (!villager) return;
    CVillager& v = *villager;
    const int item = v.GetCarriedItem();
    if (IsFruit(item)) {
        if (count_ >= kTrees) return;
        Tree& t = trees_[count_];
        t.kind = item - kFirstFruitItem;
        // 0 means no tree: a tree planted in the game's first second is
        // planted a second later.
        const uint32_t clock = Clock();
        t.planted = t.lastGrowth = clock != 0 ? clock : 1;
        // A new tree starts full, so the stock is there as soon as it is grown.
        t.fruit = kMaxFruit;
        ++count_;
        ApplyToWorld();
        return;
    }
    if (item != -1) return;
    const int tree = TreeAt(v.GetFeetPoint().x);
    if (!IsTreePlanted(tree)) return;
    // Below 5 fruit the villager gives up the work as well: its job is set to 0 before the refusal
    // starts.
    if (trees_[tree].fruit < 5) {
        v.ClearActions();
        v.GetPhysiology().SetJob(0);
        v.StartBehavior(kRefusing, CBehaviorArgs(kNoFruitText, -1));
        return;
    }
    v.SetCarriedItem(kFirstFruitItem + trees_[tree].kind);
    // Each tree has its own job number, 23 to 25.
    v.GetPhysiology().SetJob(kFruitWork + tree);
}

void COrchardPuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const uint32_t clock = Clock();
    for (int i = 0; i < count_; ++i) {
        // The sprite number sits above the low 16 bits, which hold the puzzle. Trees count from 1,
        // so the second tree has 2 there, and Draw takes the 1 off again.
        const int key = ((i + 1) << 16) | ePuzzle_Orchard;
        if (int64_t{clock} - trees_[i].planted >= kMoundSeconds)
            queue.Add(eDraw_PuzzleSprite, key, 6, trees_[i].y);
        else
            queue.Add(eDraw_PuzzleSprite, key, 3, 0);
    }
    if (falling_ || landed_)
        queue.Add(eDraw_PuzzleSprite, (kLooseFruitSprite << 16) | ePuzzle_Orchard, 6,
                  ClampInt(int64_t{fruitY_} - fruitHeight_));
}

void COrchardPuzzle::Draw(int key) {
    const int sprite = (key >> 16) & 0xffff;
    if (sprite == kLooseFruitSprite) {
        // The height is taken off y, so the picture sinks as the fruit falls: the first fruit is
        // drawn at 966 - 60 - 25 = 881 and comes to rest at 941.
        CDrawQueue::GetInstance().DrawFrame(items_, fruitX_, ClampInt(int64_t{fruitY_} - fruitHeight_ - 25),
                                            kFirstFruitItem + fruitKind_, 1.0f);
        return;
    }
    // A tree dropped from the count after it was queued is passed over.
    if (sprite >= 1 && sprite <= count_) DrawTree(sprite - 1);
}

void COrchardPuzzle::DrawTree(int i) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const Tree& t = trees_[i];
    const int kind = t.kind >= 0 && t.kind < kKinds ? t.kind : 0;
    const int64_t e = int64_t{Clock()} - t.planted;
    const ruaPoint offset = kTreeOffset[kind];
    const Look look = GetLook(i);
    if (look != eLook_Grown) {
        if (mound_) queue.DrawImage(mound_, t.x - mound_->GetWidth() / 2, t.y - (mound_->GetHeight() - 18), 1.0f);
        if (look == eLook_Mound) return;
        // Runs from 0 at the end of the mound time to 1 when grown: at age 14550 it is 14250 /
        // 28500 = 0.5.
        const float s = static_cast<float>(e - kMoundSeconds) / static_cast<float>(kGrowSeconds - kMoundSeconds);
        // The trunk offset shrinks with the picture, which keeps the trunk on its spot. A banana
        // at half size is shifted by (55, 80), not (110, 160).
        queue.DrawImageScaled(bare_[kind], t.x - static_cast<int>(offset.x * s), t.y - static_cast<int>(offset.y * s),
                              s, false);
        return;
    }
    const ruaPoint topLeft(t.x - offset.x, t.y - offset.y);
    queue.DrawImage(bare_[kind], topLeft.x, topLeft.y, 1.0f);
    const int n = GetDecalCount(i);
    for (int j = 0; j < n; ++j) {
        const ruaPoint at = topLeft + kDecals[kind][j];
        // The mango has more places than frames, so its sixth decal starts again at frame 0.
        queue.DrawFrame(decals_[kind], at.x, at.y, j % kDecalFrames[kind], 1.0f);
    }
}

COrchardPuzzle::Look COrchardPuzzle::GetLook(int tree) const {
    // An index outside the slots gets age 0 and so looks like a mound.
    const int64_t e = IsTree(tree) ? int64_t{Clock()} - trees_[tree].planted : 0;
    return e < kMoundSeconds ? eLook_Mound : e < kGrowSeconds ? eLook_Growing : eLook_Grown;
}

int COrchardPuzzle::GetDecalCount(int tree) const {
    if (!IsTreePlanted(tree)) return 0;
    const Tree& t = trees_[tree];
    const int most = kDecalCount[t.kind >= 0 && t.kind < kKinds ? t.kind : 0];
    // A banana with 100 fruit shows 100 * 7 / 333 = 2 decals. From 333 fruit on all places are
    // full, so a tree looks laden long before it reaches 1000.
    int n = static_cast<int>(int64_t{t.fruit} * most / 333);
    if (n > most) n = most;
    if (n < 1 && t.fruit >= 5) n = 1;
    return n;
}
