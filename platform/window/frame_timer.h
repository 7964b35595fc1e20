#pragma once
// Paces frames on the clock service: a schedule of ticks 1/rate second apart
// from the last start. Waiting sleeps until the next tick; a tick that has
// already passed is reported late at once, without sleeping.
#include <cstdint>

namespace plat {

class FrameTimer {
public:
    // Starts a new schedule from now; rate 0 never waits.
    void Start(uint32_t framesPerSecond);
    // Sleeps until the next tick. True when that tick had already passed.
    bool Wait();
    uint32_t Rate() const { return rate_; }

private:
    uint32_t TickMs(uint64_t index) const;

    uint32_t rate_ = 0;
    uint32_t origin_ = 0;
    uint64_t index_ = 0;
};

}  // namespace plat
