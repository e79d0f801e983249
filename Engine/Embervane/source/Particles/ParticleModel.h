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
    qelgame::CStaticObject3D* GetModel() const { return m_model; }

private:
    qelgame::CStaticObject3D* m_model;
};

} // namespace Embervane
