#pragma once
// A villager on a stopped game clock, with the built-in texts, for tests of
// the action queue and the behaviour scripts. Frame() runs one frame of the
// action tick as the villager update does: an expired head is popped and the
// next one started, else the head gets its frame.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/game.h"
#include "game/text_manager.h"
#include "platform/os/clock.h"
#include "sim/villagers/villager.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_game.h"

namespace villager_test {

constexpr int64_t kWall = 1'700'000'000;

class VillagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game.assetsFolder = dir.Path();  // no sm.xml: the built-in texts
        CTextManager::Destroy();
        ruaGame::SetStartTime(static_cast<uint32_t>(kWall));
        villager.Reset();
        villager.GetIdentity().SetAge(400);
    }
    void TearDown() override { CTextManager::Destroy(); }

    // Sets the game clock to t seconds.
    void At(uint32_t t) { clock.SetWallSeconds(kWall + t); }
    void Frame() {
        CActionQueue& q = villager.GetActions();
        if (q.IsHeadExpired()) {
            villager.SetBusy(false);
            q.PopHead(villager, true);
        } else {
            q.UpdateHead(villager);
        }
    }
    std::string Dump() const { return villager.GetActions().Dump(); }

    testing_support::TempDir dir;
    testing_support::TestGame game;
    plat::ScopedVirtualClock clock{kWall};
    CVillager villager;
};

}  // namespace villager_test
