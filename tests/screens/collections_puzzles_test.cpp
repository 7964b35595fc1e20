// The collections and the puzzles and awards screens on the headless
// display: the found counts and the pieces and keys drawn in their places,
// the tier counts under the mouse, the puzzle grid with its pictures and
// covers, the story's years, the bubbles over a live or dimmed screen, the
// two pages with their tabs, the awards' colours and tint, and the ways out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/text_field.h"
#include "game/game_speed.h"
#include "game/scene_ids.h"
#include "game/status_line.h"
#include "screens/collections_scene.h"
#include "screens/puzzles_scene.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "tests/screens/screens_fixture.h"

namespace {

using gfx_fixtures::Rgba;

class InfoPagesTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        CTipManager::GetInstance().Reset(true);
        CStatusLine::GetInstance().Clear();
        CCollections::GetInstance().Reset();
        CPuzzleManager::GetInstance().ResetAll();
        CAwards::GetInstance().Reset();
    }
    void TearDown() override {
        CCollectionsScene::Destroy();
        CPuzzlesScene::Destroy();
        CCollections::GetInstance().Reset();
        CPuzzleManager::GetInstance().ResetAll();
        CAwards::GetInstance().Reset();
        CTipManager::GetInstance().Init();
        CStatusLine::GetInstance().Clear();
        ScreensTest::TearDown();
    }
    // The collections' region with these found counts by ItemId and no
    // spawn areas.
    static void Found(const std::vector<std::pair<int, int32_t>>& counts) {
        uint8_t region[CCollections::kRegionSize] = {};
        for (const auto& [item, n] : counts)
            for (int b = 0; b < 4; ++b)
                region[(item - CCollections::kFirstItem) * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * b));
        ASSERT_TRUE(CCollections::GetInstance().Load(region, sizeof region));
    }
    static void Complete(int puzzle) {
        while (!CPuzzleManager::GetInstance().IsComplete(puzzle)) CPuzzleManager::GetInstance().Advance(puzzle);
    }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }
    // The darkest pixel's channel sum in the rectangle.
    int Darkest(const ruaRect& r) {
        int darkest = 3 * 255;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const ruaColor c = Pixel(x, y);
                darkest = std::min(darkest, c.r + c.g + c.b);
            }
        return darkest;
    }
};

// --- Collections ----------------------------------------------------------------

class CollectionsSceneTest : public InfoPagesTest {
protected:
    void Open() {
        game->SetSceneState(eScene_Collections);
        scene = CCollectionsScene::Create();
        scene->SetActive(true);
    }
    CCollectionsScene* scene = nullptr;
};

TEST_F(CollectionsSceneTest, TheCountsAndPicturesShowWhatIsFoundAndTheKeysOfTheirPuzzles) {
    const Rgba paper{230, 210, 160, 255}, shell{200, 0, 0, 255}, gem{0, 160, 0, 255};
    Png("collection_bg.png", 800, 600, [&](int, int) { return paper; });
    // Twelve 40 x 40 frames of one colour; three 30 x 30 gems.
    Png("collecting_turtleshells.png", 160, 120, [&](int, int) { return shell; });
    Png("gems_fordoor.png", 90, 30, [&](int, int) { return gem; });
    // Seven turtle shells, two of them found again and again; no coral.
    Found({{52, 1}, {53, 5}, {55, 1}, {58, 1}, {60, 1}, {62, 30}, {63, 1}, {76, 1}, {99, 2}});
    Complete(ePuzzle_AshKey);
    Complete(ePuzzle_ClamKey);
    Open();
    struct Count {
        int which;
        const char* text;
    };
    for (const Count& c : std::vector<Count>{{0, "7 of 12"}, {1, "0 of 12"}, {2, "1 of 12"}, {3, "1 of 12"}, {4, "2 of 3"}})
        EXPECT_STREQ(scene->GetCountText(c.which), c.text) << c.which;

    scene->Draw();
    struct Probe {
        int x, y;
        Rgba colour;
    };
    const std::vector<Probe> probes = {
        {23 + 20, 102 + 20, shell},  // piece 0, found once
        {78 + 20, 102 + 20, shell},  // piece 1, found five times
        {130 + 20, 102 + 20, paper}, // piece 2, never found
        {181 + 20, 196 + 20, shell}, // piece 11, the last
        {305 + 15, 287 + 15, gem},   // the ash key
        {375 + 15, 228 + 15, paper}, // the cliff key, not found
        {440 + 15, 320 + 15, gem},   // the clam key
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(Pixel(p.x, p.y), p.colour.r, p.colour.g, p.colour.b)) << p.x << "," << p.y;

    // The counts are taken on every visit.
    scene->SetActive(false);
    Complete(ePuzzle_CliffKey);
    Open();
    EXPECT_STREQ(scene->GetCountText(4), "3 of 3");
}

TEST_F(CollectionsSceneTest, UnderTheMouseTheStatusTellsThePiecesTierOrTheKeys) {
    // Three common turtle shells, one uncommon; no coral at all.
    Found({{52, 1}, {53, 1}, {55, 4}, {56, 1}});
    Complete(ePuzzle_CliffKey);
    Open();
    struct Case {
        int x, y;
        const char* status;
    };
    const std::vector<Case> cases = {
        {23, 102, "3 of 4 common turtle shells found."},
        {73, 120, "3 of 4 common turtle shells found."},   // piece 0's right edge
        {50, 150, "1 of 4 uncommon turtle shells found."}, // pieces 0 and 4 overlap: the later tells
        {684 + 25, 203 + 25, "0 of 4 rare coral found."},  // never found
        {14, 459, "0 of 4 rare tablet pieces found."},
        {747, 356, "0 of 4 rare feathers found."},
        {285, 200, "1 of 3 keys found."},
        {495, 460, "1 of 3 keys found."},
        {400, 580, ""},  // on no piece: the line stays as it was
    };
    for (const Case& c : cases) {
        CStatusLine::GetInstance().Clear();
        EXPECT_FALSE(scene->OnMouse(eMouse_Move, c.x, c.y));
        EXPECT_EQ(Status(), c.status) << c.x << "," << c.y;
    }
    // Only moves tell.
    CStatusLine::GetInstance().Clear();
    scene->OnMouse(eMouse_Down, 23, 102);
    EXPECT_EQ(Status(), "");
    // The status field takes the line's text as it draws.
    scene->OnMouse(eMouse_Move, 285, 200);
    scene->Draw();
    EXPECT_STREQ(scene->GetStatusText(), "1 of 3 keys found.");
    // A new visit clears it.
    scene->SetActive(false);
    Open();
    EXPECT_EQ(Status(), "");
}

// --- Puzzles and awards ----------------------------------------------------------

class PuzzlesSceneTest : public InfoPagesTest {
protected:
    void Open() {
        game->SetSceneState(eScene_Puzzles);
        scene = CPuzzlesScene::Create();
        scene->SetActive(true);
    }
    CPuzzlesScene* scene = nullptr;
};

// Backgrounds with transparent windows over the grid, as the game's are.
const Rgba kFrame{240, 200, 40, 255}, kSolved{200, 0, 0, 255}, kCover{0, 0, 200, 255};

TEST_F(PuzzlesSceneTest, SolvedPuzzlesShowTheirPicturesThroughTheBackgroundAndTheOthersTheirCovers) {
    Png("puzzles_bg.png", 800, 600, [](int x, int y) {
        return x >= 78 && x < 718 && y >= 47 && y < 519 ? Rgba{0, 0, 0, 0} : kFrame;
    });
    gfx_fixtures::WriteBytes(images + "puzzle_solved.jpg", gfx_fixtures::JpegBytes(640, 472, [](int, int) { return kSolved; }));
    gfx_fixtures::WriteBytes(images + "puzzle_covers.jpg", gfx_fixtures::JpegBytes(640, 472, [](int, int) { return kCover; }));
    Complete(ePuzzle_WeatherDance);
    Complete(ePuzzle_SunDisk);
    Complete(ePuzzle_Door);  // not one of the sixteen
    Open();
    Clear();
    scene->Draw();
    for (int cell = 0; cell < CPuzzlesScene::kCells; ++cell) {
        const ruaRect r = CPuzzlesScene::CellRect(cell);
        const Rgba want = cell == ePuzzle_WeatherDance || cell == ePuzzle_SunDisk ? kSolved : kCover;
        EXPECT_TRUE(Near(Pixel(r.left + 80, r.top + 60), want.r, want.g, want.b, 14)) << cell;
    }
    EXPECT_TRUE(Near(Pixel(40, 300), kFrame.r, kFrame.g, kFrame.b));
    EXPECT_EQ(CPuzzlesScene::CellRect(5), ruaRect(238, 165, 398, 283));
}

TEST_F(PuzzlesSceneTest, TheStoryTellsTheYearsFromTheCompletionTime) {
    CGameSpeed& speed = CGameSpeed::GetInstance();
    speed.ResetFromSetting(6);
    const std::string story = CTextManager::GetInstance()->GetString(707);
    Open();
    char text[1024];
    struct Case {
        int64_t clock;
        const char* years;
    };
    int64_t at = 0;
    for (const Case& c : std::vector<Case>{{7199, "1"}, {7200, "2"}, {72000, "11"}}) {
        clock.SetWallSeconds(clock.WallSeconds() + (c.clock - at));
        at = c.clock;
        CPuzzleManager::GetInstance().ResetPuzzle(ePuzzle_WeatherDance);
        Complete(ePuzzle_WeatherDance);
        ASSERT_EQ(CPuzzleManager::GetInstance().GetCompletionTime(ePuzzle_WeatherDance), c.clock);
        EXPECT_EQ(scene->FormatStory(ePuzzle_WeatherDance, text, sizeof text),
                  story + "\n\nCompleted in " + c.years + " Marunda years.");
    }
    // Each cell tells its own puzzle's story.
    EXPECT_EQ(std::string(scene->FormatStory(13, text, sizeof text)).rfind(CTextManager::GetInstance()->GetString(712), 0), 0u);
    speed.ResetFromSetting(6);
}

TEST_F(PuzzlesSceneTest, AnUnsolvedCellsBubbleLeavesTheScreenLiveAndASolvedOnesDimsIt) {
    WriteDialogPictures();
    Png("puzzles_bg.png", 800, 600, [](int, int) { return kFrame; });
    Complete(ePuzzle_Lift);
    Open();
    // The window closes under the first bubble; the second then runs one frame.
    plat::HeadlessHost::Get().Reset();
    plat::HeadlessHost::Get().CloseAt(plat::GetClock().Millis() + 500);
    EXPECT_TRUE(scene->OnMouse(eMouse_Down, 78 + 5, 47 + 5));  // cell 0, not solved
    ASSERT_TRUE(display->IsQuitting());
    EXPECT_TRUE(Near(Pixel(790, 300), kFrame.r, kFrame.g, kFrame.b));
    EXPECT_TRUE(scene->OnMouse(eMouse_Down, 300, 200));  // cell 5, solved
    EXPECT_TRUE(Near(Pixel(790, 300), kFrame.r * 3 / 4, kFrame.g * 3 / 4, kFrame.b * 3 / 4));
    // Off the grid, or not a press: nothing.
    EXPECT_FALSE(scene->OnMouse(eMouse_Down, 77, 300));
    EXPECT_FALSE(scene->OnMouse(eMouse_Down, 400, 520));
    EXPECT_FALSE(scene->OnMouse(eMouse_Move, 300, 200));
}

TEST_F(PuzzlesSceneTest, TheTabsSwitchPagesAndTheAwardsShowEarnedInColourAndTheRestGreyed) {
    const Rgba paper{250, 250, 250, 255}, icon{0, 200, 0, 255};
    gfx_fixtures::WriteBytes(images + "awards_bg.jpg", gfx_fixtures::JpegBytes(800, 600, [&](int, int) { return paper; }));
    Png("awards.png", 300, 120, [&](int, int) { return icon; });
    CAwards::GetInstance().Award(eAlchemyRUs);
    Open();
    auto tabs = [&] { return std::make_pair(scene->GetTab(1)->IsEnabled(), scene->GetTab(2)->IsEnabled()); };
    EXPECT_EQ(scene->GetPage(), CPuzzlesScene::ePage_Puzzles);
    EXPECT_EQ(tabs(), std::make_pair(false, true));
    EXPECT_STREQ(scene->GetTitleText(), "Puzzles and Milestones");

    scene->OnEvent(eEvent_Clicked, CPuzzlesScene::eButton_AwardsTab);
    EXPECT_EQ(scene->GetPage(), CPuzzlesScene::ePage_Awards);
    EXPECT_EQ(tabs(), std::make_pair(true, false));
    EXPECT_STREQ(scene->GetTitleText(), "Awards");
    // A press on the grid does nothing here.
    EXPECT_FALSE(scene->OnMouse(eMouse_Down, 300, 200));

    scene->Render();
    // Award 2 (the first column's third row) is earned, 3 below it is not:
    // the icon left of the name in colour or tinted, the texts black or grey.
    ruaRect earned, unearned;
    scene->GetAwardName(eAlchemyRUs)->GetRect(earned);
    scene->GetAwardName(eChildProdigy)->GetRect(unearned);
    EXPECT_EQ(earned.left, 155);
    EXPECT_EQ(earned.top, 266);
    EXPECT_TRUE(Near(Pixel(earned.left - 75 + 30, earned.top + 30), icon.r, icon.g, icon.b));
    // (140, 140, 140) at 170 of 255 over the green.
    EXPECT_TRUE(Near(Pixel(unearned.left - 75 + 30, unearned.top + 30), 93, 160, 93, 14));
    EXPECT_LT(Darkest(earned), 60);
    EXPECT_GT(Darkest(unearned), 3 * 120);
    ruaRect description;
    scene->GetAwardDescription(eChildProdigy)->GetRect(description);
    EXPECT_EQ(description.top, unearned.top + 27);
    EXPECT_GT(Darkest(description), 3 * 120);
    // The second column.
    scene->GetAwardName(eTheDoctorIsIn)->GetRect(earned);
    EXPECT_EQ(earned.left, 465);
    EXPECT_EQ(earned.top, 426);

    // Back on the Puzzles page the award rows are gone.
    scene->OnEvent(eEvent_Clicked, CPuzzlesScene::eButton_PuzzlesTab);
    EXPECT_EQ(tabs(), std::make_pair(false, true));
    display->FillRect(ruaRect(0, 0, 800, 600), ruaColorWhite);
    scene->Render();
    scene->GetAwardName(eAlchemyRUs)->GetRect(earned);
    EXPECT_GT(Darkest(earned), 3 * 240);

    // Each visit opens on the Puzzles page.
    scene->OnEvent(eEvent_Clicked, CPuzzlesScene::eButton_AwardsTab);
    scene->SetActive(false);
    Open();
    EXPECT_EQ(scene->GetPage(), CPuzzlesScene::ePage_Puzzles);
}

TEST_F(PuzzlesSceneTest, EscapeF1AndDoneLeaveBothScreens) {
    CCollectionsScene* collections = CCollectionsScene::Create();
    CPuzzlesScene* puzzles = CPuzzlesScene::Create();
    struct Case {
        ruaScene* screen;
        int state;
        int key;  // 0: the Done button
    };
    const std::vector<Case> cases = {
        {collections, eScene_Collections, ruaKey_Escape}, {collections, eScene_Collections, ruaKey_F1},
        {collections, eScene_Collections, 0},             {puzzles, eScene_Puzzles, ruaKey_Escape},
        {puzzles, eScene_Puzzles, ruaKey_F1},             {puzzles, eScene_Puzzles, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.key));
        game->SetSceneState(c.state);
        c.screen->SetActive(true);
        if (c.key) {
            EXPECT_FALSE(c.screen->OnKey(eKey_Up, c.key, 0));
            EXPECT_TRUE(c.screen->OnKey(eKey_Down, c.key, 0));
        } else {
            c.screen->OnEvent(eEvent_Clicked, 0);
        }
        EXPECT_EQ(game->GetSceneState(), eScene_Game);
        EXPECT_FALSE(c.screen->IsActive());
    }
}

}  // namespace
