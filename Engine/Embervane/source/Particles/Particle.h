#pragma once
// One particle: released by an emitter, changed by the modifiers, moved by
// Integrate. Particles live in a fixed pool for the whole life of an emitter.
#include <cmath>
#include "Values/ColorFloat3.h"
#include "qelmath/Vec.h"

namespace Embervane {

class CParticle {
public:
    CParticle() = default;
    virtual ~CParticle() = default;

    // One step of motion. The integer argument is unused. Not virtual and
    // inline: the emitter runs it for every live particle every frame.
    int Integrate(float dt, int unused);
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

    // Cosine and sine of Rotation, recomputed only when the angle changed
    // since the last quad (an angle of 0 is cos 1, sin 0 without a call).
    void UpdateCosSin()
    {
        if (Rotation != m_cosSinAngle) {
            m_cosSinAngle = Rotation;
            m_cos = 1.0f;
            m_sin = 0.0f;
            if (Rotation != 0.0f) {
                m_cos = std::cos(Rotation);
                m_sin = std::sin(Rotation);
            }
        }
    }
    void CosSin(float& c, float& s)
    {
        UpdateCosSin();
        c = m_cos;
        s = m_sin;
    }

private:
    float m_cosSinAngle = 0.0f;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};

inline int CParticle::Integrate(float dt, int)
{
    // Drag grows with the square of the speed: coefficient x |v| x (-v).
    // Without drag the length is not needed (the force is zero either way).
    float s = 0.0f;
    if (Resistance != 0.0f) {
        s = Speed.x * Speed.x + Speed.y * Speed.y + Speed.z * Speed.z;
        if (s != 1.0f) s = std::sqrt(s);
    }
    ResistanceForce.x = Resistance * s * -Speed.x;
    ResistanceForce.y = Resistance * s * -Speed.y;
    ResistanceForce.z = Resistance * s * -Speed.z;

    Speed.x = Speed.x + Impulse.x * dt + ResistanceForce.x * dt;
    Speed.y = Speed.y + Impulse.y * dt + ResistanceForce.y * dt;
    Speed.z = Speed.z + Impulse.z * dt + ResistanceForce.z * dt;

    Position.x = Position.x + Speed.x * dt;
    Position.y = Position.y + Speed.y * dt;
    Position.z = Position.z + Speed.z * dt;

    Rotation = Rotation + RotationRate * dt;
    Age = Age + dt;
    return 0;
}

} // namespace Embervane
