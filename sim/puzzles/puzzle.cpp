/*
 * Holds a puzzle's record as raw bytes, with its size clamped to 0 to 104 so that no copy overruns
 * the buffer.
 */
#include "sim/puzzles/puzzle.h"

#include <cstring>

CPuzzleRecordKeeper::CPuzzleRecordKeeper(int recordSize, bool placeholder)
    : size_(recordSize < 0 ? 0 : recordSize > kMaxRecord ? kMaxRecord : recordSize), placeholder_(placeholder) {}

void CPuzzleRecordKeeper::Reset() { std::memset(bytes_, 0, sizeof bytes_); }

int CPuzzleRecordKeeper::Load(const uint8_t* src, int room) {
    // Returns before the room check, so the caller must compare the size with what is left.
    if (placeholder_) return size_;
    if (room < size_) return -1;
    std::memcpy(bytes_, src, static_cast<size_t>(size_));
    return size_;
}

int CPuzzleRecordKeeper::Save(uint8_t* dst, int room) {
    if (room < size_) return 0;
    if (!placeholder_) std::memcpy(dst, bytes_, static_cast<size_t>(size_));
    return size_;
}
