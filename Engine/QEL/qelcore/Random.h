// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random generator: 15 bits (0..32767), the classic LCG
// s = s*214013+2531011, (s>>16)&0x7FFF. Never call the C rand() anywhere.
#include <cstdint>
#include <ctime>

namespace qel {

constexpr int kRandMax = 32767;

void SRand(uint32_t seed);
int Rand();                 // 0..32767
float Rand01();             // Rand() / 32767.0f, 0..1 inclusive

// The wall clock in seconds as time(NULL) would give it; tests replace it so
// that code which seeds from the clock becomes deterministic.
std::time_t Clock();
void SetClockForTests(std::time_t (*clock)());

} // namespace qel
