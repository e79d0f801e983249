// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A particle drawn as a quad; the emitter draws all of them in one call.
#include "Particles/Particle.h"

namespace Embervane {

class CParticleTexture : public CParticle {
public:
    int Render() override { return 0; }
};

} // namespace Embervane
