#pragma once
// The game screen at its busiest, headless on the generated assets of a game
// folder: 150 grown villagers walking to and fro on the meadows round the
// view, the particle pool full of looping particles over it, and rain; or
// the same island on the overview map, with birds on the meadows, sharks in
// the sea and the map stamps. The frame benchmark times it; the
// pixel-identity test draws it. Everything in it is fixed (seed, virtual
// clock, places), so two runs of the same code draw the same pixels.
#include <memory>
#include <string>

#include "engine/display.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/game_fonts.h"
#include "game/game_speed.h"
#include "game/scene_ids.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/random.h"
#include "platform/window/window_backend.h"
#include "screens/game_scene.h"
#include "screens/overview_scene.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/birds.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/island_scenery.h"
#include "sim/world/map_overlays.h"
#include "sim/world/particles.h"
#include "sim/world/sharks.h"
#include "sim/world/weather.h"

namespace testing_support {

class BusyVillage {
public:
    // gameDir: the ready game folder (its images and assets).
    explicit BusyVillage(const std::string& gameDir) {
        plat::SelectWindowBackend(plat::WindowBackendKind::Headless);
        plat::SetExePathOverride(gameDir + "/hamletta");
        game_ = CGame::GetInstance();
        display_ = ruaDisplay::Create(800, 600, "busy village", true, 16);
        CTextManager::GetInstance()->CreateDefaultFont();
        // The display's font reads its picture from the game folder set above.
        font_ = std::make_unique<CBurweed27Font>();
        display_->SetFont(font_.get());
        ruaGame::SetStartTime(static_cast<uint32_t>(clock_.WallSeconds()) - 1000);
        game_->SetSpeedSetting(6);
        CGameSpeed::GetInstance().SetSpeed(6);
        game_->GetBlock().nextIslandEventTime = 0xffffffffu;
        // Every tip counts as shown: no bubble waits for a click.
        CTipManager::GetInstance().Reset(true);

        CContentMap::GetInstance().Load();
        CIslandMap::GetInstance().Load();
        CParticles& particles = CParticles::GetInstance();
        particles.LoadImages();
        CVillagerManager& village = CVillagerManager::GetInstance();
        village.Init();
        village.LoadImages();
        plat::SeedRand(7);

        scene_ = CGameScene::Create();
        scene_->SetActive(true);
        CCamera::GetInstance().JumpTo(900, 500);
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            int slot = village.Spawn(-1, -1, 0, i % 2, 400);
            CVillager* v = village.GetVillager(slot);
            v->ClearActions();
            v->SetFeetPoint(1150 + (i % 15) * 30, 650 + (i / 15) * 30);
        }
        for (int i = 0; i < 512; ++i)
            particles.Add(i % 8, 1110 + (i % 32) * 18, 520 + (i / 32) * 25, 1, true, 0, 6, false);
        CWeather::GetInstance().SetKind(2);
    }

    ~BusyVillage() {
        if (overview_) overview_->SetActive(false);
        overview_.reset();
        CBirds::GetInstance().Reset();
        CSharks::GetInstance().Clear();
        CMapOverlays::GetInstance().Clear();
        if (scene_->IsActive()) scene_->SetActive(false);
        CGameScene::Destroy();
        CVillagerManager::GetInstance().Init();
        CParticles::GetInstance().Clear();
        CParticles::GetInstance().FreeImages();
        CIslandMap::GetInstance().Free();
        CImageManager::Destroy();
        display_->SetFont(nullptr);
        font_.reset();
        ruaDisplay::Destroy();
        CTextManager::Destroy();
        CGame::Destroy();
        plat::SetExePathOverride("");
    }
    BusyVillage(const BusyVillage&) = delete;
    BusyVillage& operator=(const BusyVillage&) = delete;

    // One frame: whoever stands still is sent across the meadows again, then
    // the screen's tick and drawing as asked, then 33 ms pass.
    void Frame(bool update = true, bool render = true) {
        CVillagerManager& village = CVillagerManager::GetInstance();
        for (int i = 0; i < CVillagerManager::kSlots; ++i) {
            CVillager* v = village.GetVillager(i);
            if (!v->IsActive() || !v->GetActions().IsEmpty()) continue;
            ruaPoint f = v->GetFeetPoint();
            v->PlanToGo(f.x < 1400 ? 1600 : 1150, f.y, 100, ePriority_Normal);
            v->StartNewBehavior();
        }
        ruaScene* screen = overview_ ? static_cast<ruaScene*>(overview_.get()) : scene_;
        if (update) screen->Update();
        if (render) screen->Render();
        clock_.AdvanceMs(33);
    }

    // From now on the frames are the overview map's: nine birds on the
    // meadows among the walkers, the sea's sharks made up to six, and the
    // map stamps of the village.
    void ShowOverview() {
        CBirds& birds = CBirds::GetInstance();
        birds.LoadImages();
        CSharks& sharks = CSharks::GetInstance();
        sharks.LoadImage();
        CIslandScenery::GetInstance().LoadImages();
        CMapOverlays& overlays = CMapOverlays::GetInstance();
        overlays.LoadImages();
        overlays.Rebuild();
        birds.Reset();
        for (int i = 0; i < CBirds::kBirds; ++i) birds.AddBird(1180 + i * 40, 640 + (i % 3) * 110, i % 2 == 0);
        // The open sea east of the three a new world has along the top.
        for (int x = 1450; x < 2048 && sharks.CountActive() < CSharks::kSharks; x += 100)
            if (CSharks::IsOpenWater(x, 50)) sharks.Add(x, 50);
        scene_->SetActive(false);
        overview_ = std::make_unique<COverviewScene>();
        game_->SetSceneState(eScene_Overview);
        overview_->SetActive(true);
    }

    ruaDisplay* Display() const { return display_; }

private:
    plat::ScopedVirtualClock clock_;
    CGame* game_ = nullptr;
    ruaDisplay* display_ = nullptr;
    std::unique_ptr<CBurweed27Font> font_;
    CGameScene* scene_ = nullptr;
    std::unique_ptr<COverviewScene> overview_;
};

}  // namespace testing_support
