#pragma once
// Writes the six vertices of a textured particle's quad into the locked
// buffers. Built once per frame so that everything that does not change per
// particle (buffer pointers, quad limit, the texture's half size) is read once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Particles/Particle.h"

namespace Embervane {

class CQuadWriter {
public:
    static constexpr int kVerticesPerQuad = 6;
    static constexpr int kPositionStride = 20;  // x, y, z, u, v

    // quads: how many quads the locked buffers take (0 when a lock failed).
    CQuadWriter(uint8_t* positions, uint32_t* colors, uint32_t* overlay, int quads, int textureWidth,
                int textureHeight)
        : m_positions(positions), m_colors(colors), m_overlay(overlay), m_quads(quads > 0 ? quads : 0),
          m_halfWidth(static_cast<float>(textureWidth / 2)), m_halfHeight(static_cast<float>(textureHeight / 2))
    {
    }

    int Quads() const { return m_quads; }

    // v x 255 + 0.5 truncated, 255 at or above 1, 0 at or below 0; NaN (a runaway
    // merge weight) gives 0. Written as two clamps so that it compiles without branches.
    static uint32_t ColorByte(float v)
    {
        float c = v * 255.0f + 0.5f;
        c = c > 0.0f ? c : 0.0f;      // NaN fails the test and becomes 0
        c = c < 255.0f ? c : 255.0f;
        return static_cast<uint32_t>(c);
    }
    static uint32_t Argb(float a, float r, float g, float b)
    {
        return (ColorByte(a) << 24) | (ColorByte(r) << 16) | (ColorByte(g) << 8) | ColorByte(b);
    }

    // Quad number `quad` (below Quads()) from the particle's place, size, angle and colours.
    void Write(const CParticle& p, size_t quad) const
    {
        const float w = m_halfWidth * p.Scale.x;
        const float h = m_halfHeight * p.Scale.z;
        float c = 1.0f, s = 0.0f;
        if (p.Rotation != 0.0f) {
            c = std::cos(p.Rotation);
            s = std::sin(p.Rotation);
        }
        // Corner (a, b) lands at X = P.x - s a + c b, Z = P.z + c a + s b.
        const float sa = s * w, ca = c * w, cb = c * h, sb = s * h;
        const float px = p.Position.x, py = p.Position.y, pz = p.Position.z;
        // Corners (+w, +h), (+w, -h), (-w, -h), (-w, +h); vertices 0 1 2 2 3 0.
        const float x0 = px - sa + cb, z0 = pz + ca + sb;
        const float x1 = px - sa - cb, z1 = pz + ca - sb;
        const float x2 = px + sa - cb, z2 = pz - ca - sb;
        const float x3 = px + sa + cb, z3 = pz - ca + sb;
        uint8_t* v = m_positions + quad * (kVerticesPerQuad * kPositionStride);
        Put(v + 0 * kPositionStride, x0, py, z0);
        Put(v + 1 * kPositionStride, x1, py, z1);
        Put(v + 2 * kPositionStride, x2, py, z2);
        Put(v + 3 * kPositionStride, x2, py, z2);
        Put(v + 4 * kPositionStride, x3, py, z3);
        Put(v + 5 * kPositionStride, x0, py, z0);

        const uint32_t normal = Argb(p.OpacityNormal, p.Color.Red, p.Color.Green, p.Color.Blue);
        const uint32_t overlay = (ColorByte(p.OpacityOverlay) << 24) | 0x00FFFFFFu;  // white mask
        uint32_t* cn = m_colors + quad * kVerticesPerQuad;
        uint32_t* co = m_overlay + quad * kVerticesPerQuad;
        for (int k = 0; k < kVerticesPerQuad; ++k) {
            cn[k] = normal;
            co[k] = overlay;
        }
    }

private:
    static void Put(uint8_t* vertex, float x, float y, float z)
    {
        const float xyz[3] = {x, y, z};
        std::memcpy(vertex, xyz, sizeof xyz);
    }

    uint8_t* m_positions;
    uint32_t* m_colors;
    uint32_t* m_overlay;
    int m_quads;
    float m_halfWidth;
    float m_halfHeight;
};

} // namespace Embervane
