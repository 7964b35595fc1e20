#pragma once
// The program's one random generator, with the C runtime's range of 0..32767
// and its classic linear congruential sequence, so a seed always gives the same
// game. Tests may put a scripted source in its place.
#include <cstdint>
#include <functional>

namespace plat {

void SeedRand(uint32_t seed);
// 0..32767.
int Rand();
// Replaces the generator by a scripted source (values are taken modulo 32768);
// an empty function restores the generator.
void SetRandSource(std::function<int()> source);

// A draw below bound (bound > 0): the generator's value modulo bound. A test
// may script these draws with a source that is told each draw's bound; its
// answer is taken modulo the bound. An empty function restores the generator.
int RandBelow(int bound);
void SetRandDrawSource(std::function<int(int bound)> source);

}  // namespace plat
