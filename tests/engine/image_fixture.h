/*
 * Supplies a minimal game and helpers that write PNG and BMP files for it to load. PictureTest
 * prepares the folder and log before building the game, and destroys the game before the log.
 * Tests write pictures, load them by bare name, then compare sizes, pixels or log text.
 */
#pragma once
// A game object whose images folder is a fresh temporary folder, and a log
// without timestamps, for the picture and drawing tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/log.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"

namespace image_fixture {

class ImageGame : public ruaGame {
public:
    explicit ImageGame(std::string folder) : folder_(std::move(folder)) {}
    // Plain concatenation with no fallback search, so the folder must end in a slash. A null name
    // gives the folder itself.
    std::string GetImagePath(const char* fileName) override { return folder_ + (fileName ? fileName : ""); }
    const char* GetWindowTitle() override { return "Hamletta - The Undervale"; }
    const char* GetSaveName() override { return "Hamletta - The Undervale"; }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    int GetDepth() override { return 16; }
    int GetSceneState() override { return 0; }
    bool IsWindowed() override { return true; }
    bool Load(int) override { return false; }
    bool Save(int) override { return false; }

private:
    std::string folder_;
};

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        logPath = home.Path() + "ruaLog.txt";
        // Without timestamps a test can compare the whole log text exactly.
        ruaLog::Create(logPath.c_str(), false)->SetTimestamps(false);
        game = std::make_unique<ImageGame>(images);
    }
    void TearDown() override {
        game.reset();
        ruaLog::Destroy();
        // The archive is set through a free function, not the game, and would otherwise carry over
        // into the next test.
        clearDataArchive();
    }
    void Png(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(images + name, gfx_fixtures::PngBytes(w, h, f));
    }
    void Bmp(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(images + name, gfx_fixtures::Bmp24Bytes(w, h, f));
    }
    std::string Log() {
        // Flushed first so that the file holds everything logged so far.
        ruaLog::Get()->Flush();
        return testing_support::ReadText(logPath);
    }

    testing_support::UserDataDir home;
    std::string images;
    std::string logPath;
    std::unique_ptr<ImageGame> game;
};

}  // namespace image_fixture
