/*
 * Steps one shared state per draw unless a scripted function answers instead; RandBelow falls back
 * to Rand, so a source set for Rand reaches it too.
 */
#include "platform/os/random.h"

#include <utility>

namespace plat {
namespace {
uint32_t g_state = 1;
std::function<int()> g_source;
std::function<int(int)> g_drawSource;
}  // namespace

void SeedRand(uint32_t seed) { g_state = seed; }

int Rand() {
    if (g_source) {
        int v = g_source();
        // C++ remainders keep the sign, so -1 needs the second step to become 32767.
        return ((v % 32768) + 32768) % 32768;
    }
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void SetRandSource(std::function<int()> source) { g_source = std::move(source); }

int RandBelow(int bound) {
    if (g_drawSource && bound > 0) {
        int v = g_drawSource(bound);
        return ((v % bound) + bound) % bound;
    }
    return Rand() % bound;
}

void SetRandDrawSource(std::function<int(int)> source) { g_drawSource = std::move(source); }

}  // namespace plat
