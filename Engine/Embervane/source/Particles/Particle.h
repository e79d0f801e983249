#pragma once
// One particle: released by an emitter, changed by the modifiers, moved by
// Integrate. Particles live in a fixed pool for the whole life of an emitter.
#include "Values/ColorFloat3.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CParticle {
public:
    CParticle() = default;
    virtual ~CParticle() = default;

    // One step of motion. The integer argument is unused.
    virtual int Integrate(float dt, int unused);
    virtual int Render() = 0;

    int PoolIndex = 0;
    CColorFloat3 Color{1.0f, 1.0f, 1.0f};
    qelmath::Vec3 Position;
    qelmath::Vec3 Scale{1.0f, 1.0f, 1.0f};
    qelmath::Vec3 ReleaseScale;
    qelmath::Vec3 Impulse;
    qelmath::Vec3 Speed;
    qelmath::Vec3 ResistanceForce;
    float OpacityNormal = 1.0f;
    float OpacityOverlay = 0.0f;
    float Rotation = 0.0f;
    float RotationRate = 0.0f;
    float Resistance = 0.0f;
    float Age = 0.0f;
    float LiveTime = 1.0f;
    bool Smoothing = true;
    bool IsAlive = false;
};

} // namespace Embervane
