/*
 * Runs two clearing sites, the roster and the ruins, with one body of code driven by a Site
 * record. Villagers who put something down on the site's pile advance its puzzle, and the pieces
 * and scaffolds shown are worked out from the puzzle's percentage each time, so no separate count
 * can drift from it. The derived classes supply the record and load the images.
 */
#include "sim/puzzles/clutter_puzzle.h"

#include "engine/image.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"

namespace {
// Sprite numbers travel in the upper 16 bits of the draw key. Scaffolds count up from 2, so the
// second one is 3.
constexpr int kClutterSprite = 1;
constexpr int kFirstScaffoldSprite = 2;
constexpr int kTipsOnGameScreen = 0;
// The scaffolds' feet, for their depth.
constexpr int kScaffoldDepth = 45;

const CClutterPuzzle::Site kRoster = {
    ePuzzle_RosterOfTheDead,
    eCarrying_Leaves,
    eObject_LeafPile,
    29,
    711,
    8,
    8,
    true,
    {{1899, 1423}, {1907, 1495}, {1933, 1494}, {1958, 1492}, {1890, 1468}, {1959, 1437}, {1967, 1495}, {1967, 1476}},
    0,
    {},
};

// Ten pieces share three frames, which must match the 3 by 1 grid loaded for the ruins. The
// scaffolds appear at 1 and 50 percent.
const CClutterPuzzle::Site kRuins = {
    ePuzzle_Ruins,
    eCarrying_Rocks,
    eObject_StonePile,
    27,
    708,
    10,
    3,
    false,
    {{1224, 1830}, {1220, 1832}, {1223, 1855}, {1120, 1831}, {1221, 1813}, {1320, 1827}, {1226, 1832}, {1152, 1855},
     {1280, 1833}, {1229, 1831}},
    2,
    {{1, {1240, 1880}}, {50, {1270, 1830}}},
};
}  // namespace

bool CClutterPuzzle::IsComplete() const { return CPuzzleManager::GetInstance().IsComplete(site_.puzzle); }

int CClutterPuzzle::CountPiecesShown() const {
    if (IsComplete()) return 0;
    // Ten pieces at 35 percent leave 65 * 10 / 100 = 6. At 95 percent the division gives 0, which
    // is raised to 1 so that something stays visible until the puzzle completes.
    const int n = (100 - CPuzzleManager::GetInstance().GetPercent(site_.puzzle)) * site_.pieces / 100;
    return n < 1 ? 1 : n > site_.pieces ? site_.pieces : n;
}

int CClutterPuzzle::GetPieceFrame(int piece) const {
    // Counting down, piece 0 of 8 frames gets frame 7 and piece 7 gets frame 0, so such a site may
    // not have more pieces than frames. Otherwise the frames repeat: piece 4 of 3 frames gets
    // frame 1.
    return site_.framesDown ? site_.frames - 1 - piece : piece % site_.frames;
}

bool CClutterPuzzle::IsScaffoldShown(int scaffold) const {
    return scaffold >= 0 && scaffold < site_.scaffolds &&
           CPuzzleManager::GetInstance().GetPercent(site_.puzzle) >= site_.scaffold[scaffold].percent;
}

void CClutterPuzzle::QueueDraw() {
    // Completion removes the scaffolds along with the clutter.
    if (IsComplete()) return;
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Add(eDraw_PuzzleSprite, Key(kClutterSprite), 3, 0);
    for (int s = 0; s < site_.scaffolds; ++s)
        if (IsScaffoldShown(s))
            queue.Add(eDraw_PuzzleSprite, Key(kFirstScaffoldSprite + s), 6, site_.scaffold[s].at.y + kScaffoldDepth);
}

void CClutterPuzzle::Draw(int key) {
    CDrawQueue& queue = CDrawQueue::GetInstance();
    const int sprite = (key >> 16) & 0xffff;
    if (sprite == kClutterSprite) {
        if (!clutter_) return;
        const int n = CountPiecesShown();
        // The first n points are drawn, so clearing removes pieces from the end of the table
        // first.
        for (int j = 0; j < n; ++j)
            queue.DrawFrame(clutter_, site_.pieceAt[j].x, site_.pieceAt[j].y, GetPieceFrame(j), 1.0f);
        return;
    }
    const int s = sprite - kFirstScaffoldSprite;
    if (s >= 0 && s < site_.scaffolds && scaffold_) queue.DrawImage(scaffold_, site_.scaffold[s].at.x, site_.scaffold[s].at.y, 1.0f);
}

void CClutterPuzzle::OnComplete() { CTipManager::GetInstance().Queue(site_.tip, kTipsOnGameScreen, false); }

void CClutterPuzzle::OnPutDown(CVillager* villager, int) {
    if (!villager) return;
    const ruaPoint feet = villager->GetFeetPoint();
    // Only the map object under the feet counts; the item put down is not looked at.
    if (CContentMap::GetInstance().GetObject(feet.x, feet.y) != site_.pileObject) return;
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    puzzles.Advance(site_.puzzle);
    // The chief's help makes one load count as two steps.
    if (CVillagerManager::GetInstance().ChiefHelpsAt(site_.chiefWork)) puzzles.Advance(site_.puzzle);
}

CRosterOfTheDeadPuzzle::CRosterOfTheDeadPuzzle() : CClutterPuzzle(kRoster) {}

CRosterOfTheDeadPuzzle& CRosterOfTheDeadPuzzle::GetInstance() {
    static CRosterOfTheDeadPuzzle roster;
    return roster;
}

void CRosterOfTheDeadPuzzle::LoadResources() { clutter_ = CImageManager::GetInstance()->GetGrid(eImage_Rosterbush); }

CRuinsDigPuzzle::CRuinsDigPuzzle() : CClutterPuzzle(kRuins) {}

CRuinsDigPuzzle& CRuinsDigPuzzle::GetInstance() {
    static CRuinsDigPuzzle ruins;
    return ruins;
}

void CRuinsDigPuzzle::LoadResources() {
    // The rubble grid is allocated anew on each load, so the previous one must be freed first or
    // it would leak.
    ReleaseResources();
    clutter_ = new ruaImageGrid(kRuinsRubbleFile, 3, 1);
    scaffold_ = CImageManager::GetInstance()->GetImage(eImage_Scaffolding);
}

void CRuinsDigPuzzle::ReleaseResources() {
    // Only the rubble grid is owned here; the scaffold image comes from the image manager and is
    // not deleted. The null pointer makes Draw skip the clutter until the next load.
    delete clutter_;
    clutter_ = nullptr;
}
