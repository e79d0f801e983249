// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kinds of emitters and of the particles they release.
namespace Embervane {

enum EmitterTypes : int { BasicEmitterType = 0, LineEmitterType = 1, SplineEmitterType = 2 };
enum ParticleTypes : int { ParticleModelType = 0, ParticleTextureType = 1 };

// Load flags passed down from the effect loader; other bits go to the model loader.
enum EmitterLoadFlags : unsigned { LoadParticlesAndBuffers = 0x1, LoadTexture = 0x2 };

// Above this a ParticlesCount is refused: it can only be a broken file.
constexpr int kMaxParticlesCount = 100000;

} // namespace Embervane
