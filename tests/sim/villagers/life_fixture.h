#pragma once
// The village fixture with the tribe's stores, research levels and
// statistics reset, the behaviour table kept and put back (a test may give a
// behaviour a script of its own), and scripted draws.
#include <memory>
#include <vector>

#include "game/food_store.h"
#include "game/research_levels.h"
#include "game/statistics.h"
#include "game/tech_points.h"
#include "sim/behaviours/behavior.h"
#include "sim/progress/tip_manager.h"
#include "sim/puzzles/puzzle_manager.h"
#include "sim/world/weather.h"
#include "tests/sim/villagers/village_fixture.h"
#include "tests/support/scripted_draws.h"

namespace life_test {

class LifeFixture : public village_test::VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        saved_ = std::make_unique<CBehavior>(CBehavior::GetInstance());
        // The choices, jobs and upkeep are checked apart from the scripts they
        // start: with every slot empty, a test sees only their own draws.
        for (BehaviorId id = 0; id < CBehavior::kCount; ++id) CBehavior::GetInstance().Register(id, nullptr);
        CFoodStore::GetInstance().Reset();
        CTechPoints::GetInstance().Reset();
        CResearchLevels::GetInstance().Reset();
        CStatistics::GetInstance().Reset();
        Game()->SetSpeedSetting(6);
        SetWeather(eWeather_Sunny, 0);
        CTipManager::GetInstance().Init();
        CPuzzleManager::GetInstance().ResetAll();
    }
    void TearDown() override {
        draws_.reset();
        plat::SetRandDrawSource(nullptr);
        CBehavior::GetInstance() = *saved_;
        CResearchLevels::GetInstance().Reset();
        CFoodStore::GetInstance().Reset();
        CTechPoints::GetInstance().Reset();
        CStatistics::GetInstance().Reset();
        SetWeather(eWeather_Sunny, 0);
        CTipManager::GetInstance().Init();
        CPuzzleManager::GetInstance().ResetAll();
        VillageFixture::TearDown();
    }
    // Every draw from now on takes the next value (then 0); the bounds asked
    // for are kept.
    testing_support::ScriptedDraws& Draws(std::initializer_list<int> values) {
        draws_.reset();
        draws_ = std::make_unique<testing_support::ScriptedDraws>(values);
        return *draws_;
    }
    static void SetFood(int total) {
        CFoodStore& food = CFoodStore::GetInstance();
        food.Adjust(-food.GetTotal());
        food.Adjust(total);
    }
    static void SetTech(int total) {
        CTechPoints& tech = CTechPoints::GetInstance();
        tech.Adjust(-tech.GetTotal());
        tech.Adjust(total);
    }
    static void SetWeather(int kind, int wetness) {
        CWeather::GetInstance().SetKind(kind);
        CWeather::GetInstance().SetWetness(wetness);
    }
    static void SetLevel(int area, int level) {
        CResearchLevels& levels = CResearchLevels::GetInstance();
        while (levels.GetLevel(area) < level) levels.RaiseLevel(area);
    }
    // A behaviour's script replaced for the test (the table is put back after).
    static void SetScript(int id, CBehavior::PlainScript script) { CBehavior::GetInstance().Register(id, script); }
    // A grown villager (age 400, no skills) with no likes or dislikes at all.
    // Scripted draws end here: a new villager's traits are drawn until they
    // differ, which a script of zeros would never do.
    CVillager* Plain(int slot, int feetX = 1000, int feetY = 1000) {
        draws_.reset();
        plat::SetRandDrawSource(nullptr);
        CVillager* v = Adult(slot, feetX, feetY);
        for (int t = 0; t < kTopicCount; ++t) {
            v->AddDislike(t);
            v->RemoveDislikeTopic(t);
        }
        return v;
    }
    // Forgets the last behaviour, so the next choice shows alone.
    static void Forget(CVillager* v) { v->StartBehavior(-1); }

    std::unique_ptr<CBehavior> saved_;
    std::unique_ptr<testing_support::ScriptedDraws> draws_;
};

}  // namespace life_test
