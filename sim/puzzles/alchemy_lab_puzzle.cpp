/*
 * Keeps the five pieces of the lab: where each one lies and whether it is hidden, carried or
 * installed. A drop near a hidden piece goes through FindItemAt, which vets the villager and gives
 * an item id; OnPickUp marks the piece carried and plans the walk to the lab, and OnPutDown either
 * installs it or hides it again. Each installation advances the puzzle manager, which alone
 * decides whether the lab is restored. Item ids are the piece index plus kFirstItem, so 26 to 30.
 */
#include "sim/puzzles/alchemy_lab_puzzle.h"

#include "engine/byte_io.h"
#include "engine/game.h"
#include "engine/image.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/world/content_map.h"

namespace {

constexpr int kStatesOffset = 0;
// Five 4-byte states fill bytes 0 to 19; the five x, y pairs of 8 bytes each follow, ending at 60.
constexpr int kPositionsOffset = 20;
static_assert(kPositionsOffset + CAlchemyLabPuzzle::kPieces * 8 == CAlchemyLabPuzzle::kRecordSize);
constexpr int kMapLimit = 2047;
constexpr int kSpriteKey = 0x10002;
constexpr int kDrawLayer = 4;
constexpr int kTipRestored = 701;
constexpr int kLabelRebuilding = 570;  // eSayReconstructLab
constexpr int kLostChild = 165;
constexpr int kRefusing = 114;
constexpr int kNeedAdeptResearcher = 309;  // eSayNeedAdeptResearcher

constexpr ruaPoint kStartingSpots[CAlchemyLabPuzzle::kSpots] = {
    {1974, 1956}, {1949, 1149}, {1717, 608},  {953, 498},   {713, 155},   {97, 982},    {408, 762},  {110, 1323},
    {310, 1970},  {1036, 1864}, {1245, 1968}, {1578, 1863}, {1545, 1000}, {1381, 506},  {741, 672},  {814, 1282},
};
// Indexed by piece, unlike the starting spots, which are dealt out by the shuffle.
constexpr ruaPoint kInstallPositions[CAlchemyLabPuzzle::kPieces] = {
    {237, 1398}, {311, 1490}, {280, 1468}, {468, 1423}, {208, 1365},
};

}  // namespace

CAlchemyLabPuzzle& CAlchemyLabPuzzle::GetInstance() {
    static CAlchemyLabPuzzle lab;
    return lab;
}

// Gives the pieces the first five spots unshuffled, so they have valid places even before Reset
// runs.
CAlchemyLabPuzzle::CAlchemyLabPuzzle() {
    for (int i = 0; i < kSpots; ++i) spots_[i] = kStartingSpots[i];
    for (int i = 0; i < kPieces; ++i) pieces_[i].position = spots_[i];
}

ruaPoint CAlchemyLabPuzzle::GetInstallPosition(int piece) {
    return IsPiece(piece) ? kInstallPositions[piece] : ruaPoint();
}

// Swaps every spot with a different random one, then deals the first five to the pieces. Swapping
// only reorders the list, so all sixteen spots survive and no two pieces share one.
void CAlchemyLabPuzzle::Reset() {
    for (int i = 0; i < kSpots; ++i) {
        int j = randN(kSpots);
        while (j == i) j = randN(kSpots);
        const ruaPoint t = spots_[i];
        spots_[i] = spots_[j];
        spots_[j] = t;
    }
    for (int i = 0; i < kPieces; ++i) {
        pieces_[i].state = eState_Hidden;
        pieces_[i].position = spots_[i];
    }
}

void CAlchemyLabPuzzle::LoadResources() {
    for (int i = 0; i < kPieces; ++i)
        pieces_[i].image = CImageManager::GetInstance()->GetImage(static_cast<ImageId>(eImage_AlchemyLab0 + i));
}

// Reads and checks the whole record into locals before touching any piece, so a refused record
// leaves the current ones unchanged. Returns the bytes used, or -1 for too little room, an unknown
// state or a position outside 0 to 2047. Puzzle progress is not restored here.
int CAlchemyLabPuzzle::Load(const uint8_t* src, int room) {
    if (room < kRecordSize) return -1;
    ByteReader in(src, kRecordSize);
    int32_t states[kPieces];
    ruaPoint positions[kPieces];
    for (int i = 0; i < kPieces; ++i) {
        states[i] = in.I32(kStatesOffset + 4 * i);
        positions[i] = ruaPoint(in.I32(kPositionsOffset + 8 * i), in.I32(kPositionsOffset + 8 * i + 4));
        if (states[i] < eState_Hidden || states[i] > eState_Installed) return -1;
        if (positions[i].x < 0 || positions[i].x > kMapLimit || positions[i].y < 0 || positions[i].y > kMapLimit)
            return -1;
    }
    for (int i = 0; i < kPieces; ++i) {
        // A piece that was being carried lies at its last place again.
        pieces_[i].state = states[i] == eState_Carried ? eState_Hidden : states[i];
        pieces_[i].position = positions[i];
    }
    return kRecordSize;
}

// Too little room gives 0 here, where Load gives -1. A carried piece is written as carried; Load
// turns it back into a hidden one.
int CAlchemyLabPuzzle::Save(uint8_t* dst, int room) {
    if (room < kRecordSize) return 0;
    ByteWriter out(dst, kRecordSize);
    for (int i = 0; i < kPieces; ++i) {
        out.I32(kStatesOffset + 4 * i, pieces_[i].state);
        out.I32(kPositionsOffset + 8 * i, pieces_[i].position.x);
        out.I32(kPositionsOffset + 8 * i + 4, pieces_[i].position.y);
    }
    return kRecordSize;
}

void CAlchemyLabPuzzle::QueueDraw() { CDrawQueue::GetInstance().Add(eDraw_PuzzleSprite, kSpriteKey, kDrawLayer, 0); }

// Hidden pieces are drawn too, lying at their spots; only a carried piece or one without a picture
// is left out.
void CAlchemyLabPuzzle::Draw(int) {
    for (const Piece& p : pieces_)
        if (p.state != eState_Carried && p.image) CDrawQueue::GetInstance().DrawImage(p.image, p.position.x, p.position.y, 1.0f);
}

void CAlchemyLabPuzzle::OnComplete() { CTipManager::GetInstance().Queue(kTipRestored, 0, false); }

bool CAlchemyLabPuzzle::IsRestored() const { return CPuzzleManager::GetInstance().IsComplete(ePuzzle_AlchemyLab); }

// The stored position is the picture's top left corner for this sum: a 40 by 30 picture at 100,
// 200 has its centre at 120, 215. The index is not checked, so callers must pass a valid piece.
ruaPoint CAlchemyLabPuzzle::Centre(int piece) const {
    const Piece& p = pieces_[piece];
    // A piece without its picture counts as a point.
    const int w = p.image ? p.image->GetWidth() : 0;
    const int h = p.image ? p.image->GetHeight() : 0;
    return ruaPoint(p.position.x + w / 2, p.position.y + h / 2);
}

// More than a lookup: a child or an unskilled villager who hits a piece has their actions cleared
// and a behaviour started, and the result is -1 as if nothing were there. The piece stays hidden
// until OnPickUp. If several are in reach, the lowest index wins, not the nearest.
int CAlchemyLabPuzzle::FindItemAt(CVillager* villager, int x, int y) {
    if (!villager) return -1;
    int found = -1;
    for (int i = 0; i < kPieces && found < 0; ++i) {
        if (pieces_[i].state != eState_Hidden) continue;
        const ruaPoint c = Centre(i);
        const int64_t dx = c.x - x, dy = c.y - y;
        // Compares squares, which avoids a root, and excludes the limit itself: offsets 18 and 24
        // give exactly 900 and miss, 18 and 23 give 853 and hit.
        if (dx * dx + dy * dy < int64_t{kReach} * kReach) found = i;
    }
    if (found < 0) return -1;
    // Tested before the skill, so a child gets this behaviour whatever their research level.
    if (villager->GetIdentity().IsChild()) {
        villager->ClearActions();
        villager->StartBehavior(kLostChild);
        return -1;
    }
    if (!villager->GetSkills().IsAdept(eSkill_Research)) {
        villager->ClearActions();
        villager->StartBehavior(kRefusing, CBehaviorArgs(kNeedAdeptResearcher, -1));
        return -1;
    }
    return kFirstItem + found;
}

bool CAlchemyLabPuzzle::OnPickUp(CVillager* villager, int itemId) {
    const int piece = itemId - kFirstItem;
    if (!villager || !IsPiece(piece)) return false;
    // An installed piece stays where it is.
    if (pieces_[piece].state != eState_Installed) pieces_[piece].state = eState_Carried;
    villager->SetBehaviorLabelId(kLabelRebuilding);
    // The steps are queued in the order they should happen: bend to lift, walk to the lab, bend
    // again, drop.
    villager->PlanToBend(1);
    villager->PlanToGo(eObject_AlchemyLab, 100, ePriority_Normal);
    villager->PlanToBend(1);
    villager->PlanToDrop();
    return true;
}

// The villager's feet decide the place, not the piece. Its position is left alone while carried,
// so a failed delivery needs only the state changed to make it reappear where it lay.
void CAlchemyLabPuzzle::OnPutDown(CVillager* villager, int itemId) {
    const int piece = itemId - kFirstItem;
    if (!villager || !IsPiece(piece) || pieces_[piece].state == eState_Installed) return;
    const ruaPoint feet = villager->GetFeetPoint();
    if (CContentMap::GetInstance().GetObject(feet.x, feet.y) != eObject_AlchemyLab) {
        // Back where it was found, hidden again.
        pieces_[piece].state = eState_Hidden;
        return;
    }
    pieces_[piece].state = eState_Installed;
    pieces_[piece].position = kInstallPositions[piece];
    // Counts once per piece, because the check at the top turns away one that is already
    // installed.
    CPuzzleManager::GetInstance().Advance(ePuzzle_AlchemyLab);
}
