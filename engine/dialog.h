#pragma once
// Dialogs: scenes that run a frame loop of their own on top of an owner scene
// until they are done, and the nine-tile frame that every popup is drawn in.
#include "engine/scene.h"

class ruaImageGrid;

// A box drawn from the nine frames of a tile grid.
class ruaFrame {
public:
    virtual void SetSize(int width, int height) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void Draw(int x, int y, float opacity) = 0;
    virtual ~ruaFrame() = default;
};

class ruaFrameBox : public ruaFrame {
public:
    // The tile size is the grid's frame size; the box rounds up to whole
    // tiles and is at least two tiles each way.
    ruaFrameBox(ruaImageGrid* grid, int width, int height);
    void SetSize(int width, int height) override;
    int GetWidth() override { return tilesAcross_ * tileWidth_; }
    int GetHeight() override { return tilesDown_ * tileHeight_; }
    void Draw(int x, int y, float opacity) override;

private:
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    int tilesAcross_ = 2;
    int tilesDown_ = 2;
    ruaImageGrid* grid_;
};

class ruaDialog : public ruaScene {
public:
    ruaDialog();
    // A dialog owns its controls.
    ~ruaDialog() override;

    // Runs frames (update, render, present) until the dialog is done or the
    // program quits, over the owner (dimmed behind a barrier, or live), and
    // returns the result.
    int RunModal(ruaScene* owner, bool ownerStaysLive);
    void CentreOnScreen(int width, int height);
    virtual void MoveTo(int x, int y);
    void Update() override;
    void Render() override;
    virtual bool IsDone() = 0;
    virtual int GetResult() = 0;

protected:
    ruaScene* owner_ = nullptr;
    bool ownerStaysLive_ = false;
    ruaDisplay* display_ = nullptr;
};

class ruaFramedDialog : public ruaDialog {
public:
    explicit ruaFramedDialog(bool fades);
    ~ruaFramedDialog() override;

    void BuildFrame(ruaImageGrid* framePicture, int width, int height);
    // Fades out when the dialog fades, else ends it at once.
    void Close();
    void MoveTo(int x, int y) override;
    void SetRect(int left, int top, int right, int bottom);
    void SetClipRect(int left, int top, int right, int bottom);
    bool IsDone() override { return done_; }
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;
    virtual void DrawContents() = 0;

    float GetOpacity() const { return opacity_; }
    const ruaRect& GetFrameRect() const { return frameRect_; }

protected:
    ruaRect frameRect_;
    ruaRect clipRect_;
    bool clipSet_ = false;
    int sceneNumber_ = 0;
    ruaFrameBox* frame_ = nullptr;
    bool fades_ = false;
    bool fadingIn_ = false;
    bool fadingOut_ = false;
    float opacity_ = 1.0f;
    bool done_ = false;
};
