#pragma once
// One score record as the high-score service knows it: the player's name and
// the statistics it ranks by.
#include <cstddef>
#include <cstdint>

struct CHighScore {
    static constexpr size_t kNameSize = 32;  // at most 31 characters, always terminated

    CHighScore() = default;
    // A longer name is cut to 31 characters.
    CHighScore(uint32_t scoreId, const char* name, int32_t score, int32_t hoursPlayed, int32_t techPointsEarned,
               int32_t babiesMade, int32_t foodGathered, int32_t peopleCured, int32_t crabsFound,
               int32_t peakPopulation, int32_t deaths, int32_t oldestVillager, int32_t numberEvents,
               int32_t twinsBorn, int32_t tripletsBorn, int32_t puzzlesSolved);

    char name[kNameSize] = {};
    int32_t score = 0;
    int32_t hoursPlayed = 0;
    int32_t techPointsEarned = 0;
    int32_t babiesMade = 0;
    int32_t foodGathered = 0;
    int32_t peopleCured = 0;
    int32_t crabsFound = 0;
    int32_t peakPopulation = 0;
    int32_t deaths = 0;
    int32_t oldestVillager = 0;
    int32_t numberEvents = 0;
    int32_t twinsBorn = 0;
    int32_t tripletsBorn = 0;
    int32_t puzzlesSolved = 0;
    uint32_t scoreId = 0;
};
