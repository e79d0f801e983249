// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle benchmark's yardstick: the chain it measures (colour and scale
// over the life, linear gravity, damping, then motion), and the quads, written
// as plainly as possible over one float array per field.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "qelcore/Random.h"

namespace embervane_bench {

// One frame of the chain over plain arrays (restrict: none of them overlap).
// Out of line, as the library's loops are: so that it vectorises.
[[gnu::noinline]] inline void ReferenceStep(size_t n, float dt, float* __restrict Px, float* __restrict Py,
    float* __restrict Pz, float* __restrict Vx, float* __restrict Vy, float* __restrict Vz, float* __restrict Fx,
    float* __restrict Fy, float* __restrict Fz, const float* __restrict Ix,
    const float* __restrict Iy, const float* __restrict Iz, const float* __restrict Res,
    const float* __restrict Rsx, const float* __restrict Rsz, const float* __restrict Life,
    const float* __restrict Rate, float* __restrict R, float* __restrict G, float* __restrict B,
    float* __restrict On, float* __restrict Oo, float* __restrict Sx, float* __restrict Sz,
    float* __restrict Rot, float* __restrict Age)
{
    // With dt = 0.02, gz is -0.2 and damp is -0.1 per frame. Gravity acts only along z, gx is
    // zero, and alpha is 1, so the opacity multiplies below leave On and Oo unchanged.
    const float gx = 0.0f * dt, gz = -10.0f * dt, damp = -5.0f * dt, alpha = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        // f is the fraction of the life already spent: Age 0.25 over Life 1 gives f = 0.25.
        const float f = Age[i] / Life[i];
        // Colour ramps linearly from 0 to 1 over the life; at f = 0.25 each of R, G and B is 0.25.
        R[i] = 0.0f + f * 1.0f;
        G[i] = 0.0f + f * 1.0f;
        B[i] = 0.0f + f * 1.0f;
        // k is the scale factor, falling from 1 to 0 over the life; at f = 0.25 it is 0.75.
        const float k = 1.0f + f * -1.0f;
        Sx[i] = Rsx[i] * k;
        Sz[i] = Rsz[i] * k;
        // Gravity is added to the stored velocity before damping and drag are worked out. y
        // receives neither gravity nor damping.
        float x = Vx[i] + gx, y = Vy[i], z = Vz[i] + gz;
        x += Ix[i] * damp;
        z += Iz[i] * damp;
        On[i] *= alpha;
        Oo[i] *= alpha;
        // s becomes the speed: velocity (3, 0, 4) gives s = 25, then 5 after the square root. When
        // s is exactly 1, the root would return 1 anyway.
        float s = x * x + y * y + z * z;
        s = s != 1.0f ? std::sqrt(s) : s;
        // A zero Res forces s to zero, so all three force components are zero.
        s = Res[i] != 0.0f ? s : 0.0f;
        // The drag force opposes the velocity and grows with speed squared. With Res 0.1 and
        // velocity (3, 0, 4), s is 5 and the force is (-1.5, 0, -2).
        const float fx_ = Res[i] * s * -x, fy_ = Res[i] * s * -y, fz_ = Res[i] * s * -z;
        Fx[i] = fx_;
        Fy[i] = fy_;
        Fz[i] = fz_;
        x = x + Ix[i] * dt + fx_ * dt;
        y = y + Iy[i] * dt + fy_ * dt;
        z = z + Iz[i] * dt + fz_ * dt;
        Vx[i] = x;
        Vy[i] = y;
        Vz[i] = z;
        // Position moves by the velocity just computed, not the previous one.
        Px[i] = Px[i] + x * dt;
        Py[i] = Py[i] + y * dt;
        Pz[i] = Pz[i] + z * dt;
        Rot[i] = Rot[i] + Rate[i] * dt;
        Age[i] = Age[i] + dt;
    }
}

// The same chain as plainly as it can be written: one array per field, one loop.
struct SReference {
    explicit SReference(size_t n)
    {
        // Every field starts as n zeros, so res, rate, age, oo and iy stay zero. Drag, rotation
        // and the overlay's opacity are therefore all off in this setup.
        for (auto* a : {&px, &py, &pz, &vx, &vy, &vz, &ix, &iy, &iz, &fx, &fy, &fz, &res, &r, &g, &b, &on, &oo, &sx,
                        &sz, &rsx, &rsz, &rot, &rate, &age, &life})
            a->assign(n, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            // (Rand() % 1000) / 1000 lies in [0, 0.999], so ix and iz fall in [0.5, 1.499].
            ix[i] = 1.0f + (qel::Rand() % 1000) / 1000.0f - 0.5f;
            iz[i] = 1.0f + (qel::Rand() % 1000) / 1000.0f - 0.5f;
            // Gives whole-number speeds around zero, from -100 to 99 for non-negative draws.
            vx[i] = (qel::Rand() % 200) - 100.0f;
            vz[i] = (qel::Rand() % 200) - 100.0f;
            on[i] = 1.0f;
            rsx[i] = rsz[i] = sx[i] = sz[i] = 1.0f;
            // A life of 1e9 keeps f near zero, so colour stays near 0 and scale near 1 for any run
            // of the benchmark.
            life[i] = 1e9f;
        }
        // Each particle has 30 floats: 6 vertices of 5 floats each. Colours and overlay hold one
        // value per vertex.
        positions.assign(n * 30, 0.0f);
        colors.assign(n * 6, 0);
        overlay.assign(n * 6, 0);
    }
    // With fill false, only the per-frame chain is timed; with fill true, the quads are built as
    // well.
    void Update(float dt, bool fill)
    {
        ReferenceStep(px.size(), dt, px.data(), py.data(), pz.data(), vx.data(), vy.data(), vz.data(), fx.data(),
                      fy.data(), fz.data(), ix.data(), iy.data(), iz.data(), res.data(), rsx.data(), rsz.data(),
                      life.data(), rate.data(), r.data(), g.data(), b.data(), on.data(), oo.data(), sx.data(),
                      sz.data(), rot.data(), age.data());
        if (fill) Fill();
    }
    // Maps 0..1 to a byte, rounding and clamping. 0.5 gives 128, 1.2 gives 306.5 clamped to 255,
    // and a negative value gives 0.
    static uint32_t Byte(float v)
    {
        float c = v * 255.0f + 0.5f;
        c = c > 0.0f ? c : 0.0f;
        c = c < 255.0f ? c : 255.0f;
        return static_cast<uint32_t>(c);
    }
    // Six vertices of x, y, z, u, v and six colours of each pass per quad.
    void Fill()
    {
        // Corner signs and UVs of the two triangles (corners 0-2 and 3-5). Corners 2 and 3
        // coincide, and so do 0 and 5.
        static constexpr float a[6] = {1, 1, -1, -1, -1, 1}, bb[6] = {1, -1, -1, -1, 1, 1};
        static constexpr float u[6] = {0, 0, 1, 1, 1, 0}, v[6] = {0, 1, 1, 1, 0, 0};
        for (size_t i = 0; i < px.size(); ++i) {
            // The trig calls are skipped when rot is exactly zero. That is the only case here,
            // since rate is zero.
            const float c = rot[i] == 0.0f ? 1.0f : std::cos(rot[i]), s = rot[i] == 0.0f ? 0.0f : std::sin(rot[i]);
            // a and bb are ±1, so the quad spans 32·sx by 32·sz.
            const float w = 16.0f * sx[i], h = 16.0f * sz[i];
            float* q = positions.data() + i * 30;
            for (int k = 0; k < 6; ++k) {
                // Corners are rotated in the x-z plane, and y is kept. With rot 0, x is px ± h and
                // z is pz ± w.
                q[k * 5 + 0] = px[i] - s * a[k] * w + c * bb[k] * h;
                q[k * 5 + 1] = py[i];
                q[k * 5 + 2] = pz[i] + c * a[k] * w + s * bb[k] * h;
                q[k * 5 + 3] = u[k];
                q[k * 5 + 4] = v[k];
            }
            // Packs opacity into the top byte, then red, green and blue.
            const uint32_t cn = Byte(on[i]) << 24 | Byte(r[i]) << 16 | Byte(g[i]) << 8 | Byte(b[i]);
            // The overlay is white, carrying only its own opacity.
            const uint32_t co = Byte(oo[i]) << 24 | 0xFFFFFFu;
            for (int k = 0; k < 6; ++k) {
                colors[i * 6 + k] = cn;
                overlay[i * 6 + k] = co;
            }
        }
    }
    std::vector<float> px, py, pz, vx, vy, vz, ix, iy, iz, fx, fy, fz, res, r, g, b, on, oo, sx, sz, rsx, rsz, rot,
        rate, age, life;
    std::vector<float> positions;
    std::vector<uint32_t> colors, overlay;
};

} // namespace embervane_bench
