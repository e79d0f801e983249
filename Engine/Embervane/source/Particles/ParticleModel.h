// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A particle drawn as the emitter's one shared model at its own place, size
// and angle. The model belongs to the emitter.
#include "Particles/Particle.h"

namespace qelgame { class CStaticObject3D; }

namespace Embervane {

class CParticleModel : public CParticle {
public:
    explicit CParticleModel(qelgame::CStaticObject3D* model) : m_model(model) {}
    int Render() override;
    // Draws the model at a particle's place, size and angle, in the normal
    // and the overlay pass as its opacities ask; nothing without a model.
    static void Draw(qelgame::CStaticObject3D* model, const qelmath::Vec3& position, const qelmath::Vec3& scale,
                     float rotation, bool smoothing, float opacityNormal, float opacityOverlay);
    qelgame::CStaticObject3D* GetModel() const { return m_model; }

private:
    qelgame::CStaticObject3D* m_model;
};

} // namespace Embervane
