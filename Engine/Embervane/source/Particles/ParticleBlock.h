// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of particles stored field by field (see CParticleArrays): one pointer
// per field, all at the run's first particle. The per-frame work goes over
// such runs in tight loops; SParticleRef names one particle's fields
// wherever they are stored, so a modifier writes its arithmetic once for a
// CParticle and for a run.
#include <cstddef>
#include <cstdint>
#include "Particles/Particle.h"

namespace Embervane {

struct SParticleRef {
    float &px, &py, &pz, &vx, &vy, &vz, &ix, &iy, &iz;
    float &r, &g, &b, &opacityNormal, &opacityOverlay;
    float &sx, &sy, &sz, &rsx, &rsy, &rsz;
    float &rotation, &rotationRate, &age, &liveTime;

    static SParticleRef Of(CParticle& p)
    {
        return {p.Position.x, p.Position.y, p.Position.z, p.Speed.x,        p.Speed.y,          p.Speed.z,
                p.Impulse.x,  p.Impulse.y,  p.Impulse.z,  p.Color.Red,      p.Color.Green,      p.Color.Blue,
                p.OpacityNormal, p.OpacityOverlay, p.Scale.x, p.Scale.y,    p.Scale.z,          p.ReleaseScale.x,
                p.ReleaseScale.y, p.ReleaseScale.z, p.Rotation, p.RotationRate, p.Age,          p.LiveTime};
    }
};

struct SParticleBlock {
    enum Field {
        PX, PY, PZ, VX, VY, VZ, IX, IY, IZ, FX, FY, FZ, Resistance, R, G, B, OpacityNormal, OpacityOverlay,
        SX, SY, SZ, RSX, RSY, RSZ, Rotation, RotationRate, Age, LiveTime, CosAngle, Cos, Sin, kFields
    };

    float* f[kFields];
    uint8_t* smoothing;
    size_t count;
    // Age / LiveTime of each particle, worked out once per frame before the modifiers.
    const float* life;

    SParticleRef At(size_t i) const
    {
        return {f[PX][i], f[PY][i], f[PZ][i], f[VX][i], f[VY][i], f[VZ][i], f[IX][i], f[IY][i],
                f[IZ][i], f[R][i], f[G][i], f[B][i], f[OpacityNormal][i], f[OpacityOverlay][i],
                f[SX][i], f[SY][i], f[SZ][i], f[RSX][i], f[RSY][i], f[RSZ][i], f[Rotation][i],
                f[RotationRate][i], f[Age][i], f[LiveTime][i]};
    }

    // Particle i to and from a record (everything but PoolIndex and IsAlive).
    void Load(size_t i, CParticle& p) const;
    void Store(size_t i, const CParticle& p) const;

private:
    template <class P> static auto FieldsOf(P& p);
};

} // namespace Embervane
