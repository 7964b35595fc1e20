#pragma once
// The tribe's running totals for the whole game. The first block is saved
// with the game; the second holds a record from the high-score service and is
// never saved or filled in play.
#include <cstddef>
#include <cstdint>

class CScoreSubmission;

class CStatistics {
public:
    static constexpr int kFieldCount = 38;
    static constexpr size_t kRegionSize = kFieldCount * 4;

    enum Field {
        eStartTime = 0,
        eTechPointsEarned = 1,
        eBabiesMade = 2,
        eFoodGathered = 3,
        ePeopleCured = 4,
        eCrabsFound = 5,
        ePeakPopulation = 6,
        eDeaths = 7,
        eOldestVillager = 8,
        eNumberEvents = 9,
        eTwinsBirthed = 10,
        eTripletsBirthed = 11,
    };

    static CStatistics& GetInstance();

    // Both blocks 0, then 99 tech points earned (a new game's starting points).
    void Reset();
    bool Load(const uint8_t* region, size_t size);
    bool Save(uint8_t* region, size_t size) const;

    void AddFoodGathered(int n) { Add(eFoodGathered, n); }
    void AddTechPointsEarned(int n) { Add(eTechPointsEarned, n); }
    void AddBabies(int n) { Add(eBabiesMade, n); }
    void AddCured(int n) { Add(ePeopleCured, n); }
    void AddCrabsFound(int n) { Add(eCrabsFound, n); }
    void AddTwins(int n) { Add(eTwinsBirthed, n); }
    void AddTriplets(int n) { Add(eTripletsBirthed, n); }
    void AddIslandEvents(int n) { Add(eNumberEvents, n); }

    // 0 while no game has begun.
    uint32_t GetStartTime() const { return static_cast<uint32_t>(stats_[eStartTime]); }
    void SetStartTime(uint32_t t) { stats_[eStartTime] = static_cast<int32_t>(t); }
    int GetPeakPopulation() const { return stats_[ePeakPopulation]; }
    void SetPeakPopulation(int n) { stats_[ePeakPopulation] = n; }
    int GetOldestVillager() const { return stats_[eOldestVillager]; }
    void SetOldestVillager(int years) { stats_[eOldestVillager] = years; }
    int GetTechPointsEarned() const { return stats_[eTechPointsEarned]; }
    void SetTechPointsEarned(int n) { stats_[eTechPointsEarned] = n; }
    int GetPeopleCured() const { return stats_[ePeopleCured]; }
    void SetPeopleCured(int n) { stats_[ePeopleCured] = n; }
    int GetCrabsFound() const { return stats_[eCrabsFound]; }
    void SetCrabsFound(int n) { stats_[eCrabsFound] = n; }
    int GetNumberEvents() const { return stats_[eNumberEvents]; }
    void SetNumberEvents(int n) { stats_[eNumberEvents] = n; }

    // Sends the player's score record to the high-score service and, on
    // success, takes the service's record into the second block and its score
    // id into the game object. Nothing in the game calls it. The first form
    // uses the service host of rua.ini.
    bool SubmitScore();
    bool SubmitScore(CScoreSubmission& submission);
    // The count of solved main puzzles for the score record; the puzzle
    // manager sits above the game state and installs it (none: 0).
    using SolvedPuzzleCounter = int (*)();
    void SetSolvedPuzzleCounter(SolvedPuzzleCounter counter) { solvedPuzzles_ = counter; }

    int GetField(int field) const { return field >= 0 && field < kFieldCount ? stats_[field] : 0; }
    int32_t* GetSecondBlock() { return received_; }
    const int32_t* GetSecondBlock() const { return received_; }

private:
    CStatistics() { Reset(); }
    // Saturates instead of overflowing (a loaded count can be anything).
    void Add(int field, int n);

    int32_t stats_[kFieldCount] = {};
    int32_t received_[kFieldCount] = {};
    SolvedPuzzleCounter solvedPuzzles_ = nullptr;
};
