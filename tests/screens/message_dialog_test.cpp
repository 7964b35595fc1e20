// The message box: its layout with fixture picture sizes, its keys and
// results when run modally, its frame colours, and every text the game shows
// through it measured against the display.
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/font.h"
#include "screens/message_dialog.h"
#include "tests/screens/screens_fixture.h"

namespace {

constexpr int kTile = 16;
constexpr int kButtonW = 40, kButtonH = 20;
constexpr int kLine = 20;  // the default font's line height

class MessageDialogTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
    }
    static int RoundToTiles(int v) { return (v + kTile - 1) / kTile * kTile; }
    ruaRect RectOf(ruaControl* c) {
        ruaRect r;
        return c ? c->GetRect(r) : r;
    }
    // A click after the fade-in, when the buttons take the mouse, with a
    // close of the window as the guard against a box that never ends.
    void ClickLater(const ruaRect& r) {
        uint32_t t = plat::GetClock().Millis() + 800;
        int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        plat::HeadlessHost::Get().MoveAt(t, x, y);
        plat::HeadlessHost::Get().PressAt(t + 50, x, y);
        plat::HeadlessHost::Get().ReleaseAt(t + 100, x, y);
        plat::HeadlessHost::Get().CloseAt(t + 5000);
    }
};

TEST_F(MessageDialogTest, LayoutCentresTheTextOverTheButtonRow) {
    ruaFont* font = CTextManager::GetInstance()->GetDefaultFont();
    const std::string wide(40, 'W');
    struct Case {
        const char* what;
        std::string text;
        bool okCancel;
        int lines;
    };
    const std::vector<Case> cases = {
        {"a wide text sets the width", wide, false, 1},
        {"a short text takes the two-button row's width", "Go?", true, 1},
        {"each line adds a line's height", "One\nTwo\nThree", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMessageDialog box(c.text.c_str(), 0, c.okCancel);
        const int tw = font->GetTextWidth(c.text.c_str()), th = c.lines * kLine;
        // A strip button's rectangle takes its right column as the edge.
        const int w = box.FindChild(1)->GetWidth(), h = box.FindChild(1)->GetHeight();
        ASSERT_EQ(w, kButtonW - 1);
        ASSERT_EQ(h, kButtonH);
        const int rowWidth = c.okCancel ? w * 5 / 2 : w;
        const int fh = th + 60 + h;
        const int W = RoundToTiles(std::max(rowWidth, tw) + 60), H = RoundToTiles(fh);
        const ruaRect frame = box.GetFrameRect();
        EXPECT_EQ(frame.GetWidth(), W);
        EXPECT_EQ(frame.GetHeight(), H);
        EXPECT_EQ(frame.left, (800 - W) / 2);
        EXPECT_EQ(frame.top, (600 - H) / 2);

        ruaRect label = RectOf(box.FindChild(-1));
        EXPECT_EQ(label.GetWidth(), tw);
        EXPECT_EQ(label.GetHeight(), th);
        EXPECT_EQ(label.left - frame.left, (W - tw) / 2);
        EXPECT_EQ(label.top - frame.top, (H - fh) / 2 + 20);

        ruaRect first = RectOf(box.FindChild(1));
        const int x0 = (W - rowWidth) / 2;
        EXPECT_EQ(first.left - frame.left, x0);
        EXPECT_EQ(first.top - frame.top, H - (h + 20));
        ruaControl* second = box.FindChild(2);
        ASSERT_EQ(second != nullptr, c.okCancel);
        if (second) {
            EXPECT_EQ(RectOf(second).left - first.left, w * 3 / 2);
            EXPECT_EQ(RectOf(second).top, first.top);
        }
    }
}

TEST_F(MessageDialogTest, KeysAndButtonsGiveTheResults) {
    struct Case {
        const char* what;
        int kind;
        std::vector<int> keys;
        int expected;
    };
    const std::vector<Case> keyed = {
        {"Escape in an OK box", CMessageDialog::eKind_OK, {plat::kVkEscape}, -1},
        {"Enter in an OK box", CMessageDialog::eKind_OK, {plat::kVkEnter}, 0},
        {"Escape in a Yes/No box", CMessageDialog::eKind_YesNo, {plat::kVkEscape}, -1},
        {"other keys do nothing, then Enter", CMessageDialog::eKind_OKCancel, {'A', plat::kVkSpace, plat::kVkEnter}, 0},
    };
    for (const Case& c : keyed) {
        SCOPED_TRACE(c.what);
        CMessageDialog box(107, 0, c.kind);
        plat::HeadlessHost::Get().Reset();
        uint32_t t = plat::GetClock().Millis() + 100;
        for (int vk : c.keys) plat::HeadlessHost::Get().TypeKeyAt(t += 100, vk, 0);
        plat::HeadlessHost::Get().CloseAt(t + 5000);
        EXPECT_EQ(box.RunModal(nullptr, false), c.expected);
        EXPECT_FALSE(display->IsQuitting()) << "the box ended by itself";
        EXPECT_TRUE(box.IsDone());
    }
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        CMessageDialog box(107, 0, true);
        plat::HeadlessHost::Get().Reset();
        ClickLater(RectOf(box.FindChild(id)));
        EXPECT_EQ(box.RunModal(nullptr, false), id == 1 ? 0 : -1);
        EXPECT_FALSE(display->IsQuitting());
    }
}

TEST_F(MessageDialogTest, FrameStyleTwoIsOrangeEveryOtherGreen) {
    for (int style : {2, 0, 1, 7}) {
        CMessageDialog box("Hello", style, false);
        box.SetActive(true);
        for (int i = 0; i < 12; ++i) box.Update();  // the fade-in ends
        Clear();
        box.Draw();
        const ruaRect frame = box.GetFrameRect();
        ruaColor c = Pixel(frame.left + 2, frame.top + 2);
        if (style == 2)
            EXPECT_TRUE(Near(c, 240, 140, 30)) << style;
        else
            EXPECT_TRUE(Near(c, 40, 160, 60)) << style;
        box.SetActive(false);
    }
}

// Every text the game shows in a message box, with the game's own font and
// frame: no line may make the box wider than the display.
TEST_F(MessageDialogTest, EveryBoxTextFitsTheDisplay) {
    ruaFont* font = CTextManager::GetInstance()->GetDefaultFont();
    CTextManager* texts = CTextManager::GetInstance();
    std::vector<std::string> shown;
    for (int id : {107, 588, 1048, 1130, 1131}) shown.push_back(texts->GetString(id));
    // The technologies screen's area information, at the widest numbers it shows.
    for (int area = 0; area < 7; ++area) {
        std::string info = texts->GetString(1035 + area);
        shown.push_back(info + texts->GetString(1047));
        shown.push_back(info + texts->GetString(1042) + "3" + texts->GetString(1043) + "150000 " + texts->GetString(1100));
    }
    // The frame tiles of the generated set are at most this wide.
    constexpr int kBiggestTile = 32;
    for (const std::string& text : shown) {
        size_t start = 0;
        int lines = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            EXPECT_LE(font->GetTextWidth(line.c_str()) + 60 + kBiggestTile, 800) << line;
            ++lines;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        EXPECT_LE(lines * kLine + 60 + 40 + kBiggestTile, 600) << text;
    }
}

}  // namespace
