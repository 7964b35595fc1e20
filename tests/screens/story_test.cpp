// The story player's fades, tweens, clicks and narration over the music, and
// the story screen's ways out: Skip All with Yes or No, the mid-game story's
// skip, and a click past the last page.
#include <string>
#include <vector>

#include "engine/base_control.h"
#include "game/scene_ids.h"
#include "game/statistics.h"
#include "screens/intro_scene.h"
#include "screens/story_player.h"
#include "sim/progress/tip_manager.h"
#include "sim/world/weather.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/sound_files.h"

namespace {

// Plays the story on a simulated clock and checks the player's state, layers, text and sounds
// after exact numbers of updates. A test picks a sequence and activates the story screen through
// Enter, then either lets Frame advance the clock and update the player or uses ToPage to click
// its way forward. The objects under test are singletons, so SetUp puts start values in place and
// TearDown ends the story before the common teardown. Where a question box opens, its answer is
// queued before the click, because the click returns only after the box has closed.
constexpr int kSkip = CIntroScene::eButton_Skip;

class StoryTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        const std::string sounds = home.Path() + "sounds/";
        std::filesystem::create_directories(sounds);
        // The sample counts set the lengths: 44100 * 3 gives three seconds, and the wind gets
        // twenty. The files have to be on disk before LoadAll reads them.
        for (const char* file : {"hou.ogg", "ping.ogg", "birds_loop.ogg", "ocean.ogg", "thunder2.ogg", "twisted_chimes1.ogg"})
            testing_support::WriteOggSine(sounds + file, 44100 * 3);
        testing_support::WriteWavSine(sounds + "wind1.wav", 44100 * 20);
        // A narration of half a second.
        testing_support::WriteOggSine(sounds + "intro1.ogg", 22050);
        CSoundBank::GetInstance()->LoadAll();
        game->SetDefaultOptions();
        // The setting and the player both start at 0.5, the level the narration tests expect the
        // music to come back to.
        game->SetMusicVolume(0.5f);
        game->SetVoiceVolume(1.0f);
        CMusicPlayer::GetInstance()->SetVolume(0.5f);
        CStatistics::GetInstance().SetStartTime(0);
        CWeather::GetInstance().SetKind(0, 0);
        scene = CIntroScene::GetInstance();
    }
    void TearDown() override {
        // Leaving the screen and ending the story come before Destroy, while the scene pointer is
        // still good.
        if (scene->IsActive()) scene->SetActive(false);
        story.End();
        CIntroScene::Destroy();
        CStatistics::GetInstance().SetStartTime(0);
        ScreensTest::TearDown();
    }
    // One frame of the story, a thirtieth of a second apart.
    void Frame() {
        clock.AdvanceMs(33);
        story.Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the state is reached; how many it took, or -1.
    int FramesUntil(int state, int limit = 2000) {
        // The state is read after each frame, so at least one frame runs even if the state already
        // holds, and the count includes the frame that reached it.
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (story.GetState() == state) return n;
        }
        return -1;
    }
    // Clicks through the pages until page n begins (or the story ends).
    void ToPage(int n) {
        // If page n has begun already, this returns without running a frame. The limit of 3000
        // keeps a stuck story from hanging the run, so whether the page was reached is for the
        // caller to check.
        for (int i = 0; i < 3000 && story.GetPage() < n && scene->IsActive(); ++i) {
            // No click is sent during an exit, which plays out by frames alone. Before it, one
            // click completes the entrance and the next starts the exit.
            if (story.GetState() != CStoryPlayer::eState_Exit) story.Click();
            Frame();
        }
    }
    // Enters the story screen on a sequence.
    void Enter(int sequence) {
        // The sequence is chosen first, so that activation finds it in place.
        story.SetSequence(sequence);
        game->SetSceneState(eScene_Intro);
        scene->SetActive(true);
    }
    bool Shown(int id) { return scene->FindChild(id) != nullptr; }

    CStoryPlayer& story = CStoryPlayer::GetInstance();
    CIntroScene* scene = nullptr;
};

TEST_F(StoryTest, LinesFadeInOneByOneAtTheirStep) {
    Enter(0);
    EXPECT_EQ(story.GetLineCount(), 2);
    ASSERT_EQ(FramesUntil(CStoryPlayer::eState_Lines), 31) << "the picture fades in over 30 frames";
    // Fifty frames at 0.01 bring the first line to 0.5. At the hundredth it counts as revealed,
    // and the alpha starts again from 0 for the second line.
    Frames(50);
    EXPECT_NEAR(story.GetTextAlpha(), 0.5f, 0.001f);
    Frames(50);
    EXPECT_EQ(story.GetRevealIndex(), 1) << "a line at step 0.01 lasts 100 frames";
    EXPECT_EQ(story.GetTextAlpha(), 0.0f);
    Frames(100);
    EXPECT_EQ(story.GetRevealIndex(), 2);
    // Both lines are out after 200 frames. The player stays in Lines for 99 more and changes to
    // Waiting on the 300th.
    Frames(99);
    EXPECT_EQ(story.GetState(), CStoryPlayer::eState_Lines);
    Frame();
    EXPECT_EQ(story.GetState(), CStoryPlayer::eState_Waiting) << "one more period after the last line";
    EXPECT_FALSE(Shown(-1)) << "the label comes with the next frame";
    Frame();
    EXPECT_TRUE(Shown(-1)) << "Click anywhere...";

    // The fourth page has no lines: one period of 100 frames, then the wait.
    ToPage(3);
    ASSERT_EQ(story.GetPage(), 3);
    EXPECT_EQ(story.GetLineCount(), 0);
    ASSERT_GT(FramesUntil(CStoryPlayer::eState_Lines), 0);
    EXPECT_EQ(FramesUntil(CStoryPlayer::eState_Waiting), 100);
}

TEST_F(StoryTest, TweensLandOnTheirTargetsAndIgnoreRepeats) {
    Enter(0);
    ASSERT_EQ(story.GetLayerCount(), 1);
    EXPECT_EQ(story.GetLayerAlpha(0), 0.0f);
    // Ten frames into the entrance the fade is still running, so the call for 0.2 is dropped and
    // the target stays 1.
    Frames(10);
    story.FadeLayerTo(0, 0.2f, 5);
    EXPECT_EQ(story.GetLayer(0)->alphaTarget, 1.0f) << "a second fade while one runs changes nothing";
    // The fade is done at frame 10 + 20 = 30, while the scaling still runs and is done by frame
    // 60.
    Frames(20);
    EXPECT_EQ(story.GetLayerAlpha(0), 1.0f);
    EXPECT_FALSE(story.GetLayer(0)->fading);
    EXPECT_TRUE(story.GetLayer(0)->scaling);
    Frames(30);
    EXPECT_EQ(story.GetLayerScale(0), 0.75f);
    EXPECT_FALSE(story.GetLayer(0)->scaling);

    // A move runs x and y together; a click lands every running tween.
    story.MoveLayerTo(0, 110, 30, 10);
    // Five of ten frames are half the way: 60 lies midway between 10 and 110, and 80 midway
    // between 130 and 30.
    Frames(5);
    EXPECT_NEAR(story.GetLayer(0)->x, 60.0f, 0.01f);
    EXPECT_NEAR(story.GetLayer(0)->y, 80.0f, 0.01f);
    story.Click();
    EXPECT_EQ(story.GetLayerX(0), 110);
    EXPECT_EQ(story.GetLayer(0)->y, 30.0f);
    EXPECT_FALSE(story.GetLayer(0)->moving);
}

TEST_F(StoryTest, ClicksFinishTheEntranceThenStartTheExit) {
    Enter(0);
    Frame();
    // A click during the entrance jumps over the Lines state: the picture gets its final alpha and
    // scale, and the lines count as revealed.
    story.Click();
    EXPECT_EQ(story.GetState(), CStoryPlayer::eState_Waiting);
    EXPECT_EQ(story.GetLayerAlpha(0), 1.0f);
    EXPECT_EQ(story.GetLayerScale(0), 0.75f);
    EXPECT_EQ(story.GetRevealIndex(), story.GetLineCount());
    EXPECT_TRUE(story.WasClicked());
    story.Click();
    EXPECT_EQ(story.GetState(), CStoryPlayer::eState_Exit);
    EXPECT_EQ(story.GetTextAlpha(), 1.0f);
    EXPECT_FALSE(story.WasClicked());
    Frame();
    // One exit frame takes 0.04 from the text, so at that pace it is gone after 25.
    EXPECT_NEAR(story.GetTextAlpha(), 0.96f, 1e-6f);
    // Without a further click the picture settles and holds for 90 frames.
    const int exitFrames = [&] {
        for (int n = 1; n < 400; ++n) {
            Frame();
            if (story.GetPage() == 1) return n;
        }
        return -1;
    }();
    // The picture needs 60 frames to settle, then come the 90 of the hold.
    EXPECT_GT(exitFrames, 60 + 90);
    EXPECT_EQ(story.GetState(), CStoryPlayer::eState_Entrance);
    EXPECT_EQ(story.GetTextAlpha(), 0.0f);
    EXPECT_FALSE(CSoundBank::GetInstance()->IsPlaying(eSound_BirdsLoop)) << "page 1 stopped its birds";
    EXPECT_TRUE(CSoundBank::GetInstance()->IsPlaying(eSound_OCEAN));
}

TEST_F(StoryTest, TheLastIntroPageAsksItsQuestion) {
    Enter(0);
    EXPECT_TRUE(Shown(kSkip));
    ToPage(4);
    ASSERT_EQ(story.GetPage(), 4);
    EXPECT_FALSE(Shown(kSkip)) << "Skip All goes on the last page";
    Frames(3);
    EXPECT_TRUE(CSoundBank::GetInstance()->IsPlaying(eSound_Wind));
    // A click before the chimes: the wind stops, the picture is uncovered and
    // nothing is narrated.
    story.Click();
    EXPECT_FALSE(CSoundBank::GetInstance()->IsPlaying(eSound_Wind));
    // At x = 800 the second layer begins at the right edge of the 800-pixel screen, so it no
    // longer covers the picture.
    EXPECT_EQ(story.GetLayerX(1), 800);
    EXPECT_FALSE(Shown(CIntroScene::eButton_Yes)) << "the answers come with the next frame";
    Frames(5);
    EXPECT_EQ(story.GetNarration(), -1);
    EXPECT_FALSE(Shown(-1)) << "no Click anywhere... under the question";
    EXPECT_TRUE(Shown(CIntroScene::eButton_Yes));
    EXPECT_TRUE(Shown(CIntroScene::eButton_No));
    EXPECT_TRUE(scene->IsAnswerShown());

    // A click on Yes leaves for the game.
    ruaRect yes;
    scene->FindChild(CIntroScene::eButton_Yes)->GetRect(yes);
    const int x = (yes.left + yes.right) / 2, y = (yes.top + yes.bottom) / 2;
    ruaInputManager* input = ruaInputManager::Get();
    // The events go through the input manager, so the button has to be hit at its real place. The
    // move comes before the press, as with a real mouse.
    input->DispatchMouse(eMouse_Move, x, y);
    input->DispatchMouse(eMouse_Down, x, y);
    input->DispatchMouse(eMouse_Up, x, y);
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
}

TEST_F(StoryTest, MusicDucksUnderTheNarrationAndRisesAfterIt) {
    Enter(0);
    CMusicPlayer* music = CMusicPlayer::GetInstance();
    ASSERT_EQ(FramesUntil(CStoryPlayer::eState_Lines), 31);
    EXPECT_EQ(story.GetNarration(), eSound_Narrator_Intro1);
    EXPECT_NEAR(music->GetVolume(), 0.45f, 1e-5f) << "the first step down came in the same frame";
    std::vector<float> volumes;
    // Six steps of 0.05 lead from 0.5 to 0.2 and one is already taken, so five remain. The bound
    // of 6 below leaves one more frame for the narration to start.
    for (int i = 0; i < 10 && !story.IsNarrationStarted(); ++i) {
        Frame();
        volumes.push_back(music->GetVolume());
    }
    ASSERT_TRUE(story.IsNarrationStarted());
    EXPECT_EQ(music->GetVolume(), 0.2f);
    EXPECT_LE(volumes.size(), 6u);
    EXPECT_TRUE(CSoundBank::GetInstance()->IsPlaying(eSound_Narrator_Intro1));
    Frames(30);  // a second: the half-second narration is over
    EXPECT_EQ(story.GetNarration(), -1);
    EXPECT_FALSE(CSoundBank::GetInstance()->IsPlaying(eSound_Narrator_Intro1));
    // The way back is the same six steps, from 0.2 to 0.5.
    Frames(6);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f) << "back to the music setting, not above";
}

TEST_F(StoryTest, AQuietVoiceIsNeverNarrated) {
    game->SetVoiceVolume(0.1f);
    Enter(0);
    // 120 frames go well past the 31 of the entrance and the few that ducking would take. The
    // narration stays chosen but unstarted, and the music isn't lowered for it.
    Frames(120);
    EXPECT_EQ(story.GetNarration(), eSound_Narrator_Intro1);
    EXPECT_FALSE(story.IsNarrationStarted());
    EXPECT_FALSE(CSoundBank::GetInstance()->IsPlaying(eSound_Narrator_Intro1));
    EXPECT_EQ(CMusicPlayer::GetInstance()->GetVolume(), 0.5f);
}

TEST_F(StoryTest, EndStopsTheSoundsRestoresTheMusicAndReleasesThePictures) {
    Enter(0);
    // The lines begin at frame 31 and the narration starts within six more, so by frame 40 the
    // music is down and End has something to restore.
    Frames(40);
    ASSERT_TRUE(story.IsNarrationStarted());
    ASSERT_TRUE(CSoundBank::GetInstance()->IsPlaying(eSound_BirdsLoop));
    EXPECT_GT(CImageManager::GetInstance()->GetUseCount(eImage_Image1Page1), 0);
    story.End();
    for (int id = 0; id < kSoundCount; ++id) EXPECT_FALSE(CSoundBank::GetInstance()->IsPlaying(id)) << id;
    EXPECT_EQ(CMusicPlayer::GetInstance()->GetVolume(), 0.5f);
    EXPECT_EQ(story.GetLayerCount(), 0);
    EXPECT_EQ(CImageManager::GetInstance()->GetUseCount(eImage_Image1Page1), 0);
}

TEST_F(StoryTest, LayersAndLinesStopAtTheirLimits) {
    Enter(0);
    for (int i = 0; i < 20; ++i) {
        const int layer = story.AddLayer(eImage_Image1Page2, 0, 0, 0);
        // Layer 0 came with the page, so the first call returns 1. The index rises to kMaxLayers -
        // 1, and after that the result is -1.
        EXPECT_EQ(layer, i + 1 < CStoryPlayer::kMaxLayers ? i + 1 : -1);
        story.AddLine(576);
    }
    EXPECT_EQ(story.GetLayerCount(), CStoryPlayer::kMaxLayers);
    EXPECT_EQ(story.GetLineCount(), CStoryPlayer::kMaxLines);
    // These are the indexes just outside the valid range on either side.
    story.FadeLayerTo(-1, 0.0f, 3);
    story.FadeLayerTo(CStoryPlayer::kMaxLayers, 0.0f, 3);
    Frame();
    // White first, so that a black pixel proves that Draw painted the background itself.
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColorWhite);
    story.Draw();
    EXPECT_TRUE(Near(Pixel(5, 5), 0, 0, 0)) << "the background is black";
}

// Each page's lines are centred on its text position: every one must fit
// between the screen's edges, and the sliding pages' lines beside their
// picture.
TEST_F(StoryTest, EveryLineFitsItsPage) {
    ruaFont* font = CTextManager::GetInstance()->GetDefaultFont();
    struct Column {
        int sequence, page;
        int left, right;
    };
    // Each entry is a sequence and a page, then the left and right limits of its text. Pages not
    // listed use the full width, 0 to 800.
    const std::vector<Column> columns = {{0, 2, 470, 800}, {1, 1, 0, 361}, {2, 2, 0, 431}};
    ruaRect skip;
    for (int sequence = 0; sequence < CStoryPlayer::kSequences; ++sequence) {
        Enter(sequence);
        // The rectangle is read on entry, because the button is gone by the last page.
        scene->FindChild(kSkip)->GetRect(skip);
        for (int page = 0; page < story.GetPageCount(sequence); ++page) {
            ToPage(page);
            ASSERT_EQ(story.GetPage(), page);
            int left = 0, right = 800;
            for (const Column& c : columns)
                if (c.sequence == sequence && c.page == page) left = c.left, right = c.right;
            const int x = story.GetTextPosition().x;
            for (int i = 0; i < story.GetLineCount(); ++i) {
                const char* text = CTextManager::GetInstance()->GetString(story.GetLine(i));
                SCOPED_TRACE(testing::Message() << sequence << "/" << page << ": " << text);
                const int w = font->GetTextWidth(text);
                EXPECT_GE(x - w / 2, left);
                EXPECT_LE(x + w / 2, right);
                // Clear of Skip All, which every page but the last shows.
                const int top = story.GetTextPosition().y + 24 * i;
                // A line runs into the button only if it passes the button's left edge and also
                // reaches below its top.
                const bool underSkip = x + w / 2 > skip.left && top + font->GetLineHeight() > skip.top;
                EXPECT_FALSE(page + 1 < story.GetPageCount(sequence) && underSkip);
            }
        }
        scene->SetActive(false);
    }
}

TEST_F(StoryTest, SkipAllDuringTheIntroAsksAboutHelp) {
    struct Case {
        const char* what;
        int key;
        int sound;
    };
    const std::vector<Case> cases = {
        {"Yes", plat::kVkEnter, eSound_Bongo5},
        {"No", plat::kVkEscape, eSound_Bongo4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round begins with silence, fresh tips, calm weather and no start time, so that the
        // results come from this answer and not from the round before.
        CSoundBank::GetInstance()->Stop(-1);
        CTipManager::GetInstance().Init();
        CWeather::GetInstance().SetKind(0, 0);
        CStatistics::GetInstance().SetStartTime(0);
        Enter(0);
        Frames(3);
        plat::HeadlessHost::Get().Reset();
        // The click waits inside the question box, so the key is queued beforehand, 800 ms ahead
        // to let the box appear. If the key didn't answer it, the close at 5800 ms would show up
        // as quitting.
        const uint32_t t = plat::GetClock().Millis() + 800;
        plat::HeadlessHost::Get().TypeKeyAt(t, c.key, 0);
        plat::HeadlessHost::Get().CloseAt(t + 5000);
        EXPECT_TRUE(scene->OnEvent(eEvent_Clicked, kSkip));
        EXPECT_FALSE(display->IsQuitting()) << "the question was answered";
        EXPECT_EQ(CWeather::GetInstance().GetKind(), 3) << "stormy";
        EXPECT_TRUE(CSoundBank::GetInstance()->IsPlaying(c.sound));
        EXPECT_FALSE(scene->IsActive());
        EXPECT_EQ(game->GetSceneState(), eScene_Game);
        EXPECT_NE(CStatistics::GetInstance().GetStartTime(), 0u) << "the game has begun";
        // Without help the tutorial's tips count as shown, all but the welcome.
        const bool tutorialOff = c.key == plat::kVkEscape;
        const CTipManager& tips = CTipManager::GetInstance();
        // Escape marks tips 633 to 690 as shown except 668, and Enter marks none of them. Tip 691
        // lies just past the range and stays unshown either way.
        for (int tip = 633; tip <= 690; ++tip) EXPECT_EQ(tips.IsShown(tip), tutorialOff && tip != 668) << tip;
        EXPECT_FALSE(tips.IsShown(691));
        EXPECT_FALSE(Shown(kSkip));
        EXPECT_EQ(story.GetLayerCount(), 0);
    }
}

TEST_F(StoryTest, TheMidGameStorySkipsWithoutAQuestion) {
    // A start time other than 0 stands for a game already under way, and the skip must leave it
    // unchanged.
    CStatistics::GetInstance().SetStartTime(1234);
    Enter(1);
    EXPECT_TRUE(Shown(kSkip));
    Frames(3);
    // Only a close is queued, no key: a dialog opened here would wait for it and leave the display
    // quitting.
    plat::HeadlessHost::Get().CloseAt(plat::GetClock().Millis() + 3000);
    EXPECT_TRUE(scene->OnEvent(eEvent_Clicked, kSkip));
    EXPECT_FALSE(display->IsQuitting()) << "no dialog";
    EXPECT_EQ(CWeather::GetInstance().GetKind(), 0);
    EXPECT_TRUE(CSoundBank::GetInstance()->IsPlaying(eSound_Bongo5));
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 1234u);
}

TEST_F(StoryTest, ClickingPastTheLastPageLeavesForTheGame) {
    Enter(0);
    // No page has this number, so the clicks go on until the screen closes itself.
    ToPage(99);
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_EQ(CWeather::GetInstance().GetKind(), 0) << "no answer, no storm";
    EXPECT_NE(CStatistics::GetInstance().GetStartTime(), 0u);
    EXPECT_FALSE(Shown(CIntroScene::eButton_Yes));

    // A game whose clock began this very second still counts as begun.
    ruaGame::SetStartTime(static_cast<uint32_t>(plat::GetClock().WallSeconds()));
    CStatistics::GetInstance().SetStartTime(0);
    Enter(0);
    scene->SetActive(false);
    // The time since the start is zero seconds here, but a stored 0 would mean a game not yet
    // begun, so 1 is kept instead.
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 1u);
    ruaGame::SetStartTime(0);

    // A later story shows Skip All again and never the answers.
    CStatistics::GetInstance().SetStartTime(77);
    Enter(2);
    EXPECT_TRUE(Shown(kSkip));
    EXPECT_FALSE(Shown(CIntroScene::eButton_Yes));
    // Page 3 is the last of this sequence: Skip All goes, but no question takes its place.
    ToPage(3);
    EXPECT_FALSE(Shown(kSkip));
    ToPage(99);
    EXPECT_FALSE(scene->IsActive());
    EXPECT_FALSE(scene->IsAnswerShown());
    EXPECT_EQ(CStatistics::GetInstance().GetStartTime(), 77u);
}

}  // namespace
