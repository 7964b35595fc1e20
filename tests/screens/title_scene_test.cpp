// The title screen: the version line, Play and Start Over through their
// dialogs, the hover sounds, the player label and the other buttons.
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "engine/text_field.h"
#include "game/scene_ids.h"
#include "game/statistics.h"
#include "screens/new_player_dialog.h"
#include "screens/player_select_dialog.h"
#include "screens/title_scene.h"
#include "sim/world/hummingbirds.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/sound_files.h"

namespace {

// Runs the title screen on the headless display and checks where its buttons lead, what is heard
// and how the player's name is shown. SetUp doesn't build the screen: a test puts a player or
// sounds in place first and then calls Open. Click hands a button event straight to the screen,
// and a dialog it opens runs inside that call. Input for the dialog is therefore queued on the
// headless host beforehand, followed by a window close that turns an endless dialog into a failed
// check. Reset drops leftover input before the next dialog is scripted.
class TitleSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        game->SetSceneState(eScene_Title);
    }
    void TearDown() override {
        // The screen goes first, while the base fixture's display and pictures still exist.
        title.reset();
        CStatistics::GetInstance().SetStartTime(0);
        ScreensTest::TearDown();
    }
    void Open() {
        // The birds live for the whole program; each test has a display and
        // pictures of its own.
        CHummingbirds::Get()->LoadImage();
        // On a second call the new screen is built before the assignment destroys the old one.
        title = std::make_unique<CTitleScene>();
        title->SetActive(true);
    }
    void MakePlayer(const char* name, uint32_t startTime) {
        CGameSettings& settings = game->GetSettings();
        // Slot 1 becomes current, used and named, and the game gets the same name. A start time of
        // 0 stands for a player whose game hasn't begun.
        settings.currentSlot = 1;
        settings.SetSlotUsed(1, true);
        settings.SetSlotName(1, name);
        game->SetPlayerName(name);
        CStatistics::GetInstance().SetStartTime(startTime);
    }
    // Keys for the next modal dialog, after its fade-in, with the window's
    // close as the guard against a dialog that never ends.
    void KeysForDialog(const std::string& typed, int lastVk) {
        plat::HeadlessHost& host = plat::HeadlessHost::Get();
        // For "Kai" the letters come 640, 680 and 720 ms from now, the last key at 760 and the
        // close at 5720.
        uint32_t t = plat::GetClock().Millis() + 600;
        for (char c : typed) host.TypeKeyAt(t += 40, c, c);
        host.TypeKeyAt(t + 40, lastVk, 0);
        host.CloseAt(t + 5000);
    }
    // The event skips the mouse and goes to the handler directly, so it arrives even when the
    // screen is no longer active.
    bool Click(int id) { return title->OnEvent(eEvent_Clicked, id); }
    // The buttons' sounds (95-100), loaded into the bank.
    CSoundBank* LoadButtonSounds() {
        const std::string sounds = home.Path() + "sounds/";
        std::filesystem::create_directories(sounds);
        for (const char* file : {"hou.ogg", "ping.ogg", "pulm.ogg", "puwump.ogg", "sock.ogg", "tap.ogg"})
            testing_support::WriteOggSine(sounds + file, 44100);
        CSoundBank* bank = CSoundBank::GetInstance();
        bank->LoadAll();
        return bank;
    }

    std::unique_ptr<CTitleScene> title;
};

TEST_F(TitleSceneTest, VersionLineNamesTheDistributor) {
    struct Case {
        const char* ini;
        std::string expected;
    };
    const std::string forty = "Distributors Of Fine Island Games Ltd 40";
    // The name must be longer than the 29 characters kept, or the last case would show no cut.
    ASSERT_EQ(forty.size(), 40u);
    // The case without an ini file comes first, because the later ones leave a file behind.
    const std::vector<Case> cases = {
        {nullptr, "Version 1.00.04, RUA"},
        {"[rua]\nDistributor=Lagoon Press\n", "Version 1.00.04, Lagoon Press"},
        {"[rua]\nFullScreen=0\n", "Version 1.00.04, RUA"},
        {"[rua]\nDistributor=Distributors Of Fine Island Games Ltd 40\n", "Version 1.00.04, " + forty.substr(0, 29)},
    };
    for (const Case& c : cases) {
        if (c.ini) WriteIni(c.ini);
        // The screen is built anew for each case, after the file is written, and its text can be
        // read without activating it.
        CTitleScene scene;
        EXPECT_EQ(scene.GetVersionText(), c.expected);
    }
}

TEST_F(TitleSceneTest, PlayOnAFirstRunAsksForTheTribesName) {
    Open();
    ASSERT_EQ(title->FindChild(CTitleScene::eButton_ChangeTribe), nullptr) << "no player: no Change Tribe";
    KeysForDialog("", plat::kVkEscape);
    EXPECT_TRUE(Click(CTitleScene::eButton_Play)) << "cancelled: the title stays";
    EXPECT_TRUE(title->IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Title);
    EXPECT_EQ(game->GetSettings().currentSlot, 0);

    // This drops the close still pending from the cancelled dialog, which could otherwise end the
    // next one early.
    plat::HeadlessHost::Get().Reset();
    KeysForDialog("Kai", plat::kVkEnter);
    EXPECT_FALSE(Click(CTitleScene::eButton_Play));
    EXPECT_FALSE(display->IsQuitting());
    EXPECT_EQ(game->GetSceneState(), eScene_Intro);
    EXPECT_FALSE(title->IsActive());
    // Slot 0 stood for no player. Confirming the name takes slot 1 and makes it current.
    EXPECT_EQ(game->GetSettings().currentSlot, 1);
    EXPECT_STREQ(game->GetSettings().GetSlotName(1), "Kai");
    EXPECT_TRUE(game->GetSettings().IsSlotUsed(1));
    EXPECT_STREQ(game->GetPlayerName(), "Kai");
}

TEST_F(TitleSceneTest, PlayContinuesAGameOrStartsTheStory) {
    struct Case {
        uint32_t startTime;
        int scene;
    };
    // A player whose start time is 0 has no game to continue and gets the story; 1234 goes
    // straight to the game.
    for (const Case& c : {Case{0, eScene_Intro}, Case{1234, eScene_Game}}) {
        MakePlayer("Mele", c.startTime);
        game->SetSceneState(eScene_Title);
        Open();
        // A name dialog would wait for keys that never come, until the guard.
        plat::HeadlessHost::Get().CloseAt(plat::GetClock().Millis() + 3000);
        EXPECT_FALSE(Click(CTitleScene::eButton_Play));
        EXPECT_FALSE(display->IsQuitting()) << "no dialog for an existing player";
        EXPECT_EQ(game->GetSceneState(), c.scene);
        EXPECT_FALSE(title->IsActive());
        // The close was never reached, so it is removed before the next round.
        plat::HeadlessHost::Get().Reset();
    }
}

TEST_F(TitleSceneTest, StartOverAsksFirst) {
    MakePlayer("Mele", 1234);
    Open();
    KeysForDialog("", plat::kVkEscape);
    EXPECT_TRUE(Click(CTitleScene::eButton_StartOver));
    EXPECT_TRUE(title->IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Title);
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 1234u) << "Cancel changes nothing";

    plat::HeadlessHost::Get().Reset();
    KeysForDialog("", plat::kVkEnter);
    EXPECT_FALSE(Click(CTitleScene::eButton_StartOver));
    // Only the start time is cleared. With it at 0 the way leads to the story, as it does for
    // Play.
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 0u) << "a new game";
    EXPECT_STREQ(game->GetPlayerName(), "Mele") << "for the same player";
    EXPECT_EQ(game->GetSceneState(), eScene_Intro);
    EXPECT_FALSE(title->IsActive());
}

TEST_F(TitleSceneTest, HoverSoundsPlayOncePerEntry) {
    CSoundBank* bank = LoadButtonSounds();
    struct Step {
        int x, y;
        int hover;
        int sound;  // -1: none
    };
    auto run = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "at " << s.x << ", " << s.y);
            // Silence before each move means that a sound heard afterwards was started by that
            // move.
            bank->Stop(-1);
            ruaInputManager::Get()->DispatchMouse(eMouse_Move, s.x, s.y);
            EXPECT_EQ(title->GetHoverIndex(), s.hover);
            // The whole range of button sounds is checked, so a wrong sound fails as well as a
            // missing one. With -1 none may play.
            for (int id = eSound_Bongo4; id <= eSound_Tap; ++id) EXPECT_EQ(bank->IsPlaying(id), id == s.sound) << id;
        }
    };
    Open();
    // The second step stays inside the first button and is silent. Leaving for (50, 50) sets the
    // index to 0, so the last step counts as a new entry and sounds again.
    run({{310, 320, 1, eSound_Bongo4},
         {480, 340, 1, -1},
         {300, 360, 2, eSound_Bongo5},
         {300, 440, 3, eSound_Bongo6},
         {320, 480, 4, eSound_Bongo7},
         {340, 510, 5, eSound_Tap},
         {295, 400, 6, -1},  // Change Tribe without a player: silent
         {50, 50, 0, -1},
         {310, 320, 1, eSound_Bongo4}});
    // The pointer was last over Play, so moving to (295, 400) is a fresh entry, now with a player
    // and therefore with a sound.
    MakePlayer("Mele", 0);
    title->UpdatePlayerLabel();
    run({{295, 400, 6, eSound_Bongo8}, {296, 401, 6, -1}});
}

TEST_F(TitleSceneTest, PlayerLabelAndChangeTribeFollowTheCurrentSlot) {
    Open();
    EXPECT_EQ(title->FindChild(CTitleScene::eLabel_PlayerName), nullptr);
    MakePlayer("Mele", 0);
    // MakePlayer changes only the data. Activating the screen again makes the label and the button
    // appear.
    title->SetActive(false);
    title->SetActive(true);
    auto* label = dynamic_cast<ruaTextField*>(title->FindChild(CTitleScene::eLabel_PlayerName));
    ASSERT_NE(label, nullptr);
    char text[32];
    label->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Mele");
    EXPECT_NE(title->FindChild(CTitleScene::eButton_ChangeTribe), nullptr);
    KeysForDialog("", plat::kVkEscape);
    EXPECT_TRUE(Click(CTitleScene::eButton_ChangeTribe)) << "the same game: the title stays";
    EXPECT_FALSE(display->IsQuitting());
    game->GetSettings().currentSlot = 0;
    title->UpdatePlayerLabel();
    EXPECT_EQ(title->FindChild(CTitleScene::eLabel_PlayerName), nullptr);
    EXPECT_EQ(title->FindChild(CTitleScene::eButton_ChangeTribe), nullptr);
    // A second update with nothing left to remove must change nothing.
    title->UpdatePlayerLabel();
    EXPECT_EQ(title->FindChild(CTitleScene::eButton_ChangeTribe), nullptr);
}

TEST_F(TitleSceneTest, ChangeTribeToAnotherGameGoesOnAsAPlayClickWithItsSound) {
    CSoundBank* bank = LoadButtonSounds();
    game->RefreshSlots();
    // Slot 2 is set up first, so that Ana's game in slot 1 is the current one when the screen
    // opens. The start times, 200 for Bo and 100 for Ana, tell the two games apart.
    for (int slot : {2, 1}) {
        StartNamedPlayerGame(slot, slot == 1 ? "Ana" : "Bo");
        CStatistics::GetInstance().SetStartTime(100u * static_cast<uint32_t>(slot));
        game->SaveAll();
    }
    Open();
    // The second row, as the dialog lays it out, after its fade-in.
    ruaRect row;
    {
        // This dialog is built only to measure the row, and the block destroys it before the real
        // one opens.
        CPlayerSelectDialog layout(0);
        layout.FindChild(CPlayerSelectDialog::kFirstNameId + 1)->GetRect(row);
    }
    const int x = (row.left + row.right) / 2, y = (row.top + row.bottom) / 2;
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    const uint32_t t = plat::GetClock().Millis() + 800;
    // Move, press and release pick the row within 60 ms. Escape follows 40 ms later and closes the
    // dialog, with the choice kept.
    host.MoveAt(t, x, y);
    host.PressAt(t + 30, x, y);
    host.ReleaseAt(t + 60, x, y);
    host.TypeKeyAt(t + 100, plat::kVkEscape, 0);
    host.CloseAt(t + 5000);
    // Bongo4 is also Play's hover sound, so the bank is silenced to make sure that it comes from
    // this click.
    bank->Stop(-1);
    EXPECT_FALSE(Click(CTitleScene::eButton_ChangeTribe));
    EXPECT_FALSE(display->IsQuitting());
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 200u) << "Bo's game";
    EXPECT_TRUE(bank->IsPlaying(eSound_Bongo4)) << "Play's own sound";
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_FALSE(title->IsActive());
}

TEST_F(TitleSceneTest, HelpLeavesForItsScreenAndQuitEndsTheProgram) {
    Open();
    // The options page's Done button, centred under its 640 x 512 frame.
    plat::HeadlessHost& host = plat::HeadlessHost::Get();
    const uint32_t t = plat::GetClock().Millis() + 800;
    // x = 400 is the middle of the 800-pixel screen, and y = 530 falls on the button below the
    // frame.
    host.MoveAt(t, 400, 530);
    host.PressAt(t + 50, 400, 530);
    host.ReleaseAt(t + 100, 400, 530);
    host.CloseAt(t + 5000);
    EXPECT_FALSE(Click(CTitleScene::eButton_Options));
    EXPECT_FALSE(display->IsQuitting()) << "Done closed the options";
    EXPECT_TRUE(title->IsActive());
    EXPECT_FALSE(title->OnKey(eKey_Down, 1000, 0)) << "the title takes no keys";
    EXPECT_FALSE(Click(CTitleScene::eButton_Help));
    EXPECT_EQ(game->GetSceneState(), eScene_Help);
    EXPECT_FALSE(title->IsActive());
    EXPECT_FALSE(display->IsQuitting());
    // Help has already left the screen inactive, yet its handler still takes the Quit click.
    EXPECT_FALSE(Click(CTitleScene::eButton_Quit));
    EXPECT_TRUE(display->IsQuitting());
}

}  // namespace
