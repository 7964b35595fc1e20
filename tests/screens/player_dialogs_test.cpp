// The two player dialogs run modally with scripted input: the first player
// named, players switched, deleted, a free row named or left empty, and a
// window closed while a free row is being named.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "engine/text_field.h"
#include "game/statistics.h"
#include "screens/new_player_dialog.h"
#include "screens/player_select_dialog.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Input is scripted ahead of time. The helpers queue events stamped with the running time in the
// member at, each moving it on, and Run then starts the modal loop that plays them back. Calls
// must therefore come in the order the user would act, and all of them before Run.
class PlayerDialogsTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        game->RefreshSlots();
        // The dialogs and the nested confirmation fade in before they take input.
        at = plat::GetClock().Millis() + 800;
    }
    // The start time is shared state that these tests set to tell players apart, so it goes back
    // to 0 for the tests that follow.
    void TearDown() override {
        CStatistics::GetInstance().SetStartTime(0);
        ScreensTest::TearDown();
    }
    // Number 0 is the settings file, 1 and up are the players' games, and a game's second copy has
    // its slot number plus 20.
    std::string SlotFile(int slot) {
        return home.UserFolder("hamletta") + "Hamletta - The Undervale" + std::to_string(slot) + ".rua";
    }
    std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // A player with a saved game of its own, told apart by its start time.
    void MakePlayer(int slot, const char* name, uint32_t startTime) {
        // Starting the game also makes this slot the current one, so the player made last is the
        // current player. The start time has to be set before SaveAll, or it would not be in the
        // saved file.
        StartNamedPlayerGame(slot, name);
        CStatistics::GetInstance().SetStartTime(startTime);
        game->SaveAll();
    }
    // A failed assertion leaves only this helper, and the test goes on without the click. The
    // centre is worked out now, so the control must already be where it will be when the events
    // play.
    void ClickOn(ruaControl* control) {
        ASSERT_NE(control, nullptr);
        ruaRect r;
        control->GetRect(r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        plat::HeadlessHost& host = plat::HeadlessHost::Get();
        // Move, press and release are 30 milliseconds apart, and the time then moves 100 on so
        // that the next event comes after the release.
        host.MoveAt(at, x, y);
        host.PressAt(at + 30, x, y);
        host.ReleaseAt(at + 60, x, y);
        at += 100;
    }
    void Type(const std::string& text) {
        // The time advances before each character and once more at the end, so a key queued next
        // never shares a moment with the last letter.
        for (char c : text) plat::HeadlessHost::Get().TypeKeyAt(at += 40, c, c);
        at += 40;
    }
    // The wait is for keys that open or close a nested dialog, so that the next event falls after
    // the change.
    void Key(int vk, int wait = 0) {
        plat::HeadlessHost::Get().TypeKeyAt(at, vk, 0);
        at += 40 + wait;
    }
    // Runs the dialog; the window's close is the guard against one that
    // never ends (closed says whether it came).
    int Run(ruaDialog& dialog, bool& closed) {
        // The guard comes five seconds after the last scripted event, so a dialog that ends as
        // expected never meets it.
        plat::HeadlessHost::Get().CloseAt(at + 5000);
        const int result = dialog.RunModal(nullptr, false);
        closed = display->IsQuitting();
        return result;
    }
    std::string FieldText(CPlayerSelectDialog& d, int row) {
        char text[32];
        // The cast holds because the ids counted from the first name id belong to text fields. The
        // buffer has room for the longest name, twenty characters, and its end mark.
        static_cast<ruaTextField*>(d.FindChild(CPlayerSelectDialog::kFirstNameId + row))->GetText(text, sizeof text);
        return text;
    }

    uint32_t at = 0;
};

TEST_F(PlayerDialogsTest, FirstPlayerIsNamedIntoSlotOneAndSaved) {
    CNewPlayerDialog names(0);
    Type("Ana");
    Key(plat::kVkEnter);
    bool closed;
    // Zero is the result for a name that was accepted, against -1 for a cancel.
    EXPECT_EQ(Run(names, closed), 0);
    EXPECT_FALSE(closed);
    const std::vector<uint8_t> file = Bytes(SlotFile(0));
    constexpr size_t kHeader = 12;
    // Stops here when the size is wrong, since the reads below would run past the end of a short
    // file.
    ASSERT_EQ(file.size(), kHeader + CGameSettings::kSize);
    const uint8_t* record = file.data() + kHeader;
    EXPECT_EQ(record[0], 1) << "current slot 1";
    // Slot 1's name starts at offset 10 of the record and ends with a zero byte. The used flags
    // start at 115, one byte a slot, so 116 belongs to slot 2.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record + 10)), "Ana");
    EXPECT_EQ(record[115], 1) << "slot 1 used";
    EXPECT_EQ(record[116], 0);
    EXPECT_TRUE(std::filesystem::exists(SlotFile(1)));
    EXPECT_TRUE(std::filesystem::exists(SlotFile(21))) << "the second copy";
    EXPECT_STREQ(game->GetPlayerName(), "Ana");
}

TEST_F(PlayerDialogsTest, NewPlayerDialogIgnoresAnEmptyOkAndCancelsOnEscape) {
    // Stopped time, 6 + 999, is set first so that the later check can tell a real return to speed
    // 6 from a value that was there all along.
    game->SetSpeedSetting(1005);
    {
        CNewPlayerDialog names(0);
        // If the empty name were accepted, this Enter would end the dialog with 0 and the Escape
        // would never count. The -1 shows that the dialog was still open.
        Key(plat::kVkEnter);
        Key(plat::kVkEscape);
        bool closed;
        EXPECT_EQ(Run(names, closed), -1);
        EXPECT_FALSE(closed) << "Escape ended it after the ignored Enter";
    }
    EXPECT_EQ(game->GetSettings().currentSlot, 0);
    EXPECT_FALSE(std::filesystem::exists(SlotFile(1)));
    // A name of the field's full twenty characters, with time stopped.
    plat::HeadlessHost::Get().Reset();
    at = plat::GetClock().Millis() + 800;
    CNewPlayerDialog names(0);
    Type("Abcdefghijklmnopqrst");
    Key(plat::kVkEnter);
    bool closed;
    EXPECT_EQ(Run(names, closed), 0);
    EXPECT_STREQ(game->GetSettings().GetSlotName(1), "Abcdefghijklmnopqrst");
    EXPECT_STREQ(game->GetPlayerName(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(game->GetSpeedSetting(), 6) << "a new game starts at normal speed";
}

TEST_F(PlayerDialogsTest, ClickingAPlayerSwitchesToItsGame) {
    // A player may be named like the free rows: the used flag tells.
    MakePlayer(2, "NEW PLAYER", 500);
    // Made last, so Ana in slot 1 is current. Rows count from 0 and slots from 1, which is why the
    // highlight is on row 0.
    MakePlayer(1, "Ana", 700);
    CPlayerSelectDialog players(0);
    EXPECT_EQ(players.GetHighlightedRow(), 0);
    EXPECT_EQ(FieldText(players, 1), "NEW PLAYER");
    EXPECT_NE(players.FindChild(CPlayerSelectDialog::kFirstDeleteId + 1), nullptr);
    // A row has a Delete button only when its slot is in use, so the button separates a player
    // called NEW PLAYER from a free row with the same text.
    EXPECT_EQ(players.FindChild(CPlayerSelectDialog::kFirstDeleteId + 2), nullptr);
    ClickOn(players.FindChild(CPlayerSelectDialog::kFirstNameId + 1));
    // The click only switches the player and leaves the list open. Escape closes it, and here that
    // gives 0, not a cancel.
    Key(plat::kVkEscape);
    bool closed;
    EXPECT_EQ(Run(players, closed), 0);
    EXPECT_FALSE(closed);
    EXPECT_EQ(game->GetSettings().currentSlot, 2);
    EXPECT_EQ(game->GetSettings().previousSlot, 1);
    EXPECT_STREQ(game->GetPlayerName(), "NEW PLAYER");
    // The start time is the proof that slot 2's file was read: 500 was saved with it, while Ana's
    // game holds 700.
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 500u) << "that player's game is loaded";
    EXPECT_TRUE(players.HasGameChanged());
    EXPECT_EQ(players.GetHighlightedRow(), 1);
    EXPECT_EQ(FieldText(players, 1), "NEW PLAYER") << "a player's name is never edited";
}

TEST_F(PlayerDialogsTest, ClickingTheCurrentPlayerChangesNothing) {
    MakePlayer(1, "Ana", 700);
    CPlayerSelectDialog players(0);
    ClickOn(players.FindChild(CPlayerSelectDialog::kFirstNameId));
    Key(plat::kVkEnter);
    bool closed;
    EXPECT_EQ(Run(players, closed), 0);
    EXPECT_EQ(game->GetSettings().currentSlot, 1);
    // Picking the player who is already current must not reload the game or report a change to the
    // caller.
    EXPECT_FALSE(players.HasGameChanged());
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 700u);
}

TEST_F(PlayerDialogsTest, DeletingTheCurrentThenTheLastPlayer) {
    // Made in this order so that slot 1 is current and is also the one deleted first.
    MakePlayer(2, "Bo", 500);
    MakePlayer(1, "Ana", 700);
    {
        CPlayerSelectDialog players(0);
        ClickOn(players.FindChild(CPlayerSelectDialog::kFirstDeleteId));
        // The click opens a confirmation that fades in and takes no input until then. Without this
        // pause the Enter would come too early.
        at += 800;
        // The second wait lets the confirmation go away before the Escape, which is meant for the
        // list beneath it.
        Key(plat::kVkEnter, 800);  // the confirmation's OK
        Key(plat::kVkEscape);
        bool closed;
        EXPECT_EQ(Run(players, closed), 0);
        EXPECT_FALSE(closed);
        EXPECT_EQ(FieldText(players, 0), "NEW PLAYER");
        EXPECT_EQ(players.FindChild(CPlayerSelectDialog::kFirstDeleteId), nullptr);
        // The highlight moves to the remaining player's row although that row was never clicked.
        EXPECT_EQ(players.GetHighlightedRow(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(SlotFile(1)));
    EXPECT_EQ(game->GetSettings().currentSlot, 2) << "the first remaining player";
    EXPECT_STREQ(game->GetPlayerName(), "Bo");
    // The 12 bytes of header come before the record, and offset 115 in it is slot 1's used flag.
    EXPECT_EQ(Bytes(SlotFile(0))[12 + 115], 0) << "the settings were saved";

    plat::HeadlessHost::Get().Reset();
    at = plat::GetClock().Millis() + 800;
    {
        CPlayerSelectDialog players(0);
        // The first player's row is now free and has no Delete button, so the last player is
        // deleted from row 1.
        ClickOn(players.FindChild(CPlayerSelectDialog::kFirstDeleteId + 1));
        at += 800;
        Key(plat::kVkEnter, 800);
        Key(plat::kVkEscape);
        bool closed;
        Run(players, closed);
        EXPECT_FALSE(closed);
        // With nobody left, the highlighted row is -1 and the current slot is 0. Neither value
        // belongs to a real row or slot.
        EXPECT_EQ(players.GetHighlightedRow(), -1);
    }
    EXPECT_EQ(game->GetSettings().currentSlot, 0) << "no player left";
    EXPECT_STREQ(game->GetPlayerName(), "");
}

TEST_F(PlayerDialogsTest, ACancelledDeleteKeepsThePlayer) {
    MakePlayer(1, "Ana", 700);
    CPlayerSelectDialog players(0);
    ClickOn(players.FindChild(CPlayerSelectDialog::kFirstDeleteId));
    at += 800;
    // Two Escapes are needed: the first answers the confirmation, the second closes the list.
    Key(plat::kVkEscape, 800);  // the confirmation's Cancel
    Key(plat::kVkEscape);
    bool closed;
    Run(players, closed);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(std::filesystem::exists(SlotFile(1)));
    EXPECT_TRUE(game->GetSettings().IsSlotUsed(1));
    EXPECT_NE(players.FindChild(CPlayerSelectDialog::kFirstDeleteId), nullptr);
}

TEST_F(PlayerDialogsTest, AFreeRowNamedOrLeftEmpty) {
    MakePlayer(1, "Ana", 700);
    {
        CPlayerSelectDialog players(0);
        ClickOn(players.FindChild(CPlayerSelectDialog::kFirstNameId + 2));
        // This one Enter gives up the empty name and also closes the list. Nothing else is
        // scripted, and the guard close did not come.
        Key(plat::kVkEnter);
        bool closed;
        Run(players, closed);
        EXPECT_FALSE(closed);
        EXPECT_EQ(FieldText(players, 2), "NEW PLAYER");
        EXPECT_EQ(players.GetEditingRow(), -1);
        // Naming makes the free slot current for a while, but giving up restores the old one, so
        // the caller sees no change.
        EXPECT_FALSE(players.HasGameChanged());
    }
    EXPECT_EQ(game->GetSettings().currentSlot, 1) << "the previous player stays current";
    EXPECT_STREQ(game->GetPlayerName(), "Ana");
    EXPECT_FALSE(game->GetSettings().IsSlotUsed(3));
    EXPECT_FALSE(std::filesystem::exists(SlotFile(3)));

    plat::HeadlessHost::Get().Reset();
    // The clock moved on while the first dialog ran, so the script needs a new start, again late
    // enough for the fade-in.
    at = plat::GetClock().Millis() + 800;
    CPlayerSelectDialog players(0);
    ClickOn(players.FindChild(CPlayerSelectDialog::kFirstNameId + 2));
    Type("Cy");
    Key(plat::kVkEnter);
    bool closed;
    Run(players, closed);
    EXPECT_FALSE(closed);
    EXPECT_EQ(game->GetSettings().currentSlot, 3);
    EXPECT_STREQ(game->GetSettings().GetSlotName(3), "Cy");
    EXPECT_STREQ(game->GetPlayerName(), "Cy");
    EXPECT_TRUE(std::filesystem::exists(SlotFile(3)));
    EXPECT_NE(players.FindChild(CPlayerSelectDialog::kFirstDeleteId + 2), nullptr);
    EXPECT_TRUE(players.HasGameChanged()) << "a new game begins with the intro";
    // The new game starts from 0 and does not inherit the 700 of the player who was current
    // before.
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 0u);
}

TEST_F(PlayerDialogsTest, ClosingTheWindowWhileNamingKeepsThePreviousPlayer) {
    MakePlayer(1, "Ana", 700);
    {
        CPlayerSelectDialog players(0);
        ClickOn(players.FindChild(CPlayerSelectDialog::kFirstNameId + 3));
        // Comes well before the guard that Run adds, so the window closes while the name is still
        // being typed.
        plat::HeadlessHost::Get().CloseAt(at + 200);
        bool closed;
        Run(players, closed);
        EXPECT_TRUE(closed);
        EXPECT_EQ(players.GetEditingRow(), 3);
        EXPECT_EQ(game->GetSettings().currentSlot, 4) << "while naming, the free slot is current";
    }
    // The previous slot comes back when the dialog is destroyed at the end of the block above;
    // inside it, slot 4 was still current.
    EXPECT_EQ(game->GetSettings().currentSlot, 1);
    // What shutdown does: the game goes to the previous player's slot.
    game->SaveAll();
    // Neither the game nor its second copy may exist for the slot that was never named. SaveAll
    // would have written them if slot 4 had stayed current.
    EXPECT_FALSE(std::filesystem::exists(SlotFile(4)));
    EXPECT_FALSE(std::filesystem::exists(SlotFile(24)));
}

TEST_F(PlayerDialogsTest, RowsAreLaidOutUnderTheTitle) {
    MakePlayer(1, "Ana", 700);
    CPlayerSelectDialog players(0);
    // Only row 0 has a player here, so its button stands for the whole Delete column when each
    // row's right edge is compared.
    ruaControl* deleteButton = players.FindChild(CPlayerSelectDialog::kFirstDeleteId);
    ASSERT_NE(deleteButton, nullptr);
    const ruaRect frame = players.GetFrameRect();
    ruaRect ok;
    players.FindChild(CPlayerSelectDialog::kOkId)->GetRect(ok);
    EXPECT_EQ(ok.top - frame.top, frame.GetHeight() - 30) << "half a button's height above the bottom";
    for (int row = 0; row < CPlayerSelectDialog::kRows; ++row) {
        ruaRect r;
        players.FindChild(CPlayerSelectDialog::kFirstNameId + row)->GetRect(r);
        const int centre = (r.top + r.bottom) / 2 - frame.top;
        // The contents are a block 400 pixels high, centred in the frame. The first row's centre
        // is 15 + 66 = 81 below the block's top and the rows are 50 apart, so row 2 is at 181. One
        // pixel is allowed for halving the rectangle.
        EXPECT_NEAR(centre, (frame.GetHeight() - 400) / 2 + 15 + 66 + 50 * row, 1);
        // A name of twenty ordinary letters fits in the field, clear of the
        // Delete button.
        EXPECT_GE(r.GetWidth(), CTextManager::GetInstance()->GetDefaultFont()->GetTextWidth("Abcdefghijklmnopqrst"));
        EXPECT_EQ((r.left + r.right) / 2 - frame.left, frame.GetWidth() / 2);
        ruaRect del;
        deleteButton->GetRect(del);
        EXPECT_LT(r.right, del.left);
    }
}

}  // namespace
