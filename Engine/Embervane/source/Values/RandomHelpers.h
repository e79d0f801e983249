// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sampling helpers of the particle library. They draw from the program's one
// 15-bit generator (qel::Rand), so a seeded test sees a fixed sequence.
namespace Embervane {

// Reseeds the generator from the (injectable) wall clock in seconds.
void RandomSeed();
// 0 for (0, 0) without drawing; otherwise a + Rand() % (b - a): a .. b-1 for a < b.
int RandomInt(int a, int b);
// Rand() / 32767: 0 .. 1 inclusive.
float Random01();
// 0 for (0, 0) without drawing; otherwise a + (b - a) * Random01(), both ends reachable.
float RandomFloat(float a, float b);
// True when the draw is odd.
bool RandomBool();

} // namespace Embervane
