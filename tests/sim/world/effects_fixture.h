#pragma once
// What the island-effect tests share: a game object whose images folder is a
// fresh temporary folder, an 800 x 600 headless display, a stopped virtual
// clock, a scripted random source and flat test pictures cut into frames.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace effects_test {

// Values handed out in order by the random generator; a default (0 unless
// set) once they run out.
class RandScript {
public:
    RandScript() {
        plat::SetRandSource([this] {
            if (values_.empty()) return default_;
            int v = values_.front();
            values_.pop_front();
            return v;
        });
    }
    ~RandScript() { plat::SetRandSource({}); }
    void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    size_t Left() const { return values_.size(); }
    void SetDefault(int value) { default_ = value; }

private:
    std::deque<int> values_;
    int default_ = 0;
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false)->SetTimestamps(false);
        game.imagesFolder = images;
        display = ruaDisplay::Create(800, 600, "effects", true, 16);
    }
    void TearDown() override {
        CImageManager::Destroy();
        ruaDisplay::Destroy();
        ruaLog::Destroy();
    }

    // The image table's picture for id: frames of w x h pixels in its grid,
    // each frame one flat colour (RGB565 given per frame by colour(frame)).
    template <typename ColourFn>
    void WritePicture(ImageId id, int w, int h, ColourFn colour) {
        const ImageRecord* record = FindImageRecord(id);
        ASSERT_NE(record, nullptr);
        int columns = record->columns > 0 ? record->columns : 1, rows = record->rows > 0 ? record->rows : 1;
        plat::Surface16 s(w * columns, h * rows);
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = colour((y / h) * columns + x / w);
        ASSERT_EQ(plat::WritePng(s, images + record->file), 0);
    }
    uint16_t PixelAt(int x, int y) { return display->GetBackBuffer()->Row(y)[x]; }
    void ClearScreen() {
        plat::Surface16* bb = display->GetBackBuffer();
        for (int y = 0; y < bb->Height(); ++y)
            for (int x = 0; x < bb->Width(); ++x) bb->Row(y)[x] = 0;
    }

    testing_support::TempDir home;
    std::string images;
    plat::ScopedVirtualClock clock;
    RandScript rand;
    testing_support::TestGame game;
    ruaDisplay* display = nullptr;
};

}  // namespace effects_test
