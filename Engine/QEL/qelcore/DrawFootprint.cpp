// SPDX-License-Identifier: GPL-3.0-or-later
// CoveredPixels, TexelsOnPixels: a draw's triangles in window pixels.
#include "qelcore/DrawFootprint.h"

#include <cmath>
#include <cstring>

namespace qelcore {

namespace {

struct SClip { float x, y, z, w; };

// Reads one attribute of vertex index (counted from the draw's first) into out; false past the stream's end,
// or, with memoryOnly, from a device buffer (whose copy may be stale).
bool ReadAttribute(const SDrawCall& call, EVertexUsage usage, int index, float* out, int count, bool memoryOnly = false) {
    for (const SVertexElement& el : call.layout) {
        if (el.usage != usage) continue;
        const SStreamSource& src = call.streams[el.stream];
        if (!src.data || src.stride <= 0 || (memoryOnly && src.buffer)) return false;
        const size_t at = static_cast<size_t>(src.offset) +
                          static_cast<size_t>(call.firstVertex + index) * static_cast<size_t>(src.stride) +
                          static_cast<size_t>(el.offset);
        if (at + sizeof(float) * count > src.bytes) return false;
        std::memcpy(out, static_cast<const uint8_t*>(src.data) + at, sizeof(float) * count);
        return true;
    }
    return false;
}

bool ClipPosition(const SDrawCall& call, int index, SClip& out, bool memoryOnly = false) {
    float p[3];
    if (!ReadAttribute(call, EVertexUsage::Position, index, p, 3, memoryOnly)) return false;
    const auto& m = call.state.mvp;   // row vectors: clip = (x, y, z, 1) * mvp
    float c[4];
    for (int j = 0; j < 4; ++j) c[j] = p[0] * m[0][j] + p[1] * m[1][j] + p[2] * m[2][j] + m[3][j];
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The vertex indices of triangle t of the draw; false when there is no such triangle.
bool Triangle(const SDrawCall& call, int t, int (&v)[3]) {
    switch (call.primitive) {
    case EPrimitiveKind::Triangles:
        if (3 * t + 2 >= call.vertexCount) return false;
        v[0] = 3 * t; v[1] = 3 * t + 1; v[2] = 3 * t + 2;
        return true;
    case EPrimitiveKind::TriangleStrip:
        if (t + 2 >= call.vertexCount) return false;
        v[0] = t; v[1] = t + 1; v[2] = t + 2;
        return true;
    case EPrimitiveKind::TriangleFan:
        if (t + 2 >= call.vertexCount) return false;
        v[0] = 0; v[1] = t + 1; v[2] = t + 2;
        return true;
    default:
        return false;
    }
}

// The signed distance of a clip-space point inside plane p (>= 0 inside): the
// four sides of the view and a small positive w.
float Inside(const SClip& c, int plane) {
    switch (plane) {
    case 0: return c.w + c.x;
    case 1: return c.w - c.x;
    case 2: return c.w + c.y;
    case 3: return c.w - c.y;
    default: return c.w - 1e-6f;
    }
}

constexpr int kMaxClipped = 9;   // a triangle cut by five planes

// The triangle's area in pixels after clipping to the view (Sutherland-Hodgman in clip space).
double ClippedArea(const SClip (&tri)[3], int viewW, int viewH) {
    SClip a[kMaxClipped], b[kMaxClipped];
    int n = 3;
    for (int i = 0; i < 3; ++i) a[i] = tri[i];
    for (int plane = 0; plane < 5 && n > 0; ++plane) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const SClip& p = a[i];
            const SClip& q = a[(i + 1) % n];
            const float dp = Inside(p, plane), dq = Inside(q, plane);
            if (dp >= 0) b[m++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                const float s = dp / (dp - dq);
                b[m++] = {p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.z + s * (q.z - p.z), p.w + s * (q.w - p.w)};
            }
        }
        n = m;
        for (int i = 0; i < n; ++i) a[i] = b[i];
    }
    double twice = 0.0;
    for (int i = 0; i < n; ++i) {
        const SClip& p = a[i];
        const SClip& q = a[(i + 1) % n];
        const double px = (p.x / p.w + 1.0) * 0.5 * viewW, py = (p.y / p.w + 1.0) * 0.5 * viewH;
        const double qx = (q.x / q.w + 1.0) * 0.5 * viewW, qy = (q.y / q.w + 1.0) * 0.5 * viewH;
        twice += px * qy - qx * py;
    }
    return std::fabs(twice) * 0.5;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

} // namespace

double CoveredPixels(const SDrawCall& call, int viewW, int viewH) {
    if (viewW <= 0 || viewH <= 0 || call.vertexCount <= 0) return 0.0;
    double area = 0.0;
    if (call.primitive == EPrimitiveKind::Points) {
        for (int i = 0; i < call.vertexCount; ++i) {
            SClip c{};
            if (!ClipPosition(call, i, c)) return area;
            if (c.w <= 0.0f || std::fabs(c.x) > c.w || std::fabs(c.y) > c.w) continue;
            float size = call.state.pointSize;
            ReadAttribute(call, EVertexUsage::PointSize, i, &size, 1);
            area += static_cast<double>(size) * size;
        }
        return area;
    }
    int v[3];
    for (int t = 0; Triangle(call, t, v); ++t) {
        SClip tri[3];
        for (int k = 0; k < 3; ++k)
            if (!ClipPosition(call, v[k], tri[k])) return area;
        area += ClippedArea(tri, viewW, viewH);
    }
    return area;
}

bool TexelsOnPixels(const SDrawCall& call, int texW, int texH, int viewW, int viewH) {
    if (texW <= 0 || texH <= 0 || viewW <= 0 || viewH <= 0 || call.vertexCount <= 0) return false;
    const float* tm = call.state.texMatrix;
    int v[3];
    bool any = false;
    for (int t = 0; Triangle(call, t, v); ++t) {
        double px[3], py[3], s[3], r[3];
        for (int k = 0; k < 3; ++k) {
            SClip c{};
            float uv[2];
            if (!ClipPosition(call, v[k], c, true) || !ReadAttribute(call, EVertexUsage::TexCoord, v[k], uv, 2, true))
                return false;
            // An affine mapping only: a varying w would interpolate the texture in perspective.
            if (!Near(c.w, 1.0, 1e-6)) return false;
            px[k] = (c.x + 1.0) * 0.5 * viewW;
            py[k] = (c.y + 1.0) * 0.5 * viewH;
            s[k] = (uv[0] * tm[0] + uv[1] * tm[2] + tm[4]) * static_cast<double>(texW);
            r[k] = (uv[0] * tm[1] + uv[1] * tm[3] + tm[5]) * static_cast<double>(texH);
        }
        const double e1x = px[1] - px[0], e1y = py[1] - py[0], e2x = px[2] - px[0], e2y = py[2] - py[0];
        const double det = e1x * e2y - e1y * e2x;
        if (std::fabs(det) < 1e-9) continue;   // no area: nothing drawn
        // texel = A * pixel + b, A from the two edges.
        const double f1s = s[1] - s[0], f1r = r[1] - r[0], f2s = s[2] - s[0], f2r = r[2] - r[0];
        const double a00 = (f1s * e2y - f2s * e1y) / det, a01 = (f2s * e1x - f1s * e2x) / det;
        const double a10 = (f1r * e2y - f2r * e1y) / det, a11 = (f2r * e1x - f1r * e2x) / det;
        constexpr double kScale = 1e-5, kOffset = 1e-4;
        if (!Near(std::fabs(a00), 1.0, kScale) || !Near(std::fabs(a11), 1.0, kScale) || !Near(a01, 0.0, kScale) ||
            !Near(a10, 0.0, kScale))
            return false;
        const double bs = s[0] - (a00 > 0 ? px[0] : -px[0]), br = r[0] - (a11 > 0 ? py[0] : -py[0]);
        if (!Near(bs, std::round(bs), kOffset) || !Near(br, std::round(br), kOffset)) return false;
        any = true;
    }
    return any;
}

} // namespace qelcore
