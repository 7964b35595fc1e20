#pragma once
// What the island-effect tests share: a game object whose images folder is a
// fresh temporary folder, an 800 x 600 headless display, a stopped virtual
// clock, a scripted random source and flat test pictures cut into frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/game.h"
#include "engine/log.h"
#include "game/camera.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "platform/os/clock.h"
#include "platform/os/random.h"
#include "sim/world/content_map.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "sim/world/weather_effects.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace effects_test {

// A one-second, mono, 16-bit 44.1 kHz WAV of a soft square wave, written byte
// by byte (the sound decoder reads it whatever the file's extension says).
inline bool WriteWav(const std::string& path, int frames = 44100) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f); };
    auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f); };
    const uint32_t data = static_cast<uint32_t>(frames) * 2;
    std::fputs("RIFF", f);
    u32(36 + data);
    std::fputs("WAVEfmt ", f);
    u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
    std::fputs("data", f);
    u32(data);
    for (int i = 0; i < frames; ++i) u16((i / 50) % 2 ? 0x1000 : 0xF000);
    return std::fclose(f) == 0;
}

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

// The display an earlier test left (its window may own the clock that this
// test's clock restores at its end, so it must live on), else a new one.
inline ruaDisplay* UseDisplay(bool& own) {
    own = ruaDisplay::Get() == nullptr;
    ruaDisplay* display = own ? ruaDisplay::Create(800, 600, "effects", true, 16) : ruaDisplay::Get();
    display->ResetClipRect();
    return display;
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = home.Path() + "images/";
        std::filesystem::create_directories(images);
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false)->SetTimestamps(false);
        game.imagesFolder = images;
        display = UseDisplay(ownDisplay);
    }
    void TearDown() override {
        CImageManager::Destroy();
        if (ownDisplay) ruaDisplay::Destroy();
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
    // A game clock 1000 s in at normal speed, the camera at the origin, an
    // empty content map, empty particle and sound pools, and the effects'
    // pictures taken afresh.
    void StartIsland() {
        CContentMap::GetInstance().Clear();
        ruaGame::SetStartTime(static_cast<uint32_t>(clock.WallSeconds()) - 1000);
        CGameSpeed::GetInstance().ResetFromSetting(CGameSpeed::kNormal);
        CCamera::GetInstance().Reset();
        CParticles::GetInstance().Clear();
        CParticles::GetInstance().LoadImages();
        CSunbeams::GetInstance().LoadImage();
        CFog::GetInstance().LoadImage();
        CSoundSources::GetInstance().Clear();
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
    bool ownDisplay = false;
};

// Screenshots drawn with the generated pictures of the ready game folder,
// written to the build folder (screenshots/) for looking at; skipped when
// the asset set was not generated.
class EffectsShot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("HL_BUILD_DIR");
        if (!build) GTEST_SKIP() << "HL_BUILD_DIR not set";
        buildDir = build;
        if (!std::filesystem::exists(buildDir + "/game/images/hm2_boxshot.jpg")) GTEST_SKIP() << "no asset set";
        std::filesystem::create_directories(buildDir + "/screenshots");
        ruaLog::Create((home.Path() + "ruaLog.txt").c_str(), false);
        game.imagesFolder = buildDir + "/game/images/";
        display = UseDisplay(ownDisplay);
        plat::SeedRand(20);
        plat::SetRandSource({});
    }
    void TearDown() override {
        CImageManager::Destroy();
        if (ownDisplay) ruaDisplay::Destroy();
        ruaLog::Destroy();
    }
    void Shoot(const char* name) {
        std::string path = buildDir + "/screenshots/" + name;
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), path), 0) << path;
    }

    std::string buildDir;
    testing_support::TempDir home;
    plat::ScopedVirtualClock clock;
    testing_support::TestGame game;
    ruaDisplay* display = nullptr;
    bool ownDisplay = false;
};

}  // namespace effects_test
