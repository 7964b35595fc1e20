/*
 * Thin calls onto the platform's clock and mouse state; a deadline is the present time plus a span
 * in unsigned 32-bit arithmetic, so it wraps as the counter does.
 */
#include "engine/timing.h"

#include "platform/os/clock.h"
#include "platform/window/input_state.h"

uint32_t getTimeMs() { return plat::GetClock().Millis(); }
uint32_t getTimeCs() { return getTimeMs() / 10; }
uint32_t getDeadlineMs(uint32_t ms) { return getTimeMs() + ms; }
uint32_t getTimeSeconds() { return static_cast<uint32_t>(plat::GetClock().WallSeconds()); }
uint32_t getDeadlineSeconds(uint32_t seconds) { return getTimeSeconds() + seconds; }
void sleepMs(uint32_t ms) { plat::GetClock().SleepMs(ms); }
bool isLeftButtonDown() { return plat::IsLeftButtonDown(); }
