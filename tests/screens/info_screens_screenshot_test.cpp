// Screenshots of the info screens drawn with the generated pictures and
// villager sprites, written to the build folder (screenshots/) for looking
// at: a child with its parents, a pregnant adult with skills and a
// preference; the technologies with owned levels, a faction's sunbeam and
// petals; the overview map with villagers, birds, sharks, map stamps and
// clouds, and again in its white fade; the collections with pieces and two
// keys found; the puzzle grid with solved cells; the awards with some
// earned. Skipped when the asset set was not generated.
#include <filesystem>
#include <string>

#include "engine/base_control.h"
#include "engine/input.h"
#include "game/research_levels.h"
#include "game/scene_ids.h"
#include "game/status_line.h"
#include "game/tech_points.h"
#include "platform/gfx/png_writer.h"
#include "platform/os/random.h"
#include "screens/collections_scene.h"
#include "screens/detail_scene.h"
#include "screens/meter_painter.h"
#include "screens/overview_scene.h"
#include "screens/puzzles_scene.h"
#include "screens/tech_scene.h"
#include "sim/progress/awards.h"
#include "sim/progress/collections.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "tests/screens/screens_fixture.h"

namespace {

// Sets up the singletons behind the info screens for one picture at a time and clears them again
// afterwards. A shot passes when its file is written; nothing compares the pixels, so a wrong
// picture has to be spotted by eye.
class InfoScreensShot : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        const char* build = std::getenv("HL_BUILD_DIR");
        buildDir = build ? build : ".";
        const std::string built = buildDir + "/game/images/";
        // One picture stands for the whole asset set. A skip here leaves out the test body, but
        // TearDown still runs, so it must cope with singletons that were not prepared.
        if (!std::filesystem::exists(built + "VD_BG_2.png")) GTEST_SKIP() << "no asset set";
        for (const auto& entry : std::filesystem::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            // Names already in the images folder are left alone, so pictures written by the base
            // fixture win over the generated ones; the rest are linked, not copied.
            if (!std::filesystem::exists(images + name)) std::filesystem::create_symlink(entry.path(), images + name);
        }
        std::filesystem::create_directories(buildDir + "/screenshots");
        // A fixed seed makes the random draws repeat from run to run, which keeps the pictures
        // comparable.
        plat::SeedRand(3);
        CTipManager::GetInstance().Reset(true);
        CStatusLine::GetInstance().Clear();
        CResearchLevels::GetInstance().Reset();
        Village().Init();
        Village().LoadImages();
        CParticles::GetInstance().Clear();
        CParticles::GetInstance().LoadImages();
    }
    // These objects live on after the test, so each is cleared or destroyed before the base
    // fixture takes its own parts down.
    void TearDown() override {
        CMeterPainter::Destroy();
        CParticles::GetInstance().Clear();
        CResearchLevels::GetInstance().Reset();
        CTipManager::GetInstance().Init();
        CStatusLine::GetInstance().Clear();
        Village().Init();
        ScreensTest::TearDown();
    }
    static CVillagerManager& Village() { return CVillagerManager::GetInstance(); }
    // Fills one of the manager's own slots and returns a pointer into it, so the caller never
    // frees it, and using a slot twice overwrites its villager.
    CVillager* Make(int slot, int sex, int age, const char* name) {
        CVillager* v = Village().GetVillager(slot);
        v->Create(4, -1, 0, sex, age, nullptr, nullptr, 0, 0, 0, 0, 0, 0, false);
        v->GetPhysiology().SetProcessedAge(age);
        v->GetIdentity().SetName(name);
        return v;
    }
    // The test clock moves only here, by 33 ms a frame, so the frame count sets how far an
    // animation gets: 3 frames are 99 ms and 120 are 3960 ms. The file holds the last frame alone.
    void Shoot(ruaScene& scene, int frames, const char* name) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceMs(33);
            scene.Update();
            scene.Render();
        }
        const std::string path = buildDir + "/screenshots/" + name;
        EXPECT_EQ(plat::WritePng(*display->GetBackBuffer(), path), 0) << path;
    }

    std::string buildDir;
};

TEST_F(InfoScreensShot, DetailOfAChildWithParentsAndOfAPregnantAdult) {
    CVillager* child = Make(0, 1, 200, "Lani");
    CVillagerIdentity& id = child->GetIdentity();
    // The parents are stored in the child as names and looks, so the portraits need no living
    // villager; no one called Koa is ever made.
    id.SetFatherName("Koa");
    id.SetMotherName("Mele");
    id.SetFatherLook(3);
    id.SetFatherClothes(5);
    id.SetMotherLook(7);
    id.SetMotherClothes(9);
    child->GetSkills().Set(0, 30);
    child->GetSkills().SetPreferred(0);
    CVillager* mother = Make(1, 1, 500, "Mele");
    // Spread from 6 to 100 so that the bars differ in length. The preference goes to skill 3, at
    // 75, and not to the highest, which keeps the two apart in the picture.
    const int skills[kSkillCount] = {100, 25, 50, 75, 6};
    for (int s = 0; s < kSkillCount; ++s) mother->GetSkills().Set(s, skills[s]);
    mother->GetSkills().SetPreferred(3);
    mother->GetPhysiology().SetHealth(80, 0);
    // Conceived at 490 and now aged 500, she is part way through her pregnancy.
    mother->GetPhysiology().SetConceptionAge(490);

    game->SetSceneState(eScene_Detail);
    // The scene shows the selected villager, so slot 0 is chosen before it becomes active. The
    // Next click below then moves on to the adult in slot 1.
    game->SetSelectedVillager(0);
    CDetailScene scene;
    scene.SetActive(true);
    scene.OnMouse(eMouse_Move, 180, 200);  // over the mother's portrait
    Shoot(scene, 3, "detail_child.png");
    scene.OnEvent(eEvent_Clicked, CDetailScene::eButton_Next);
    Shoot(scene, 3, "detail_adult.png");
    scene.SetActive(false);
}

TEST_F(InfoScreensShot, TechnologiesWithLevelsAndTheChosenFaction) {
    CResearchLevels& levels = CResearchLevels::GetInstance();
    // An area is raised once for each time it is listed, so science and nature go up twice and
    // medicine once.
    for (int area : {CResearchLevels::eScience, CResearchLevels::eScience, CResearchLevels::eMedicine,
                     CResearchLevels::eNature, CResearchLevels::eNature})
        levels.RaiseLevel(area);
    game->SetSceneState(eScene_Tech);
    CTechScene* scene = CTechScene::Create();
    scene->SetActive(true);
    scene->OnMouse(eMouse_Move, 100, 280);  // over Alchemy: its cost
    // Almost four seconds of frames, far more than the other shots, give the faction's moving
    // effects time to build up.
    Shoot(*scene, 120, "tech_levels.png");
    scene->SetActive(false);
    CTechScene::Destroy();
}

TEST_F(InfoScreensShot, TheOverviewMapWithItsLifeAndItsFade) {
    // Six villagers to a row, from x 900 to 1100 and y 800 to 940. The first six, aged 150, are
    // children, so the top row is drawn smaller than the adults.
    for (int i = 0; i < 30; ++i) {
        CVillager* v = Make(i, i % 2, i < 6 ? 150 : 500, "Kai");
        v->SetFeetPoint(900 + (i % 6) * 40, 800 + (i / 6) * 35);
    }
    CBirds& birds = CBirds::GetInstance();
    birds.LoadImages();
    birds.Reset();
    // Birds stand 30 pixels apart, alternating between y 700 and 720.
    for (int i = 0; i < 5; ++i) birds.AddBird(1150 + i * 30, 700 + (i % 2) * 20, false);
    CSharks& sharks = CSharks::GetInstance();
    sharks.LoadImage();
    sharks.Clear();
    for (int i = 0; i < 4; ++i) sharks.Add(1150 + i * 150, 50);
    CMapOverlays& overlays = CMapOverlays::GetInstance();
    overlays.LoadImages();
    overlays.Rebuild();
    // 1005 is the stopped form of speed 6. It is put back to a plain 6 below.
    game->SetSpeedSetting(6 + 999);  // the village stands for the picture
    game->SetSceneState(eScene_Overview);
    {
        // The scene lives in its own block, so it is gone before the birds, sharks and overlays
        // that it draws are cleared.
        COverviewScene scene;
        scene.SetActive(true);
        Shoot(scene, 3, "overview.png");
        // The press on the map starts the fade, and 12 frames, or 396 ms, catch it under way.
        scene.OnMouse(eMouse_Down, 400, 273);
        Shoot(scene, 12, "overview_fade.png");
        scene.SetActive(false);
    }
    game->SetSpeedSetting(6);
    birds.Reset();
    sharks.Clear();
    overlays.Clear();
}

TEST_F(InfoScreensShot, CollectionsPuzzlesAndAwards) {
    // Pieces of every tier in each set, and two keys.
    uint8_t region[CCollections::kRegionSize] = {};
    // The step is 1 after a multiple of three and 2 otherwise, so the loop visits 0, 1, 3, 4, 6, 7
    // and so on up to 46: 32 of the 48 entries are found and every third stays empty. Entries lie
    // four bytes apart.
    for (int i = 0; i < 48; i += 1 + i % 3) region[i * 4] = 1;
    ASSERT_TRUE(CCollections::GetInstance().Load(region, sizeof region));
    CPuzzleManager& puzzles = CPuzzleManager::GetInstance();
    puzzles.ResetAll();
    // A puzzle may need several steps, so each is advanced until it reports itself complete. The
    // two keys come from this list and not from the region above, so it has to run before the
    // collections shot.
    for (int id : {ePuzzle_FirstChief, ePuzzle_WeatherDance, ePuzzle_Orchard, ePuzzle_AshKey, ePuzzle_ClamKey,
                   ePuzzle_SunDisk})
        while (!puzzles.IsComplete(id)) puzzles.Advance(id);
    CAwards& awards = CAwards::GetInstance();
    for (int id : {eAbundantSecurity, eFertile, eTechWonders}) awards.Award(id);

    game->SetSceneState(eScene_Collections);
    CCollectionsScene* collections = CCollectionsScene::Create();
    collections->SetActive(true);
    collections->OnMouse(eMouse_Move, 300 + 10, 250);  // over the keys
    Shoot(*collections, 3, "collections.png");
    collections->SetActive(false);
    CCollectionsScene::Destroy();

    game->SetSceneState(eScene_Puzzles);
    CPuzzlesScene* page = CPuzzlesScene::Create();
    page->SetActive(true);
    Shoot(*page, 3, "puzzles.png");
    // The awards are a tab of the puzzles scene, so the same object is used again without a new
    // scene state.
    page->OnEvent(eEvent_Clicked, CPuzzlesScene::eButton_AwardsTab);
    Shoot(*page, 3, "awards.png");
    page->SetActive(false);
    CPuzzlesScene::Destroy();

    // The fixture's TearDown does not touch these three, so the test that filled them empties
    // them.
    CCollections::GetInstance().Reset();
    puzzles.ResetAll();
    awards.Reset();
}

}  // namespace
