/*
 * Runs dialogs as frame loops nested over an owner scene, and draws the tiled frame behind them.
 * RunModal activates the dialog, then updates, renders and presents until the dialog is done or
 * the display is quitting. A framed dialog steers that loop through shared state: BuildFrame sizes
 * and centres the box and starts the fade, Tick moves the opacity and sets the done flag the loop
 * tests, and Draw shows the contents only at full opacity. BuildFrame has to come before drawing,
 * because Draw returns while there is no frame.
 */
#include "engine/dialog.h"

#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"

ruaFrameBox::ruaFrameBox(ruaImageGrid* grid, int width, int height) : grid_(grid) {
    // Without a grid the tile size stays 0, so the box measures 0 by 0 and Draw shows nothing.
    if (grid_) {
        ruaRect tile;
        grid_->GetFrameRect(0, 0, tile);
        tileWidth_ = tile.GetWidth();
        tileHeight_ = tile.GetHeight();
    }
    SetSize(width, height);
}

// Rounds up to whole tiles: with tiles 32 wide, a width of 100 gives (100 + 31) / 32 = 4 tiles, a
// box 128 wide.
void ruaFrameBox::SetSize(int width, int height) {
    // A picture that failed to load has no tiles: keep the box at its minimum.
    tilesAcross_ = tileWidth_ > 0 ? (width + tileWidth_ - 1) / tileWidth_ : 2;
    tilesDown_ = tileHeight_ > 0 ? (height + tileHeight_ - 1) / tileHeight_ : 2;
    // With a single column Draw would take it as the left one and leave out the right corners and
    // edge.
    if (tilesAcross_ < 2) tilesAcross_ = 2;
    if (tilesDown_ < 2) tilesDown_ = 2;
}

void ruaFrameBox::Draw(int x, int y, float opacity) {
    ruaDisplay* display = ruaDisplay::Get();
    // A grid of fewer than nine frames, or one whose picture did not load,
    // has no box to show.
    if (!display || !grid_ || tileWidth_ <= 0 || tileHeight_ <= 0) return;
    if (grid_->GetColumns() <= 0 || grid_->GetRows() <= 0 || grid_->GetColumns() * grid_->GetRows() < 9) return;
    for (int row = 0; row < tilesDown_; ++row) {
        bool top = row == 0, bottom = row == tilesDown_ - 1;
        for (int col = 0; col < tilesAcross_; ++col) {
            bool left = col == 0, right = col == tilesAcross_ - 1;
            // The picture's frames are not in reading order: clockwise from the top left they are
            // 8, 1, 0, 2, 6, 4, 5, 3, with 7 in the middle.
            int frame;
            if (top)
                frame = left ? 8 : right ? 0 : 1;
            else if (bottom)
                frame = left ? 5 : right ? 6 : 4;
            else
                frame = left ? 3 : right ? 2 : 7;
            display->DrawGridFrameAlpha(grid_, x + col * tileWidth_, y + row * tileHeight_, frame, opacity);
        }
    }
}

ruaDialog::ruaDialog() = default;

ruaDialog::~ruaDialog() { DeleteAllChildren(); }

int ruaDialog::RunModal(ruaScene* owner, bool ownerStaysLive) {
    owner_ = owner;
    ownerStaysLive_ = ownerStaysLive;
    SetActive(true);
    if (!ownerStaysLive_) ruaInputManager::Get()->SetModalBarrier(this);
    display_ = ruaDisplay::Get();
    // Without a display no frame runs and the result is returned at once; with one, at least one
    // frame runs even if the dialog is already done.
    if (display_) {
        do {
            Update();
            Render();
            display_->Present();
        } while (!IsDone() && !display_->IsQuitting());
    }
    SetActive(false);
    return GetResult();
}

void ruaDialog::CentreOnScreen(int width, int height) {
    ruaDisplay* display = ruaDisplay::Get();
    // A missing display counts as size 0, which centres the rectangle on the origin.
    int dw = display ? display->GetWidth() : 0, dh = display ? display->GetHeight() : 0;
    int left = (dw - width) / 2, top = (dh - height) / 2;
    ruaScene::SetRect(left, top, left + width, top + height);
}

void ruaDialog::MoveTo(int x, int y) {
    ruaRect r;
    GetRect(r);
    ruaScene::SetRect(x, y, x + r.GetWidth(), y + r.GetHeight());
}

void ruaDialog::Update() {
    if (owner_ && ownerStaysLive_) owner_->Update();
    ruaScene::Update();
}

void ruaDialog::Render() {
    // RunModal sets display_; until then there is nothing to draw on.
    if (!display_) return;
    ruaRect whole(0, 0, display_->GetWidth(), display_->GetHeight());
    if (owner_) {
        owner_->Render();
        if (!ownerStaysLive_) display_->FillRect(whole, 0.0f, 0.0f, 0.0f, 0.25f);
    } else {
        // With no owner to paint the background, black covers what the last frame left.
        display_->FillRect(whole, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    ruaScene::Render();
}

ruaFramedDialog::ruaFramedDialog(bool fades) : fades_(fades) {
    // Tick ends the dialog and Draw hides it once the game's scene state differs from this one.
    if (ruaGame* game = ruaGame::Get()) sceneNumber_ = game->GetSceneState();
}

ruaFramedDialog::~ruaFramedDialog() { delete frame_; }

namespace {
int CurrentSceneState() {
    ruaGame* game = ruaGame::Get();
    // The 0 matches the default of sceneNumber_, so a dialog made without a game does not count as
    // left behind.
    return game ? game->GetSceneState() : 0;
}
}  // namespace

void ruaFramedDialog::BuildFrame(ruaImageGrid* framePicture, int width, int height) {
    delete frame_;
    frame_ = new ruaFrameBox(framePicture, width, height);
    // Centres the size rounded up to whole tiles, not the size asked for.
    CentreOnScreen(frame_->GetWidth(), frame_->GetHeight());
    // CentreOnScreen calls the base class's SetRect, which does not touch frameRect_, so it is
    // read back here.
    GetRect(frameRect_);
    if (fades_) {
        fadingIn_ = true;
        opacity_ = 0.0f;
        fadingOut_ = false;
    }
}

// During a fade-in the request waits: Tick finishes fading in before it looks at fadingOut_.
void ruaFramedDialog::Close() {
    if (fades_)
        fadingOut_ = true;
    else
        done_ = true;
}

void ruaFramedDialog::MoveTo(int x, int y) {
    ruaDialog::MoveTo(x, y);
    GetRect(frameRect_);
}

void ruaFramedDialog::SetRect(int left, int top, int right, int bottom) {
    ruaScene::SetRect(left, top, right, bottom);
    frameRect_ = ruaRect(left, top, right, bottom);
}

void ruaFramedDialog::SetClipRect(int left, int top, int right, int bottom) {
    clipRect_ = ruaRect(left, top, right, bottom);
    clipSet_ = true;
}

namespace {
// Ten steps of 0.1 in single precision miss 0.0 and 1.0 by a rounding error;
// the fade still has to end on its tenth frame.
constexpr float kFadeSlack = 1e-5f;
}  // namespace

void ruaFramedDialog::Tick() {
    if (CurrentSceneState() != sceneNumber_) {
        SetChildrenActive(false);
        done_ = true;
        return;
    }
    ruaDisplay* display = ruaDisplay::Get();
    // A late frame moves the fade two steps, so ten frames shrink to five when all are late.
    float step = display && display->IsFrameLate() ? 0.2f : 0.1f;
    if (fadingIn_) {
        opacity_ += step;
        if (opacity_ >= 1.0f - kFadeSlack) {
            // Set to exactly 1.0 because Draw and the start of the fade-out compare with ==.
            opacity_ = 1.0f;
            SetChildrenActive(true);
            fadingIn_ = false;
        }
    } else if (fadingOut_) {
        // True only on the first step of a fade-out, so the children are switched off once, before
        // the contents vanish.
        if (opacity_ == 1.0f) SetChildrenActive(false);
        opacity_ -= step;
        if (opacity_ <= kFadeSlack) {
            opacity_ = 0.0f;
            done_ = true;
        }
    }
}

void ruaFramedDialog::OnActivated(bool on) {
    // The children stay off until Tick completes a fade-in, which BuildFrame has to have started.
    if (on && fades_) SetChildrenActive(false);
}

void ruaFramedDialog::Draw() {
    if (CurrentSceneState() != sceneNumber_ || !frame_) return;
    ruaDisplay* display = ruaDisplay::Get();
    if (!display) return;
    if (clipSet_) display->SetClipRect(clipRect_.left, clipRect_.top, clipRect_.right, clipRect_.bottom);
    // Over a live owner the frame stays translucent; the contents test below uses the unscaled
    // opacity_, so they still appear.
    float opacity = ownerStaysLive_ ? opacity_ * 0.7f : opacity_;
    frame_->Draw(frameRect_.left, frameRect_.top, opacity);
    // The clip applies to the frame alone; the contents are drawn with the full display open.
    if (clipSet_) display->ResetClipRect();
    if (opacity_ == 1.0f) DrawContents();
}
