/*
 * Paints bars by repeating a narrow picture as often as the percentage allows. Each of the two
 * painters is a single instance made by its first GetInstance call, and its constructor fetches
 * the display and the pictures once and keeps the pointers. A painter made while there is no
 * display therefore draws nothing until it is destroyed and made anew.
 */
#include "screens/meter_painter.h"

#include "engine/display.h"
#include "game/game.h"
#include "game/image_manager.h"

namespace {

CMeterPainter* g_meters = nullptr;
CProgressBarPainter* g_progress = nullptr;

constexpr int kSegmentLeft = 462;
constexpr int kSegmentStep = 16;
constexpr int kFirstSkillRow = 3;
constexpr int kHealthRow = 8;
// Indexed by row minus kFirstSkillRow, so it needs one entry for each row from 3 to 7.
constexpr int kSkillRowTop[5] = {223, 265, 308, 351, 392};
constexpr int kHealthTop = 94;
constexpr int kBulbLeft = 417;
constexpr int kBulbTop = 88;

constexpr int kSegmentedBar = 3;
constexpr int kBarLength = 320;
constexpr int kBarSegment = 8;

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

}  // namespace

CMeterPainter* CMeterPainter::GetInstance() {
    if (!g_meters) g_meters = new CMeterPainter();
    return g_meters;
}

void CMeterPainter::Destroy() {
    CMeterPainter* gone = g_meters;
    // Cleared before the delete, so the global never points at a deleted painter and a later
    // GetInstance makes a new one.
    g_meters = nullptr;
    delete gone;
}

CMeterPainter::CMeterPainter()
    : display_(ruaDisplay::Get()),
      game_(CGame::GetInstance()),
      frame_(CImageManager::GetInstance()->GetImage(eImage_BambooMeterFrame1)),
      skillSegment_(CImageManager::GetInstance()->GetImage(eImage_StatusBarSliceB)),
      healthSegment_(CImageManager::GetInstance()->GetImage(eImage_StatusBarSliceR)),
      healthBulb_(CImageManager::GetInstance()->GetImage(eImage_HealthBarbulb)) {}

void CMeterPainter::DrawMeter(int row, int percent) {
    if (!display_) return;
    // The percentage is put on a scale of 0 to 256, of which each segment takes 16: 50 gives 128
    // and 8 segments, 100 gives 16 segments. Both divisions round down, so 6 gives 15 and no
    // segment.
    const int value = Clamp(percent, 0, 100) * 256 / 100;
    const int segments = value / 16;
    if (row >= kFirstSkillRow && row < kHealthRow) {
        const int y = kSkillRowTop[row - kFirstSkillRow];
        for (int s = 0; s < segments; ++s) display_->DrawImage(skillSegment_, kSegmentLeft + kSegmentStep * s, y);
    } else if (row == kHealthRow) {
        // A sliver of health still lights the bulb.
        if (value > 0) display_->DrawImage(healthBulb_, kBulbLeft, kBulbTop);
        for (int s = 0; s < segments; ++s)
            display_->DrawImage(healthSegment_, kSegmentLeft + kSegmentStep * s, kHealthTop);
    }
}

CProgressBarPainter* CProgressBarPainter::GetInstance() {
    if (!g_progress) g_progress = new CProgressBarPainter();
    return g_progress;
}

void CProgressBarPainter::Destroy() {
    CProgressBarPainter* gone = g_progress;
    g_progress = nullptr;
    delete gone;
}

CProgressBarPainter::CProgressBarPainter()
    : display_(ruaDisplay::Get()),
      frame_(CImageManager::GetInstance()->GetImage(eImage_BambooMeterFrame1)),
      segment_(CImageManager::GetInstance()->GetImage(eImage_LoadColor)) {}

void CProgressBarPainter::DrawBar(int style, int x, int y, int percent) {
    if (!display_ || style != kSegmentedBar) return;
    // Multiplying first keeps the precision: 50 gives 160 pixels and 20 segments, 3 gives 9 pixels
    // and one segment.
    const int segments = Clamp(percent, 1, 100) * kBarLength / 100 / kBarSegment;
    for (int s = 0; s < segments; ++s) {
        display_->DrawImage(segment_, x + kBarSegment * s, y);
        display_->DrawImage(frame_, x, y);
    }
}
