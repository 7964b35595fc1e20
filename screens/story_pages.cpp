// The twelve pages of the three stories, each a small script over the story
// player: its pictures and their tweens, its lines, sounds and narration.
#include "game/image_table.h"
#include "game/music_player.h"
#include "game/sound_bank.h"
#include "screens/story_player.h"

namespace {

// Pages can use this only after the player exists. Its constructor registers them, and GetInstance
// called from inside that constructor would re-enter its own static initialisation, so a page's
// constructor must not touch the player.
CStoryPlayer& Player() { return CStoryPlayer::GetInstance(); }
CSoundBank& Sounds() { return *CSoundBank::GetInstance(); }

// Both ends are included, so 576 to 577 adds two lines. AddLine drops whatever goes past the
// fifteenth.
void AddLines(int first, int last) {
    for (int id = first; id <= last; ++id) Player().AddLine(id);
}

// The menu song carries the stories that open with it.
void PlayMenuSong() {
    CMusicPlayer* music = CMusicPlayer::GetInstance();
    // A menu song that is already the current one is left alone, so it does not start over.
    if (music->IsSongCurrent(0)) return;
    music->Stop();
    music->PlaySong(0);
}

// The exit of the two zooming intro pages: the picture settles full size at
// the corner, holds for three seconds unless the player clicked, then fades.
bool ZoomedOutro(int layer, int& counter) {
    CStoryPlayer& p = Player();
    // StepTween finishes by storing the target itself, so this exact comparison does become equal.
    // Until then both requests are repeated each frame and ignored while their tweens run.
    if (p.GetLayerScale(layer) != 1.0f) {
        p.MoveLayerTo(layer, 0, 0, 60);
        p.ScaleLayerTo(layer, 1.0f, 60);
        return false;
    }
    // Counting starts once the zoom has landed; 90 frames at 30 a second make the three seconds.
    // The click that starts the exit clears the clicked flag, so only a click made during the exit
    // shortens the hold. Such a click also lands the zoom, and the fade then starts on the next
    // frame.
    ++counter;
    if (counter < 90 && !p.WasClicked()) return false;
    p.FadeLayerTo(layer, 0.0f, 30);
    return p.GetLayerAlpha(layer) == 0.0f;
}

// A picture fading in; once it is fully there the lines run at their own
// pace under the narration.
bool FadedIn(int layer, float revealStep, int narration) {
    CStoryPlayer& p = Player();
    // The first call starts the fade, and the player steps tweens after asking the page, so the
    // alpha reads 1 on the 31st call. The narration is set on that call alone, because IntroDone
    // is not asked again once it has returned true.
    p.FadeLayerTo(layer, 1.0f, 30);
    if (p.GetLayerAlpha(layer) != 1.0f) return false;
    // A step of 0 keeps the 0.01 set by StartPage, which is 100 frames a line.
    if (revealStep > 0.0f) p.SetTextFadeStep(revealStep);
    p.SetNarration(narration);
    return true;
}

// A picture sliding in to x; then the lines and the narration.
bool SlidIn(int layer, int x, float revealStep, int narration) {
    CStoryPlayer& p = Player();
    p.MoveLayerTo(layer, static_cast<float>(x), 0, 30);
    // GetLayerX cuts the position to a whole number, which equals x once the tween has landed.
    // From 800 to 0 in 30 frames the picture moves about 26.7 a frame, so one frame earlier it
    // still reads 26.
    if (p.GetLayerX(layer) != x) return false;
    if (revealStep > 0.0f) p.SetTextFadeStep(revealStep);
    p.SetNarration(narration);
    return true;
}

// Meant to be asked every frame. If another fade is still running on the layer, this request takes
// hold only after that one has ended.
bool FadedOut(int layer) {
    Player().FadeLayerTo(layer, 0.0f, 30);
    return Player().GetLayerAlpha(layer) == 0.0f;
}

// The candle-like flicker of a mask over its picture.
void Flicker(int mask, int& counter) {
    // One cycle takes 61 calls. Call 31 starts the fade to 0.6, which lands on call 60; the
    // requests in between are ignored because a fade is running. Call 61 starts the fade to 0.7
    // and resets the counter, and the next 30 calls leave it time to finish.
    ++counter;
    if (counter >= 61) {
        Player().FadeLayerTo(mask, 0.7f, 30);
        counter = 0;
    } else if (counter > 30) {
        Player().FadeLayerTo(mask, 0.6f, 30);
    }
}

// The picture grows from nothing to three quarters of its size, and the exit zooms it to full
// size. The page objects are static and may be played again, so Start has to reset the counter.
class CIntroPage1 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        a_ = p.AddLayer(eImage_Image1Page1, 10, 130, 0);
        p.SetLayerAlpha(a_, 0.0f);
        p.SetLayerScale(a_, 0.0f);
        p.SetTextPosition(400, 24);
        AddLines(576, 577);
        Sounds().PlaySound(eSound_BirdsLoop, true, 0.3f);
        PlayMenuSong();
        counter_ = 0;
    }
    bool IntroDone() override {
        CStoryPlayer& p = Player();
        p.FadeLayerTo(a_, 1.0f, 30);
        p.ScaleLayerTo(a_, 0.75f, 60);
        // The fade takes 30 frames and the zoom 60, so the lines begin while the picture is still
        // growing.
        if (p.GetLayerAlpha(a_) != 1.0f) return false;
        p.SetNarration(eSound_Narrator_Intro1);
        return true;
    }
    bool OutroDone() override { return ZoomedOutro(a_, counter_); }
    void Stop() override {
        Sounds().Stop(eSound_BirdsLoop);
        // StartPage stops a running narration before it calls Stop, so the sound is no longer
        // playing when it is unloaded.
        Sounds().Unload(eSound_Narrator_Intro1);
    }

private:
    int a_ = -1;
    int counter_ = 0;
};

class CIntroPage2 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        Sounds().PlaySound(eSound_OCEAN, true, 0.3f);
        b_ = p.AddLayer(eImage_Image1Page2, 38, 29, 0);
        p.SetLayerAlpha(b_, 0.0f);
        p.SetLayerScale(b_, 0.0f);
        p.SetTextPosition(400, 456);
        AddLines(578, 581);
        counter_ = 0;
    }
    bool IntroDone() override {
        CStoryPlayer& p = Player();
        p.FadeLayerTo(b_, 1.0f, 30);
        p.ScaleLayerTo(b_, 0.65f, 60);
        p.SetNarration(eSound_Narrator_Intro2);
        // True on the first call, so each tween is requested just once and the picture fades in
        // and grows while the first line is already appearing.
        return true;
    }
    bool OutroDone() override { return ZoomedOutro(b_, counter_); }
    void Stop() override {
        Sounds().Stop(eSound_OCEAN);
        Sounds().Unload(eSound_Narrator_Intro2);
    }

private:
    int b_ = -1;
    int counter_ = 0;
};

class CIntroPage3 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        c_ = p.AddLayer(eImage_Image1Page3, 800, 0, 0);
        p.SetTextPosition(635, 200);
        AddLines(582, 585);
        Sounds().PlaySound(eSound_Thunder, false, 1.0f);
        Sounds().PlaySound(eSound_Wind, false, 0.3f);
    }
    // The picture comes in from x 800. A step of 0.03 gives 34 frames a line.
    bool IntroDone() override { return SlidIn(c_, 0, 0.03f, eSound_Narrator_Intro3); }
    bool OutroDone() override {
        if (!FadedOut(c_)) return false;
        Sounds().Unload(eSound_Narrator_Intro3);
        return true;
    }

private:
    int c_ = -1;
};

// This page adds no lines but still passes through the lines state: the text alpha climbs for 100
// frames with nothing to draw, and only then does the page wait for a click.
class CIntroPage4 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        d_ = p.AddLayer(eImage_Image1Page4, 0, 113, 0);
        p.SetLayerAlpha(d_, 0.0f);
        Sounds().PlaySound(eSound_OCEAN, false, 1.0f);
        Sounds().PlaySound(eSound_Wind, false, 0.3f);
    }
    bool IntroDone() override {
        Player().FadeLayerTo(d_, 1.0f, 30);
        return Player().GetLayerAlpha(d_) == 1.0f;
    }
    bool OutroDone() override {
        Player().FadeLayerTo(d_, 0.0f, 30);
        // Runs on the first exit frame, so the sound ends when the fade begins, not when it is
        // over.
        Sounds().Stop(eSound_OCEAN);
        return Player().GetLayerAlpha(d_) == 0.0f;
    }

private:
    int d_ = -1;
};

// f_ is added after e_ and so is drawn over it; sliding it to x 200 and later to 800 uncovers the
// picture in two stages. counter_ is both the stage and the clock of the entrance.
class CIntroPage5 : public CStoryPage {
public:
    static constexpr int kChimesAt = 90;

    void Start() override {
        CStoryPlayer& p = Player();
        e_ = p.AddLayer(eImage_Image1Page5, 0, 0, 0);
        f_ = p.AddLayer(eImage_Image1Page5mask, 0, 0, 0);
        counter_ = 0;
        p.SetTextPosition(400, 450);
        AddLines(586, 588);
    }
    bool IntroDone() override {
        CStoryPlayer& p = Player();
        // Frame 1 starts the slide to 200, which lands on frame 30. The mask then rests there
        // while the counter climbs to kChimesAt.
        if (counter_ == 0) {
            p.MoveLayerTo(f_, 200, 0, 30);
            counter_ = 1;
            return false;
        }
        // Met on frame 91. Setting the counter to 91 keeps the chimes from starting again. The
        // mask lands at 800 on frame 120, and frame 121 sets the narration.
        if (counter_ == kChimesAt) {
            Sounds().PlaySound(eSound_TwistedChimes, false, 0.6f);
            p.MoveLayerTo(f_, 800, 0, 30);
            counter_ = kChimesAt + 1;
            return false;
        }
        if (p.GetLayerX(f_) != 800) {
            ++counter_;
            return false;
        }
        p.SetNarration(eSound_Narrator_Intro4);
        return true;
    }
    // Click lands the running tweens before it calls this, so the slide to 200 cannot pull the
    // mask back afterwards. While the slide to 800 runs, Click has already put the mask there.
    // After a skip before the chimes, neither they nor the narration start, as IntroDone is not
    // asked again.
    void Skip() override {
        if (counter_ >= kChimesAt) return;
        Sounds().Stop(eSound_Wind);
        Player().SetLayerPosition(f_, 800, 0);
    }
    void Tick() override {
        // Stays true from the last line on, or right after a skip, so the scene is told on every
        // further frame and has to accept repeats.
        if (Player().AllLinesShown()) Player().NotifyFinished();
    }
    bool OutroDone() override { return FadedOut(e_); }
    void Stop() override {
        Sounds().Stop(eSound_TwistedChimes);
        Sounds().Unload(eSound_Narrator_Intro4);
    }

private:
    int e_ = -1;
    int f_ = -1;
    int counter_ = 0;
};

// The flicker mask lies exactly over the picture and fades in with it. Tick runs before IntroDone,
// so on frame 31 its fade to 0.6 is requested first and the flicker begins as the entrance ends.
class CMidGamePage1 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        g_ = p.AddLayer(eImage_MidgamePage1, 100, 166, 0);
        h_ = p.AddLayer(eImage_Page2FlickerAlphaMask, 100, 166, 0);
        p.SetLayerAlpha(g_, 0.0f);
        p.SetLayerAlpha(h_, 0.0f);
        counter_ = 0;
        p.SetTextPosition(400, 20);
        AddLines(589, 591);
        CMusicPlayer::GetInstance()->Stop();
        CMusicPlayer::GetInstance()->PlaySong(2);
    }
    bool IntroDone() override {
        Player().FadeLayerTo(h_, 1.0f, 30);
        return FadedIn(g_, 0.008f, eSound_Narrator_MidGame1);
    }
    void Tick() override { Flicker(h_, counter_); }
    bool OutroDone() override {
        Player().FadeLayerTo(h_, 0.0f, 30);
        // The picture's alpha alone decides when the page is over.
        if (!FadedOut(g_)) return false;
        Sounds().Unload(eSound_Narrator_MidGame1);
        return true;
    }

private:
    int g_ = -1;
    int h_ = -1;
    int counter_ = 0;
};

class CMidGamePage2 : public CStoryPage {
public:
    void Start() override {
        i_ = Player().AddLayer(eImage_MidgamePage2, -440, 0, 0);
        Player().SetTextPosition(180, 45);
        // Thirteen lines, two short of the limit; at 24 pixels apart the last is drawn at y 333.
        AddLines(592, 604);
    }
    bool IntroDone() override { return SlidIn(i_, 361, 0.015f, eSound_Narrator_MidGame2); }
    bool OutroDone() override {
        if (!FadedOut(i_)) return false;
        Sounds().Unload(eSound_Narrator_MidGame2);
        return true;
    }

private:
    int i_ = -1;
};

class CMidGamePage3 : public CStoryPage {
public:
    // Together with j_ this takes 13 of the player's 16 layers.
    static constexpr int kPictures = 12;

    void Start() override {
        static constexpr int kSpots[kPictures][2] = {{590, 315}, {480, 280}, {300, 350}, {350, 275},
                                                     {220, 320}, {425, 230}, {195, 400}, {240, 500},
                                                     {15, 530},  {350, 460}, {575, 500}, {60, 425}};
        CStoryPlayer& p = Player();
        j_ = p.AddLayer(eImage_MidgamePage3, 0, 199, 0);
        p.SetLayerAlpha(j_, 0.0f);
        for (int i = 0; i < kPictures; ++i) {
            // The index is also the frame number, so each of the twelve shows a different cell of
            // the same grid.
            k_[i] = p.AddLayer(eImage_MagicPlantsFish, kSpots[i][0], kSpots[i][1], i);
            p.SetLayerAlpha(k_[i], 0.0f);
        }
        counter_ = 0;
        p.SetTextPosition(400, 18);
        AddLines(605, 608);
    }
    bool IntroDone() override {
        // Only j_ is tested below. All thirteen fades start on the same frame with the same
        // length, so they land together.
        for (int k : k_) Player().FadeLayerTo(k, 1.0f, 30);
        return FadedIn(j_, 0.0f, eSound_Narrator_MidGame3);
    }
    // Once the lines are all there, the twelve pictures vanish one by one a
    // second apart.
    void Tick() override {
        // This becomes true when the last line is complete, while the player is still in its lines
        // state, so pictures can start to vanish before the page waits for a click.
        if (!Player().AllLinesShown()) return;
        ++counter_;
        // Counter 29 gives index 0, 59 gives 1 and 359 gives 11. At 389 the index would be 12,
        // which the second test refuses, so k_ is not read past its end.
        if (counter_ % 30 == 29 && counter_ / 30 < kPictures) Player().FadeLayerTo(k_[counter_ / 30], 0.0f, 30);
    }
    bool OutroDone() override {
        // Pictures that Tick has already removed only fade from 0 to 0.
        for (int k : k_) Player().FadeLayerTo(k, 0.0f, 30);
        return FadedOut(j_);
    }

private:
    int j_ = -1;
    int k_[kPictures] = {};
    int counter_ = 0;
};

class CEndGamePage1 : public CStoryPage {
public:
    void Start() override {
        CStoryPlayer& p = Player();
        l_ = p.AddLayer(eImage_Story3Page1, 0, 115, 0);
        m_ = p.AddLayer(eImage_Story3Page1mask, 0, 115, 0);
        p.SetLayerAlpha(l_, 0.0f);
        p.SetLayerAlpha(m_, 0.0f);
        counter_ = 0;
        p.SetTextPosition(400, 20);
        AddLines(609, 611);
        PlayMenuSong();
    }
    bool IntroDone() override {
        Player().FadeLayerTo(m_, 1.0f, 30);
        return FadedIn(l_, 0.0075f, eSound_Narrator_End1);
    }
    void Tick() override { Flicker(m_, counter_); }
    bool OutroDone() override {
        Player().FadeLayerTo(m_, 0.0f, 30);
        return FadedOut(l_);
    }

private:
    int l_ = -1;
    int m_ = -1;
    int counter_ = 0;
};

// A picture that fades in and out, with its lines under it.
class CFadedPage : public CStoryPage {
public:
    // Only stores the page's data. The layer is added in Start each time the page is shown,
    // because the player releases its layers between pages.
    CFadedPage(int image, int textX, int textY, int firstLine, int lastLine, float revealStep, int narration)
        : image_(image), textX_(textX), textY_(textY), firstLine_(firstLine), lastLine_(lastLine),
          revealStep_(revealStep), narration_(narration) {}
    void Start() override {
        layer_ = Player().AddLayer(image_, 0, 0, 0);
        Player().SetLayerAlpha(layer_, 0.0f);
        Player().SetTextPosition(textX_, textY_);
        AddLines(firstLine_, lastLine_);
    }
    bool IntroDone() override { return FadedIn(layer_, revealStep_, narration_); }
    bool OutroDone() override { return FadedOut(layer_); }

private:
    int image_, textX_, textY_, firstLine_, lastLine_;
    float revealStep_;
    int narration_;
    int layer_ = -1;
};

class CEndGamePage2 : public CFadedPage {
public:
    // Nine lines from y 370 put the last at y 562; 0.009 gives 112 frames a line.
    CEndGamePage2() : CFadedPage(eImage_Story3Page2, 400, 370, 612, 620, 0.009f, eSound_Narrator_End2) {}
};

class CEndGamePage3 : public CStoryPage {
public:
    void Start() override {
        o_ = Player().AddLayer(eImage_Story3Page3, -329, 0, 0);
        Player().SetTextPosition(216, 240);
        AddLines(621, 623);
    }
    // The step of 0 leaves the lines at their default pace.
    bool IntroDone() override { return SlidIn(o_, 431, 0.0f, eSound_Narrator_End3); }
    bool OutroDone() override { return FadedOut(o_); }

private:
    int o_ = -1;
};

// Its lines are drawn black, on the pale last picture.
class CEndGamePage4 : public CFadedPage {
public:
    // The black comes from CStoryPlayer::DrawLines, which tests for page index 3 of the end-game
    // sequence; nothing in this class sets it.
    CEndGamePage4() : CFadedPage(eImage_Story3Page4, 400, 305, 624, 631, 0.011f, eSound_Narrator_End4) {}
};

}  // namespace

// The pages are function statics, so the pointers the player stores stay valid for the rest of the
// run.
void RegisterStoryPages(CStoryPlayer& player) {
    static CIntroPage1 intro1;
    static CIntroPage2 intro2;
    static CIntroPage3 intro3;
    static CIntroPage4 intro4;
    static CIntroPage5 intro5;
    static CMidGamePage1 mid1;
    static CMidGamePage2 mid2;
    static CMidGamePage3 mid3;
    static CEndGamePage1 end1;
    static CEndGamePage2 end2;
    static CEndGamePage3 end3;
    static CEndGamePage4 end4;
    // The row is the sequence number and the column the page index. The player tests for intro
    // page 4 and end-game page 3 by index, so moving or inserting pages means changing those tests
    // too. Unfilled places are null and are skipped below.
    CStoryPage* const pages[CStoryPlayer::kSequences][CStoryPlayer::kMaxPages] = {
        {&intro1, &intro2, &intro3, &intro4, &intro5},
        {&mid1, &mid2, &mid3},
        {&end1, &end2, &end3, &end4},
    };
    for (int s = 0; s < CStoryPlayer::kSequences; ++s)
        for (CStoryPage* page : pages[s])
            if (page) player.AddPage(s, page);
}
