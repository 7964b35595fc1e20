// Pixel identity of what the game draws: checksums of whole frames that must
// not change when only the speed of drawing does. The pictures: the title
// (its first frame and a later one), a new game's village on the game screen
// (through the driver), the busy village of the frame benchmark (150
// villagers walking in rain, a full particle pool) after a few frames, the
// same world drawn through the draw queue zoomed in and out, a table of
// scaled draws (plain and alpha pictures, opacities, centring, clipping),
// and the busy island on the overview map.
//
// When a change is meant to alter what is drawn (new art, new things on the
// island), retake the table: run
//   build/tests/e2e/e2e_tests --gtest_filter='PixelIdentity.*'
// and paste the "expect" lines it prints for the failing pictures into
// kExpected below. HL_PIXEL_SHOTS=FOLDER also writes the in-process pictures
// there as PNG, to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/display.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "game/image_table.h"
#include "platform/gfx/png_writer.h"
#include "platform/gfx/surface.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/particles.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/busy_village.h"
#include "tests/support/temp_dir.h"

namespace {

// FNV-1a, 64 bits, of each picture's pixels (RGB bytes of a screenshot file,
// RGB565 words of a back buffer). The one table to retake.
const std::map<std::string, uint64_t> kExpected = {
    {"title", 0xfc085a4d51ce7daeull},
    {"title_later", 0x7a59ca0299b4ae67ull},
    {"new_game_village", 0x33bec83baf11df7cull},
    {"busy_village_frame1", 0xd5770a08492820ceull},
    {"busy_village_frame30", 0xa638ca6b053daa29ull},
    {"busy_village_zoom150", 0x4a643249cca04b03ull},
    {"busy_village_zoom60", 0xacc98a880ab8d60cull},
    {"scaled_draws", 0xee9e4baeca9e8792ull},
    {"busy_village_overview", 0x474cad9b9b3d572dull},
};

uint64_t Fnv(const uint8_t* p, size_t n, uint64_t h = 0xcbf29ce484222325ull) {
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

uint64_t Checksum(const plat::Surface16& s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            uint16_t p = s.Row(y)[x];
            const uint8_t b[2] = {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8)};
            h = Fnv(b, 2, h);
        }
    return h;
}

void ExpectPicture(const std::string& name, uint64_t actual) {
    char line[96];
    std::snprintf(line, sizeof(line), "    {\"%s\", 0x%016llxull},", name.c_str(),
                  static_cast<unsigned long long>(actual));
    auto it = kExpected.find(name);
    ASSERT_NE(it, kExpected.end()) << name;
    EXPECT_EQ(it->second, actual) << "picture " << name << " changed; expect line:\n" << line;
    if (it->second != actual) std::printf("expect %s\n", line);
}

void ExpectBackBuffer(const std::string& name, ruaDisplay* display) {
    const plat::Surface16* bb = display->GetBackBuffer();
    ASSERT_NE(bb, nullptr);
    if (const char* folder = std::getenv("HL_PIXEL_SHOTS")) plat::WritePng(*bb, std::string(folder) + "/" + name + ".png");
    ExpectPicture(name, Checksum(*bb));
}

// The title and a new game's village, as the driver's screenshots show them:
// the splash skipped by clicks, the title's first frame and one a second on,
// then a new game's village on the game screen.
TEST(PixelIdentity, TitleAndANewGamesVillage) {
    testing_support::TempDir dir;
    std::string command = std::string(HL_DRIVER_PATH) + " --game --frames 200 --user '" + dir.Path() + "' --shots '" +
                          dir.Path() + "'";
    for (int frame = 1; frame <= 6; ++frame) command += " --watch 'frame " + std::to_string(frame) + " click 400 300'";
    command += " --watch 'scene 1 shot title' --watch 'frame 60 shot title_later' --watch 'frame 61 enter 0'"
               " --watch 'frame 180 shot new_game_village'";
    int status = -1;
    std::string out = e2e::Shell(command + " 2>/dev/null", &status);
    ASSERT_EQ(status, 0) << out;
    for (const char* name : {"title", "title_later", "new_game_village"}) {
        e2e::Picture shot;
        ASSERT_TRUE(e2e::ReadPng(dir.Path() + name + ".png", &shot)) << name << "\n" << out;
        ExpectPicture(name, Fnv(shot.rgb.data(), shot.rgb.size()));
    }
}

// The world of the busy village through the draw queue at another zoom,
// centred on the meadows, over black.
void DrawZoomed(ruaDisplay* display, float zoom) {
    display->ResetClipRect();
    display->FillRect(ruaRect(0, 0, 800, 600), 0.0f, 0.0f, 0.0f, 1.0f);
    display->SetClipRect(205, 5, 795, 480);
    CDrawQueue& queue = CDrawQueue::GetInstance();
    queue.Begin(static_cast<int>(500 - 1375 * zoom), static_cast<int>(242 - 800 * zoom), zoom);
    CParticles::GetInstance().QueueDraw();
    CVillagerManager::GetInstance().QueueDraw();
    queue.Flush();
    display->ResetClipRect();
}

// Scaled draws of every kind over a patterned background: plain and alpha
// pictures, whole, parts and grid frames, shrunk and enlarged, at full and
// partial opacity, centred or not, and clipped at each edge of the screen.
void DrawScaledTable(ruaDisplay* display) {
    display->ResetClipRect();
    for (int i = 0; i < 20; ++i)
        display->FillRect(ruaRect(i * 40, 0, i * 40 + 40, 600), (i % 5) / 4.0f, (i % 3) / 2.0f, (i % 7) / 6.0f, 1.0f);
    CImageManager* images = CImageManager::GetInstance();
    ruaImage* plain = images->GetImage(eImage_Loading);
    ruaImage* frame = images->GetImage(eImage_MainBG);
    ruaImage* shadow = images->GetImage(eImage_PeepShadow1);
    ruaImageGrid* bodies = images->GetGrid(eImage_FemaleBodies);
    ruaImageGrid* heads = images->GetGrid(eImage_MaleHeads);
    ruaImage* button = images->GetImage(eImage_BoxshotPlayButton);
    display->DrawImageScaled(plain, -120, -90, 50, false);
    display->DrawImageScaled(plain, 600, 420, 150, false);
    display->DrawImageAlphaScaled(plain, 300, 200, 0.5f, 33, true);
    display->DrawImageAlphaScaled(frame, 0, 0, 1.0f, 75, true);
    display->DrawImageAlphaScaled(frame, 500, 350, 0.3f, 40, false);
    for (int i = 0; i < 8; ++i) {
        static const int kPercents[] = {50, 75, 125, 150, 200, 233, 300, 90};
        static const float kOpacities[] = {1.0f, 0.5f, 1.0f, 0.25f, 1.0f, 0.75f, 1.0f, 0.6f};
        int x = -30 + i * 110, y = i % 2 ? 560 : -20;
        display->DrawGridFrameAlphaScaled(bodies, x, y, i * 3, kOpacities[i], kPercents[i], i % 3 == 0);
        display->DrawGridCellScaled(heads, x + 40, 250, i % 4, i, kPercents[7 - i], i % 2 == 0);
        display->DrawImageScaled(shadow, 770 - i * 5, 100 + i * 40, kPercents[i], false);
        ruaRect part(0, 0, 60 + i * 10, 40);
        display->DrawImagePartAlphaScaled(button, 100 + i * 70, 330, part, kOpacities[7 - i], kPercents[i], true);
        display->DrawImagePartScaled(button, 100 + i * 70, 400, part, kPercents[7 - i], false);
    }
}

// The busy village of the frame benchmark: its first frame, its thirtieth
// (villagers have walked and gone round rock by path, particles have moved,
// rain has fallen), the same world zoomed in and out, and the scaled table.
TEST(PixelIdentity, BusyVillageZoomedAndScaled) {
    testing_support::UserDataDir user;
    testing_support::BusyVillage busy(HL_GAME_DIR);
    ruaDisplay* display = busy.Display();
    busy.Frame();
    ExpectBackBuffer("busy_village_frame1", display);
    for (int i = 2; i <= 30; ++i) busy.Frame();
    ExpectBackBuffer("busy_village_frame30", display);
    DrawZoomed(display, 1.5f);
    ExpectBackBuffer("busy_village_zoom150", display);
    DrawZoomed(display, 0.6f);
    ExpectBackBuffer("busy_village_zoom60", display);
    DrawScaledTable(display);
    ExpectBackBuffer("scaled_draws", display);
    busy.ShowOverview();
    for (int i = 0; i < 10; ++i) busy.Frame();
    ExpectBackBuffer("busy_village_overview", display);
}

}  // namespace
