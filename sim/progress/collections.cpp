/*
 * Runs the collectable items lying on the island, from their appearance to their being handed in.
 * Update removes expired items, releases stale claims and now and then calls SpawnItem, which
 * picks an area, a walkable spot and an item before laying it in a free place. A villager claims
 * an item through FindItemAt, OnPickUp empties its place, and OnPutDown turns the delivery into
 * found counts, tech points, tips or food. Spawn areas must come from Reset or Load before
 * anything can spawn, and LoadResources must run before items can be drawn.
 */
#include "sim/progress/collections.h"

#include "engine/byte_io.h"
#include "engine/game.h"
#include "game/draw_queue.h"
#include "game/food_store.h"
#include "game/game.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "sim/progress/awards.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/weather.h"

namespace {

constexpr int kMapSize = 2048;
// Squared distances, compared with a strict less-than: a claim needs less than 30 units, a pick-up
// less than 1000.
constexpr int kClaimRadiusSquared = 900;
constexpr int64_t kPickUpReachSquared = 1'000'000;
constexpr int kSparkleKind = 2;
constexpr int kSparkleLayer = 7;
constexpr int kDrawLayer = 4;
constexpr int kFungusAwardCount = 100;
// Indexed by tier, from the commonest items to the rarest.
constexpr int kTechForRepeat[3] = {100, 250, 1500};
constexpr int kTipCollectionFound = 659;
// The collection's number is added to this, so collection 2 queues tip 722.
constexpr int kTipFirstCollection = 720;
constexpr int kTipAllCollections = 724;
// The ruins must be this far dug before tablet pieces turn up.
constexpr int kRuinsPercentForTablets = 2;

uint32_t Now() { return getGameClock(); }

// The draw queue takes a plain function, so this passes the place number given in QueueDraw on to
// the single instance.
void DrawCollectable(int index, bool) { CCollections::GetInstance().DrawItem(index); }

}  // namespace

CCollections& CCollections::GetInstance() {
    static CCollections collections;
    return collections;
}

// The count must be zeroed before the areas are added, since AddSpawnArea appends at areaCount_.
// The areas may overlap, and ChooseArea gives them equal chances whatever their size.
void CCollections::Reset() {
    for (Place& p : places_) p = Place();
    for (int32_t& n : found_) n = 0;
    for (SpawnArea& a : areas_) a = SpawnArea();
    areaCount_ = 0;
    AddSpawnArea(ruaRect(1300, 420, 1747, 640), BaseOf(1));
    AddSpawnArea(ruaRect(1127, 1855, 1392, 1993), BaseOf(2));
    AddSpawnArea(ruaRect(100, 100, 1900, 1993), BaseOf(3));
    AddSpawnArea(ruaRect(101, 812, 547, 1035), BaseOf(0));
}

// Neither the rectangle nor the base is checked here, but Load refuses a region holding an empty
// rectangle, one beyond the map or an unknown base. Callers must keep to those rules or the saved
// game will not load.
bool CCollections::AddSpawnArea(const ruaRect& area, int baseId) {
    if (areaCount_ >= kMaxAreas) return false;
    areas_[areaCount_].area = area;
    areas_[areaCount_].baseId = baseId;
    ++areaCount_;
    return true;
}

void CCollections::LoadResources() {
    pictures_ = CImageManager::GetInstance()->GetGrid(eImage_CollectablesSmall);
    CDrawQueue::GetInstance().SetDrawer(eDraw_Collectable, DrawCollectable);
}

bool CCollections::IsKnownBase(int baseId) {
    for (int c = 0; c < kCollectionCount; ++c)
        if (baseId == BaseOf(c)) return true;
    return false;
}

// Found counts and spawn areas are saved; items lying on the ground are not.
bool CCollections::Save(uint8_t* region, size_t size) const {
    if (size < kRegionSize) return false;
    ByteWriter out(region, size);
    for (int i = 0; i < kFoundCount; ++i) out.I32(4 * i, found_[i]);
    for (int i = 0; i < kMaxAreas; ++i) {
        const size_t at = kAreasOffset + i * kAreaRecordSize;
        const SpawnArea none;
        // Slots past areaCount_ are written as default areas, so the region has the same size and
        // no leftovers from earlier areas.
        const SpawnArea& a = i < areaCount_ ? areas_[i] : none;
        out.I32(at, a.area.left);
        out.I32(at + 4, a.area.top);
        out.I32(at + 8, a.area.right);
        out.I32(at + 12, a.area.bottom);
        out.I32(at + 16, a.baseId);
    }
    out.I32(kAreaCountOffset, areaCount_);
    return true;
}

bool CCollections::Load(const uint8_t* region, size_t size) {
    if (size < kRegionSize) return false;
    ByteReader in(region, size);
    for (int i = 0; i < kFoundCount; ++i) {
        const int32_t n = in.I32(4 * i);
        if (n < 0) return false;
        found_[i] = n;
    }
    const int32_t count = in.I32(kAreaCountOffset);
    if (count < 0 || count > kMaxAreas) return false;
    // Areas are read into a local array and copied when the last one has passed, so a bad record
    // leaves the current spawn areas as they were.
    SpawnArea loaded[kMaxAreas];
    for (int i = 0; i < count; ++i) {
        const size_t at = kAreasOffset + i * kAreaRecordSize;
        SpawnArea& a = loaded[i];
        a.area = ruaRect(in.I32(at), in.I32(at + 4), in.I32(at + 8), in.I32(at + 12));
        a.baseId = in.I32(at + 16);
        const ruaRect& r = a.area;
        if (r.left < 0 || r.top < 0 || r.right >= kMapSize || r.bottom >= kMapSize) return false;
        // Width and height must be positive because FindSpot uses them as the range of its draws.
        if (r.right <= r.left || r.bottom <= r.top || !IsKnownBase(a.baseId)) return false;
    }
    for (int i = 0; i < kMaxAreas; ++i) areas_[i] = loaded[i];
    areaCount_ = count;
    return true;
}

void CCollections::Update() {
    const uint32_t now = Now();
    const bool paused = CGameSpeed::GetInstance().IsPaused();
    for (Place& p : places_) {
        if (!p.active) continue;
        // An item still lies there at the exact moment of its expiry and goes once the clock has
        // passed it.
        if (p.expiry < now) {
            p = Place();
            continue;
        }
        // The pause test comes first, so a paused game makes no sparkle draws.
        if (!paused && randN(100) < 2)
            CParticles::GetInstance().Add(kSparkleKind, p.position.x - 5, p.position.y - 10, 1, false, eMotion_None,
                                          kSparkleLayer, false);
    }
    CVillagerManager& village = CVillagerManager::GetInstance();
    for (Place& p : places_) {
        // Testing the slot first means GetVillager is asked just for slots in use, and unclaimed
        // places are passed over.
        if (!p.active || !village.IsSlotInUse(p.taker)) continue;
        // A claim lapses when its taker is not carrying the item. The time test spares a claim
        // made at this same clock reading, before the villager has had time to lift the item.
        if (village.GetVillager(p.taker)->GetCarriedItem() != p.item && now != p.takeTime) p.taker = -1;
    }
    // Expiry and claims are handled even when the game is stopped; new items are not.
    if (CGame::GetInstance()->GetSpeedSetting() >= CGameSpeed::kStop) return;
    // A chance of 3 in 6000 per update. Wetness above 50 gives a second roll when the first fails,
    // roughly doubling the rate, but one update never spawns two items.
    if (randN(6000) < 3)
        SpawnItem();
    else if (CWeather::GetInstance().GetWetness() > 50 && randN(6000) < 3)
        SpawnItem();
}

void CCollections::QueueDraw() {
    for (int i = 0; i < kPlaces; ++i)
        if (places_[i].active) CDrawQueue::GetInstance().Add(eDraw_Collectable, i, kDrawLayer, 0);
}

void CCollections::DrawItem(int place) {
    // Drawing happens after queuing, so the place is tested again in case it has been emptied
    // since.
    if (place < 0 || place >= kPlaces || !places_[place].active || !pictures_) return;
    const Place& p = places_[place];
    CDrawQueue::GetInstance().DrawFrame(pictures_, p.position.x - 20, p.position.y - 20, p.item - kFirstItem, 1.0f);
}

// Redraws when the tablet area comes up too early. The number of tries is limited so that the loop
// ends even if that is the sole area; the result is then -1 and nothing spawns.
int CCollections::ChooseArea() const {
    if (areaCount_ <= 0) return -1;
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    const bool tabletsFree =
        puzzles.IsComplete(ePuzzle_Ruins) || puzzles.GetPercent(ePuzzle_Ruins) >= kRuinsPercentForTablets;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const int a = randN(areaCount_);
        if (areas_[a].baseId != kTabletBase || tabletsFree) return a;
    }
    return -1;
}

// The right and bottom edges are left out: a rectangle from 1300 to 1747 gives x from 1300 to
// 1746. After kMaxTries unwalkable points it gives up and leaves *out unwritten.
bool CCollections::FindSpot(const ruaRect& r, ruaPoint* out) const {
    const CContentMap& map = CContentMap::GetInstance();
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const int x = r.left + randN(r.right - r.left);
        const int y = r.top + randN(r.bottom - r.top);
        if (map.IsWalkable(x, y)) {
            *out = ruaPoint(x, y);
            return true;
        }
    }
    return false;
}

// Keeps an item from existing twice, on the ground or in someone's hands, and this holds for
// mushrooms too. Tablet pieces are also refused once found, while other collectables may return
// and earn tech points.
bool CCollections::MayPlace(int item) const {
    for (const Place& p : places_)
        if (p.active && p.item == item) return false;
    if (CVillagerManager::GetInstance().IsItemCarried(item)) return false;
    if (item >= kTabletBase && item < kTabletBase + kItemsPerCollection && GetFoundCount(item) > 0) return false;
    return true;
}

// Overwrites whatever the place held. Starting from a blank Place keeps an earlier item's claim
// from passing to the new one.
void CCollections::Lay(int place, int item, ruaPoint at) {
    Place& p = places_[place];
    p = Place();
    p.active = true;
    p.item = item;
    p.position = at;
    p.expiry = Now() + kLifetime;
}

void CCollections::SpawnItem() {
    int place = 0;
    while (place < kPlaces && places_[place].active) ++place;
    // With all places taken it stops before making any draw.
    if (place == kPlaces) return;
    // The draw is always made, so a seeded run draws the same whatever the weather.
    bool pickup = randN(100) < 30;
    const CWeather& weather = CWeather::GetInstance();
    if (weather.GetKind() == eWeather_Raining || weather.GetKind() == eWeather_Stormy || weather.GetWetness() >= 21)
        pickup = true;
    // The area is drawn for a pickup as well, though its spot then comes from the whole map; a
    // result of -1 therefore ends a pickup too.
    const int a = ChooseArea();
    if (a < 0) return;
    const ruaRect r = pickup ? ruaRect(0, 0, kMapSize - 1, kMapSize - 1) : areas_[a].area;
    ruaPoint at;
    if (!FindSpot(r, &at)) return;
    int item;
    if (pickup) {
        item = randN(100) < 8 ? kRarePickup : kMushroom;
    } else {
        const int base = areas_[a].baseId + randN(4);
        const int roll = randN(100);
        // Rolls 0-3 give the third group of four (4%), 4-16 the second (13%) and 17-99 the first
        // (83%). With a first draw of 2 and a roll of 10, the item is the area's baseId + 6.
        item = roll < 4 ? base + 8 : roll >= 17 ? base : base + 4;
    }
    // A refused item is not drawn again, so this attempt simply places nothing.
    if (MayPlace(item)) Lay(place, item, at);
}

// Clears the ground first, even if no area or spot is then found, which is why place 0 is sure to
// be free. The + 8 skips the two commoner groups of the collection.
void CCollections::SpawnRareItem() {
    for (Place& p : places_) p = Place();
    const int a = ChooseArea();
    if (a < 0) return;
    ruaPoint at;
    if (!FindSpot(areas_[a].area, &at)) return;
    const int item = areas_[a].baseId + randN(4) + 8;
    if (MayPlace(item)) Lay(0, item, at);
}

// Uses place 0 without the checks of MayPlace, replacing any item already there.
void CCollections::PlaceTutorialItem() { Lay(0, kTutorialItem, kTutorialPoint); }

// Takes the first unclaimed item in place order that is near enough, not the nearest. An offset of
// 18 and 24 gives 324 + 576 = 900, just out of reach. With a null villager the item is reported
// but stays unclaimed.
int CCollections::FindItemAt(CVillager* villager, int x, int y) {
    for (Place& p : places_) {
        if (!p.active || p.taker != -1) continue;
        const int dx = p.position.x - x, dy = p.position.y - y;
        if (dx * dx + dy * dy < kClaimRadiusSquared) {
            p.taker = villager ? villager->GetIndex() : -1;
            p.takeTime = Now();
            return p.item;
        }
    }
    return -1;
}

// Matches by item id and distance, not by who claimed the place. It returns true even when no such
// item lies within reach.
bool CCollections::OnPickUp(CVillager* villager, int itemId) {
    if (!villager) return true;
    const ruaPoint feet = villager->GetFeetPoint();
    Place* nearest = nullptr;
    int64_t best = kPickUpReachSquared;
    for (Place& p : places_) {
        if (!p.active || p.item != itemId) continue;
        const int64_t dx = p.position.x - feet.x, dy = p.position.y - feet.y;
        const int64_t d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = &p;
        }
    }
    // Emptying the place here keeps the carried item from being drawn or claimed on the ground as
    // well.
    if (nearest) *nearest = Place();
    return true;
}

void CCollections::OnPutDown(CVillager* villager, int itemId) {
    if (!villager) return;
    const ruaPoint feet = villager->GetFeetPoint();
    const int object = CContentMap::GetInstance().GetObject(feet.x, feet.y);
    CTipManager& tips = CTipManager::GetInstance();
    if (IsCollectable(itemId)) {
        // Put down anywhere but on the research table, a collectable earns nothing and is not
        // counted.
        if (object != eObject_ResearchTable) return;
        int32_t& found = found_[itemId - kFirstItem];
        // Tested before the count goes up, so the first find of an item brings no tech points and
        // later ones bring 100, 250 or 1500 by tier.
        if (found > 0) {
            const int tier = IsTier1(itemId) ? 0 : IsTier2(itemId) ? 1 : 2;
            CTechPoints::GetInstance().Adjust(kTechForRepeat[tier]);
        }
        // Stops at the largest value, since overflowing a signed integer is undefined.
        if (found < INT32_MAX) ++found;
        tips.Queue(kTipCollectionFound, 0, false);
        const int c = (itemId - kFirstItem) / kItemsPerCollection;
        // Stays true for repeats in a finished collection; the tips are queued again then, which
        // relies on tips being shown just once.
        if (IsCollectionComplete(BaseOf(c))) {
            tips.Queue(kTipFirstCollection + c, 0, false);
            bool all = true;
            for (int k = 0; k < kCollectionCount; ++k) all = all && IsCollectionComplete(BaseOf(k));
            if (all) tips.Queue(kTipAllCollections, 0, false);
        }
    } else if (itemId >= kMushroom && itemId <= kLastItem) {
        if (object != eObject_Foodbin) return;
        // A mushroom adds 6 food and the other pickups 35. Both count towards the award, and Award
        // ignores grants after the first, so testing for 100 or more is enough.
        CFoodStore::GetInstance().Adjust(itemId == kMushroom ? 6 : 35);
        CStatistics& stats = CStatistics::GetInstance();
        stats.AddCrabsFound(1);
        if (stats.GetCrabsFound() >= kFungusAwardCount) CAwards::GetInstance().Award(eFungusAmongUs);
    }
}

bool CCollections::IsCollectionComplete(int baseId) const {
    // Refusing unknown bases also keeps the index into found_ within its collection.
    if (!IsKnownBase(baseId)) return false;
    for (int i = 0; i < kItemsPerCollection; ++i)
        if (found_[baseId - kFirstItem + i] < 1) return false;
    return true;
}

// Accepts any item of a collection, since the remainder is taken off to reach its base. It counts
// different items found, not copies: five of one item add 1.
int CCollections::CountFound(int id, bool tier1, bool tier2, bool tier3) const {
    if (!IsCollectable(id)) return 0;
    const int base = id - (id - kFirstItem) % kItemsPerCollection;
    int n = 0;
    for (int item = base; item < base + kItemsPerCollection; ++item) {
        const bool chosen = (tier1 && IsTier1(item)) || (tier2 && IsTier2(item)) || (tier3 && IsTier3(item));
        if (chosen && found_[item - kFirstItem] > 0) ++n;
    }
    return n;
}

// Ids outside the range give 0. Mushrooms and other pickups are accepted, but OnPutDown does not
// add to their counts.
int CCollections::GetFoundCount(int id) const {
    return id >= kFirstItem && id <= kLastItem ? found_[id - kFirstItem] : 0;
}
