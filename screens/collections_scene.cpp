/*
 * Shows which pieces of four collections and which door keys have been found. OnActivated fills in
 * the counts on entry, while Draw looks up the found pieces and solved key puzzles afresh each
 * time. Moving the mouse over a piece or the keys sends a count to the shared CStatusLine; Tick
 * updates that line and Draw copies its text into status_. One piece index ties the tables
 * together: it selects the position, the item, the picture frame and the tier text.
 */
#include "screens/collections_scene.h"

#include <cstdio>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/text_field.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/scene_ids.h"
#include "game/sound_bank.h"
#include "game/status_line.h"
#include "game/text_manager.h"
#include "screens/screen_parts.h"
#include "sim/island_queries.h"
#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"

namespace {

// The twelve tier texts need consecutive ids, 112 to 123, in the order of kLayout, because
// ShowHoverCount reaches them by adding piece / 4 to the first.
enum : int {
    eSayCommonTurtleShells = 112,  // the first of twelve tier texts, four pieces each
    eSayKeysFound = 124,
    eSayDone = 157,
    eCollectionsSceneLabel = 1108,
    eCollectionsTurtleShellsLabel = 1109,
    eCollectionsCoralLabel = 1110,
    eCollectionsTabletLabel = 1111,
    eCollectionsFeathersLabel = 1112,
    eCollectionsKeysLabel = 1113,
    eCollectionsOf = 1114,
};

constexpr int kTipWelcome = 661;  // eTTipInfo28
constexpr int kPiecesPerTier = 4;
constexpr int kCentre = ruaTextField::eAlign_Centre;
// The keys' count comes right after those of the collections, so loops over all counts run up to
// and including this index.
constexpr int kKeysCount = CCollections::kCollectionCount;

// The four collections' captions and counts, then the keys'.
struct CountSpec {
    int captionId;
    int captionX, captionY;
    int countX, countY;
};
// The order has to follow the collection numbers, with the keys last: counts_ is filled by the
// same index, and OnActivated writes by collection number.
constexpr CountSpec kCounts[] = {
    {eCollectionsTurtleShellsLabel, 126, 61, 121, 265}, {eCollectionsCoralLabel, 672, 61, 672, 265},
    {eCollectionsTabletLabel, 125, 314, 121, 518},      {eCollectionsFeathersLabel, 672, 314, 672, 518},
    {eCollectionsKeysLabel, 397, 55, 397, 100},
};

// Each key's picture (its frame of the gems) where the door shows it.
struct KeySpec {
    // The picture shows once this puzzle is complete. Its frame is not stored but is the entry's
    // index in kKeyPictures, so reordering the entries would swap the pictures.
    int puzzle;
    int x, y;
};
constexpr KeySpec kKeyPictures[CCollectionsScene::kKeys] = {
    {ePuzzle_AshKey, 305, 287}, {ePuzzle_CliffKey, 375, 228}, {ePuzzle_ClamKey, 440, 320}};
// One rectangle serves all three keys, as the hover text gives only their total.
constexpr ruaRect kKeysHover(285, 200, 495, 460);

// The hover area is a square of fixed size from the piece's drawing corner, whatever the picture's
// own size, so close neighbours can overlap.
ruaRect HoverRect(int piece) {
    const CollectionScreenLayout& at = CCollectionsScene::kLayout[piece];
    return ruaRect(at.x, at.y, at.x + CCollectionsScene::kHoverSize, at.y + CCollectionsScene::kHoverSize);
}

}  // namespace

// Twelve pieces per collection, four per tier, in the order of the item numbers. Moving an entry
// therefore changes its item, frame and tier as well as its place: the second coral is index 13,
// which is item kFirstItem + 13, frame 1, tier 0.
const CollectionScreenLayout CCollectionsScene::kLayout[kPieces] = {
    // Turtle shells
    {eImage_CollectingTurtleshells, 23, 102}, {eImage_CollectingTurtleshells, 78, 102},
    {eImage_CollectingTurtleshells, 130, 102}, {eImage_CollectingTurtleshells, 186, 102},
    {eImage_CollectingTurtleshells, 44, 148}, {eImage_CollectingTurtleshells, 102, 148},
    {eImage_CollectingTurtleshells, 157, 148}, {eImage_CollectingTurtleshells, 207, 148},
    {eImage_CollectingTurtleshells, 21, 197}, {eImage_CollectingTurtleshells, 82, 198},
    {eImage_CollectingTurtleshells, 136, 197}, {eImage_CollectingTurtleshells, 181, 196},
    // Coral
    {eImage_CollectingCoral, 561, 101}, {eImage_CollectingCoral, 628, 108}, {eImage_CollectingCoral, 684, 106},
    {eImage_CollectingCoral, 730, 98}, {eImage_CollectingCoral, 566, 155}, {eImage_CollectingCoral, 632, 144},
    {eImage_CollectingCoral, 678, 158}, {eImage_CollectingCoral, 728, 155}, {eImage_CollectingCoral, 565, 203},
    {eImage_CollectingCoral, 629, 188}, {eImage_CollectingCoral, 684, 203}, {eImage_CollectingCoral, 736, 205},
    // Tablet pieces
    {eImage_CollectingTablet, 14, 350}, {eImage_CollectingTablet, 62, 350}, {eImage_CollectingTablet, 109, 350},
    {eImage_CollectingTablet, 186, 350}, {eImage_CollectingTablet, 14, 406}, {eImage_CollectingTablet, 60, 407},
    {eImage_CollectingTablet, 119, 398}, {eImage_CollectingTablet, 186, 406}, {eImage_CollectingTablet, 14, 459},
    {eImage_CollectingTablet, 58, 453}, {eImage_CollectingTablet, 118, 455}, {eImage_CollectingTablet, 192, 454},
    // Feathers
    {eImage_CollectingFeathers, 564, 358}, {eImage_CollectingFeathers, 613, 356},
    {eImage_CollectingFeathers, 649, 358}, {eImage_CollectingFeathers, 678, 358},
    {eImage_CollectingFeathers, 562, 421}, {eImage_CollectingFeathers, 598, 393},
    {eImage_CollectingFeathers, 645, 414}, {eImage_CollectingFeathers, 672, 417},
    {eImage_CollectingFeathers, 715, 356}, {eImage_CollectingFeathers, 747, 356},
    {eImage_CollectingFeathers, 713, 432}, {eImage_CollectingFeathers, 743, 436},
};

CCollectionsScene::CCollectionsScene() : textManager_(CTextManager::GetInstance()) {
    AddScreenLabel(this, 400, 6, textManager_->GetString(eCollectionsSceneLabel), kCentre);
    status_ = AddScreenValue(this, 562, 572, "-", kCentre);
    AddChild(MakeScreenButton(this, eButton_Done, eImage_MainWideButton2, 5, 563, textManager_->GetString(eSayDone)));
    // The bound is inclusive to take in the keys' row. The counts show "-" until OnActivated
    // writes the numbers.
    for (int i = 0; i <= kKeysCount; ++i) {
        const CountSpec& spec = kCounts[i];
        AddScreenLabel(this, spec.captionX, spec.captionY, textManager_->GetString(spec.captionId), kCentre);
        counts_[i] = AddScreenLabel(this, spec.countX, spec.countY, "-", kCentre);
    }
}

CCollectionsScene::~CCollectionsScene() { DeleteAllChildren(); }

// The text lives in text_, which GetStatusText uses too, so the pointer is good only until the
// next call of either. An index out of range gives an empty text.
const char* CCollectionsScene::GetCountText(int which) {
    text_[0] = '\0';
    if (which >= 0 && which <= kKeysCount) counts_[which]->GetText(text_, sizeof text_);
    return text_;
}

const char* CCollectionsScene::GetStatusText() {
    status_->GetText(text_, sizeof text_);
    return text_;
}

// Leaving the screen does nothing. The counts are taken on entry and are not renewed while the
// screen stays up.
void CCollectionsScene::OnActivated(bool on) {
    if (!on) return;
    const CCollections& collections = CCollections::GetInstance();
    const char* of = textManager_->GetString(eCollectionsOf);
    char text[64];
    for (int c = 0; c < CCollections::kCollectionCount; ++c) {
        // All three tier flags are set, so the count covers the whole collection.
        const int found = collections.CountFound(CCollections::BaseOf(c), true, true, true);
        // The format adds no spaces, so any around the middle word have to be part of that text.
        std::snprintf(text, sizeof text, "%d%s%d", found, of, CCollections::kItemsPerCollection);
        counts_[c]->SetText(text);
    }
    std::snprintf(text, sizeof text, "%d%s%d", IslandQueries::CountDoorKeysFound(), of, kKeys);
    counts_[kKeysCount]->SetText(text);
    // Drops a message left by another screen, which Draw would otherwise show here.
    CStatusLine::GetInstance().Clear();
}

void CCollectionsScene::Tick() {
    CStatusLine::GetInstance().Update();
    CTipManager& tips = CTipManager::GetInstance();
    // Queued before Poll, so the same tick can already deal with the tip.
    tips.Queue(kTipWelcome, eScene_Collections, false);
    tips.Poll(eScene_Collections, this);
}

void CCollectionsScene::Draw() {
    CImageManager* images = CImageManager::GetInstance();
    images->DrawImage(eImage_CollectionBg, 0, 0, 1.0f, 100);
    const CCollections& collections = CCollections::GetInstance();
    for (int i = 0; i < kPieces; ++i) {
        // A piece not found is left out and the background shows in its place; one found several
        // times is drawn once.
        if (collections.GetFoundCount(CCollections::kFirstItem + i) <= 0) continue;
        const CollectionScreenLayout& at = kLayout[i];
        // Frames count from 0 within each collection's picture: piece 26 is the third tablet
        // piece, 26 % 12 = frame 2.
        images->DrawImageFrame(at.image, i % CCollections::kItemsPerCollection, at.x, at.y, 1.0f, 100);
    }
    const CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    for (int k = 0; k < kKeys; ++k)
        if (puzzles.IsComplete(kKeyPictures[k].puzzle))
            images->DrawImageFrame(eImage_GemsFordoor, k, kKeyPictures[k].x, kKeyPictures[k].y, 1.0f, 100);
    status_->SetText(CStatusLine::GetInstance().GetText());
}

// --- Input --------------------------------------------------------------------

void CCollectionsScene::ShowHoverCount(int x, int y) {
    char text[128];
    // The keys are tested first and win over any piece under the pointer.
    if (kKeysHover.Contains(x, y)) {
        std::snprintf(text, sizeof text, "%d%s", IslandQueries::CountDoorKeysFound(), textManager_->GetString(eSayKeysFound));
        CStatusLine::GetInstance().ShowText(text);
        return;
    }
    // Where two pieces' rectangles overlap the later one tells.
    int piece = -1;
    for (int i = 0; i < kPieces; ++i)
        if (HoverRect(i).Contains(x, y)) piece = i;
    // Away from pieces and keys the line is left as it is, so the last count is not wiped by
    // moving off.
    if (piece == -1) return;
    const int item = CCollections::kFirstItem + piece;
    // Evaluated from left to right: piece 30 has place 30 % 12 = 6 in its collection, and 6 / 4
    // gives tier 1.
    const int tier = piece % CCollections::kItemsPerCollection / kPiecesPerTier;
    // Exactly one of the three flags is true, so only the pieces of the hovered tier are counted.
    const int found = CCollections::GetInstance().CountFound(item, tier == 0, tier == 1, tier == 2);
    // Here the piece is divided without the remainder, as the texts run on across collections:
    // piece 30 gives 30 / 4 = 7, text 119.
    std::snprintf(text, sizeof text, "%d%s", found, textManager_->GetString(eSayCommonTurtleShells + piece / kPiecesPerTier));
    CStatusLine::GetInstance().ShowText(text);
}

// The hover text is only a side effect; the event is still reported as not handled.
bool CCollectionsScene::OnMouse(int type, int x, int y) {
    if (type == eMouse_Move) ShowHoverCount(x, y);
    return false;
}

bool CCollectionsScene::OnKey(int type, int key, int) {
    if (!IsDoneKey(type, key)) return false;
    // Takes the same path as a click on the button, so the sound and the change of scene stay in
    // one place.
    OnEvent(eEvent_Clicked, eButton_Done);
    return true;
}

bool CCollectionsScene::OnEvent(int code, int value) {
    if (code == eEvent_Clicked && value == eButton_Done) LeaveScreen(this, eSound_Bongo8, eScene_Game);
    return false;
}
