// The three portraits the screens draw of a villager: the detail screen's
// large one, its parents', and the small one of event pictures and dialogs.
#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "sim/villagers/villager.h"
#include "sim/villagers/villager_manager.h"

namespace {

// All portraits glance the same way at any moment.
int g_glance = 0;

// Used both as the frame drawn and as the index checked against the carried-items sheet before
// drawing.
constexpr int kBabyFrame = 3;

// Look and clothes can come from a saved game unchecked, so row and column are tested here. A
// missing sheet fails too, and the callers then draw nothing.
bool CellOk(const ruaImageGrid* grid, int row, int column) {
    return grid && row >= 0 && row < grid->GetRows() && column >= 0 && column < grid->GetColumns();
}

bool FrameOk(const ruaImageGrid* grid, int frame) {
    return grid && frame >= 0 && frame < grid->GetRows() * grid->GetColumns();
}

// Scales in percent, so 100 is the sheet's own size. With no display or a cell outside the sheet
// the part is skipped and the rest of the portrait still draws.
void Cell(ruaImageGrid* grid, int x, int y, int row, int column, int percent) {
    ruaDisplay* d = ruaDisplay::Get();
    if (d && CellOk(grid, row, column)) d->DrawGridCellScaled(grid, x, y, row, column, percent, true);
}

void FrameAlpha(ruaImageGrid* grid, int x, int y, int frame, float opacity) {
    ruaDisplay* d = ruaDisplay::Get();
    if (d && FrameOk(grid, frame)) d->DrawGridFrameAlpha(grid, x, y, frame, opacity);
}

struct Sheets {
    ruaImageGrid* body;
    ruaImageGrid* head;
};

// Bodies differ by sex only; heads also change at the old-looks age of 1100. Either grid is handed
// on unchecked, because Cell tests it.
Sheets SheetsOf(const CVillagerIdentity& id) {
    CVillagerManager& m = CVillagerManager::GetInstance();
    bool female = id.IsFemale();
    int heads = id.HasOldLooks() ? (female ? CVillagerManager::eSprite_FemaleOldHeads : CVillagerManager::eSprite_MaleOldHeads)
                                 : (female ? CVillagerManager::eSprite_FemaleHeads : CVillagerManager::eSprite_MaleHeads);
    return {m.GetSpriteGrid(female ? CVillagerManager::eSprite_FemaleBodies : CVillagerManager::eSprite_MaleBodies),
            m.GetSpriteGrid(heads)};
}

}  // namespace

void CVillager::DrawPortrait() {
    // About 2 % of draws (21 in 1000) pick a new glance of 0-6. The value is shared, so it changes
    // for whichever villager is drawn next.
    if (randN(1000) < 21) g_glance = randN(7);
    Sheets s = SheetsOf(identity_);
    int age = identity_.GetAge();
    if (identity_.IsChild()) {
        ruaImageGrid* young = CVillagerManager::GetInstance().GetSpriteGrid(
            identity_.IsFemale() ? CVillagerManager::eSprite_FemaleHeads : CVillagerManager::eSprite_MaleHeads);
        // A child grows in steps: at age 140 the body is (140 / 7) * 2 + 100 = 140 % and the head
        // (140 / 14) * 2 + 160 = 180 %. Just before 280 they reach 178 % and 198 %, close to the
        // adult 200 %.
        Cell(s.body, 120, 253, identity_.GetClothes(), 11, (age / 7) * 2 + 100);
        Cell(young, 120, 242, identity_.GetLook(), g_glance, (age / 14) * 2 + 160);
    } else {
        Cell(s.body, 120, 233, identity_.GetClothes(), 11, 200);
        Cell(s.head, 120, 212, identity_.GetLook(), g_glance, 200);
    }
    if (!physiology_.IsPregnant()) return;
    ruaImageGrid* items = CVillagerManager::GetInstance().GetSpriteGrid(CVillagerManager::eSprite_CarriedItems);
    ruaDisplay* d = ruaDisplay::Get();
    if (!d || !FrameOk(items, kBabyFrame)) return;
    d->DrawGridFrameScaled(items, 120, 253, kBabyFrame, 200, true);
    // The raw count is compared, so a loaded 7 still draws three babies, and a pregnancy with
    // count 0 draws one.
    if (physiology_.GetBabyCount() >= 2) d->DrawGridFrameScaled(items, 115, 245, kBabyFrame, 200, true);
    if (physiology_.GetBabyCount() >= 3) d->DrawGridFrameScaled(items, 120, 240, kBabyFrame, 200, true);
}

void CVillager::DrawParentsPortraits() {
    // Both names are needed; with either one empty neither parent is drawn.
    if (!identity_.GetFatherName()[0] || !identity_.GetMotherName()[0]) return;
    CVillagerManager& m = CVillagerManager::GetInstance();
    // Frames are numbered row by row, here with 32 to a body row and 8 to a head row. Clothes 3
    // give 3 * 32 + 11 = 107, the same column 11 the other portraits use.
    FrameAlpha(m.GetSpriteGrid(CVillagerManager::eSprite_MaleBodies), 80, 170, identity_.GetFatherClothes() * 32 + 11, 0.8f);
    FrameAlpha(m.GetSpriteGrid(CVillagerManager::eSprite_MaleHeads), 80, 160, identity_.GetFatherLook() * 8 + 1, 0.8f);
    FrameAlpha(m.GetSpriteGrid(CVillagerManager::eSprite_FemaleBodies), 160, 170, identity_.GetMotherClothes() * 32 + 11,
               0.8f);
    FrameAlpha(m.GetSpriteGrid(CVillagerManager::eSprite_FemaleHeads), 160, 160, identity_.GetMotherLook() * 8 + 2, 0.8f);
}

void CVillager::DrawPortraitAt(int x, int y) {
    // Fixes the glance for this portrait, and the large one keeps it too until its next random
    // change.
    g_glance = 2;
    ruaDisplay* d = ruaDisplay::Get();
    ruaImage* shadow = CVillagerManager::GetInstance().GetSprite(CVillagerManager::eSprite_Shadow);
    Sheets s = SheetsOf(identity_);
    int age = identity_.GetAge();
    if (identity_.IsChild()) {
        if (d && shadow) d->DrawImage(shadow, x, y - 10);
        // Half the large portrait's scale: at age 140 the body is 70 % and the head 90 %, against
        // 100 % for an adult.
        Cell(s.body, x + 20, y - 10, identity_.GetClothes(), 11, age / 7 + 50);
        Cell(s.head, x + 20, y - 18, identity_.GetLook(), g_glance, age / 14 + 80);
    } else {
        if (d && shadow) d->DrawImage(shadow, x, y);
        Cell(s.body, x + 20, y - 20, identity_.GetClothes(), 11, 100);
        Cell(s.head, x + 20, y - 30, identity_.GetLook(), g_glance, 100);
    }
}
