// The fire pit: three steps light the first fire, wood renews a burning one,
// water smokes, douses and soaks it, and its record loads only in its forms.
#include <gtest/gtest.h>

#include <vector>

#include "engine/byte_io.h"
#include "game/game_speed.h"
#include "game/sound_table.h"
#include "sim/puzzles/fire_puzzle.h"
#include "sim/world/particles.h"
#include "sim/world/sound_sources.h"
#include "tests/sim/puzzles/puzzle_harness.h"

namespace {

using puzzle_test::PuzzleHarness;
using testing_support::MapBuilder;

// The particle kind counted to tell whether the pit shows flames.
constexpr int kFlames = 9;

// Fixture for the fire pit. The villager stands at the fireplace, and the tests feed the pit
// through PutDown and the lighting action. They read the result from the puzzle itself and from
// what it leaves in the world: flames, smoke emitter, crackling sound and blocked cells. Time
// moves only through Advance, and a timer that has run out takes effect at the next fire.Update().
class FirePuzzleTest : public PuzzleHarness {
protected:
    void SetUp() override {
        PuzzleHarness::SetUp();
        // The fireplace around the pit, the fire itself in its middle.
        map.Rect(120, 104, 135, 120, MapBuilder::Cell(false, eMaterial_Sand, eObject_Fireplace));
        // Painted after the fireplace, so these cells replace the ones in its middle. Rows come
        // first, at 8 pixels a cell: the villager's (880, 990) is row 123, on the fireplace but
        // above the fire's first row, 126.
        map.Rect(126, 110, 130, 114, MapBuilder::Cell(false, eMaterial_Sand, eObject_Fire));
        CPuzzleManager::GetInstance().SetObject(CPuzzleManager::eObject_Fire, &fire);
        v = Adult(0, 880, 990);
    }
    // The villager lets go of the item where it stands.
    void PutDown(int item) {
        // Set raw, so that picking up plays no part and only the letting go reaches the puzzle.
        v->SetCarriedItemRaw(item);
        v->SetCarriedItem(-1);
    }
    // Takes the pit through all three steps. Wood and kindling alone leave it unlit; the villager
    // action, with no item (-1), sets it burning.
    void Light() {
        PutDown(eCarrying_Wood);
        PutDown(eCarrying_Kindling);
        CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Fire, v, -1);
    }
    // The emitters in use: {x, y, rate, count}.
    static std::vector<std::vector<int>> Emitters() {
        // Free slots are skipped, so comparing the list with a single row also proves that no
        // second emitter is still running.
        std::vector<std::vector<int>> out;
        for (int i = 0; i < CParticleEmitters::kMaxEmitters; ++i) {
            const CParticleEmitters::Emitter* e = CParticleEmitters::GetInstance().GetEmitter(i);
            if (e->inUse) out.push_back({e->position.x, e->position.y, e->rate, e->remaining});
        }
        return out;
    }
    static bool Crackles() {
        // The slot the fire's sound landed in is not known here, so all of them are searched.
        for (int i = 0; i < CSoundSources::kMaxSources; ++i) {
            const CSoundSources::Source* s = CSoundSources::GetInstance().GetSource(i);
            if (s->inUse && s->sound == eSound_Fire) return true;
        }
        return false;
    }
    // The fire's own tips shown, in order (the tutorial adds its next steps).
    std::vector<int> Tips() {
        // Tips wait in a queue and Poll shows one at a time, so it is emptied before the bubbles
        // are read.
        while (CTipManager::GetInstance().Poll(0, nullptr) != -1) {
        }
        std::vector<int> mine;
        for (int tip : Bubbles())
            if (tip == 643 || tip == 645 || tip == 647) mine.push_back(tip);
        return mine;
    }
    static bool FireBlocks() { return CContentMap::GetInstance().IsBlocked(CFirePuzzle::kPit.x, CFirePuzzle::kPit.y); }

    CFirePuzzle& fire = CFirePuzzle::GetInstance();
    CVillager* v = nullptr;
};

TEST_F(FirePuzzleTest, WoodKindlingAndALightingMakeTheFirstFire) {
    // Rain first, so that the clearing of the sky can be seen.
    CWeather::GetInstance().SetKind(eWeather_Raining);
    PutDown(eCarrying_Wood);
    PutDown(eCarrying_Wood);
    EXPECT_TRUE(fire.HasWood());
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Fire), 1) << "the second wood is no step";
    PutDown(eCarrying_Kindling);
    EXPECT_EQ(CWeather::GetInstance().GetKind(), eWeather_Sunny) << "dry grass in the pit clears the sky";
    // Rain again: if the second kindling cleared the sky too, the check below would find sun.
    CWeather::GetInstance().SetKind(eWeather_Raining);
    PutDown(eCarrying_Kindling);
    EXPECT_EQ(CWeather::GetInstance().GetKind(), eWeather_Raining) << "the second kindling does nothing";
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Fire), 2);
    EXPECT_FALSE(fire.IsBurning());
    EXPECT_FALSE(FireBlocks());

    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Fire, v, -1);
    EXPECT_TRUE(CPuzzleManager::GetInstance().IsComplete(ePuzzle_Fire));
    EXPECT_TRUE(fire.IsBurning());
    // A fresh fire gets 72000 game seconds, which is 20 hours.
    EXPECT_EQ(fire.GetBurnSecondsLeft(), 72000u);
    EXPECT_TRUE(FireBlocks());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 1);
    EXPECT_TRUE(Crackles());
    // The plain smoke of a dry fire: rate 20, with a count of 0, as for all smoke that goes on. A
    // single puff has a count of 1.
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1022, 20, 0}}));
    EXPECT_EQ(Tips(), (std::vector<int>{643, 645, 647}));
}

TEST_F(FirePuzzleTest, WoodOnABurningFireCountsWhatBurntAndStartsAfresh) {
    Light();
    // 72000 - 22000 leaves 50000 seconds.
    Advance(22000);
    ASSERT_EQ(fire.GetBurnSecondsLeft(), 50000u);
    PutDown(eCarrying_Wood);
    // The 22000 seconds already burnt go into the total before the timer starts again at the full
    // 72000, so renewing early loses nothing.
    EXPECT_EQ(fire.GetTotalBurnSeconds(), 22000u);
    EXPECT_EQ(fire.GetBurnSecondsLeft(), 72000u);

    // It burns down 72000 s later: a whole fire counts, the pit is empty.
    Advance(72000);
    // At exactly 72000 seconds the time left is 0 and the fire still burns; it ends only once the
    // clock is past its time.
    fire.Update();
    EXPECT_TRUE(fire.IsBurning()) << "not before its time is over";
    Advance(1);
    fire.Update();
    EXPECT_FALSE(fire.IsBurning());
    // 22000 from the renewed fire plus a whole 72000. The extra second that passed before the
    // update is not counted.
    EXPECT_EQ(fire.GetTotalBurnSeconds(), 94000u);
    EXPECT_FALSE(fire.HasWood());
    EXPECT_FALSE(fire.HasKindling());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 0);
    EXPECT_FALSE(Crackles());
    EXPECT_TRUE(Emitters().empty());

    // Every later fire takes all three again; the lighting relights at once.
    PutDown(eCarrying_Wood);
    PutDown(eCarrying_Kindling);
    EXPECT_FALSE(fire.IsBurning());
    CPuzzleManager::GetInstance().OnVillagerAction(ePuzzle_Fire, v, -1);
    EXPECT_TRUE(fire.IsBurning());
    // The puzzle was complete with the first fire, so the count stays at 3 however many fires
    // follow.
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Fire), 3);
}

TEST_F(FirePuzzleTest, WaterSmokesTheFireThenPutsItOutThenSoaksThePit) {
    Light();
    // Smoke rates after one, two and three pourings. They fit 12.5 more per pouring on top of the
    // dry fire's 20, with the fraction dropped: 32.5, 45, 57.5.
    const std::vector<int> steam = {32, 45, 57};
    for (int i = 0; i < 3; ++i) {
        PutDown(eCarrying_Water);
        EXPECT_TRUE(fire.IsBurning());
        // One row only, and at y 1067 instead of 1022: the steam has taken the place of the plain
        // smoke and does not join it.
        EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1067, steam[i], 0}})) << i + 1;
    }
    // Lets the fire burn for a while, so that a total of 0 below really means the doused time was
    // left out.
    Advance(300);
    PutDown(eCarrying_Water);
    EXPECT_FALSE(fire.IsBurning()) << "the fourth pouring puts it out";
    EXPECT_FALSE(fire.HasWood());
    EXPECT_FALSE(fire.HasKindling());
    EXPECT_TRUE(fire.IsDousedOrOut());
    EXPECT_EQ(fire.GetTotalBurnSeconds(), 0u) << "a doused fire adds nothing";
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 0);
    // From the fourth pouring the rate falls again: (12 - 4) * 45 / 8 + 5 = 50.
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1067, 50, 0}}));

    // On the cold pit the smoke thins with each pouring; the twelfth ends it.
    for (int water = 5; water <= 11; ++water) {
        PutDown(eCarrying_Water);
        // Whole-number division: the fifth pouring gives 7 * 45 / 8 = 39, plus 5 is 44; the
        // eleventh gives 5 + 5 = 10.
        EXPECT_EQ(Emitters()[0][2], (12 - water) * 45 / 8 + 5) << water;
    }
    PutDown(eCarrying_Water);
    EXPECT_TRUE(fire.IsSoaked());
    // Soaked is a state of its own: a pit with twelve pourings no longer answers as doused or out.
    EXPECT_FALSE(fire.IsDousedOrOut());
    EXPECT_TRUE(Emitters().empty());
    EXPECT_FALSE(fire.GetSoakTimer().IsSet());
}

TEST_F(FirePuzzleTest, TheSteamStopsAfterTenMinutesAndTheFireSmokesAgain) {
    Light();
    PutDown(eCarrying_Water);
    // Like the burning time, the 600 seconds must be passed and not just reached; one more second
    // clears the water.
    Advance(600);
    fire.Update();
    EXPECT_EQ(fire.GetWaterCount(), 1) << "not before the ten minutes are over";
    Advance(1);
    fire.Update();
    EXPECT_EQ(fire.GetWaterCount(), 0);
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1022, 20, 0}}));

    // Water on a cold, dry pit: one puff and no smoke kept.
    fire.ResetPit();
    PutDown(eCarrying_Water);
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1067, 66, 1}}));
    // The puff runs out by itself, so the puzzle keeps no handle to it.
    EXPECT_EQ(fire.GetSmokeEmitter(), -1);
}

TEST_F(FirePuzzleTest, ItemsLaidAnywhereElseAreNotTheFiresAndAnUnsetTimerIsNoFire) {
    // Open ground, well outside the fireplace.
    v->SetFeetPoint(600, 600);
    for (int item : {eCarrying_Wood, eCarrying_Kindling, eCarrying_Water}) PutDown(item);
    EXPECT_FALSE(fire.HasWood());
    EXPECT_FALSE(fire.HasKindling());
    EXPECT_EQ(fire.GetWaterCount(), 0);
    EXPECT_EQ(CPuzzleManager::GetInstance().GetCount(ePuzzle_Fire), 0);
    // The fire refuses no pick-up, and it offers no item, even in the middle of the pit.
    EXPECT_TRUE(fire.OnPickUp(v, eCarrying_Wood));
    EXPECT_EQ(fire.FindItemAt(v, 901, 1032), -1);

    // A new game in its first second: the game clock reads 0, and a pit
    // without a fire must not light itself when the screen opens.
    fire.Reset();
    // The case depends on this. A fire still burns in its last second, so with the clock at 0 an
    // unset timer must be told apart from one that ends right now.
    ASSERT_EQ(getGameClock(), 0u);
    EXPECT_FALSE(fire.IsBurning());
    fire.ApplyToWorld();
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 0);
    EXPECT_TRUE(Emitters().empty());
}

TEST_F(FirePuzzleTest, TheRecordRoundTripsAndRefusesOrClampsWhatItCannotMean) {
    // Kindling, no wood, burning till game second 5000, soaking till 900,
    // 123456 s burnt, two pourings; bytes 2-3 are not the fire's.
    std::vector<uint8_t> record = {1, 0, 0xEE, 0xEE, 0x88, 0x13, 0, 0, 0x84, 0x03, 0, 0,
                                   0x40, 0xE2, 0x01, 0, 2, 0, 0, 0};
    // Numbers are stored low byte first: 0x88, 0x13 at offset 4 is 0x1388 = 5000, and 0x84, 0x03
    // at offset 8 is 0x384 = 900. The total follows at 12 and the water count at 16.
    ASSERT_EQ(fire.Load(record.data(), 20), 20);
    EXPECT_TRUE(fire.HasKindling());
    EXPECT_FALSE(fire.HasWood());
    EXPECT_EQ(fire.GetBurnTimer().Get(), 5000u);
    EXPECT_EQ(fire.GetSoakTimer().Get(), 900u);
    EXPECT_EQ(fire.GetTotalBurnSeconds(), 123456u);
    EXPECT_EQ(fire.GetWaterCount(), 2);
    // Filled with 0xEE, the same as bytes 2 and 3 of the record, so the two buffers match if Save
    // leaves those bytes alone.
    std::vector<uint8_t> saved(20, 0xEE);
    EXPECT_EQ(fire.Save(saved.data(), 19), 0);
    ASSERT_EQ(fire.Save(saved.data(), 20), 20);
    EXPECT_EQ(saved, record);

    struct Case {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
        int result, water;
    };
    // Flags other than 0 and 1 refuse the record, and the count of 2 loaded before stays. A water
    // count out of range is accepted and pulled in: -5 becomes 0, 99 becomes 12.
    const Case cases[] = {
        {"kindling flag 2", 0, {2}, -1, 2},
        {"wood flag 0xff", 1, {0xff}, -1, 2},
        {"a negative water count", 16, {0xfb, 0xff, 0xff, 0xff}, 20, 0},
        {"too much water", 16, {99, 0, 0, 0}, 20, 12},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = record;
        for (size_t i = 0; i < c.bytes.size(); ++i) bad[c.at + i] = c.bytes[i];
        // The good record goes in first, so every case starts from a water count of 2.
        fire.Load(record.data(), 20);
        EXPECT_EQ(fire.Load(bad.data(), 20), c.result) << c.what;
        EXPECT_EQ(fire.GetWaterCount(), c.water) << c.what;
    }
    EXPECT_EQ(fire.Load(record.data(), 19), -1) << "a record cut short";
}

TEST_F(FirePuzzleTest, ALoadedGameGetsItsOwnFireFromApplyToWorld) {
    Light();
    // A cold pit with five pourings, saved elsewhere.
    std::vector<uint8_t> cold(20, 0);
    cold[16] = 5;
    // Load takes down the old fire's flames, sound, smoke and blocking, but starts nothing for the
    // new record; that waits for ApplyToWorld.
    ASSERT_EQ(fire.Load(cold.data(), 20), 20);
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 0) << "the old game's fire is gone";
    EXPECT_FALSE(Crackles());
    EXPECT_TRUE(Emitters().empty());
    EXPECT_FALSE(FireBlocks());
    fire.ApplyToWorld();
    // The smoke is worked out again from the water count: (12 - 5) * 45 / 8 + 5 = 44.
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1067, 44, 0}}));

    // A burning one, saved with two pourings still steaming.
    std::vector<uint8_t> burning(20, 0);
    ByteWriter w(burning.data(), burning.size());
    // The timers hold the game second at which they end, so they are written relative to the clock
    // now.
    w.U32(4, getGameClock() + 1000);
    w.U32(8, getGameClock() + 100);
    w.I32(16, 2);
    ASSERT_EQ(fire.Load(burning.data(), 20), 20);
    fire.ApplyToWorld();
    EXPECT_TRUE(fire.IsBurning());
    EXPECT_TRUE(FireBlocks());
    EXPECT_EQ(CParticles::GetInstance().CountKind(kFlames), 1);
    // The same rate as after the second pouring on a live fire.
    EXPECT_EQ(Emitters(), (std::vector<std::vector<int>>{{901, 1067, 45, 0}}));
}

}  // namespace
