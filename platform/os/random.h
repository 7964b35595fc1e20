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

}  // namespace plat
