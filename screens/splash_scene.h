#pragma once
// The first screen of every run (scene state 2). Its first frame reads the
// settings and the players' saved games and starts the music; then it plays
// the start-up movie, or, when the movie cannot or must not play, shows the
// still splash pictures for 4 seconds each. A click or a typed character
// skips ahead; after the last picture it hands over to the loading screen.
#include <cstdint>

#include "engine/scene.h"

class CGame;
class ruaDisplay;
class ruaImage;

class CSplashScene : public ruaScene {
public:
    static constexpr int kMaxPictures = 4;
    static constexpr uint32_t kPictureSeconds = 4;

    // Loads the still pictures that exist.
    CSplashScene();
    ~CSplashScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int key, int character) override;
    bool OnEvent(int, int) override { return false; }
    void Draw() override;
    void Tick() override;
    void OnActivated(bool on) override;

    int GetPictureIndex() const { return pictureIndex_; }
    int GetPictureCount() const { return pictureCount_; }
    bool UsesStillPictures() const { return stillPictures_ != 0; }

private:
    // On to the next picture, or to the loading screen after the last.
    void NextPicture();
    void Skip();
    void Leave();
    uint32_t Now() const;

    uint32_t pictureDeadline_ = 0;
    ruaDisplay* display_;
    CGame* game_;
    int32_t pictureIndex_ = 0;
    uint8_t started_ = 0;
    uint8_t stillPictures_ = 0;
    ruaImage* pictures_[kMaxPictures] = {};
    int32_t pictureCount_ = 0;
};
