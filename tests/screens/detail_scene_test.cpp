// The villager detail screen on the headless display: the sorted list of the
// living and the steps through it, the values of the tick, the preference
// boxes, the sort radios, the chief, the name field, and what is drawn where.
#include <string>
#include <vector>

#include "engine/app_window.h"
#include "engine/text_field.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/status_line.h"
#include "screens/detail_scene.h"
#include "screens/meter_painter.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"
#include "tests/screens/screens_fixture.h"

namespace {

using gfx_fixtures::Rgba;

class DetailSceneTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Village().Init();
        CResearchLevels::GetInstance().Reset();
        // Every tip counts as shown: no bubble waits for a click.
        CTipManager::GetInstance().Reset(true);
        CStatusLine::GetInstance().Clear();
        game->SetSpeedSetting(6);
        game->SetSceneState(eScene_Detail);
        scene = new CDetailScene();
    }
    void TearDown() override {
        if (scene->IsActive()) scene->SetActive(false);
        delete scene;
        CMeterPainter::Destroy();
        CTipManager::GetInstance().SetBubbleRunner(nullptr);
        CTipManager::GetInstance().Init();
        CStatusLine::GetInstance().Clear();
        Village().Init();
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }

    CVillager* Make(int slot, int age, int health = 100, int sex = 0, const char* name = "Kai") {
        CVillager* v = Village().GetVillager(slot);
        v->Create(1, -1, 0, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->GetPhysiology().SetProcessedAge(age);
        v->GetPhysiology().SetHealth(health, 0);
        v->GetIdentity().SetName(name);
        return v;
    }
    void Open(int selected) {
        game->SetSelectedVillager(selected);
        scene->SetActive(true);
    }
    std::vector<int> List() const {
        std::vector<int> slots;
        for (int i = 0; i < scene->GetCount(); ++i) slots.push_back(scene->GetEntry(i));
        return slots;
    }
    std::string Text(CDetailScene::Field field) {
        char text[256];
        scene->GetField(field)->GetText(text, sizeof text);
        return text;
    }
    static void Type(const std::string& keys) {
        for (char c : keys) ruaInputManager::Get()->DispatchKey(eKey_Char, 0, static_cast<unsigned char>(c));
    }
    static std::string Status() { return CStatusLine::GetInstance().GetText(); }

    CDetailScene* scene = nullptr;
};

TEST_F(DetailSceneTest, TheListHoldsTheLivingAscendingByTheSortKeyWithTiesInSlotOrder) {
    // slot: age, health, best skill
    Make(0, 500, 70)->GetSkills().Set(2, 40);
    Make(1, 300, 90)->GetSkills().Set(0, 60);
    Make(2, 700, 0);  // a dead body
    Make(3, 300, 50)->GetSkills().Set(4, 40);
    Make(4, 100, 70);  // no skill: 0
    Village().GetVillager(5)->SetActive(false);
    struct Case {
        int key;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {CDetailScene::eSort_Age, {4, 1, 3, 0}},
        {CDetailScene::eSort_Health, {3, 0, 4, 1}},
        {CDetailScene::eSort_Skill, {4, 0, 3, 1}},
    };
    Open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The radios at (290, 527) Age, (516, 527) Skill and (740, 527)
        // Health set the key; the order follows at the next step.
        const int x = c.key == CDetailScene::eSort_Age ? 290 : c.key == CDetailScene::eSort_Skill ? 548 : 772;
        scene->OnMouse(eMouse_Down, x, 559);
        EXPECT_EQ(scene->GetSortKey(), c.key);
        scene->RebuildList();
        scene->SortList();
        EXPECT_EQ(List(), c.order);
    }
    // Just outside a radio changes nothing.
    scene->OnMouse(eMouse_Down, 289, 540);
    scene->OnMouse(eMouse_Down, 516, 560);
    EXPECT_EQ(scene->GetSortKey(), CDetailScene::eSort_Skill);
}

TEST_F(DetailSceneTest, NextAndPreviousWrapAndStartFromTheEndsForADeadBody) {
    Make(0, 300);
    Make(1, 500);
    Make(2, 400);
    Make(3, 900, 0);  // dead: never in the list
    struct Case {
        int from;
        int button;
        int to;
    };
    const std::vector<Case> cases = {
        {0, CDetailScene::eButton_Next, 2},     {1, CDetailScene::eButton_Next, 0},
        {0, CDetailScene::eButton_Previous, 1}, {2, CDetailScene::eButton_Previous, 0},
        {3, CDetailScene::eButton_Next, 0},     {3, CDetailScene::eButton_Previous, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.button));
        Open(c.from);
        Village().GetVillager(c.from)->SetSelected(true);
        CStatusLine::GetInstance().ShowText("something");
        scene->OnEvent(eEvent_Clicked, c.button);
        EXPECT_EQ(game->GetSelectedVillager(), c.to);
        EXPECT_TRUE(Village().GetVillager(c.to)->IsSelected());
        EXPECT_FALSE(Village().GetVillager(c.from)->IsSelected());
        EXPECT_EQ(Status(), "");
        scene->SetActive(false);
    }
}

TEST_F(DetailSceneTest, WithNobodyAliveTheStepsChangeNothing) {
    Make(4, 900, 0);
    Open(4);
    ASSERT_EQ(scene->GetCount(), 0);
    Type("Z");
    for (int button : {CDetailScene::eButton_Next, CDetailScene::eButton_Previous}) {
        scene->OnEvent(eEvent_Clicked, button);
        EXPECT_EQ(game->GetSelectedVillager(), 4);
    }
    // Nobody selected at all: the steps and Done write nothing anywhere.
    game->SetSelectedVillager(-1);
    scene->OnEvent(eEvent_Clicked, CDetailScene::eButton_Next);
    EXPECT_EQ(game->GetSelectedVillager(), -1);
    scene->OnEvent(eEvent_Clicked, CDetailScene::eButton_Done);
    EXPECT_STREQ(Village().GetVillager(4)->GetIdentity().GetName(), "Kai");
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
}

TEST_F(DetailSceneTest, TheTickShowsAgeGenderStatusAndTheNursingMinutes) {
    CVillager* v = Make(0, 250, 100, 1);
    Open(0);
    scene->Tick();
    EXPECT_EQ(Text(CDetailScene::eField_Age), "12");
    EXPECT_EQ(Text(CDetailScene::eField_Gender), "Female");
    EXPECT_EQ(Text(CDetailScene::eField_Likes), v->GetLikesText());
    EXPECT_EQ(Text(CDetailScene::eField_Dislikes), v->GetDislikesText());
    EXPECT_EQ(Text(CDetailScene::eField_Nursing), "");
    EXPECT_EQ(Text(CDetailScene::eField_NursingLabel), "");

    struct Status {
        int health;
        bool sick;
        int age;
        const char* text;
    };
    for (const Status& s : std::vector<Status>{{0, false, 400, "Dead"},
                                               {40, true, 400, "Sick"},
                                               {49, false, 1500, "Weakened"},
                                               {50, false, 1500, "Elderly"},
                                               {50, false, 400, "Healthy"}}) {
        v->GetPhysiology().SetHealth(s.health, 0);
        v->GetPhysiology().SetSick(s.sick);
        v->GetIdentity().SetAge(s.age);
        scene->Tick();
        EXPECT_EQ(Text(CDetailScene::eField_Status), s.text) << s.health;
    }

    // 20 age units of pregnancy left, at normal speed and with time stopped
    // (999 added to the setting).
    v->GetPhysiology().SetHealth(100, 0);
    v->GetPhysiology().SetConceptionAge(100);
    v->GetPhysiology().SetProcessedAge(121);
    for (int speed : {6, 1005}) {
        game->SetSpeedSetting(speed);
        scene->Tick();
        EXPECT_EQ(Text(CDetailScene::eField_Nursing), "120 min") << speed;
        EXPECT_EQ(Text(CDetailScene::eField_NursingLabel), "Nursing for:");
    }
    // Overdue: none left.
    v->GetPhysiology().SetProcessedAge(200);
    scene->Tick();
    EXPECT_EQ(Text(CDetailScene::eField_Nursing), "0 min");
}

TEST_F(DetailSceneTest, APreferenceBoxTogglesItsSkillAndQueuesTheTip) {
    CVillager* v = Make(0, 400);
    Open(0);
    CTipManager::GetInstance().UnmarkShown(682);
    struct Case {
        int x, y;
        int preferred;
    };
    const std::vector<Case> cases = {
        {747, 215, 0},  {788, 243, -1},  // Farming, then the same box again clears it
        {760, 257, 4},  {760, 301, 3},  {760, 343, 2}, {760, 415, 1},
        {746, 230, 1},  {789, 230, 1},   {760, 250, 1},  // beside and between the boxes
    };
    for (const Case& c : cases) {
        scene->OnMouse(eMouse_Down, c.x, c.y);
        EXPECT_EQ(v->GetSkills().GetPreferred(), c.preferred) << c.x << "," << c.y;
    }
    int queuedFor = -1;
    for (int slot = 0; slot < CTipManager::kPendingSlots; ++slot) {
        int key = -1, tip = -1;
        CTipManager::GetInstance().GetPending(slot, &key, &tip);
        if (tip == 682 && key != -1) queuedFor = key;
    }
    EXPECT_EQ(queuedFor, eScene_Detail);

    // The chief needs no preference: presses are ignored, the line says so.
    v->GetPhysiology().SetChief(true);
    scene->OnMouse(eMouse_Down, 760, 220);
    EXPECT_EQ(v->GetSkills().GetPreferred(), 1);
    scene->Draw();
    EXPECT_EQ(Status(), "Your chief does not need a preference.");
    EXPECT_EQ(Text(CDetailScene::eField_StatusLine), "Your chief does not need a preference.");
    // The sort radios still work for a chief.
    scene->OnMouse(eMouse_Down, 740, 527);
    EXPECT_EQ(scene->GetSortKey(), CDetailScene::eSort_Health);
}

TEST_F(DetailSceneTest, TheParentsNamesShowOverTheirPortraitsWhileTooYoungToMate) {
    CVillager* v = Make(0, 200, 100, 1, "Lani");
    v->GetIdentity().SetFatherName("Koa");
    v->GetIdentity().SetMotherName("Mele");
    Open(0);
    scene->OnMouse(eMouse_Move, 207, 234);
    EXPECT_EQ(Status().rfind("Daughter of", 0), 0u) << Status();
    EXPECT_EQ(Status().substr(Status().size() - 4), "Mele");
    scene->OnMouse(eMouse_Move, 80, 162);
    EXPECT_EQ(Status().substr(Status().size() - 3), "Koa");
    CStatusLine::GetInstance().Clear();
    scene->OnMouse(eMouse_Move, 140, 200);  // between the two
    EXPECT_EQ(Status(), "");
    // A villager old enough to mate shows no parents.
    v->GetIdentity().SetAge(360);
    scene->OnMouse(eMouse_Move, 180, 200);
    EXPECT_EQ(Status(), "");
}

TEST_F(DetailSceneTest, TheNameFieldTakesEighteenCharactersAndIsStoredOnEachStep) {
    Make(0, 300, 100, 0, "Kalan");
    Make(1, 400, 100, 0, "Moana");
    Open(0);
    EXPECT_EQ(Text(CDetailScene::eField_Name), "Kalan");
    Type("i");
    scene->OnEvent(eEvent_Clicked, CDetailScene::eButton_Next);
    EXPECT_STREQ(Village().GetVillager(0)->GetIdentity().GetName(), "Kalani");
    EXPECT_EQ(Text(CDetailScene::eField_Name), "Moana");

    // Thirteen more make eighteen; the nineteenth is refused.
    Type("abcdefghijklmX");
    EXPECT_EQ(Text(CDetailScene::eField_Name).size(), 18u);
    scene->OnKey(eKey_Down, ruaKey_Escape, 0);
    EXPECT_STREQ(Village().GetVillager(1)->GetIdentity().GetName(), "Moanaabcdefghijklm");
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_FALSE(scene->IsActive());

    // An emptied name is stored as it is.
    game->SetSceneState(eScene_Detail);
    scene->SetActive(true);
    for (int i = 0; i < 18; ++i) ruaInputManager::Get()->DispatchKey(eKey_Char, 0, 8);
    scene->OnEvent(eEvent_Clicked, CDetailScene::eButton_Done);
    EXPECT_STREQ(Village().GetVillager(1)->GetIdentity().GetName(), "");
}

// A Done pressed under the screen's own tip bubble (the screen stays live
// beneath it) leaves, and no tip of the game screen then hangs over the
// screen that has gone.
std::vector<int> g_bubbles;
CDetailScene* g_scene = nullptr;
int EscapeUnderTheBubble(int tip, int, int, int, bool, ruaScene*) {
    g_bubbles.push_back(tip);
    if (tip == 665) g_scene->OnKey(eKey_Down, ruaKey_Escape, 0);
    return -1;
}

TEST_F(DetailSceneTest, LeavingUnderItsTipShowsNoTipOfTheNextScreen) {
    Make(0, 400);
    Open(0);
    CTipManager& tips = CTipManager::GetInstance();
    tips.Init();
    tips.Queue(668, eScene_Game, false);
    g_bubbles.clear();
    g_scene = scene;
    tips.SetBubbleRunner(EscapeUnderTheBubble);
    scene->Tick();
    EXPECT_EQ(g_bubbles, std::vector<int>{665});
    EXPECT_EQ(game->GetSceneState(), eScene_Game);
    EXPECT_TRUE(tips.HasPendingTip(eScene_Game)) << "the game screen shows it itself";
}

TEST_F(DetailSceneTest, DrawingPutsTheMetersTheMarkAndTheRadiosInTheirPlaces) {
    Png("VD_BG_2.png", 800, 600, [](int, int) { return Rgba{250, 250, 250, 255}; });
    Png("StatusBarSliceB.png", 14, 10, [](int, int) { return Rgba{0, 0, 230, 255}; });
    Png("StatusBarSliceR.png", 14, 10, [](int, int) { return Rgba{230, 0, 0, 255}; });
    Png("healthBarbulb.png", 20, 20, [](int, int) { return Rgba{230, 230, 0, 255}; });
    Png("checkmark.png", 8, 8, [](int, int) { return Rgba{0, 200, 0, 255}; });
    Png("radioblank.png", 20, 20, [](int, int) { return Rgba{200, 200, 0, 255}; });
    Png("radioselected.png", 20, 20, [](int, int) { return Rgba{200, 0, 200, 255}; });
    CVillager* v = Make(0, 400, 50);
    // Farming 100, Parenting 25, Healing 50, Research 75, Construction 6.
    const int values[kSkillCount] = {100, 25, 50, 75, 6};
    for (int s = 0; s < kSkillCount; ++s) v->GetSkills().Set(s, values[s]);
    v->GetSkills().SetPreferred(3);
    Open(0);
    Clear();
    scene->Draw();
    auto segments = [&](int y, int r, int g, int b) {
        int n = 0;
        while (n < 20 && Near(Pixel(462 + 16 * n + 5, y + 5), r, g, b)) ++n;
        return n;
    };
    // Rows from the top: Farming, Construction, Research, Healing, Parenting.
    EXPECT_EQ(segments(223, 0, 0, 230), 16);
    EXPECT_EQ(segments(265, 0, 0, 230), 0);
    EXPECT_EQ(segments(308, 0, 0, 230), 12);
    EXPECT_EQ(segments(351, 0, 0, 230), 8);
    EXPECT_EQ(segments(392, 0, 0, 230), 4);
    EXPECT_EQ(segments(94, 230, 0, 0), 8) << "health";
    // Research is preferred: its mark, and no other.
    EXPECT_TRUE(Near(Pixel(758, 300), 0, 200, 0));
    EXPECT_TRUE(Near(Pixel(758, 215), 250, 250, 250));
    EXPECT_TRUE(Near(Pixel(295, 532), 200, 0, 200)) << "age is the key";
    EXPECT_TRUE(Near(Pixel(521, 532), 200, 200, 0));
    EXPECT_TRUE(Near(Pixel(745, 532), 200, 200, 0));

    // A preferred skill outside 0-4 from a saved game draws no mark.
    v->GetSkills().SetPreferred(7);
    Clear();
    scene->Draw();
    for (int y : {215, 257, 300, 343, 384}) EXPECT_TRUE(Near(Pixel(758, y), 250, 250, 250)) << y;

    // A slot no longer in use draws the background and the radios only.
    v->SetActive(false);
    Clear();
    scene->Draw();
    EXPECT_EQ(segments(223, 0, 0, 230), 0);
    EXPECT_TRUE(Near(Pixel(295, 532), 200, 0, 200));
}

}  // namespace
