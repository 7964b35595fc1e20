#pragma once
// The game object most tests need: the game's title and save name, a display
// size, and optionally the images, sounds or assets folder pointed somewhere
// the test chose (folders end with '/'; empty keeps the game's own rules).
#include <string>
#include <utility>

#include "engine/game.h"

namespace testing_support {

class TestGame : public ruaGame {
public:
    TestGame() = default;
    TestGame(int width, int height) : width_(width), height_(height) {}

    std::string imagesFolder;
    std::string soundsFolder;
    std::string assetsFolder;

    std::string GetImagePath(const char* f) override {
        return imagesFolder.empty() ? ruaGame::GetImagePath(f) : In(imagesFolder, f);
    }
    std::string GetSoundPath(const char* f) override {
        return soundsFolder.empty() ? ruaGame::GetSoundPath(f) : In(soundsFolder, f);
    }
    std::string GetAssetPath(const char* f) override {
        return assetsFolder.empty() ? ruaGame::GetAssetPath(f) : In(assetsFolder, f);
    }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return width_; }
    int GetHeight() override { return height_; }
    int GetDepth() override { return 32; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

private:
    static std::string In(const std::string& folder, const char* f) { return folder + (f ? f : ""); }
    int width_ = 800;
    int height_ = 600;
};

}  // namespace testing_support
