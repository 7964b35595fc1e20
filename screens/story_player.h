#pragma once
// The illustrated stories: the intro (sequence 0, five pages), the mid-game
// story (1, three pages) and the end-game story (2, four pages). Each page is
// a small script that lays out pictures (layers that fade, zoom and slide),
// lines of text that appear one after another, sounds and a narration. The
// intro scene shows the player, hands it the frames, the drawing and the
// mouse presses, and leaves when the story ends. The music is ducked under a
// narration and rises again after it.
#include <cstdint>

#include "engine/types.h"

// One page's script. Start sets the page up; IntroDone is asked every frame
// until the page's entrance is complete; Skip is told of a click before the
// text has fully appeared; OutroDone is asked every frame of the exit until
// it is complete; Tick runs every frame; Stop runs when the next page starts.
class CStoryPage {
public:
    virtual ~CStoryPage() = default;
    virtual void Start() {}
    virtual void Stop() {}
    virtual bool IntroDone() { return true; }
    virtual void Skip() {}
    virtual bool OutroDone() { return true; }
    virtual void Tick() {}
};

// One picture of a page, drawn as an image grid.
struct CStoryLayer {
    int32_t imageId = -1;
    int32_t frame = 0;
    float x = 0.0f, y = 0.0f;
    float alpha = 1.0f;
    float scale = 1.0f;
    bool fading = false;
    float alphaTarget = 1.0f;
    int32_t alphaFrames = 0;
    bool scaling = false;
    // Also places a zooming picture: see CStoryPlayer::Draw.
    float scaleTarget = 1.0f;
    int32_t scaleFrames = 0;
    bool moving = false;
    float targetX = 0.0f, targetY = 0.0f;
    int32_t moveFrames = 0;
};

class CStoryPlayer {
public:
    static constexpr int kSequences = 3;
    static constexpr int kMaxPages = 5;
    static constexpr int kMaxLines = 15;
    static constexpr int kMaxLayers = 16;
    enum State : int32_t { eState_Entrance = 0, eState_Lines = 1, eState_Waiting = 2, eState_Exit = 3 };
    enum : int32_t { eSequence_Intro = 0, eSequence_MidGame = 1, eSequence_EndGame = 2 };

    // The one player with the twelve pages registered, made on first use.
    static CStoryPlayer& GetInstance();

    // Driving a story (the intro scene).
    void SetSequence(int sequence);
    int GetSequence() const { return sequence_; }
    void Begin();
    void Update();
    void Draw();
    void Click();
    // Stops every sound, gives the music its set volume back, unloads the
    // narrations and releases the pictures.
    void End();

    // For the pages.
    void AddPage(int sequence, CStoryPage* page);
    // The new layer's index, or -1 past the sixteenth (then ignored).
    int AddLayer(int imageId, float x, float y, int frame);
    // Past the fifteenth line, ignored.
    void AddLine(int stringId);
    void SetTextPosition(int x, int y) { textPosition_ = ruaPoint(x, y); }
    void SetTextFadeStep(float step) { revealStep_ = step; }
    void SetLayerAlpha(int layer, float alpha);
    void SetLayerScale(int layer, float scale);
    void SetLayerPosition(int layer, float x, float y);
    // A tween of the kind already running on the layer is left alone, so a
    // page may ask again every frame.
    void FadeLayerTo(int layer, float alpha, int frames);
    void ScaleLayerTo(int layer, float scale, int frames);
    void MoveLayerTo(int layer, float x, float y, int frames);
    float GetLayerAlpha(int layer) const;
    float GetLayerScale(int layer) const;
    int GetLayerX(int layer) const;
    void SetNarration(int soundId);
    bool AllLinesShown() const { return revealIndex_ >= lineCount_; }
    bool WasClicked() const { return clicked_; }
    // The last intro page has shown all its lines: the help question's answers.
    void NotifyFinished();

    // What the player is at, for the screen's tests.
    int GetPage() const { return page_; }
    int GetState() const { return state_; }
    float GetTextAlpha() const { return textAlpha_; }
    int GetRevealIndex() const { return revealIndex_; }
    int GetLineCount() const { return lineCount_; }
    int GetLine(int i) const { return i >= 0 && i < lineCount_ ? lines_[i] : -1; }
    const ruaPoint& GetTextPosition() const { return textPosition_; }
    int GetLayerCount() const { return layerCount_; }
    const CStoryLayer* GetLayer(int layer) const;
    int GetNarration() const { return narration_; }
    bool IsNarrationStarted() const { return narrationStarted_; }
    int GetPageCount(int sequence) const;
    CStoryPage* GetPageScript(int sequence, int page) const;

private:
    CStoryPlayer();
    CStoryPlayer(const CStoryPlayer&) = delete;
    CStoryPlayer& operator=(const CStoryPlayer&) = delete;

    struct PageList {
        int32_t count = 0;
        CStoryPage* pages[kMaxPages] = {};
    };

    CStoryPage* CurrentPage() const;
    CStoryLayer* Layer(int layer);
    const CStoryLayer* Layer(int layer) const;
    void StartPage();
    void ReleaseLayers();
    void UpdateTweens();
    void UpdateNarration();
    void StartNarration();
    void DrawLines();

    PageList lists_[kSequences];
    int32_t sequence_ = 0;
    int32_t page_ = 0;
    int32_t state_ = eState_Entrance;
    float textAlpha_ = 0.0f;
    int32_t revealIndex_ = 0;
    float revealStep_ = 0.01f;
    ruaColor background_{0, 0, 0, 255};
    ruaColor textColour_{255, 255, 255, 255};
    ruaPoint textPosition_;
    int32_t lines_[kMaxLines] = {};
    int32_t lineCount_ = 0;
    CStoryLayer layers_[kMaxLayers];
    int32_t layerCount_ = 0;
    bool clicked_ = false;
    int32_t narration_ = -1;
    bool narrationStarted_ = false;
};

// Registers the twelve pages in their order (story_pages.cpp).
void RegisterStoryPages(CStoryPlayer& player);
