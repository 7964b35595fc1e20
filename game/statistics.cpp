/*
 * Keeps the running totals as a flat array of 32-bit fields, which Load and Save map to the saved
 * region in index order. SubmitScore builds a record from those totals and the game object, sends
 * it, and copies any record that comes back into a separate second array, so the service's figures
 * never overwrite the tribe's own.
 */
#include "game/statistics.h"

#include "engine/byte_io.h"
#include "game/game.h"
#include "game/saturate.h"
#include "game/score_submission.h"

CStatistics& CStatistics::GetInstance() {
    static CStatistics statistics;
    return statistics;
}

void CStatistics::Reset() {
    for (int i = 0; i < kFieldCount; ++i) {
        stats_[i] = 0;
        received_[i] = 0;
    }
    stats_[eTechPointsEarned] = 99;
}

bool CStatistics::Load(const uint8_t* region, size_t size) {
    ByteReader in(region, size);
    int32_t fields[kFieldCount];
    // Field i sits at byte i * 4, so eDeaths (7) is read from byte 28. Values go to a temporary
    // array first, so a refused region leaves the current totals untouched.
    for (int i = 0; i < kFieldCount; ++i) fields[i] = in.I32(static_cast<size_t>(i) * 4);
    if (!in.Ok()) return false;
    for (int i = 0; i < kFieldCount; ++i) stats_[i] = fields[i];
    return true;
}

bool CStatistics::Save(uint8_t* region, size_t size) const {
    ByteWriter out(region, size);
    for (int i = 0; i < kFieldCount; ++i) out.I32(static_cast<size_t>(i) * 4, stats_[i]);
    return out.Ok();
}

void CStatistics::Add(int field, int n) { stats_[field] = addSaturated(stats_[field], n); }

namespace {
// The upload always claims this score; the service ranks by the statistics.
constexpr int32_t kSubmittedScore = 888;
}  // namespace

bool CStatistics::SubmitScore() {
    CScoreSubmission submission;
    return SubmitScore(submission);
}

bool CStatistics::SubmitScore(CScoreSubmission& submission) {
    CGame* game = CGame::GetInstance();
    int puzzles = solvedPuzzles_ ? solvedPuzzles_() : 0;
    // Submit sends nothing for a score of 0 or an empty name, so the fixed non-zero score leaves
    // the player's name to decide.
    CHighScore record(game->GetBlock().scoreId, game->GetPlayerName(), kSubmittedScore,
                      static_cast<int32_t>(game->GetHoursPlayed()), stats_[eTechPointsEarned], stats_[eBabiesMade],
                      stats_[eFoodGathered], stats_[ePeopleCured], stats_[eCrabsFound], stats_[ePeakPopulation],
                      stats_[eDeaths], stats_[eOldestVillager], stats_[eNumberEvents], stats_[eTwinsBirthed],
                      stats_[eTripletsBirthed], puzzles);
    if (!submission.Submit(record, stats_[eStartTime], static_cast<int32_t>(SavedGameLayout::kVersion))) return false;
    const CHighScore* reply = submission.GetReturnedScore();
    // Accepted, but no record came back: the second block and the score id stay as they were.
    if (!reply) return true;
    // The second block: field 0 the hours played, the first block's fields
    // 1-4 and 6-11, and field 12 the puzzles solved.
    received_[0] = reply->hoursPlayed;
    received_[eTechPointsEarned] = reply->techPointsEarned;
    received_[eBabiesMade] = reply->babiesMade;
    received_[eFoodGathered] = reply->foodGathered;
    received_[ePeopleCured] = reply->peopleCured;
    received_[ePeakPopulation] = reply->peakPopulation;
    received_[eDeaths] = reply->deaths;
    received_[eOldestVillager] = reply->oldestVillager;
    received_[eNumberEvents] = reply->numberEvents;
    received_[eTwinsBirthed] = reply->twinsBorn;
    received_[eTripletsBirthed] = reply->tripletsBorn;
    received_[12] = reply->puzzlesSolved;
    // The next submission sends this id back to the service as score_id.
    game->GetBlock().scoreId = reply->scoreId;
    return true;
}
