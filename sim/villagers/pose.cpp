/*
 * Turns body positions into frames and facings by table, draws random facings and heads, and
 * advances a pose by a fractional step per tick. The player writes to the body only when the
 * rounded position changes, and only for sequence 18.
 */
#include "sim/villagers/pose.h"

#include "engine/game.h"

namespace {
// Both tables share one index; entry 0 equals the fallback for positions out of range.
const int kFrame[17] = {19, 0, 8, 4, -1, 18, 4, 8, 4, 9, 10, 11, 12, 13, 14, 15, 16};
const int kFacing[17] = {-2, 3, 6, 4, -1, -2, 4, 6, 4, 1, 0, 1, 2, 3, 6, 4, 6};
}  // namespace

int CPoseTable::RandomFacing() {
    // Facing 0 fills five of the eight slots, so it comes up most.
    static const int kFacings[8] = {0, 1, 2, 3, 0, 0, 0, 0};
    return kFacings[randN(8)];
}

int CPoseTable::RandomHeadForFacing(int facing, bool special) {
    if (special && (facing == 1 || facing == 2 || facing == 6) && randN(2) != 0) return 7;
    static const int kNorth[] = {0, 3}, kEast[] = {0, 1}, kSouth[] = {1, 2, 4, 5, 6}, kWest[] = {3, 2};
    switch (facing) {
    case 0: return randN(2) ? kNorth[randN(2)] : kEast[randN(2)];
    case 1: return randN(2) ? kSouth[randN(5)] : kEast[randN(2)];
    case 2: return randN(2) ? kSouth[randN(5)] : kWest[randN(2)];
    case 3: return randN(2) ? kNorth[randN(2)] : kWest[randN(2)];
    case 4: return kNorth[randN(2)];
    case 5: return kEast[randN(2)];
    case 6: return kSouth[randN(5)];
    default: return kWest[randN(2)];
    }
}

bool CPoseTable::HeadFitsFacing(int head, int facing) {
    return (facing == 1 || facing == 2 || facing == 5 || facing == 6) && head >= 4 && head <= 7;
}

int CPoseTable::BodyPositionFrame(int p) { return p >= 0 && p < 17 ? kFrame[p] : 19; }
int CPoseTable::BodyPositionFacing(int p) { return p >= 0 && p < 17 ? kFacing[p] : -2; }

// With last_ at -1 the first tick counts as a change even when it rounds to 0.
void CPosePlayer::Start(int sequence, bool reverse, float step) {
    sequence_ = sequence;
    position_ = 0;
    last_ = -1;
    step_ = step == 0.0f ? 0.125f : step;
    reverse_ = reverse;
    first_ = true;
}

void CPosePlayer::Tick(int* body, int*, int*) {
    if (sequence_ < 0) return;
    position_ += step_;
    // At a step of 0.125, ticks 1 to 3 give 0 and ticks 4 to 11 give 1.
    int whole = static_cast<int>(position_ + 0.5f);
    if (whole == last_) return;
    last_ = whole;
    first_ = false;
    // Walking: the eight walking frames in turn.
    if (sequence_ == 18) *body = 17 + whole % 8;
}
