// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/RandomHelpers.h"

#include <cstdint>
#include "qelcore/Random.h"
#include "qelmath/Saturate.h"

namespace Embervane {

void RandomSeed() { qel::SRand(static_cast<uint32_t>(qel::Clock())); }

int RandomInt(int a, int b)
{
    if (a == 0 && b == 0) return 0;
    // Equal bounds would divide by zero; no caller passes them, but a bad
    // data file must not be able to crash the game through one.
    if (a == b) return a;
    // In 64 bits: bounds from a data file may span more than an int holds.
    const int64_t span = static_cast<int64_t>(b) - a;
    return qelmath::SaturatingAdd(a, qel::Rand() % span);
}

float Random01() { return static_cast<float>(qel::Rand()) / 32767.0f; }

float RandomFloat(float a, float b)
{
    if (a == 0.0f && b == 0.0f) return 0.0f;
    return a + (b - a) * (static_cast<float>(qel::Rand()) / 32767.0f);
}

bool RandomBool() { return (qel::Rand() & 1) != 0; }

} // namespace Embervane
