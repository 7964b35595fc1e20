/*
 * Builds a score record from separate values, copying the name into the record's own buffer so the
 * caller's string is not needed afterwards.
 */
#include "game/high_score.h"

#include <cstring>

CHighScore::CHighScore(uint32_t scoreId_, const char* name_, int32_t score_, int32_t hoursPlayed_,
                       int32_t techPointsEarned_, int32_t babiesMade_, int32_t foodGathered_, int32_t peopleCured_,
                       int32_t crabsFound_, int32_t peakPopulation_, int32_t deaths_, int32_t oldestVillager_,
                       int32_t numberEvents_, int32_t twinsBorn_, int32_t tripletsBorn_, int32_t puzzlesSolved_)
    : score(score_),
      hoursPlayed(hoursPlayed_),
      techPointsEarned(techPointsEarned_),
      babiesMade(babiesMade_),
      foodGathered(foodGathered_),
      peopleCured(peopleCured_),
      crabsFound(crabsFound_),
      peakPopulation(peakPopulation_),
      deaths(deaths_),
      oldestVillager(oldestVillager_),
      numberEvents(numberEvents_),
      twinsBorn(twinsBorn_),
      tripletsBorn(tripletsBorn_),
      puzzlesSolved(puzzlesSolved_),
      scoreId(scoreId_) {
    // Looks at no more than 31 characters, which leaves room for the terminator: a 40-character
    // name keeps its first 31, and a null name becomes an empty string.
    size_t n = name_ ? strnlen(name_, kNameSize - 1) : 0;
    if (n) std::memcpy(name, name_, n);
    name[n] = '\0';
}
