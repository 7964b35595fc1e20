#pragma once
// The island's 26 progress counters and the 19 puzzle objects that serve
// them. The manager owns the counters and their requirements, knows each id's
// object, and forwards the world's frames, drawing, villager work, resets and
// the puzzle area of the saved game to the objects in their fixed order.
#include <cstddef>
#include <cstdint>

#include "game/saved_region.h"
#include "sim/puzzles/puzzle.h"

class CVillager;

enum PuzzleId : int32_t {
    ePuzzle_FirstChief = 0,
    ePuzzle_Beehive = 1,
    ePuzzle_AlchemyLab = 2,
    ePuzzle_RosterOfTheDead = 3,
    ePuzzle_WeatherDance = 4,
    ePuzzle_Lift = 5,
    ePuzzle_Ruins = 6,
    ePuzzle_AncientBath = 7,
    ePuzzle_PrincessStatue = 8,
    ePuzzle_Orchard = 9,
    ePuzzle_Sharks = 10,
    ePuzzle_Aromatherapy = 11,
    ePuzzle_AshKey = 12,
    ePuzzle_CliffKey = 13,
    ePuzzle_ClamKey = 14,
    ePuzzle_SunDisk = 15,
    ePuzzle_PotionBrewing = 16,
    ePuzzle_AlchemyTable = 17,
    ePuzzle_BuildingPlans = 18,
    ePuzzle_Door = 19,
    ePuzzle_Fire = 20,
    ePuzzle_FirstHouse = 21,
    ePuzzle_SecondHouse = 22,
    ePuzzle_ThirdHouse = 23,
    ePuzzle_ClothingHut = 24,
    ePuzzle_Unused = 25,
};

class CPuzzleManager {
public:
    static constexpr int kPuzzleIds = 26;
    static constexpr int kMainPuzzles = 16;
    static constexpr int kObjects = 19;
    // The puzzle area of the saved-game block: a stamp counting the bytes
    // after it, the 26 counters, then each object's record in object order.
    static constexpr size_t kAreaSize = 4096;
    static constexpr uint32_t kStamp = 685;
    static constexpr int kProgressOffset = 4;
    static constexpr int kProgressSize = kPuzzleIds * 8;
    static constexpr int kRecordsOffset = kProgressOffset + kProgressSize;
    static constexpr int kRecordBytes = 477;
    static_assert(kStamp == kProgressSize + kRecordBytes);

    // The objects, in the order of their records and of every broadcast.
    enum Object {
        eObject_Chief,
        eObject_Beehive,
        eObject_AlchemyLab,
        eObject_RosterOfTheDead,
        eObject_WeatherDance,
        eObject_RainLift,
        eObject_RuinsDig,
        eObject_Baths,
        eObject_PrincessStatue,
        eObject_Orchard,
        eObject_Sharks,
        eObject_Aromatherapy,
        eObject_DoorKeys,
        eObject_SunDisk,
        eObject_PotionBrewing,
        eObject_AlchemyTable,
        eObject_BuildingPlans,
        eObject_Fire,
        eObject_Huts,
    };
    struct ObjectInfo {
        const char* name;
        int32_t recordSize;
        // Reads and writes nothing: the area's byte stays as it was.
        bool placeholder;
    };
    static constexpr ObjectInfo kObjectInfo[kObjects] = {
        {"CChiefPuzzle", 1, true},
        {"CBeehivePuzzle", 16, false},
        {"CAlchemyLabPuzzle", 60, false},
        {"CRosterOfTheDeadPuzzle", 1, true},
        {"CWeatherDancePuzzle", 1, true},
        {"CRainLiftPuzzle", 12, false},
        {"CRuinsDigPuzzle", 1, true},
        {"CBathsPuzzle", 1, true},
        {"CPrincessStatuePuzzle", 16, false},
        {"COrchardPuzzle", 96, false},
        {"CSharksPuzzle", 1, false},
        {"CAromatherapyPuzzle", 12, false},
        {"CDoorKeysPuzzle", 40, false},
        {"CSunDiskPuzzle", 12, false},
        {"CPotionBrewing", 104, false},
        {"CAlchemyTable", 1, true},
        {"CBuildingPlans", 2, false},
        {"CFirePuzzle", 20, false},
        {"CHutsPuzzle", 80, false},
    };
    // Which object serves each id, and the count that completes it.
    static const uint8_t kObjectOfId[kPuzzleIds];
    static const int32_t kRequirement[kPuzzleIds];

    static CPuzzleManager& GetInstance();

    // A puzzle object takes its place here when it is built (not owned);
    // nullptr puts back the record keeper that holds the object's bytes.
    void SetObject(int object, CPuzzle* puzzle);
    CPuzzle* GetObject(int object) const;
    CPuzzle* GetObjectOfId(int id) const;

    void ResetAll();
    void ResetPuzzle(int id);
    void LoadResourcesAll();
    void ReleaseResourcesAll();
    // False for a wrong stamp (nothing changed) or a record that fails its
    // checks (what was read before it stays applied).
    bool Load(const uint8_t* area, size_t size);
    // False when the room runs out, also when a record does not fit in what
    // is left of it.
    bool Save(uint8_t* area, size_t room);
    void ApplyAllToWorld();
    void UpdateAll();
    void QueueDrawAll();
    // The draw queue's kind-6 entries: the low 16 bits of the key name the id.
    void DrawSprite(int key);
    void OnVillagerAction(int id, CVillager* villager, int param);

    // Ids outside 0-25 are ignored by the changes and answer as incomplete,
    // 0 percent and nothing remaining.
    void Advance(int id);
    void Retreat(int id);
    bool IsComplete(int id) const;
    int GetPercent(int id) const;
    int CountComplete() const;
    int CountCompleteMain() const;
    uint32_t GetCompletionTime(int id) const;
    int GetCount(int id) const;
    int GetRemaining(int id) const;
    void SetRemaining(int id, int n);

    static bool IsValidId(int id) { return id >= 0 && id < kPuzzleIds; }

private:
    CPuzzleManager();
    struct Progress {
        int32_t count = 0;
        uint32_t completionTime = 0;
    };
    Progress progress_[kPuzzleIds];
    CPuzzle* objects_[kObjects] = {};
    CPuzzleRecordKeeper* keepers_[kObjects] = {};
};

// The manager as the owner of the puzzle area of the saved game.
class CPuzzleArea : public CSavedRegion {
public:
    void Reset() override { CPuzzleManager::GetInstance().ResetAll(); }
    bool Load(const uint8_t* region, size_t size) override {
        return CPuzzleManager::GetInstance().Load(region, size);
    }
    bool Save(uint8_t* region, size_t size) override { return CPuzzleManager::GetInstance().Save(region, size); }
    size_t RegionSize() const override { return CPuzzleManager::kAreaSize; }
};
