/*
 * Runs the image manager against a 64 by 64 display with 16-bit pixels and a temporary images
 * folder that stays empty unless a test writes a picture into it. SetUp builds the log, game and
 * display before it fetches the manager, and TearDown destroys the manager first, so tests share
 * no cached pictures. Results are read back in two ways: by counting the non-zero pixels in the
 * back buffer and by counting load messages in the log file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/log.h"
#include "game/image_manager.h"
#include "platform/gfx/surface.h"
#include "tests/platform/gfx_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace {

class PictureGame : public testing_support::TestGame {
public:
    explicit PictureGame(std::string folder) : TestGame(64, 64) { imagesFolder = std::move(folder); }
};

class ImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        logPath = home.Path() + "log.txt";
        ruaLog::Create(logPath.c_str(), false)->SetTimestamps(false);
        game = std::make_unique<PictureGame>(images);
        display = ruaDisplay::Create(64, 64, "t", true, 16);
        buffer = display->GetBackBuffer();
        Clear();
        manager = CImageManager::GetInstance();
    }
    void TearDown() override {
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        game.reset();
        ruaLog::Destroy();
    }
    void Clear() { std::fill(buffer->Pixels(), buffer->Pixels() + 64 * 64, 0); }
    // A picture of three 8 x 8 frames, opaque red.
    void WriteStrip() {
        gfx_fixtures::WriteBytes(images + "main_wide_button2.png",
                                 gfx_fixtures::PngBytes(24, 8, [](int, int) { return gfx_fixtures::Rgba{255, 0, 0, 255}; }));
    }
    // Any non-zero pixel counts as lit, so this relies on Clear having set the buffer to 0, and a
    // picture drawn in pure black would not be seen.
    int LitCount() const { return static_cast<int>(std::count_if(buffer->Pixels(), buffer->Pixels() + 64 * 64, [](uint16_t p) { return p != 0; })); }
    // The flush comes first because messages still held by the log would be missing from the file
    // that is read here.
    size_t LogCount(const std::string& what) {
        ruaLog::Get()->Flush();
        std::string log = testing_support::ReadText(logPath);
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }

    testing_support::UserDataDir home;
    std::string images, logPath;
    std::unique_ptr<PictureGame> game;
    // These three point at objects that the Destroy calls in TearDown end, so the fixture must not
    // delete them.
    ruaDisplay* display = nullptr;
    plat::Surface16* buffer = nullptr;
    CImageManager* manager = nullptr;
};

TEST_F(ImageManagerTest, ShapesAndMissingIds) {
    EXPECT_EQ(manager->GetKind(181), -1);
    EXPECT_EQ(manager->GetKind(-1), -1);
    EXPECT_EQ(manager->GetImage(181), nullptr);
    manager->DrawImage(181, 0, 0, 1.0f, 100);
    manager->DrawImage(-1, 0, 0, 1.0f, 100);
    EXPECT_EQ(LitCount(), 0);
    EXPECT_EQ(manager->GetKind(3), 1);
    EXPECT_EQ(manager->GetKind(117), 2);
    EXPECT_EQ(manager->GetKind(60), 0);
    EXPECT_EQ(manager->GetFrameCount(117), 54);
    EXPECT_EQ(manager->GetFrameCount(3), 3);
    EXPECT_EQ(manager->GetStrip(117), nullptr);
    EXPECT_EQ(manager->GetImage(117), manager->GetGrid(117));
    EXPECT_NE(manager->GetGrid(130), manager->GetGrid(108)) << "same file, separate pictures";
}

TEST_F(ImageManagerTest, StripsDrawFullSizeAndOpaque) {
    WriteStrip();
    // Scale 0.5 and opacity 50 are passed on purpose: the full 7 * 8 = 56 lit pixels show that the
    // scale is ignored for a strip, and the unmixed colour shows the same for the opacity. Full
    // red in five bits is 31, and 31 << 11 is 0xF800.
    manager->DrawImageFrame(3, 1, 0, 0, 0.5f, 50);
    // A strip frame's rectangle stops one pixel short of the next frame.
    EXPECT_EQ(LitCount(), 7 * 8);
    EXPECT_EQ(buffer->Row(0)[0], 0xF800) << "opaque red, not blended";
}

TEST_F(ImageManagerTest, MissingFilesStayCachedUntilForcedRelease) {
    ruaImage* first = manager->GetImage(60);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->GetImage(60), first);
    EXPECT_EQ(LogCount("Loading Graphic -> main_BG.png"), 1u) << "a missing file is not retried";
    // Both GetImage calls above counted as a use, although only the first one tried to load. The
    // plain release takes the count from 2 to 1, and the forced one brings it to 0 and drops the
    // cached result, so the next GetImage logs a second load.
    EXPECT_EQ(manager->GetUseCount(60), 2);
    manager->Release(60, false);
    EXPECT_EQ(manager->GetUseCount(60), 1) << "unflagged records keep their picture";
    manager->Release(60, true);
    EXPECT_EQ(manager->GetUseCount(60), 0);
    manager->GetImage(60);
    EXPECT_EQ(LogCount("Loading Graphic -> main_BG.png"), 2u) << "a forced release loads again";
    manager->Release(61, true);  // nothing cached, nothing to do
    EXPECT_EQ(manager->GetUseCount(61), 0);
}

}  // namespace
