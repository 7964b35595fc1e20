// The technologies screen on the headless display: the purchase checks in
// their order with the faction's confirmation, the costs under the mouse, the
// area information, the faction highlight with its particles, the level
// pictures fading in where they belong, and the ways out.
#include <string>
#include <vector>

#include "engine/app_window.h"
#include "engine/base_control.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "screens/tech_scene.h"
#include "sim/progress/tip_manager.h"
#include "sim/world/particles.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/scripted_draws.h"

namespace {

using gfx_fixtures::Rgba;

class TechSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteDialogPictures();
        CResearchLevels::GetInstance().Reset();
        CTechPoints::GetInstance().Reset();
        CTipManager::GetInstance().Reset(true);
        CStatusLine::GetInstance().Clear();
        CParticles::GetInstance().Clear();
        game->SetSceneState(eScene_Tech);
        scene = CTechScene::Create();
        scene->SetActive(true);
    }
    void TearDown() override {
        if (scene->IsActive()) scene->SetActive(false);
        CTechScene::Destroy();
        CTipManager::GetInstance().Init();
        CStatusLine::GetInstance().Clear();
        CParticles::GetInstance().Clear();
        CResearchLevels::GetInstance().Reset();
        CTechPoints::GetInstance().Reset();
        ScreensTest::TearDown();
    }
    static CResearchLevels& Levels() { return CResearchLevels::GetInstance(); }
    static CTechPoints& Points() { return CTechPoints::GetInstance(); }
    static void SetPoints(int n) { Points().Adjust(n - Points().GetTotal()); }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }
    // The purchase button of the area, with a key for the confirmation box
    // once it has faded in (and a close as the guard against a box that
    // never ends).
    bool Buy(int area, int answerKey = 0) {
        CStatusLine::GetInstance().Clear();
        plat::HeadlessHost::Get().Reset();
        const uint32_t t = plat::GetClock().Millis();
        if (answerKey) plat::HeadlessHost::Get().TypeKeyAt(t + 600, answerKey, 0);
        plat::HeadlessHost::Get().CloseAt(t + 5000);
        const bool handled = scene->OnEvent(eEvent_Clicked, CTechScene::eButton_FirstBuy + area);
        EXPECT_FALSE(display->IsQuitting()) << "no box left waiting";
        return handled;
    }

    CTechScene* scene = nullptr;
};

TEST_F(TechSceneTest, APurchaseNeedsTheWholeCost) {
    for (int points : {10999, 11000}) {
        SetPoints(points);
        Buy(CResearchLevels::eScience);
        const bool bought = points >= 11000;
        EXPECT_EQ(Levels().GetLevel(CResearchLevels::eScience), bought ? 2 : 1) << points;
        EXPECT_EQ(Points().GetTotal(), bought ? 0 : points);
        EXPECT_EQ(Status(), bought ? "" : "You don't have enough tech points!");
    }
    // The empty line then tells the points left.
    scene->Tick();
    EXPECT_EQ(Status(), "Tech Points Available: 0");
    scene->Draw();
    EXPECT_STREQ(scene->GetStatusText(), "Tech Points Available: 0");
}

TEST_F(TechSceneTest, TheFirstFactionAsksAndTheOtherIsRefusedBeforeItsCost) {
    SetPoints(100000);
    EXPECT_TRUE(Buy(CResearchLevels::eNature, plat::kVkEscape));  // Cancel
    EXPECT_EQ(Levels().GetLevel(CResearchLevels::eNature), 0);
    EXPECT_EQ(Points().GetTotal(), 100000);
    EXPECT_EQ(scene->GetHighlightedFaction(), -1);

    EXPECT_FALSE(Buy(CResearchLevels::eNature, plat::kVkEnter));  // OK
    EXPECT_EQ(Levels().GetLevel(CResearchLevels::eNature), 1);
    EXPECT_EQ(Points().GetTotal(), 100000 - 4500);
    EXPECT_EQ(scene->GetHighlightedFaction(), CTechScene::kNature);

    // The next level asks nothing: with no answer scripted a box would wait.
    Buy(CResearchLevels::eNature);
    EXPECT_EQ(Levels().GetLevel(CResearchLevels::eNature), 2);

    // Magic is refused as chosen already, even with no points to pay for it.
    SetPoints(0);
    EXPECT_TRUE(Buy(CResearchLevels::eMagic));
    EXPECT_EQ(Status(), "You have already chosen your faction!");
    EXPECT_EQ(Levels().GetLevel(CResearchLevels::eMagic), 0);
}

TEST_F(TechSceneTest, UnderTheMouseTheLabelShowsTheNextCost) {
    for (int i = 0; i < 2; ++i) Levels().RaiseLevel(CResearchLevels::eMedicine);
    struct Case {
        int x, y;
        int area;
        const char* label;
    };
    const std::vector<Case> cases = {
        {17, 55, CResearchLevels::eScience, "Cost: 11000pts"},
        {302, 105, CResearchLevels::eScience, "Cost: 11000pts"},
        {303, 105, CResearchLevels::eScience, "Science"},
        {100, 180, CResearchLevels::eMedicine, "Fully Researched"},
        {481, 500, CResearchLevels::eNature, "Cost: 4500pts"},
        {482, 500, CResearchLevels::eNature, "Nature"},
    };
    for (const Case& c : cases) {
        scene->OnMouse(eMouse_Move, c.x, c.y);
        EXPECT_STREQ(scene->GetAreaLabel(c.area), c.label) << c.x << "," << c.y;
    }
    // Level 3 is also refused as fully researched.
    SetPoints(1000000);
    Buy(CResearchLevels::eMedicine);
    EXPECT_EQ(Status(), "This is fully researched!");
    EXPECT_EQ(Points().GetTotal(), 1000000);
}

TEST_F(TechSceneTest, TheInformationTellsTheLevelAndTheNextCost) {
    char text[1024];
    std::string science = CTextManager::GetInstance()->GetString(1035);
    EXPECT_EQ(scene->FormatAreaInfo(CResearchLevels::eScience, text, sizeof text),
              science + "Your villagers have Level 1.\nThe next level costs: 11000 points.");
    for (int i = 0; i < 2; ++i) Levels().RaiseLevel(CResearchLevels::eScience);
    EXPECT_EQ(scene->FormatAreaInfo(CResearchLevels::eScience, text, sizeof text),
              science + "Your villagers have mastered this technology!");
    // Leadership's information is the text of 1039.
    EXPECT_EQ(std::string(scene->FormatAreaInfo(CResearchLevels::eLeadership, text, sizeof text))
                  .rfind(CTextManager::GetInstance()->GetString(1039), 0),
              0u);
    // The "?" buttons open it; Enter closes it.
    plat::HeadlessHost::Get().Reset();
    plat::HeadlessHost::Get().TypeKeyAt(plat::GetClock().Millis() + 600, plat::kVkEnter, 0);
    plat::HeadlessHost::Get().CloseAt(plat::GetClock().Millis() + 5000);
    EXPECT_FALSE(scene->OnEvent(eEvent_Clicked, CTechScene::eButton_FirstInfo + 3));
    EXPECT_FALSE(display->IsQuitting());
}

TEST_F(TechSceneTest, AFactionPreviewHighlightsAndScattersItsParticles) {
    scene->OnMouse(eMouse_Move, 700, 300);  // over Magic
    EXPECT_EQ(scene->GetHighlightedFaction(), CTechScene::kMagic);
    {
        // A 10 % chance, then the point in the panel.
        testing_support::ScriptedDraws draws({9, 50, 200});
        scene->Tick();
        ASSERT_GE(draws.Bounds().size(), 3u);
        EXPECT_EQ(draws.Bounds()[0], 100);
        EXPECT_EQ(draws.Bounds()[1], 114);
        EXPECT_EQ(draws.Bounds()[2], 354);
    }
    auto sparkles = [] { return CParticles::GetInstance().CountKind(2); };
    EXPECT_EQ(sparkles(), 1);
    {
        testing_support::ScriptedDraws draws({10});
        scene->Tick();
    }
    EXPECT_EQ(sparkles(), 1) << "none at a draw of 10";
    // Off the panel the preview goes at the next move; leaving clears the particles.
    scene->OnMouse(eMouse_Move, 200, 20);
    EXPECT_EQ(scene->GetHighlightedFaction(), -1);
    scene->OnKey(eKey_Down, ruaKey_F1, 0);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(TechSceneTest, OwnedLevelsFadeInWhereTheyBelongAndTheChosenFactionShines) {
    Png("tech_bg.jpg", 800, 600, [](int, int) { return Rgba{250, 250, 250, 255}; });
    // Three frames each: red, green, blue.
    const Rgba frames[3] = {{230, 0, 0, 255}, {0, 230, 0, 255}, {0, 0, 230, 255}};
    gfx_fixtures::WriteBytes(images + "science.jpg",
                             gfx_fixtures::JpegBytes(285, 50, [&](int x, int) { return frames[x / 95]; }));
    gfx_fixtures::WriteBytes(images + "nature.jpg",
                             gfx_fixtures::JpegBytes(114, 354, [&](int, int y) { return frames[y / 118]; }));
    Levels().RaiseLevel(CResearchLevels::eScience);
    Levels().RaiseLevel(CResearchLevels::eNature);
    Levels().RaiseLevel(CResearchLevels::eNature);
    scene->SetActive(false);
    scene->SetActive(true);
    EXPECT_EQ(scene->GetHighlightedFaction(), CTechScene::kNature);
    EXPECT_FLOAT_EQ(scene->GetFactionFade(CTechScene::kNature), 1.0f);

    scene->Draw();
    EXPECT_NEAR(scene->GetLevelFade(CResearchLevels::eScience, 1), 0.02f, 1e-6);
    for (int i = 1; i < 50; ++i) scene->Draw();
    EXPECT_FLOAT_EQ(scene->GetLevelFade(CResearchLevels::eScience, 1), 1.0f);
    EXPECT_FLOAT_EQ(scene->GetLevelFade(CResearchLevels::eScience, 2), 0.0f) << "not owned";
    Clear();
    scene->Draw();
    // Science's levels 1 and 2 side by side from (17, 55); level 3 not owned.
    EXPECT_TRUE(Near(Pixel(17 + 40, 80), 230, 0, 0, 30));
    EXPECT_TRUE(Near(Pixel(17 + 95 + 40, 80), 0, 230, 0, 30));
    EXPECT_TRUE(Near(Pixel(17 + 190 + 40, 80), 250, 250, 250));
    // Nature's levels from the bottom up: level 1 lowest.
    EXPECT_TRUE(Near(Pixel(367 + 50, 146 + 2 * 118 + 50), 230, 0, 0, 30));
    EXPECT_TRUE(Near(Pixel(367 + 50, 146 + 118 + 50), 0, 230, 0, 30));
    EXPECT_TRUE(Near(Pixel(367 + 50, 146 + 50), 250, 250, 250));
    // Magic's panel is darkened by half.
    EXPECT_TRUE(Near(Pixel(700, 300), 125, 125, 125, 12));
}

TEST_F(TechSceneTest, EscapeAndF1LeaveForTheGameScreen) {
    for (int key : {ruaKey_Escape, ruaKey_F1}) {
        game->SetSceneState(eScene_Tech);
        scene->SetActive(true);
        EXPECT_TRUE(scene->OnKey(eKey_Down, key, 0));
        EXPECT_EQ(game->GetSceneState(), eScene_Game);
        EXPECT_FALSE(scene->IsActive());
    }
    scene->SetActive(true);
    EXPECT_FALSE(scene->OnKey(eKey_Down, 'A', 0));
    EXPECT_FALSE(scene->OnKey(eKey_Up, ruaKey_Escape, 0));
    EXPECT_TRUE(scene->IsActive());
}

}  // namespace
