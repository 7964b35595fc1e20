// The saved regions' owners as the game object drives them: the load, save
// and new-game orders, where the world's and the village's steps fall between
// the resets, the stop at the first refusal, and the size check on install.
#include <memory>
#include <string>
#include <vector>

#include "game/food_store.h"
#include "game/new_game_steps.h"
#include "game/region_stub.h"
#include "tests/game/game_fixture.h"

using namespace game_test;

namespace {

using Log = std::vector<std::string>;

// Indexed by the owner enum, so the names must stand in the order of its values. A swapped pair
// would put the wrong name in the log and fail the order tests, and a missing one would leave a
// null pointer for std::string to read.
const char* const kNames[CGame::eOwner_Count] = {"awards", "collections", "food",  "statistics",
                                                 "speed",  "roster",      "research", "tech",
                                                 "tips",   "villagers",   "puzzles"};

// Keeps its region's bytes like the stand-in and notes every call.
class RecordingOwner : public CRegionStandIn {
public:
    RecordingOwner(const char* name, size_t size, Log* log) : CRegionStandIn(size), name_(name), log_(log) {}
    // Notes the call first and then lets the base class do the work, so the bytes behave as they
    // would without the recording.
    void Reset() override {
        log_->push_back(std::string("reset ") + name_);
        CRegionStandIn::Reset();
    }
    // The call is noted before the refusal is looked at, so a refused region still shows in the
    // log as the last one tried. With refuse set, the base Load is skipped and the bytes held so
    // far stay as they were.
    bool Load(const uint8_t* region, size_t size) override {
        log_->push_back(std::string("load ") + name_);
        return !refuse && CRegionStandIn::Load(region, size);
    }
    bool Save(uint8_t* region, size_t size) override {
        log_->push_back(std::string("save ") + name_);
        return CRegionStandIn::Save(region, size);
    }
    bool refuse = false;

private:
    // Neither pointer is owned. The names are string literals, and the log has to outlive the
    // owner.
    const char* name_;
    Log* log_;
};

class RecordingWorld : public CNewGameWorld {
public:
    explicit RecordingWorld(Log* log) : log_(log) {}
    void ResetBirds() override { log_->push_back("ResetBirds"); }
    void ReloadContentMap() override { log_->push_back("ReloadContentMap"); }
    void ResetMapOverlays() override { log_->push_back("ResetMapOverlays"); }
    void ClearParticles() override { log_->push_back("ClearParticles"); }
    void ClearSharks() override { log_->push_back("ClearSharks"); }
    void ClearEmitters() override { log_->push_back("ClearEmitters"); }
    void ResetWeather() override { log_->push_back("ResetWeather"); }
    void SetUpScenery() override { log_->push_back("SetUpScenery"); }

private:
    Log* log_;
};

class RecordingVillage : public CNewGameVillage {
public:
    explicit RecordingVillage(Log* log) : log_(log) {}
    void ResetAllSlots() override { log_->push_back("ResetAllSlots"); }
    void SpawnFounders() override { log_->push_back("SpawnFounders"); }

private:
    Log* log_;
};

// Puts a recording owner in for each region in the game's table and shares one log between owners,
// world and village, so that steps of different kinds can be compared in a single sequence. The
// fixture keeps ownership; the game is handed plain pointers.
class GameRegionsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const CGame::RegionEntry& e : CGame::kRegions) {
            // The size comes from the table entry because the game refuses an owner whose size
            // differs from its region.
            owners[e.owner] = std::make_unique<RecordingOwner>(kNames[e.owner], e.region.size, &log);
            ASSERT_TRUE(Game()->SetRegionOwner(e.owner, owners[e.owner].get())) << kNames[e.owner];
        }
        Game()->SetNewGameWorld(&world);
        Game()->SetNewGameVillage(&village);
        // Drops whatever installing the owners may have noted, so each test starts from an empty
        // log.
        log.clear();
    }
    // Picks the entries that begin with the prefix and keeps their order; rfind with position 0
    // can only match at the start.
    Log Only(const char* prefix) const {
        Log out;
        for (const std::string& entry : log)
            if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
        return out;
    }

    Log log;
    std::unique_ptr<RecordingOwner> owners[CGame::eOwner_Count];
    RecordingWorld world{&log};
    RecordingVillage village{&log};
};

// Records the three sequences one after the other, copying and clearing the log between them. Save
// has to come before Load, as it writes the file that Load reads. The orders differ on purpose:
// the roster is saved fourth, right after the food, but loaded last.
TEST_F(GameRegionsTest, TheThreeOrdersAreTheDesignsOrders) {
    struct Case {
        const char* what;
        Log expected;
    };
    Game()->NewGame();
    Log reset = log;
    log.clear();
    ASSERT_TRUE(Game()->Save(1));
    Log saved = log;
    log.clear();
    ASSERT_TRUE(Game()->Load(1));
    Log loaded = log;

    const Case cases[] = {
        {"new game",
         {"reset awards", "ResetBirds", "ReloadContentMap", "reset collections", "ResetMapOverlays", "ClearParticles",
          "reset food", "reset roster", "reset statistics", "reset speed", "ClearSharks", "ClearEmitters",
          "reset research", "reset tech", "reset tips", "reset villagers", "ResetWeather", "SetUpScenery",
          "reset puzzles", "ResetAllSlots", "SpawnFounders"}},
        {"save",
         {"save awards", "save collections", "save food", "save roster", "save statistics", "save speed",
          "save puzzles", "save research", "save tech", "save tips", "save villagers"}},
        {"load",
         {"load awards", "load collections", "load food", "load statistics", "load speed", "load puzzles",
          "load research", "load tech", "load tips", "load villagers", "load roster"}},
    };
    EXPECT_EQ(reset, cases[0].expected) << cases[0].what;
    EXPECT_EQ(saved, cases[1].expected) << cases[1].what;
    EXPECT_EQ(loaded, cases[2].expected) << cases[2].what;
}

TEST_F(GameRegionsTest, EveryOwnerGetsExactlyItsOwnRegion) {
    std::vector<uint8_t> file = WellFormedGame(5, "Ida");
    WriteSlot(2, file);
    ASSERT_TRUE(Game()->Load(2));
    for (const CGame::RegionEntry& e : CGame::kRegions) {
        // Region offsets count from the start of the saved block, which follows a 12-byte header
        // in the file, so 12 is added at both ends of the range.
        std::vector<uint8_t> expected(file.begin() + 12 + static_cast<long>(e.region.offset),
                                      file.begin() + 12 + static_cast<long>(e.region.End()));
        EXPECT_EQ(owners[e.owner]->Bytes(), expected) << kNames[e.owner];
    }
}

// Puzzles is sixth in the load order, so five owners are loaded before it and the five after it,
// from research to roster, must not be called.
TEST_F(GameRegionsTest, ARefusalStopsTheLoadAtThatRegion) {
    WriteSlot(2, WellFormedGame(6, "Ode"));
    owners[CGame::eOwner_Puzzles]->refuse = true;
    EXPECT_FALSE(Game()->Load(2));
    EXPECT_EQ(Only("load "), (Log{"load awards", "load collections", "load food", "load statistics", "load speed",
                                  "load puzzles"}));
}

TEST_F(GameRegionsTest, AnOwnerOfTheWrongSizeIsRefusedAndTheOldOneStays) {
    // One byte short is enough for a refusal. As the game does not take this local object, nothing
    // points to it once the test ends.
    RecordingOwner tooSmall("small", SavedGameLayout::kTips.size - 1, &log);
    EXPECT_FALSE(Game()->SetRegionOwner(CGame::eOwner_Tips, &tooSmall));
    EXPECT_EQ(&Game()->GetRegionOwner(CGame::eOwner_Tips), owners[CGame::eOwner_Tips].get());
    // eOwner_Count is one past the last valid owner, so it is refused even with a usable object.
    EXPECT_FALSE(Game()->SetRegionOwner(CGame::eOwner_Count, owners[CGame::eOwner_Tips].get()));

    // nullptr puts the default back: for a store, the store itself.
    ASSERT_TRUE(Game()->SetRegionOwner(CGame::eOwner_FoodStore, nullptr));
    // Moves the total first, so that the equality below has to come from the Reset call. That call
    // goes through the region owner and is read back from the store, which shows they are the same
    // object.
    CFoodStore::GetInstance().Adjust(5);
    Game()->GetRegionOwner(CGame::eOwner_FoodStore).Reset();
    EXPECT_EQ(CFoodStore::GetInstance().GetTotal(), CFoodStore::kResetTotal);
}

}  // namespace
