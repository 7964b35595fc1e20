#include "platform/window/frame_timer.h"

#include "platform/os/clock.h"

namespace plat {

void FrameTimer::Start(uint32_t framesPerSecond) {
    rate_ = framesPerSecond;
    origin_ = GetClock().Millis();
    index_ = 0;
}

// Ticks are computed from the origin, so the rounding of 1000 / 30 never adds up.
uint32_t FrameTimer::TickMs(uint64_t index) const {
    return origin_ + static_cast<uint32_t>(index * 1000 / rate_);
}

bool FrameTimer::Wait() {
    if (rate_ == 0) return false;
    Clock& clock = GetClock();
    ++index_;
    uint32_t now = clock.Millis();
    int32_t ahead = static_cast<int32_t>(TickMs(index_) - now);
    if (ahead >= 0) {
        if (ahead > 0) clock.SleepMs(static_cast<uint32_t>(ahead));
        return false;
    }
    // More than a whole frame behind (a long stall): start a new schedule
    // instead of running a burst of catch-up frames with no pause.
    if (static_cast<int32_t>(now - TickMs(index_ + 1)) >= 0) {
        origin_ = now;
        index_ = 0;
    }
    return true;
}

}  // namespace plat
