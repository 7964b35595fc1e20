/*
 * Answers sound look-ups from the folder given at construction, while the other overrides return
 * constants, so a test needs no further set-up.
 */
#pragma once
// A game object whose sounds folder is a folder the test chose.
#include <string>
#include <utility>

#include "engine/game.h"

namespace testing_support {

class SoundGame : public ruaGame {
public:
    explicit SoundGame(std::string folder) : folder_(std::move(folder)) {}
    // The two parts are simply joined: the folder must end with its separator, and fileName must
    // not be null.
    std::string GetSoundPath(const char* fileName) override { return folder_ + fileName; }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

private:
    std::string folder_;
};

}  // namespace testing_support
