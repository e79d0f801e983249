// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the six vertices of a textured particle's quad into the locked
// buffers. Built once per frame so that everything that does not change per
// particle (buffer pointers, quad limit, the texture's half size) is read once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Particles/Particle.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Embervane {

class CQuadWriter {
public:
    static constexpr int kVerticesPerQuad = 6;
    static constexpr int kPositionStride = 20;  // x, y, z, u, v
    // Corner of each vertex (two triangles 0 1 2 and 2 3 0) and the texture
    // coordinates of each corner.
    static constexpr int kCornerOfVertex[kVerticesPerQuad] = {0, 1, 2, 2, 3, 0};
    static constexpr float kCornerU[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr float kCornerV[4] = {0.0f, 1.0f, 1.0f, 0.0f};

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

    // Quad number `quad` (below Quads()) from a particle record: shape and both colours.
    void Write(CParticle& p, size_t quad) const
    {
        float c, s;
        p.CosSin(c, s);
        Write(quad, p.Position.x, p.Position.y, p.Position.z, p.Scale.x, p.Scale.z, c, s, p.Color.Red,
              p.Color.Green, p.Color.Blue, p.OpacityNormal);
        WriteOverlay(quad, p.OpacityOverlay);
    }

    // The quad's corners from the particle's place, size and angle (cosine
    // c, sine s), and its normal colour.
    void Write(size_t quad, float px, float py, float pz, float scaleX, float scaleZ, float c, float s, float red,
               float green, float blue, float opacity) const
    {
        Corners(quad, px, py, pz, m_halfWidth * scaleX, m_halfHeight * scaleZ, c, s);
        uint32_t* cn = m_colors + quad * kVerticesPerQuad;
#if defined(__SSE2__)
        StoreColor(cn, Packed(_mm_setr_ps(blue, green, red, opacity)));
#else
        const uint32_t normal = Argb(opacity, red, green, blue);
        for (int k = 0; k < kVerticesPerQuad; ++k) cn[k] = normal;
#endif
    }

private:
    // The six vertices' x, y, z (and u) of a quad of half width w and half height h.
    void Corners(size_t quad, float px, float py, float pz, float w, float h, float c, float s) const
    {
        // Corner (a, b) lands at X = P.x - s a + c b, Z = P.z + c a + s b.
        const float sa = s * w, ca = c * w, cb = c * h, sb = s * h;
        uint8_t* v = m_positions + quad * (kVerticesPerQuad * kPositionStride);
#if defined(__SSE2__)
        // The four corners side by side. a - b and a + (-b) are the same
        // float, so each lane computes exactly the scalar expression below.
        // -v is v with its sign bit flipped: xor with -0 negates exactly.
        const __m128 minus01 = _mm_setr_ps(-0.0f, -0.0f, 0.0f, 0.0f), minus12 = _mm_setr_ps(0.0f, -0.0f, -0.0f, 0.0f);
        const __m128 minus23 = _mm_setr_ps(0.0f, 0.0f, -0.0f, -0.0f);
        const __m128 x = _mm_add_ps(_mm_add_ps(_mm_set1_ps(px), _mm_xor_ps(_mm_set1_ps(sa), minus01)),
                                    _mm_xor_ps(_mm_set1_ps(cb), minus12));
        const __m128 z = _mm_add_ps(_mm_add_ps(_mm_set1_ps(pz), _mm_xor_ps(_mm_set1_ps(ca), minus23)),
                                    _mm_xor_ps(_mm_set1_ps(sb), minus12));
        // Each vertex is written as x, y, z, u in one store; u is the constant
        // the buffer was filled with, v is left as it is.
        const __m128 y = _mm_set1_ps(py);
        const __m128 u = _mm_loadu_ps(kCornerU);
        const __m128 xy01 = _mm_unpacklo_ps(x, y), xy23 = _mm_unpackhi_ps(x, y);
        const __m128 zu01 = _mm_unpacklo_ps(z, u), zu23 = _mm_unpackhi_ps(z, u);
        const __m128 c0 = _mm_movelh_ps(xy01, zu01), c1 = _mm_movehl_ps(zu01, xy01);
        const __m128 c2 = _mm_movelh_ps(xy23, zu23), c3 = _mm_movehl_ps(zu23, xy23);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 0 * kPositionStride), c0);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 1 * kPositionStride), c1);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 2 * kPositionStride), c2);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 3 * kPositionStride), c2);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 4 * kPositionStride), c3);
        _mm_storeu_ps(reinterpret_cast<float*>(v + 5 * kPositionStride), c0);
#else
        const float cx[4] = {px - sa + cb, px - sa - cb, px + sa - cb, px + sa + cb};
        const float cz[4] = {pz + ca + sb, pz + ca - sb, pz - ca - sb, pz - ca + sb};
        for (int k = 0; k < kVerticesPerQuad; ++k) {
            const int corner = kCornerOfVertex[k];
            const float xyz[3] = {cx[corner], py, cz[corner]};
            std::memcpy(v + k * kPositionStride, xyz, sizeof xyz);
        }
#endif
    }

public:

    // Quads first .. first + n - 1 from the particles' field arrays, the same
    // bytes as Write one by one, four quads at a time: their four colours are
    // packed in one go and stored as six 16-byte words.
    void WriteRun(size_t first, size_t n, const float* __restrict px, const float* __restrict py,
                  const float* __restrict pz, const float* __restrict scaleX, const float* __restrict scaleZ,
                  const float* __restrict c, const float* __restrict s, const float* __restrict red,
                  const float* __restrict green, const float* __restrict blue, const float* __restrict opacity) const
    {
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            AskAhead(first + i);
            FourCorners(first + i, px + i, py + i, pz + i, scaleX + i, scaleZ + i, c + i, s + i);
            FourColors(first + i, blue + i, green + i, red + i, opacity + i);
        }
#endif
        for (; i < n; ++i)
            Write(first + i, px[i], py[i], pz[i], scaleX[i], scaleZ[i], c[i], s[i], red[i], green[i], blue[i],
                  opacity[i]);
    }

    // The overlay colour of a quad: white at the given opacity.
    void WriteOverlay(size_t quad, float opacity) const
    {
        uint32_t* co = m_overlay + quad * kVerticesPerQuad;
#if defined(__SSE2__)
        StoreColor(co, Packed(_mm_setr_ps(1.0f, 1.0f, 1.0f, opacity)));
#else
        const uint32_t overlay = Argb(opacity, 1.0f, 1.0f, 1.0f);
        for (int k = 0; k < kVerticesPerQuad; ++k) co[k] = overlay;
#endif
    }

private:
#if defined(__SSE2__)
    // The lines of the buffers that the quads some way after quad .. quad + 3
    // will be written to are asked for now: a vertex of 20 bytes straddles
    // lines, and without this each line's stores wait for it to be read in.
    // The address is worked out as a number: past the buffer's end it is only
    // a hint, never touched.
    static constexpr uintptr_t kPositionsAhead = 4096, kColorsAhead = 1024;
    void AskAhead(size_t quad) const
    {
        const auto v = reinterpret_cast<uintptr_t>(m_positions + quad * (kVerticesPerQuad * kPositionStride));
        for (uintptr_t line = 0; line < 4 * kVerticesPerQuad * kPositionStride; line += 64)
            _mm_prefetch(reinterpret_cast<const char*>(v + kPositionsAhead + line), _MM_HINT_T0);
        const auto c = reinterpret_cast<uintptr_t>(m_colors + quad * kVerticesPerQuad);
        _mm_prefetch(reinterpret_cast<const char*>(c + kColorsAhead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(c + kColorsAhead + 64), _MM_HINT_T0);
    }
    // Channels b, g, r, a as ColorByte each, packed to one little-endian ARGB
    // word in every lane.
    static __m128i Packed(__m128 channels)
    {
        const __m128 k255 = _mm_set1_ps(255.0f);
        __m128 q = _mm_add_ps(_mm_mul_ps(channels, k255), _mm_set1_ps(0.5f));
        q = _mm_max_ps(q, _mm_setzero_ps());  // q > 0 ? q : 0, so NaN becomes 0
        q = _mm_min_ps(q, k255);              // q < 255 ? q : 255
        const __m128i bytes = _mm_cvttps_epi32(q);
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), _mm_setzero_si128());
        return _mm_shuffle_epi32(packed, 0x00);
    }
    // Four particles' channels (b, g, r, a lane by lane), each as ColorByte,
    // packed to one ARGB word per lane: the same operations as Packed.
    static __m128i PackedRun(__m128 b, __m128 g, __m128 r, __m128 a)
    {
        const __m128 k255 = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
        const auto byte = [&](__m128 v) {
            return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(v, k255), half), zero), k255));
        };
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi32(byte(a), 24), _mm_slli_epi32(byte(r), 16)),
                            _mm_or_si128(_mm_slli_epi32(byte(g), 8), byte(b)));
    }
    // The corners of quads quad .. quad + 3, one particle per lane, with the
    // operations of Corners in the same order (the same floats); each corner
    // of the four is then turned into four x, y, z, u records.
    void FourCorners(size_t quad, const float* px, const float* py, const float* pz, const float* scaleX,
                     const float* scaleZ, const float* c, const float* s) const
    {
        const __m128 w = _mm_mul_ps(_mm_set1_ps(m_halfWidth), _mm_loadu_ps(scaleX));
        const __m128 h = _mm_mul_ps(_mm_set1_ps(m_halfHeight), _mm_loadu_ps(scaleZ));
        const __m128 vc = _mm_loadu_ps(c), vs = _mm_loadu_ps(s);
        const __m128 sa = _mm_mul_ps(vs, w), ca = _mm_mul_ps(vc, w), cb = _mm_mul_ps(vc, h), sb = _mm_mul_ps(vs, h);
        const __m128 x = _mm_loadu_ps(px), y = _mm_loadu_ps(py), z = _mm_loadu_ps(pz);
        const __m128 sign = _mm_set1_ps(-0.0f);
        const __m128 nsa = _mm_xor_ps(sa, sign), ncb = _mm_xor_ps(cb, sign);
        const __m128 nca = _mm_xor_ps(ca, sign), nsb = _mm_xor_ps(sb, sign);
        // Corner k of Corners: x = P.x + (-sa, -sa, sa, sa) + (cb, -cb, -cb, cb),
        // z = P.z + (ca, ca, -ca, -ca) + (sb, -sb, -sb, sb).
        __m128 corner[4][4];
        const __m128 cx[4] = {_mm_add_ps(_mm_add_ps(x, nsa), cb), _mm_add_ps(_mm_add_ps(x, nsa), ncb),
                              _mm_add_ps(_mm_add_ps(x, sa), ncb), _mm_add_ps(_mm_add_ps(x, sa), cb)};
        const __m128 cz[4] = {_mm_add_ps(_mm_add_ps(z, ca), sb), _mm_add_ps(_mm_add_ps(z, ca), nsb),
                              _mm_add_ps(_mm_add_ps(z, nca), nsb), _mm_add_ps(_mm_add_ps(z, nca), sb)};
        for (int k = 0; k < 4; ++k) {
            __m128 r0 = cx[k], r1 = y, r2 = cz[k], r3 = _mm_set1_ps(kCornerU[k]);
            _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
            corner[k][0] = r0;
            corner[k][1] = r1;
            corner[k][2] = r2;
            corner[k][3] = r3;
        }
        uint8_t* v = m_positions + quad * (kVerticesPerQuad * kPositionStride);
        for (int q = 0; q < 4; ++q, v += kVerticesPerQuad * kPositionStride)
            for (int k = 0; k < kVerticesPerQuad; ++k)
                _mm_storeu_ps(reinterpret_cast<float*>(v + k * kPositionStride), corner[kCornerOfVertex[k]][q]);
    }
    // The normal colours of quads quad .. quad + 3: each word six times.
    void FourColors(size_t quad, const float* b, const float* g, const float* r, const float* a) const
    {
        const __m128i words = PackedRun(_mm_loadu_ps(b), _mm_loadu_ps(g), _mm_loadu_ps(r), _mm_loadu_ps(a));
        auto* cn = reinterpret_cast<__m128i*>(m_colors + quad * kVerticesPerQuad);
        const __m128i out[6] = {_mm_shuffle_epi32(words, 0x00), _mm_shuffle_epi32(words, 0x50),   // 0000 0011
                                _mm_shuffle_epi32(words, 0x55), _mm_shuffle_epi32(words, 0xAA),   // 1111 2222
                                _mm_shuffle_epi32(words, 0xFA), _mm_shuffle_epi32(words, 0xFF)};  // 2233 3333
        for (int k = 0; k < 6; ++k) _mm_storeu_si128(cn + k, out[k]);
    }
    // Six copies of the word.
    static void StoreColor(uint32_t* out, __m128i word)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), word);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4), word);
    }
#endif
    uint8_t* m_positions;
    uint32_t* m_colors;
    uint32_t* m_overlay;
    int m_quads;
    float m_halfWidth;
    float m_halfHeight;
};

} // namespace Embervane
