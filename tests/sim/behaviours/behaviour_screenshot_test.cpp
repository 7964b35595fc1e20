// The founders at their behaviours, drawn over the generated map tiles round
// the village with the game's own sprites, written to the build folder
// (screenshots/behaviours_<minute>.png) for looking at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/image.h"
#include "game/camera.h"
#include "game/draw_queue.h"
#include "game/image_manager.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/random.h"
#include "tests/sim/behaviours/script_fixture.h"

namespace {

using BehaviourScreenshot = script_test::IslandFixture;

TEST_F(BehaviourScreenshot, FoundersAtTheirBehaviours) {
    const char* buildDir = std::getenv("HL_BUILD_DIR");
    if (!buildDir) GTEST_SKIP() << "HL_BUILD_DIR not set";
    std::string images = std::string(buildDir) + "/game/images/";
    // One tile stands for the whole set; without it the test is skipped, not failed.
    if (!std::filesystem::exists(images + "MapX1Y1.jpg")) GTEST_SKIP() << "no generated pictures";
    // Lets the game find its pictures under the test's own program folder. The call throws if
    // something of that name is already there.
    std::filesystem::create_directory_symlink(images, exeDir + "images");
    std::filesystem::create_directories(std::string(buildDir) + "/screenshots");

    ruaDisplay* display = ruaDisplay::Create(800, 600, "behaviours", true, 16);
    Village().Init();
    Village().LoadImages();
    std::vector<std::unique_ptr<ruaImage>> tiles;
    // Row by row, so tile t lies in column t % 4 and row t / 4, which the drawing below relies on.
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx)
            tiles.push_back(std::make_unique<ruaImage>(
                ("Map" + std::string("X") + std::to_string(tx) + "Y" + std::to_string(ty) + ".jpg").c_str()));

    // Seeded before the founders are spawned, because their making draws numbers too; a fixed seed
    // keeps the pictures comparable between runs.
    plat::SeedRand(4242u);
    Village().SpawnFounders();
    const std::vector<int>& ids = script_test::GroupIds();
    const ruaPoint camera(760, 520);
    CCamera::GetInstance().JumpTo(camera.x, camera.y);
    uint64_t ms = 0;
    for (int minute = 1; minute <= 3; ++minute) {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            // Steps of 33, 33 and 34 ms make 100 ms for three frames, so 1800 frames come to
            // exactly one minute without drift.
            uint64_t next = ms + (frame % 3 == 2 ? 34 : 33);
            clock.AdvanceMs(next - ms);
            ms = next;
            Village().UpdateAll();
            for (int slot = 0; slot < 7; ++slot) {
                CVillager* v = Village().GetVillager(slot);
                if (!v->GetActions().IsEmpty()) continue;
                int id = ids[static_cast<size_t>(randN(static_cast<int>(ids.size())))];
                // These are passed over. The villager stays idle and draws again on the next
                // frame.
                if (id == 4 || id == 51 || id == 81) continue;
                // Scripts 9, 86 and 87 need a hut number they accept; the others get 0.
                v->StartBehavior(id, CBehaviorArgs(id == 9 ? 1 : id == 86 || id == 87 ? 2 : 0));
            }
        }
        CCamera::GetInstance().JumpTo(camera.x, camera.y);
        // Tiles go first, so that the villagers end up on top. Tile 5 is column 1, row 1 and lands
        // at 512 - 760 = -248 and 512 - 520 = -8.
        for (int t = 0; t < 16; ++t)
            display->DrawImage(tiles[static_cast<size_t>(t)].get(), (t % 4) * 512 - camera.x, (t / 4) * 512 - camera.y);
        CDrawQueue& queue = CDrawQueue::GetInstance();
        queue.Begin(-camera.x, -camera.y, 1.0f);
        Village().QueueDraw();
        queue.Flush();
        std::string shot = std::string(buildDir) + "/screenshots/behaviours_" + std::to_string(minute) + ".png";
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), shot), 0);
        for (int slot = 0; slot < 7; ++slot) {
            const CVillager* v = Village().GetVillager(slot);
            // Positions are given relative to the picture, so a printed line can be matched to a
            // figure in it.
            std::printf("minute %d villager %d at %d,%d: %s\n", minute, slot, v->GetFeetPoint().x - camera.x,
                        v->GetFeetPoint().y - camera.y, v->GetBehaviorLabelText());
        }
    }
    // The images are released while the display still exists; left to the end of the function,
    // they would outlive it.
    tiles.clear();
    Village().Init();
    CImageManager::Destroy();
    ruaDisplay::Destroy();
}

}  // namespace
