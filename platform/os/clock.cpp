/*
 * Serves time through one process-wide pointer, falling back to a system clock when it is null.
 * The virtual clock derives both its readings from a single microsecond counter plus an origin for
 * each, so advancing moves them together. A scoped virtual clock puts back its predecessor, so
 * nested ones must end in reverse order.
 */
#include "platform/os/clock.h"

#include <ctime>
#include <time.h>

namespace plat {
namespace {

class RealClock : public Clock {
public:
    uint32_t Millis() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                     static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
    }
    int64_t WallSeconds() override { return static_cast<int64_t>(std::time(nullptr)); }
    void SleepMs(uint32_t ms) override {
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        // An interrupted sleep writes the remaining time back into ts, so the loop sleeps only
        // what is left.
        while (nanosleep(&ts, &ts) != 0) {
        }
    }
};

RealClock& Real() {
    static RealClock clock;
    return clock;
}

Clock* g_clock = nullptr;

}  // namespace

Clock& GetClock() { return g_clock ? *g_clock : Real(); }

void SetClock(Clock* clock) { g_clock = clock; }

VirtualClock::VirtualClock(int64_t wallSeconds, uint32_t millis)
    : millisOrigin_(millis), wallOriginMicros_(wallSeconds * 1000000) {}

uint32_t VirtualClock::Millis() { return millisOrigin_ + static_cast<uint32_t>(micros_ / 1000); }

int64_t VirtualClock::WallSeconds() {
    int64_t us = wallOriginMicros_ + static_cast<int64_t>(micros_);
    // Rounds down before 1970 too: -1 microsecond gives -1 second, where plain division would give
    // 0.
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

void VirtualClock::SleepMs(uint32_t ms) { AdvanceMs(ms); }

void VirtualClock::AdvanceMs(uint64_t ms) { micros_ += ms * 1000; }

void VirtualClock::AdvanceMicros(uint64_t us) { micros_ += us; }

void VirtualClock::SetWallSeconds(int64_t seconds) {
    // Takes off the time already counted, so WallSeconds returns seconds right after the call.
    wallOriginMicros_ = seconds * 1000000 - static_cast<int64_t>(micros_);
}

ScopedVirtualClock::ScopedVirtualClock(int64_t wallSeconds, uint32_t millis)
    : VirtualClock(wallSeconds, millis), previous_(g_clock) {
    SetClock(this);
}

ScopedVirtualClock::~ScopedVirtualClock() { SetClock(previous_); }

}  // namespace plat
