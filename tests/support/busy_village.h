#pragma once
// The game screen at its busiest, headless on the generated assets of a game
// folder: 150 grown villagers walking to and fro on the meadows round the
// view, the particle pool full of looping particles over it, and rain. The
// frame benchmark times it; the pixel-identity test draws it. Everything in
// it is fixed (seed, virtual clock, places), so two runs of the same code
// draw the same pixels.
#include <memory>
#include <string>

#include "engine/display.h"
#include "game/camera.h"
#include "game/game.h"
#include "game/game_fonts.h"
#include "game/game_speed.h"
#include "game/image_manager.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/random.h"
#include "platform/window/window_backend.h"
#include "screens/game_scene.h"
#include "sim/progress/tip_manager.h"
#include "sim/villagers/villager_manager.h"
#include "sim/world/content_map.h"
#include "sim/world/island_map.h"
#include "sim/world/particles.h"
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
        scene_->SetActive(false);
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
        if (update) scene_->Update();
        if (render) scene_->Render();
        clock_.AdvanceMs(33);
    }

    ruaDisplay* Display() const { return display_; }

private:
    plat::ScopedVirtualClock clock_;
    CGame* game_ = nullptr;
    ruaDisplay* display_ = nullptr;
    std::unique_ptr<CBurweed27Font> font_;
    CGameScene* scene_ = nullptr;
};

}  // namespace testing_support
