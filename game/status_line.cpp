/*
 * Formats short news into one fixed buffer and, separately, draws a centred banner that stores
 * only a string id and looks its text up at each draw. The Show calls of the status line overwrite
 * the buffer and restart its expiry, and Update has to run regularly for old text to go away. The
 * banner needs no such call, because Draw itself tests the time and drops the message. The line
 * runs on getGameClock, the banner on getTimeSeconds.
 */
#include "game/status_line.h"

#include <cstdio>
#include <cstring>

#include "engine/dialog.h"
#include "engine/display.h"
#include "engine/font.h"
#include "engine/timing.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/text_manager.h"

namespace {
constexpr int kShownSeconds = 5;
constexpr int kPronounHe = 403;
constexpr int kPronounShe = 404;
constexpr ImageId kBannerTiles = 18;

const char* Text(int id) { return CTextManager::GetInstance()->GetString(id); }
}  // namespace

CStatusLine& CStatusLine::GetInstance() {
    static CStatusLine line;
    return line;
}

CStatusLine::CStatusLine() { Clear(); }

void CStatusLine::Expire() { expiry_ = getGameClock() + kShownSeconds; }

void CStatusLine::ShowNumber(int stringId, int n) {
    // A negative n means the text alone, so 0 still prints as a number.
    if (n < 0)
        std::snprintf(text_, sizeof(text_), "%s", Text(stringId));
    else
        std::snprintf(text_, sizeof(text_), "%s %d", Text(stringId), n);
    Expire();
}

void CStatusLine::ShowWithText(int stringId, const char* text) {
    std::snprintf(text_, sizeof(text_), "%s %s", Text(stringId), text ? text : "");
    Expire();
}

void CStatusLine::ShowWithPronoun(int stringId, bool female) {
    std::snprintf(text_, sizeof(text_), "%s%s", Text(female ? kPronounShe : kPronounHe), Text(stringId));
    Expire();
}

void CStatusLine::ShowFormatted(int stringId, const char* name, bool female, const char* name2) {
    // The negated flag makes {A/B} pick A for a male. {award} becomes 0 and {A/2/B} picks A here,
    // whoever name2 is.
    CTextManager::GetInstance()->FormatString(text_, 255, stringId, name, !female, 0, name2, true);
    text_[255] = '\0';
    Expire();
}

void CStatusLine::ShowText(const char* text) {
    std::snprintf(text_, sizeof(text_), "%s", text ? text : "");
    Expire();
}

void CStatusLine::Clear() {
    text_[0] = '\0';
    expiry_ = 0;
}

void CStatusLine::Update() {
    // The comparison is strict: a line set at clock 100 gets expiry 105, still stands at 105 and
    // goes at 106. Zero marks a line with no expiry running.
    if (expiry_ != 0 && expiry_ < getGameClock()) Clear();
}

class CMessageBannerImpl {
public:
    ruaFrameBox* frame = nullptr;
    ruaImageGrid* tiles = nullptr;
    ruaDisplay* display = nullptr;
    ruaRect rect;
    int message = -1;
    uint32_t expiry = 0;
};

namespace {
CMessageBanner* g_banner = nullptr;
}

CMessageBanner* CMessageBanner::GetInstance() {
    if (!g_banner) g_banner = new CMessageBanner();
    return g_banner;
}

void CMessageBanner::Destroy() {
    delete g_banner;
    g_banner = nullptr;
}

CMessageBanner::CMessageBanner() : impl_(new CMessageBannerImpl) {
    impl_->display = ruaDisplay::Get();
    impl_->tiles = CImageManager::GetInstance()->GetGrid(kBannerTiles);
    impl_->frame = new ruaFrameBox(impl_->tiles, 320, 64);
    int w = impl_->display ? impl_->display->GetWidth() : 800;
    int h = impl_->display ? impl_->display->GetHeight() : 600;
    // On an 800 by 600 display this gives left 240, top 268, right 560, bottom 332. It is computed
    // once, so a later change of display size does not move the banner.
    impl_->rect = ruaRect((w - 320) / 2, (h - 64) / 2, (w - 320) / 2 + 320, (h - 64) / 2 + 64);
}

CMessageBanner::~CMessageBanner() {
    // The tiles and the display came from shared objects and are not deleted here.
    delete impl_->frame;
    delete impl_;
}

void CMessageBanner::Show(int stringId) {
    if (stringId == impl_->message) return;
    impl_->message = stringId;
    impl_->expiry = getTimeSeconds() + 2;
}

bool CMessageBanner::Draw() {
    if (impl_->message != -1 && getTimeSeconds() <= impl_->expiry && impl_->display) {
        const ruaRect& r = impl_->rect;
        impl_->frame->Draw(r.left, r.top, 1.0f);
        ruaFont* font = CTextManager::GetInstance()->GetDefaultFont();
        int lineHeight = font ? font->GetLineHeight() : 0;
        impl_->display->DrawTextCentredIn(Text(impl_->message), r.left, r.right,
                                          r.top + (r.GetHeight() - lineHeight) / 2, ruaColorTransparent, font);
        return true;
    }
    // Forgetting the id lets Show accept the same message again.
    impl_->message = -1;
    return false;
}

int CMessageBanner::GetMessage() const { return impl_->message; }
