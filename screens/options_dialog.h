#pragma once
// The options page the title opens: full screen or window, the effects,
// music and voice-over volumes on three sliders, which of the four game songs
// play, the difficulty and the game speed (time stopped included). Every
// change applies at once and is written into the game object; the next save
// of the game writes it out. Done is the only way out; the result is 0.
#include <cstdint>

#include "engine/dialog.h"

class CGame;
class ruaImage;
class ruaImageStrip;

class COptionsDialog : public ruaFramedDialog {
public:
    enum Slider : int { eSlider_Effects = 0, eSlider_Music = 1, eSlider_Voice = 2, eSlider_Count = 3 };
    static constexpr int kDoneId = 2;
    static constexpr int kFirstSongCheck = 4;  // ids 4-7 tick songs 1-4
    static constexpr int kLayoutWidth = 640;
    static constexpr int kLayoutHeight = 508;
    static constexpr int kSliderTravel = 236;

    // doneText labels the Done button; frame style 2 is the orange frame,
    // any other value the green one.
    COptionsDialog(const char* doneText, int frameStyle);
    ~COptionsDialog() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnEvent(int code, int value) override;
    int GetResult() override { return 0; }
    void DrawContents() override;

    // Screen coordinates of the layout's top-left corner.
    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    bool HasFullScreenChoice() const { return fullScreenChoice_; }
    int GetSliderPos(int slider) const { return sliderPos_[slider]; }
    float GetVolume(int slider) const { return volume_[slider]; }

private:
    // The layout's row of each slider (effects, music, voice-overs).
    static constexpr int kSliderRows[eSlider_Count] = {60, 100, 140};

    bool InRadio(int x, int y, int rx, int ry) const;
    bool InHandle(int x, int y, int slider) const;
    void DragTo(int slider, int x);
    // The game speed and the stored setting (the speed + 999 while stopped).
    void ChooseSpeed(int speed, int setting);
    void DrawRadio(int x, int y, bool on);

    CGame* game_;
    bool fullScreenChoice_ = false;
    bool fullScreen_ = false;
    int32_t sliderPos_[eSlider_Count] = {};
    bool dragging_[eSlider_Count] = {};
    float volume_[eSlider_Count] = {};
    int32_t left_ = 0;
    int32_t centreX_ = 0;
    int32_t top_ = 0;
    ruaImage* radioOff_ = nullptr;
    ruaImage* radioOn_ = nullptr;
    ruaImageStrip* checkStrip_ = nullptr;
    ruaImage* sliderTrack_ = nullptr;
    ruaImage* sliderHandle_ = nullptr;
};
