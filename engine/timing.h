#pragma once
// The engine's small time helpers, all on the clock service.
#include <cstdint>

// Milliseconds on the multimedia timer.
uint32_t getTimeMs();
// The same in hundredths of a second.
uint32_t getTimeCs();
uint32_t getDeadlineMs(uint32_t ms);
// The wall clock in whole seconds.
uint32_t getTimeSeconds();
uint32_t getDeadlineSeconds(uint32_t seconds);
void sleepMs(uint32_t ms);
// The left mouse button is down now.
bool isLeftButtonDown();
