// The island event's dialog on the headless display with fixture pictures:
// the simple layout, the portrait layout, the two-choice layout and its
// buttons (shown, removed, freed), texts composed with names as typed and
// cut at the field's end, and a modal run played by mouse clicks.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/font.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "tests/screens/screens_fixture.h"
#include "tests/sim/world/events/event_fakes.h"

namespace {

using event_test::FakeChoiceEvent;
using event_test::FakeEvent;

// The dialog's frame grows in steps of this size, so expected heights are rounded up to it.
constexpr int kTile = 16;
constexpr int kOkW = 40, kOkH = 20;        // popup_button1.png frames
constexpr int kWideW = 300, kWideH = 30;   // ultra_wide_button.png frames
constexpr int kLine = 20;                  // the default font's line height
// Centred on a screen 800 pixels wide: (800 - 512) / 2 = 144.
constexpr int kDialogLeft = (800 - 512) / 2;
constexpr int kLongResult = 864;           // the longest result text of the table

// Works out the expected layout from the font's line height, the picture sizes and measured
// paragraphs, then compares it with what the dialog reports. Fake events count their prepare and
// apply calls, which shows when the dialog acts on them.
class IslandEventDialogTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        // Three frames side by side make a picture 900 pixels wide; the first differs in red from
        // the other two.
        Png("ultra_wide_button.png", 3 * kWideW, kWideH, [](int x, int) {
            return gfx_fixtures::Rgba{static_cast<uint8_t>(x < kWideW ? 230 : 120), 200, 120, 255};
        });
        Village().Init();
    }
    void TearDown() override {
        Village().Init();
        CIslandEventManager::Destroy();
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
    // Rounds up to whole tiles: 161 becomes 176, while 160 stays as it is.
    static int Tiles(int v) { return (v + kTile - 1) / kTile * kTile; }
    // The paragraph's height at the dialog's text width.
    int Height(int textId) {
        char text[CIslandEventDialog::kTextSize];
        // The text is measured with the name Ana filled in. For a villager with another name the
        // height holds as long as the text wraps to the same number of lines.
        CTextManager::GetInstance()->FormatString(text, sizeof text, textId, "Ana", true, 0, nullptr, true);
        return display->DrawParagraph(text, 0, 0, 432, ruaColorBlack, CTextManager::GetInstance()->GetDefaultFont(),
                                      true);
    }
    CVillager* Grown(int slot, const char* name, int sex = 0) {
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, -1, 0, sex, 400, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->GetIdentity().SetName(name);
        v->SetFeetPoint(1000 + 20 * slot, 1000);
        return v;
    }
    // A missing button gives a default rectangle, so the test fails on a comparison instead of
    // crashing on a null pointer.
    static ruaRect RectOf(ruaButton* b) {
        ruaRect r;
        return b ? b->GetRect(r) : r;
    }
    static bool IsShown(CIslandEventDialog& d, int id) { return d.FindChild(id) != nullptr; }
    // Any pixel of the rectangle in the popups' dark brown.
    bool AnyBrown(int left, int top, int right, int bottom) {
        // The right and bottom edges are left out. The tolerance of 12 allows for the blended
        // edges of letters.
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Near(Pixel(x, y), 69, 34, 0, 12)) return true;
        return false;
    }
    // Text is drawn only after the fade-in, so pixel checks need these ticks first.
    static void FadeIn(CIslandEventDialog& d) {
        for (int i = 0; i < 12; ++i) d.Tick();
    }
};

TEST_F(IslandEventDialogTest, ASimpleEventWithoutAVillagerCentresItsTitleOverTheTextAndOk) {
    FakeEvent event;
    CIslandEventDialog d(&event);
    ASSERT_TRUE(d.IsReady());
    // Building the dialog already prepares the event, since the text may name the amount; applying
    // it waits for OK.
    EXPECT_EQ(event.prepares, 1);
    EXPECT_EQ(event.applies, 0);
    EXPECT_STREQ(d.GetTitle(), "The Tsunami");
    EXPECT_STREQ(d.GetText(), CTextManager::GetInstance()->GetString(event_test::kDescription));

    // 512 wide, and as high as title, text and OK need, in whole tiles.
    const ruaRect& frame = d.GetFrameRect();
    // Three lines hold the title with a blank line above and below it, 60 pixels; the button's
    // share is 20 * 5 / 2 = 50.
    const int needed = 3 * kLine + Height(event_test::kDescription) + kOkH * 5 / 2;
    EXPECT_EQ(frame.GetWidth(), 512);
    EXPECT_EQ(frame.GetHeight(), Tiles(needed));
    EXPECT_EQ(frame.left, kDialogLeft);
    EXPECT_EQ(frame.top, (600 - frame.GetHeight()) / 2);
    // The title point is the middle of the line, the text point its left edge. A margin of 40 on
    // both sides leaves the 432 pixels at which the text is measured.
    EXPECT_EQ(d.GetTitlePoint(), ruaPoint(frame.left + 256, frame.top + kLine));
    EXPECT_EQ(d.GetTextPoint(), ruaPoint(frame.left + 40, frame.top + 3 * kLine));

    ASSERT_TRUE(IsShown(d, CIslandEventDialog::eButton_OK));
    EXPECT_EQ(d.GetButton(CIslandEventDialog::eButton_ChoiceA), nullptr);
    const ruaRect ok = RectOf(d.GetButton(CIslandEventDialog::eButton_OK));
    EXPECT_EQ(ok.left, frame.left + (512 - kOkW) / 2);
    EXPECT_EQ(ok.top, frame.bottom - (kOkH + 20));

    // Drawn once the fade-in is over: the title and the text in dark brown.
    d.SetActive(true);
    FadeIn(d);
    // Clearing first makes sure that any brown found below was drawn by this call.
    Clear();
    d.Draw();
    const ruaPoint title = d.GetTitlePoint(), text = d.GetTextPoint();
    EXPECT_TRUE(AnyBrown(title.x - 60, title.y, title.x + 60, title.y + kLine));
    EXPECT_TRUE(AnyBrown(text.x, text.y, text.x + 432, text.y + kLine));
    EXPECT_FALSE(AnyBrown(frame.left, frame.top, frame.right, title.y)) << "nothing above the title";

    // The first OK returns true, which ends a modal run; a second finds nothing left to do and
    // returns false.
    EXPECT_TRUE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK));
    EXPECT_FALSE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK));
    EXPECT_EQ(event.applies, 1) << "OK acts once";
    d.SetActive(false);
}

TEST_F(IslandEventDialogTest, TheChiefsAddressShowsTheChiefsPortraitAboveItsText) {
    Grown(0, "Tane");
    // The chief sits in slot 1, behind another adult, so taking the first grown villager would
    // show the wrong name and portrait.
    CVillager* chief = Grown(1, "Mahana", 1);
    chief->GetPhysiology().SetChief(true);
    CIslandEvent* event = CIslandEventManager::Get().GetEvent(47);
    ASSERT_TRUE(event->CanHappen());
    CIslandEventDialog d(event);
    ASSERT_TRUE(d.IsReady());
    EXPECT_STREQ(d.GetTitle(), "The Chief's Address");
    EXPECT_EQ(std::string(d.GetText()).rfind("Mahana gathers", 0), 0u) << d.GetText();
    // A grown villager's sprite is 40 x 65 with its feet at (20, 55).
    const ruaRect& frame = d.GetFrameRect();
    // The portrait's line is 60 + 2 * 10 = 80, where 10 is the part of the sprite below the feet.
    // The text starts one line under it, at 80 + 55 + 20 = 155.
    const int portraitY = 3 * kLine + 2 * (65 - 55);
    const int textY = portraitY + 55 + kLine;
    // Half the free width, 236, less the 20 pixels from the sprite's left edge to its feet gives
    // 216.
    EXPECT_EQ(d.GetPortraitPoint(), ruaPoint(frame.left + (512 - 40) / 2 - 20, frame.top + portraitY));
    EXPECT_EQ(d.GetTextPoint(), ruaPoint(frame.left + 40, frame.top + textY));
    EXPECT_EQ(d.GetTitlePoint(), ruaPoint(frame.left + 256, frame.top + kLine));
    EXPECT_EQ(frame.GetHeight(), Tiles(textY + Height(760) + kOkH * 5 / 2));
    EXPECT_EQ(d.GetPortraitPose(), 0);
}

TEST_F(IslandEventDialogTest, ATwoChoiceEventShowsOkOnlyAfterAChoiceAndActsOnce) {
    Grown(0, "Ana", 1);
    CVillager* second = Grown(1, "Tane");
    second->GetIdentity().SetAge(150);  // a child: never the event's own villager
    FakeChoiceEvent event;
    event.SetSecondVillager(second);
    // The second result is made the tallest text, so the frame comes out too low if only the first
    // result or the description is measured.
    event.resultB = kLongResult;
    CIslandEventDialog d(&event);
    ASSERT_TRUE(d.IsReady());
    EXPECT_EQ(event.conditions, 1) << "the dialog asks for the villager and so runs the condition";
    EXPECT_EQ(d.GetPortraitPose(), 8);
    EXPECT_TRUE(event.prepared.empty()) << "a two-choice dialog prepares nothing before the choice";
    // The description stays in the field after the three texts were measured.
    EXPECT_STREQ(d.GetText(), CTextManager::GetInstance()->GetString(event_test::kDescription));

    // Room for the tallest of the two results and the description.
    const ruaRect& frame = d.GetFrameRect();
    const int textY = 3 * kLine + 2 * (65 - 55) + 55 + kLine;
    // Guards the premise of the height check: if another text were taller, the next line would
    // test the wrong one.
    ASSERT_GT(Height(kLongResult), std::max(Height(event_test::kAwardText), Height(event_test::kDescription)));
    EXPECT_EQ(frame.GetHeight(), Tiles(textY + Height(kLongResult) + 4 * kWideH));

    const int hd = frame.GetHeight();
    const ruaRect a = RectOf(d.GetButton(CIslandEventDialog::eButton_ChoiceA));
    const ruaRect b = RectOf(d.GetButton(CIslandEventDialog::eButton_ChoiceB));
    const ruaRect ok = RectOf(d.GetButton(CIslandEventDialog::eButton_OK));
    EXPECT_EQ(a.left, frame.left + (512 - kWideW) / 2);
    // Counted up from the bottom edge, A starts at 105, B at 60 and OK at 75. OK would overlap B,
    // which does no harm because they are never shown together.
    EXPECT_EQ(a.top, frame.top + hd - (3 * kWideH + kWideH / 2));
    EXPECT_EQ(b.left, a.left);
    EXPECT_EQ(b.top, frame.top + hd - 2 * kWideH);
    EXPECT_EQ(ok.left, frame.left + (512 - kOkW) / 2);
    EXPECT_EQ(ok.top, frame.top + hd - (kWideH / 2 + 2 * kWideH));

    EXPECT_TRUE(IsShown(d, CIslandEventDialog::eButton_ChoiceA));
    EXPECT_TRUE(IsShown(d, CIslandEventDialog::eButton_ChoiceB));
    EXPECT_FALSE(IsShown(d, CIslandEventDialog::eButton_OK));
    // OK exists and has its place from the start but is not yet a child, so its click is refused
    // and nothing is applied.
    EXPECT_FALSE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK));
    EXPECT_TRUE(event.applied.empty()) << "no OK before a choice";

    // Choice A: the buttons go, the result shows the prepared amount, OK comes.
    EXPECT_FALSE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_ChoiceA));
    EXPECT_FALSE(IsShown(d, CIslandEventDialog::eButton_ChoiceA));
    EXPECT_FALSE(IsShown(d, CIslandEventDialog::eButton_ChoiceB));
    EXPECT_TRUE(IsShown(d, CIslandEventDialog::eButton_OK));
    EXPECT_EQ(d.GetChoice(), 0);
    EXPECT_EQ(event.prepared, std::vector<int>{0});
    EXPECT_NE(std::string(d.GetText()).find("bring back 100 bonus food"), std::string::npos) << d.GetText();
    EXPECT_FALSE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_ChoiceB));
    EXPECT_EQ(event.prepared, std::vector<int>{0}) << "one choice only";

    EXPECT_TRUE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK));
    EXPECT_FALSE(d.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_OK));
    EXPECT_EQ(event.applied, std::vector<int>{0});
    // The dialog's end frees the two choice buttons, no longer its children,
    // and OK, which is: each once (the sanitizer build watches).
}

TEST_F(IslandEventDialogTest, AModalRunIsPlayedByTheMouse) {
    Grown(0, "Ana", 1);
    FakeChoiceEvent event;
    CIslandEventDialog d(&event);
    ASSERT_TRUE(d.IsReady());
    auto centre = [](const ruaRect& r) { return ruaPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    // Both points can be taken before the run starts, because OK is placed when the dialog is
    // built, although it appears only after the choice.
    const ruaPoint b = centre(RectOf(d.GetButton(CIslandEventDialog::eButton_ChoiceB)));
    const ruaPoint ok = centre(RectOf(d.GetButton(CIslandEventDialog::eButton_OK)));
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    // The input is queued ahead on the host's clock. The first move waits 800 ms for the dialog to
    // appear, and the second click starts 600 ms after the first, when OK has replaced the
    // choices.
    uint32_t t = plat::GetClock().Millis() + 800;
    for (ruaPoint p : {b, ok}) {
        host.MoveAt(t, p.x, p.y);
        host.PressAt(t + 50, p.x, p.y);
        host.ReleaseAt(t + 100, p.x, p.y);
        t += 600;
    }
    host.CloseAt(t + 5000);  // the guard against a dialog that never ends
    EXPECT_EQ(d.RunModal(nullptr, false), 0);
    EXPECT_EQ(event.prepared, std::vector<int>{1});
    EXPECT_EQ(event.applied, std::vector<int>{1});
    EXPECT_NE(std::string(d.GetText()).find("Ana"), std::string::npos) << d.GetText();
    EXPECT_FALSE(display->IsQuitting()) << "ended by OK, not by the guard";
}

TEST_F(IslandEventDialogTest, NamesShowAsTypedAndLongTextsAreCut) {
    // The name looks like both a text tag and a printf format. It must go in as plain characters:
    // expanded a second time, {award} would turn into the prepared amount, 5.
    CVillager* v = Grown(0, "{award}%s");
    FakeEvent named;
    named.SetVillager(v);
    named.description = event_test::kNamedText;
    named.preparedAmount = 5;
    {
        CIslandEventDialog d(&named);
        ASSERT_TRUE(d.IsReady());
        EXPECT_EQ(std::string(d.GetText()).rfind("{award}%s gathers", 0), 0u) << d.GetText();
    }

    // A localised description far beyond the field: cut at 1999 characters.
    std::string words;
    while (words.size() < 2600) words += "spray ";
    testing_support::WriteText(assets + "sm.xml", "<Text id=\"eEventTsunamiDesc\">" + words + "</Text>");
    // The text manager has already read its texts, so it is destroyed for the next call to load
    // the new file. The fresh instance needs its default font made again before any text is
    // measured.
    CTextManager::Destroy();
    CTextManager::GetInstance()->CreateDefaultFont();
    FakeEvent tsunami;
    CIslandEventDialog d(&tsunami);
    ASSERT_TRUE(d.IsReady());
    // The cut falls at a character count, not at a word's end, and leaves room for the closing
    // zero.
    EXPECT_EQ(std::strlen(d.GetText()), 1999u);
    EXPECT_EQ(std::string(d.GetText()), words.substr(0, 1999));
    // The frame is not held to the screen's 600 pixels, so with centring its top lies above the
    // screen.
    EXPECT_GT(d.GetFrameRect().GetHeight(), 600) << "the dialog grows with its text";
}

}  // namespace
