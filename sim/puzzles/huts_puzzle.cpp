/*
 * Builds four huts step by step, with the work left for each held as a counter in the puzzle
 * manager. A builder's action at a site goes to OnVillagerAction, which fixes the starting point
 * on the first step, advances the counter and, at the last one, starts the feast. Update turns
 * progress into a visual stage, which decides both the picture and whether the hut blocks the way.
 * QueueDraw packs hut and picture part into one key that Draw takes apart again, so the two must
 * agree on its layout.
 */
#include "sim/puzzles/huts_puzzle.h"

#include "engine/byte_io.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/research_levels.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"

namespace {

// What is fixed for a hut: the map object its builders stand on, the object that blocks once it is
// up, and the puzzle that counts its work. A hut's number is its row in kInfo, its slot in huts_
// and its place in the record.
struct HutInfo {
    int site, built, puzzle;
    ruaPoint position;
    ruaPoint chimney;  // where the smoke rises, from the hut's position
    int celebration;   // the village's feast when it is built
    int tip;
};
constexpr HutInfo kInfo[CHutsPuzzle::kHuts] = {
    {eObject_House1Site, eObject_House1, ePuzzle_FirstHouse, {1025, 870}, {118, 23}, 19, 717},
    {eObject_House1Site + 1, eObject_House1 + 1, ePuzzle_SecondHouse, {1040, 600}, {118, 23}, 20, 717},
    {eObject_House1Site + 2, eObject_House1 + 2, ePuzzle_ThirdHouse, {550, 890}, {118, 23}, 21, 717},
    {eObject_ClothingHutSite, eObject_ClothingHut, ePuzzle_ClothingHut, {853, 776}, {93, 23}, 18, 718},
};
// Steps left at the start of each stage. GetStage's limits of 251 and 1601 mirror the 250 and 1600
// here and must change with them. Stage 4 holds as much work as stage 3, but its hut is not shown
// yet.
constexpr int kWorkByStage[5] = {0, 250, 1600, 2000, 2000};
// The chief's work places whose supervision speeds any hut's repair, in the
// order they are asked.
constexpr int kChiefHelpPlaces[] = {11, 12, 13, 17, 14, 15};
constexpr int kSmoke = 21;
constexpr int kChimneyRate = 20;
constexpr int kTipsOnGameScreen = 0;

// Offsets within one hut's 20 bytes; the next hut's entry follows directly.
constexpr size_t kStartedAt = 0;
constexpr size_t kUnusedAt = 1;
constexpr size_t kStartStageAt = 4;
constexpr size_t kWorkTotalAt = 8;
constexpr size_t kChimneyAt = 12;
constexpr size_t kVisualAt = 16;
static_assert(kVisualAt + 4 == CHutsPuzzle::kEntrySize);
static_assert(CHutsPuzzle::kEntrySize * CHutsPuzzle::kHuts == CHutsPuzzle::kRecordSize);

int Remaining(int hut) { return CPuzzleManager::GetInstance().GetRemaining(kInfo[hut].puzzle); }

}  // namespace

CHutsPuzzle& CHutsPuzzle::GetInstance() {
    static CHutsPuzzle huts;
    return huts;
}

// A number that is no hut gives -1 here and in the next two, rather than a read past the table.
int CHutsPuzzle::GetSiteObject(int hut) { return IsHut(hut) ? kInfo[hut].site : -1; }
int CHutsPuzzle::GetBuiltObject(int hut) { return IsHut(hut) ? kInfo[hut].built : -1; }
int CHutsPuzzle::GetPuzzleId(int hut) { return IsHut(hut) ? kInfo[hut].puzzle : -1; }
int CHutsPuzzle::GetWork(int stage) { return stage >= 0 && stage <= 4 ? kWorkByStage[stage] : 0; }
ruaPoint CHutsPuzzle::GetPosition(int hut) { return IsHut(hut) ? kInfo[hut].position : ruaPoint(); }

void CHutsPuzzle::ReleaseChimney(Hut& hut) {
    CParticleEmitters::GetInstance().Release(hut.chimney);
    hut.chimney = -1;
}

void CHutsPuzzle::Reset() {
    for (int h = 0; h < kHuts; ++h) {
        Hut& hut = huts_[h];
        hut.started = 0;
        ReleaseChimney(hut);
        hut.visualStage = 0;
        // The huts start at different stages: the first at 1 with 250 steps left, the second at 2
        // with 1600, the third at 3 and the clothing hut at 4 with 2000 each.
        hut.startStage = h + 1;
        CPuzzleManager::GetInstance().SetRemaining(kInfo[h].puzzle, GetWork(hut.startStage));
    }
    ApplyToWorld();
}

void CHutsPuzzle::LoadResources() {
    CImageManager* images = CImageManager::GetInstance();
    scaffolding_ = images->GetImage(eImage_Scaffolding);
    houses_ = images->GetGrid(eImage_HutStates);
    clothingHut_ = images->GetGrid(eImage_ClothinghutStates);
}

int CHutsPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    // All entries are checked before the loop below writes any, so a bad fourth hut does not leave
    // the first three half loaded.
    for (int h = 0; h < kHuts; ++h) {
        const size_t at = static_cast<size_t>(kEntrySize * h);
        const int32_t stage = in.I32(at + kStartStageAt);
        if (in.U8(at + kStartedAt) > 1 || stage < 0 || stage > 4) return -1;
    }
    for (int h = 0; h < kHuts; ++h) {
        const size_t at = static_cast<size_t>(kEntrySize * h);
        Hut& hut = huts_[h];
        hut.started = in.U8(at + kStartedAt);
        // These bytes are carried along just so that Save writes back what was read.
        in.Bytes(at + kUnusedAt, hut.unused, sizeof hut.unused);
        hut.startStage = in.I32(at + kStartStageAt);
        const int32_t work = in.I32(at + kWorkTotalAt);
        // A negative total becomes 0, which GetProgressPercent reads as no progress instead of
        // dividing by it.
        hut.workTotal = work < 0 ? 0 : work;
        // A saved handle named an emitter of the game that saved it.
        ReleaseChimney(hut);
        const int32_t visual = in.I32(at + kVisualAt);
        // Kept within the values VisualStageOf can give, because QueueDraw makes a picture frame
        // out of it.
        hut.visualStage = visual < -1 ? -1 : visual > 3 ? 3 : visual;
    }
    return kRecordSize;
}

int CHutsPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    for (int h = 0; h < kHuts; ++h) {
        const size_t at = static_cast<size_t>(kEntrySize * h);
        const Hut& hut = huts_[h];
        out.U8(at + kStartedAt, hut.started);
        out.Bytes(at + kUnusedAt, hut.unused, sizeof hut.unused);
        out.I32(at + kStartStageAt, hut.startStage);
        out.I32(at + kWorkTotalAt, hut.workTotal);
        // A kept handle carries a use count; the file holds the plain slot.
        out.I32(at + kChimneyAt, CParticleEmitters::Handles::SlotOf(hut.chimney));
        out.I32(at + kVisualAt, hut.visualStage);
    }
    return kRecordSize;
}

bool CHutsPuzzle::IsBuilt(int hut) const {
    return IsHut(hut) && CPuzzleManager::GetInstance().IsComplete(kInfo[hut].puzzle);
}

int CHutsPuzzle::GetProgressPercent(int hut) const {
    if (!IsHut(hut) || huts_[hut].workTotal == 0) return 0;
    // Taken in 64 bits, so that multiplying by 100 cannot overflow.
    const int64_t remaining = Remaining(hut);
    const int64_t percent = 100 - remaining * 100 / huts_[hut].workTotal;
    // The division rounds down, so one step left of 1600 would already read 100 - 0 = 100. It is
    // held at 99 until nothing remains.
    return static_cast<int>(percent >= 100 && remaining > 0 ? 99 : percent);
}

// Goes by the steps left: none is 0, up to 250 is 1, up to 1600 is 2. Above that the counter
// cannot tell 3 from 4, so the stored start stage decides.
int CHutsPuzzle::GetStage(int hut) const {
    if (!IsHut(hut)) return 0;
    const int remaining = Remaining(hut);
    if (remaining < 1) return 0;
    if (remaining < 251) return 1;
    if (remaining < 1601) return 2;
    return huts_[hut].startStage == 4 ? 4 : 3;
}

void CHutsPuzzle::ApplyToWorld() {
    for (int h = 0; h < kHuts; ++h)
        CContentMap::GetInstance().SetObjectBlocking(kInfo[h].built, IsBuilt(h) || huts_[h].visualStage >= 1);
}

// Gives -1 for a hut not shown yet, 0 to 2 for states of repair and 3 for a finished one. The
// percentages count from where work began, so the limits depend on the start stage: a hut begun at
// stage 3 with 2000 steps turns to 1 when 1359 are left (100 - 67 = 33) and to 2 when 699 are
// left.
int CHutsPuzzle::VisualStageOf(int h) const {
    if (IsBuilt(h)) return 3;
    const int progress = GetProgressPercent(h);
    switch (huts_[h].startStage) {
    case 1: return 2;
    case 2: return progress >= 50 ? 2 : 1;
    case 3: return progress >= 66 ? 2 : progress >= 33 ? 1 : 0;
    default: return -1;
    }
}

void CHutsPuzzle::Update() {
    const CResearchLevels& research = CResearchLevels::GetInstance();
    for (int h = 0; h < kHuts; ++h) {
        Hut& hut = huts_[h];
        if (IsBuilt(h)) {
            // -1 means no smoke yet, so a finished hut gets a single emitter. This also gives a
            // loaded hut its smoke back, since Load releases the handle.
            if (hut.chimney == -1) {
                const ruaPoint at = kInfo[h].position + kInfo[h].chimney;
                hut.chimney = CParticleEmitters::GetInstance().Add(at.x, at.y, kChimneyRate, kSmoke, 0);
            }
        } else if (hut.chimney != -1) {
            ReleaseChimney(hut);
        }
        // The clothing hut comes into view when both research levels reach 3. Its stage then goes
        // from 4 to 3, and VisualStageOf stops answering -1.
        if (h == kClothingHut && hut.startStage == 4 && research.GetLevel(CResearchLevels::eScience) >= 3 &&
            research.GetLevel(CResearchLevels::eRestoration) >= 3)
            hut.startStage = 3;
        const int visual = VisualStageOf(h);
        // The map is touched just when a picture changes, as blocking depends on the visual stage.
        if (visual != hut.visualStage) {
            hut.visualStage = visual;
            ApplyToWorld();
        }
    }
}

void CHutsPuzzle::OnVillagerAction(CVillager* villager, int) {
    if (!villager) return;
    const ruaPoint feet = villager->GetFeetPoint();
    const int object = CContentMap::GetInstance().GetObject(feet.x, feet.y);
    int h = 0;
    while (h < kHuts && kInfo[h].site != object) ++h;
    // Feet on none of the four sites: the action is not for a hut.
    if (h == kHuts) return;
    Hut& hut = huts_[h];
    // A second builder's step on a hut just finished: no second feast.
    if (IsBuilt(h)) {
        ApplyToWorld();
        villager->GetPhysiology().SetJob(0);
        return;
    }
    // The first step fixes the stage and the work left as the base for all percentages until the
    // hut is finished. Taking them again later would throw the progress back to 0.
    if (!hut.started) {
        hut.startStage = GetStage(h);
        hut.workTotal = Remaining(h);
        hut.started = 1;
    }
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    CVillagerManager& village = CVillagerManager::GetInstance();
    const int chiefWork = village.GetChiefWorkObject();
    for (int place : kChiefHelpPlaces) {
        // The chief works at one place at a time, so the first match settles it. If his help
        // counts there, the counter gets an extra step besides the builder's own.
        if (chiefWork != place) continue;
        if (village.ChiefHelpsAt(place)) puzzles.Advance(kInfo[h].puzzle);
        break;
    }
    puzzles.Advance(kInfo[h].puzzle);
    // The hut was unfinished on entry, so passing this line means that this very action completed
    // it, and feast and tip come once.
    if (!IsBuilt(h)) return;
    village.StartCelebration(kInfo[h].celebration);
    CTipManager::GetInstance().Queue(kInfo[h].tip, kTipsOnGameScreen, true);
    hut.started = 0;
    ApplyToWorld();
    villager->GetPhysiology().SetJob(0);
}

void CHutsPuzzle::QueueDraw() {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    for (int h = 0; h < kHuts; ++h) {
        const Hut& hut = huts_[h];
        // A hidden hut must be skipped: -1 + 2 would give part 1, which Draw takes for the second
        // scaffold.
        if (hut.visualStage == -1) continue;
        // The low 16 bits hold the puzzle, the next 8 the hut's number plus one, and the top 8 the
        // part: 0 and 1 are scaffolds, from 2 on the hut itself. The second hut at visual stage 2
        // has 2 in the middle byte and 4 on top.
        const int key = kInfo[h].puzzle + ((h + 1) << 16);
        const int y = kInfo[h].position.y;
        const bool built = IsBuilt(h);
        if (!built && hut.started) {
            const int progress = GetProgressPercent(h);
            // One scaffold stands from 1 percent on and the other joins it at 50.
            if (progress >= 1) queue.Add(eDraw_PuzzleSprite, key, 6, y + 155);
            if (progress >= 50) queue.Add(eDraw_PuzzleSprite, key + (1 << 24), 6, y + 120);
        }
        // The same test as in ApplyToWorld: a hut that blocks the way goes to layer 6, a mere ruin
        // to layer 3.
        const int layer = built || hut.visualStage >= 1 ? 6 : 3;
        queue.Add(eDraw_PuzzleSprite, key + ((hut.visualStage + 2) << 24), layer, y + (h == 0 ? 110 : 75));
    }
}

void CHutsPuzzle::Draw(int key) {
    const int h = ((key >> 16) & 0xff) - 1;
    // Shifted as unsigned, so the top byte comes out without a sign.
    const int part = static_cast<int>(static_cast<uint32_t>(key) >> 24);
    // Guards the kInfo lookup below: a key with 0 in the middle byte gives hut -1 and draws
    // nothing.
    if (!IsHut(h)) return;
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const ruaPoint at = kInfo[h].position;
    if (part >= 2)
        queue.DrawFrame(h == kClothingHut ? clothingHut_ : houses_, at.x, at.y, part - 2, 1.0f);
    else
        queue.DrawImage(scaffolding_, at.x + (part == 0 ? 0 : 88), at.y + (part == 0 ? 110 : 75), 1.0f);
}
