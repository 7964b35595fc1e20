// The two-choice event dialogs drawn with the generated pictures and fonts:
// every choice label fits between the lashings of its wide button, and the
// dialogs with the longest labels are written before and after their choice
// to the build folder (screenshots/) for looking at. Skipped when the asset
// set was not generated. The village's sprites are not loaded (they would
// outlive this test's pictures), so no portrait is drawn here; the driver's
// screenshots of the game show them.
#include <filesystem>
#include <string>

#include "engine/base_control.h"
#include "engine/button.h"
#include "engine/font.h"
#include "platform/gfx/png_writer.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/events/island_event.h"
#include "sim/world/events/island_event_dialog.h"
#include "sim/world/events/island_event_manager.h"
#include "tests/screens/screens_fixture.h"

namespace {

// The wide button's rope lashings stand this far in from either end.
constexpr int kLashingRoom = 26;

class ChoiceDialogShot : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        const char* build = std::getenv("HL_BUILD_DIR");
        buildDir = build ? build : ".";
        const std::string built = buildDir + "/game/images/";
        if (!std::filesystem::exists(built + "ultra_wide_button.png")) GTEST_SKIP() << "no asset set";
        for (const auto& e : std::filesystem::directory_iterator(built)) {
            const std::string to = images + e.path().filename().string();
            if (!std::filesystem::exists(to)) std::filesystem::create_symlink(e.path(), to);
        }
        std::filesystem::create_directories(buildDir + "/screenshots");
        Village().Init();
        // A man, a woman, a boy and an elder woman, with a teacher's research.
        const int ages[] = {400, 400, 200, 1100};
        for (int s = 0; s < 4; ++s) {
            CVillager* v = Village().GetVillager(s);
            v->Create(1, eSkill_Research, 60, s == 1 || s == 3, ages[s], nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
            v->SetFeetPoint(1000 + 20 * s, 1000);
        }
    }
    void TearDown() override {
        Village().Init();
        CIslandEventManager::Destroy();
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
    void Shoot(CIslandEventDialog& dialog, const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            clock.AdvanceMs(33);
            dialog.Update();
        }
        display->FillRect(ruaRect(0, 0, 800, 600), ruaColor(60, 110, 50, 255));
        display->FillRect(ruaRect(0, 0, 800, 600), 0.0f, 0.0f, 0.0f, 0.25f);
        dialog.ruaScene::Render();
        const std::string path = buildDir + "/screenshots/" + name;
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), path), 0) << path;
    }
    static std::vector<int> ChoiceIds() {
        std::vector<int> ids;
        for (int id = 15; id <= 46; ++id) ids.push_back(id);
        ids.push_back(56);
        return ids;
    }

    std::string buildDir;
};

TEST_F(ChoiceDialogShot, EveryLabelFitsBetweenTheLashingsOfItsButton) {
    for (int id : ChoiceIds()) {
        SCOPED_TRACE(id);
        CIslandEvent* event = CIslandEventManager::Get().GetEvent(id);
        ASSERT_NE(event->GetVillager(), nullptr);
        CIslandEventDialog dialog(event);
        ASSERT_TRUE(dialog.IsReady());
        for (int button : {CIslandEventDialog::eButton_ChoiceA, CIslandEventDialog::eButton_ChoiceB}) {
            const int label = button == CIslandEventDialog::eButton_ChoiceA ? event->GetChoiceAId() : event->GetChoiceBId();
            const char* text = CTextManager::GetInstance()->GetString(label);
            EXPECT_LE(displayFont->GetTextWidth(text), dialog.GetButton(button)->GetWidth() - 2 * kLashingRoom) << text;
        }
    }
}

TEST_F(ChoiceDialogShot, TheLongestLabelsBeforeAndAfterTheChoice) {
    // The magic dream and the lovers' gifts; the apprentice names two villagers.
    for (int id : {17, 34, 27}) {
        CIslandEvent* event = CIslandEventManager::Get().GetEvent(id);
        ASSERT_NE(event->GetVillager(), nullptr) << id;
        CIslandEventDialog dialog(event);
        ASSERT_TRUE(dialog.IsReady()) << id;
        dialog.SetActive(true);
        Shoot(dialog, "event_" + std::to_string(id) + "_choices.png");
        dialog.OnEvent(eEvent_Clicked, CIslandEventDialog::eButton_ChoiceA);
        Shoot(dialog, "event_" + std::to_string(id) + "_result.png");
        dialog.SetActive(false);
    }
}

}  // namespace
