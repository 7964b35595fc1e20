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
#include "tests/support/test_game.h"

namespace image_fixture {

class ImageGame : public testing_support::TestGame {
public:
    explicit ImageGame(std::string folder) { imagesFolder = std::move(folder); }
};

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        logPath = home.Path() + "ruaLog.txt";
        ruaLog::Create(logPath.c_str(), false)->SetTimestamps(false);
        game = std::make_unique<ImageGame>(images);
    }
    void TearDown() override {
        game.reset();
        ruaLog::Destroy();
        clearDataArchive();
    }
    void Png(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(images + name, gfx_fixtures::PngBytes(w, h, f));
    }
    void Bmp(const std::string& name, int w, int h, const gfx_fixtures::PixelFn& f) {
        gfx_fixtures::WriteBytes(images + name, gfx_fixtures::Bmp24Bytes(w, h, f));
    }
    std::string Log() {
        ruaLog::Get()->Flush();
        return testing_support::ReadText(logPath);
    }

    testing_support::UserDataDir home;
    std::string images;
    std::string logPath;
    std::unique_ptr<ImageGame> game;
};

}  // namespace image_fixture
