/*
 * Plays one story at a time as a state machine: entrance, lines, waiting, exit. Update runs the
 * page's Tick, then the current state, and steps tweens and narration last, so a tween requested
 * in a frame already moves in it. Pages add layers and line ids, request tweens and read the
 * values back to decide when they are done. Click either completes what is running or starts the
 * exit, and StartPage clears the old page's state before the next script runs. SetSequence has to
 * come before Begin, which starts at that sequence's first page.
 */
#include "screens/story_player.h"

#include <algorithm>

#include "engine/display.h"
#include "engine/image.h"
#include "game/game.h"
#include "game/image_manager.h"
#include "game/music_player.h"
#include "game/sound_bank.h"
#include "game/text_manager.h"
#include "screens/intro_scene.h"

namespace {

// Float steps add up a little short of 1 (a hundred steps of 0.01 make
// 0.99999...), so a line counts as fully shown this close to 1.
constexpr float kFadeSlack = 1e-4f;
// Takes the text from full to nothing in 25 frames.
constexpr float kTextExitStep = 0.04f;
constexpr float kMusicStep = 0.05f;
constexpr float kDuckedMusic = 0.2f;
// A voice volume at or below this counts as off: no narration starts and the music is not lowered.
constexpr float kQuietestVoice = 0.1f;
constexpr int kLineSpacing = 24;
constexpr float kDefaultRevealStep = 0.01f;
// End unloads the whole range between these two ids, so a new narration has to be placed inside
// it.
constexpr int kFirstNarration = eSound_Narrator_Intro1;
constexpr int kLastNarration = eSound_Narrator_End4;

// A tween moves its value by (target - value) / framesLeft each frame and
// lands on the target exactly when its frames run out.
bool StepTween(float& value, float target, int32_t& frames) {
    // The frame count must be at least 1 here. Dividing the distance left by the frames left gives
    // even steps, so 0 to 1 in 30 frames adds 1/30 each time. Storing the target at the end
    // removes the rounding error, which lets the pages compare with ==.
    value += (target - value) / static_cast<float>(frames);
    --frames;
    if (frames >= 1) return true;
    value = target;
    return false;
}

}  // namespace

CStoryPlayer& CStoryPlayer::GetInstance() {
    static CStoryPlayer player;
    return player;
}

CStoryPlayer::CStoryPlayer() { RegisterStoryPages(*this); }

void CStoryPlayer::AddPage(int sequence, CStoryPage* page) {
    if (sequence < 0 || sequence >= kSequences || !page) return;
    PageList& list = lists_[sequence];
    // Pages play in the order they are added; a sixth one is ignored.
    if (list.count >= kMaxPages) return;
    list.pages[list.count++] = page;
}

int CStoryPlayer::GetPageCount(int sequence) const {
    return sequence >= 0 && sequence < kSequences ? lists_[sequence].count : 0;
}

CStoryPage* CStoryPlayer::GetPageScript(int sequence, int page) const {
    // After the last page page_ equals the count, so CurrentPage returns null and its callers have
    // to test for that.
    if (page < 0 || page >= GetPageCount(sequence)) return nullptr;
    return lists_[sequence].pages[page];
}

CStoryPage* CStoryPlayer::CurrentPage() const { return GetPageScript(sequence_, page_); }

void CStoryPlayer::SetSequence(int sequence) {
    if (sequence >= 0 && sequence < kSequences) sequence_ = sequence;
}

void CStoryPlayer::Begin() {
    page_ = 0;
    background_ = ruaColor(0, 0, 0, 255);
    textColour_ = ruaColor(255, 255, 255, 255);
    clicked_ = false;
    narration_ = -1;
    narrationStarted_ = false;
    StartPage();
}

void CStoryPlayer::ReleaseLayers() {
    CImageManager* images = CImageManager::GetInstance();
    for (int i = 0; i < layerCount_; ++i) images->Release(static_cast<ImageId>(layers_[i].imageId), true);
    // The slots keep their old contents; AddLayer resets each one when it is used again.
    layerCount_ = 0;
}

void CStoryPlayer::StartPage() {
    // Comes before the previous page's Stop, which may unload this sound.
    if (narration_ != -1) CSoundBank::GetInstance()->Stop(narration_);
    // Done before the end test below, so the last page gets its Stop as well.
    if (page_ > 0)
        if (CStoryPage* previous = GetPageScript(sequence_, page_ - 1)) previous->Stop();
    const int count = GetPageCount(sequence_);
    if (page_ == count - 1) CIntroScene::GetInstance()->HideSkipButton();
    // The story is over. The last layers stay in place until End releases them.
    if (page_ >= count) {
        CIntroScene::GetInstance()->SetActive(false);
        return;
    }
    state_ = eState_Entrance;
    revealIndex_ = 0;
    textAlpha_ = 0.0f;
    revealStep_ = kDefaultRevealStep;
    textPosition_ = ruaPoint(0, 0);
    lineCount_ = 0;
    ReleaseLayers();
    clicked_ = false;
    narration_ = -1;
    narrationStarted_ = false;
    // Start has to come last: the resets above would wipe out the layers, lines and text position
    // it sets.
    if (CStoryPage* page = CurrentPage()) page->Start();
}

// Can cut a story short in the middle of a page. The page's Stop is not called, so everything it
// may have left running is dealt with here.
void CStoryPlayer::End() {
    CSoundBank* sounds = CSoundBank::GetInstance();
    sounds->Stop(-1);
    // Ducking changes the music player's own volume, which would otherwise stay low after leaving
    // under a narration.
    CMusicPlayer::GetInstance()->SetVolume(CGame::GetInstance()->GetMusicVolume());
    for (int id = kFirstNarration; id <= kLastNarration; ++id) sounds->Unload(id);
    ReleaseLayers();
    narration_ = -1;
    narrationStarted_ = false;
}

void CStoryPlayer::Update() {
    CStoryPage* page = CurrentPage();
    if (page) page->Tick();
    CIntroScene* scene = CIntroScene::GetInstance();
    // Hidden on every frame and shown again only in the waiting state, so no other state has to
    // clear it.
    scene->HideClickLabel();

    switch (state_) {
    case eState_Entrance:
        if (page && page->IntroDone()) state_ = eState_Lines;
        break;
    case eState_Lines:
        textAlpha_ += revealStep_;
        if (textAlpha_ >= 1.0f - kFadeSlack) {
            // After the last line one more run follows with nothing to fade in. Three lines at
            // 0.01 take 100 frames each, and the page starts waiting after 400.
            if (revealIndex_ < lineCount_) {
                textAlpha_ = 0.0f;
                ++revealIndex_;
            } else {
                state_ = eState_Waiting;
            }
        }
        break;
    case eState_Waiting:
        // The last intro page gets no click label; its Tick reports to the scene through
        // NotifyFinished instead.
        if (!(sequence_ == eSequence_Intro && page_ == 4)) scene->ShowClickLabel();
        break;
    case eState_Exit:
        if (page && page->OutroDone()) {
            ++page_;
            StartPage();
        }
        // When StartPage has just set the new page's alpha to 0, the lower limit keeps it there.
        textAlpha_ = std::max(0.0f, textAlpha_ - kTextExitStep);
        break;
    default: break;
    }
    UpdateTweens();
    UpdateNarration();
}

void CStoryPlayer::UpdateTweens() {
    for (int i = 0; i < layerCount_; ++i) {
        CStoryLayer& l = layers_[i];
        if (l.fading) l.fading = StepTween(l.alpha, l.alphaTarget, l.alphaFrames);
        if (l.scaling) l.scaling = StepTween(l.scale, l.scaleTarget, l.scaleFrames);
        if (l.moving) {
            // x steps on a copy of the frame count so that y divides by the same number; with one
            // shared counter each update would use up two frames.
            int32_t frames = l.moveFrames;
            StepTween(l.x, l.targetX, frames);
            l.moving = StepTween(l.y, l.targetY, l.moveFrames);
        }
    }
}

void CStoryPlayer::StartNarration() {
    CSoundBank::GetInstance()->PlaySound(narration_, false, CGame::GetInstance()->GetVoiceVolume());
    narrationStarted_ = true;
}

void CStoryPlayer::UpdateNarration() {
    CMusicPlayer* music = CMusicPlayer::GetInstance();
    CGame* game = CGame::GetInstance();
    const float v = music->GetVolume();
    const float set = game->GetMusicVolume();
    if (narration_ == -1 || game->GetVoiceVolume() <= kQuietestVoice) {
        if (v < set) music->SetVolume(std::min(v + kMusicStep, set));
        return;
    }
    if (v > kDuckedMusic) {
        // From a volume of 0.42 the music goes to 0.37, 0.32, 0.27 and 0.22. The next step would
        // give 0.17, so it stops at 0.2 and the voice starts on that frame.
        const float lower = v - kMusicStep;
        if (lower < kDuckedMusic) {
            music->SetVolume(kDuckedMusic);
            if (!narrationStarted_) StartNarration();
        } else {
            music->SetVolume(lower);
        }
        return;
    }
    // Reached once the music is at 0.2 or below, which is at once if it was set that low. When the
    // voice has ended, clearing narration_ lets the music rise from the next frame on.
    if (!narrationStarted_)
        StartNarration();
    else if (!CSoundBank::GetInstance()->IsPlaying(narration_))
        narration_ = -1;
}

void CStoryPlayer::Click() {
    if (state_ == eState_Waiting) {
        // A skipped page may have left the alpha partway, and the exit has to fade from full text.
        textAlpha_ = 1.0f;
        state_ = eState_Exit;
        // A skip earlier on the page may have set this; cleared, it cannot cut short the hold in
        // ZoomedOutro.
        clicked_ = false;
        return;
    }
    // Puts each running tween at its target. During the exit this and the flag below are all a
    // click does.
    for (int i = 0; i < layerCount_; ++i) {
        CStoryLayer& l = layers_[i];
        if (l.fading) l.alpha = l.alphaTarget;
        if (l.scaling) l.scale = l.scaleTarget;
        if (l.moving) {
            l.x = l.targetX;
            l.y = l.targetY;
        }
        l.fading = l.scaling = l.moving = false;
        l.alphaFrames = l.scaleFrames = l.moveFrames = 0;
    }
    if (state_ == eState_Entrance || state_ == eState_Lines) {
        // Called after the tweens have landed, so positions set by the page stand.
        if (CStoryPage* page = CurrentPage()) page->Skip();
        // Makes AllLinesShown true at once, which some pages' Tick waits for.
        revealIndex_ = lineCount_;
        state_ = eState_Waiting;
    }
    clicked_ = true;
}

void CStoryPlayer::Draw() {
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    display->FillRect(ruaRect(0, 0, display->GetWidth(), display->GetHeight()), background_);
    CImageManager* images = CImageManager::GetInstance();
    for (int i = 0; i < layerCount_; ++i) {
        const CStoryLayer& l = layers_[i];
        ruaImageGrid* grid = images->GetGrid(static_cast<ImageId>(l.imageId));
        if (!grid) continue;
        // The grid counts a use per fetch; one use stands for the layer.
        images->Release(static_cast<ImageId>(l.imageId), false);
        const int percent = static_cast<int>(l.scale * 100.0f);
        if (l.moving) {
            display->DrawGridFrameAlphaScaled(grid, static_cast<int>(l.x), static_cast<int>(l.y), l.frame, l.alpha,
                                              percent, false);
        } else {
            const float w = static_cast<float>(grid->GetFrameWidth());
            const float h = static_cast<float>(grid->GetFrameHeight());
            // The shift uses scaleTarget, not the current scale, so the place stays fixed while
            // the picture zooms. A frame 400 wide at x 10 with a target of 0.75 is drawn at 10 -
            // 50 = -40. At a target of 1 the shift is 0.
            const int x = static_cast<int>(l.x - w * (1.0f - l.scaleTarget) / 2.0f);
            const int y = static_cast<int>(l.y - h * (1.0f - l.scaleTarget) / 2.0f);
            display->DrawGridFrameAlphaScaled(grid, x, y, l.frame, l.alpha, percent, true);
        }
    }
    DrawLines();
}

void CStoryPlayer::DrawLines() {
    if (state_ == eState_Entrance) return;
    ruaDisplay* display = ruaDisplay::Get();
    CTextManager* texts = CTextManager::GetInstance();
    ruaFont* font = texts->GetDefaultFont();
    ruaColor colour = textColour_;
    if (sequence_ == eSequence_EndGame && page_ == 3) colour = ruaColor(0, 0, 0, 255);
    const uint8_t faded = static_cast<uint8_t>(std::clamp(textAlpha_, 0.0f, 1.0f) * 255.0f);
    for (int i = 0; i < lineCount_; ++i) {
        uint8_t alpha = 255;
        if (state_ == eState_Lines) {
            // Lines before revealIndex_ are drawn in full, the one at it is fading in, and later
            // ones are not drawn yet.
            if (i > revealIndex_) break;
            if (i == revealIndex_) alpha = faded;
        } else if (state_ == eState_Exit) {
            alpha = faded;
        }
        if (alpha == 0) continue;
        ruaColor c = colour;
        c.a = alpha;
        display->DrawTextCentred(texts->GetString(lines_[i]), textPosition_.x, textPosition_.y + kLineSpacing * i, c,
                                 font);
    }
}

int CStoryPlayer::AddLayer(int imageId, float x, float y, int frame) {
    if (layerCount_ >= kMaxLayers) return -1;
    CStoryLayer& l = layers_[layerCount_];
    l = CStoryLayer();
    l.imageId = imageId;
    l.frame = frame;
    l.x = x;
    l.y = y;
    l.targetX = x;
    l.targetY = y;
    // The layer holds one use of its picture until the page or story ends.
    CImageManager::GetInstance()->GetGrid(static_cast<ImageId>(imageId));
    return layerCount_++;
}

void CStoryPlayer::AddLine(int stringId) {
    if (lineCount_ >= kMaxLines) return;
    lines_[lineCount_++] = stringId;
}

CStoryLayer* CStoryPlayer::Layer(int layer) { return layer >= 0 && layer < layerCount_ ? &layers_[layer] : nullptr; }

const CStoryLayer* CStoryPlayer::Layer(int layer) const {
    return layer >= 0 && layer < layerCount_ ? &layers_[layer] : nullptr;
}

const CStoryLayer* CStoryPlayer::GetLayer(int layer) const { return Layer(layer); }

// A running fade goes on from the new value and still lands on its target, as each step is worked
// out from the distance left.
void CStoryPlayer::SetLayerAlpha(int layer, float alpha) {
    if (CStoryLayer* l = Layer(layer)) l->alpha = alpha;
}

void CStoryPlayer::SetLayerScale(int layer, float scale) {
    if (CStoryLayer* l = Layer(layer)) l->scale = scale;
}

void CStoryPlayer::SetLayerPosition(int layer, float x, float y) {
    if (CStoryLayer* l = Layer(layer)) {
        l->x = x;
        l->y = y;
    }
}

void CStoryPlayer::FadeLayerTo(int layer, float alpha, int frames) {
    CStoryLayer* l = Layer(layer);
    if (!l || l->fading) return;
    if (frames < 1) {
        l->alpha = alpha;
        return;
    }
    l->fading = true;
    l->alphaTarget = alpha;
    l->alphaFrames = frames;
}

void CStoryPlayer::ScaleLayerTo(int layer, float scale, int frames) {
    CStoryLayer* l = Layer(layer);
    if (!l || l->scaling) return;
    // Set even for an immediate change, because Draw places a resting picture by it.
    l->scaleTarget = scale;
    if (frames < 1) {
        l->scale = scale;
        return;
    }
    l->scaling = true;
    l->scaleTarget = scale;
    l->scaleFrames = frames;
}

void CStoryPlayer::MoveLayerTo(int layer, float x, float y, int frames) {
    CStoryLayer* l = Layer(layer);
    if (!l || l->moving) return;
    if (frames < 1) {
        l->x = l->targetX = x;
        l->y = l->targetY = y;
        return;
    }
    l->moving = true;
    l->targetX = x;
    l->targetY = y;
    l->moveFrames = frames;
}

float CStoryPlayer::GetLayerAlpha(int layer) const {
    const CStoryLayer* l = Layer(layer);
    // A missing layer reads as 0, so a fade-out on it is over at once, while a fade-in on it never
    // completes by itself.
    return l ? l->alpha : 0.0f;
}

float CStoryPlayer::GetLayerScale(int layer) const {
    const CStoryLayer* l = Layer(layer);
    return l ? l->scale : 0.0f;
}

int CStoryPlayer::GetLayerX(int layer) const {
    const CStoryLayer* l = Layer(layer);
    return l ? static_cast<int>(l->x) : 0;
}

void CStoryPlayer::SetNarration(int soundId) {
    // Nothing plays yet: UpdateNarration first lowers the music and then starts the voice.
    narration_ = soundId;
    narrationStarted_ = false;
}

void CStoryPlayer::NotifyFinished() { CIntroScene::GetInstance()->OnStoryFinished(); }
