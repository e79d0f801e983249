// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One particle: released by an emitter, changed by the modifiers, moved by
// Integrate. Particles live in a fixed pool for the whole life of an emitter.
#include <cmath>
#include "Values/ColorFloat3.h"
#include "qelmath/Vec.h"

namespace Embervane {

struct SParticleBlock;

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
    void UpdateCosSin() { CosSinOf(Rotation, m_cosSinAngle, m_cos, m_sin); }
    // The same over a cache held elsewhere.
    static void CosSinOf(float rotation, float& angle, float& c, float& s)
    {
        if (rotation != angle) {
            angle = rotation;
            c = 1.0f;
            s = 0.0f;
            if (rotation != 0.0f) {
                c = std::cos(rotation);
                s = std::sin(rotation);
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
    friend struct SParticleBlock;
    float m_cosSinAngle = 0.0f;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};

// One step of motion over the fields wherever they are stored; written
// without branches so that a loop over many particles vectorises. A caller
// that knows no particle has drag passes drag = false: the speed's length is
// then not worked out (without drag it counts as 0 either way).
inline void IntegrateStep(float dt, float& px, float& py, float& pz, float& vx, float& vy, float& vz, float ix,
                          float iy, float iz, float& fx, float& fy, float& fz, float resistance, float& rotation,
                          float rotationRate, float& age, bool drag = true)
{
    // Drag grows with the square of the speed: coefficient x |v| x (-v).
    float s = 0.0f;
    if (drag) {
        s = vx * vx + vy * vy + vz * vz;
        s = s != 1.0f ? std::sqrt(s) : s;
        s = resistance != 0.0f ? s : 0.0f;
    }
    fx = resistance * s * -vx;
    fy = resistance * s * -vy;
    fz = resistance * s * -vz;

    vx = vx + ix * dt + fx * dt;
    vy = vy + iy * dt + fy * dt;
    vz = vz + iz * dt + fz * dt;

    px = px + vx * dt;
    py = py + vy * dt;
    pz = pz + vz * dt;

    rotation = rotation + rotationRate * dt;
    age = age + dt;
}

inline int CParticle::Integrate(float dt, int)
{
    IntegrateStep(dt, Position.x, Position.y, Position.z, Speed.x, Speed.y, Speed.z, Impulse.x, Impulse.y, Impulse.z,
                  ResistanceForce.x, ResistanceForce.y, ResistanceForce.z, Resistance, Rotation, RotationRate, Age);
    return 0;
}

} // namespace Embervane
