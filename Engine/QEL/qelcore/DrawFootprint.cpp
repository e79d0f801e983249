// SPDX-License-Identifier: GPL-3.0-or-later
// CoveredPixels, TexelsOnPixels: a draw's triangles in window pixels.
#include "qelcore/DrawFootprint.h"

#include "qelcore/ClearDraw.h"

#include <algorithm>
#include <bit>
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

// A triangle's corners in viewport pixels (rows up from the bottom) and texels, and the affine
// mapping between them: texel = A pixel + b.
struct STexelMap {
    double px[3], py[3], s[3], r[3];
    double a00 = 0, a01 = 0, a10 = 0, a11 = 0;
    double px0 = 0, py0 = 0, s0 = 0, r0 = 0;
    double Bs() const { return s0 - a00 * px0 - a01 * py0; }
    double Br() const { return r0 - a10 * px0 - a11 * py0; }
};

enum class EMap { None, Flat, Mapped };

// None: not an affine mapping from memory (positions in a device buffer, which may have been
// written in place since its copy, or a varying w); Flat: no area.
EMap TriangleTexelMap(const SDrawCall& call, const int (&v)[3], int texW, int texH, int viewW, int viewH,
                      STexelMap& m) {
    const float* tm = call.state.texMatrix;
    for (int k = 0; k < 3; ++k) {
        SClip c{};
        float uv[2];
        if (!ClipPosition(call, v[k], c, true) || !ReadAttribute(call, EVertexUsage::TexCoord, v[k], uv, 2, true))
            return EMap::None;
        // An affine mapping only: a varying w would interpolate the texture in perspective.
        if (!Near(c.w, 1.0, 1e-6)) return EMap::None;
        m.px[k] = (c.x + 1.0) * 0.5 * viewW;
        m.py[k] = (c.y + 1.0) * 0.5 * viewH;
        m.s[k] = (uv[0] * tm[0] + uv[1] * tm[2] + tm[4]) * static_cast<double>(texW);
        m.r[k] = (uv[0] * tm[1] + uv[1] * tm[3] + tm[5]) * static_cast<double>(texH);
    }
    const double e1x = m.px[1] - m.px[0], e1y = m.py[1] - m.py[0], e2x = m.px[2] - m.px[0], e2y = m.py[2] - m.py[0];
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9) return EMap::Flat;
    const double f1s = m.s[1] - m.s[0], f1r = m.r[1] - m.r[0], f2s = m.s[2] - m.s[0], f2r = m.r[2] - m.r[0];
    m.a00 = (f1s * e2y - f2s * e1y) / det;
    m.a01 = (f2s * e1x - f1s * e2x) / det;
    m.a10 = (f1r * e2y - f2r * e1y) / det;
    m.a11 = (f2r * e1x - f1r * e2x) / det;
    m.px0 = m.px[0]; m.py0 = m.py[0]; m.s0 = m.s[0]; m.r0 = m.r[0];
    return EMap::Mapped;
}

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
    int v[3];
    bool any = false;
    for (int t = 0; Triangle(call, t, v); ++t) {
        STexelMap m;
        const EMap got = TriangleTexelMap(call, v, texW, texH, viewW, viewH, m);
        if (got == EMap::None) return false;
        if (got == EMap::Flat) continue;   // no area: nothing drawn
        constexpr double kScale = 1e-5, kOffset = 1e-4;
        if (!Near(std::fabs(m.a00), 1.0, kScale) || !Near(std::fabs(m.a11), 1.0, kScale) || !Near(m.a01, 0.0, kScale) ||
            !Near(m.a10, 0.0, kScale))
            return false;
        // Pixel centres on texel centres: the offset a whole number of texels.
        const double bs = m.s0 - (m.a00 > 0 ? m.px0 : -m.px0), br = m.r0 - (m.a11 > 0 ? m.py0 : -m.py0);
        if (!Near(bs, std::round(bs), kOffset) || !Near(br, std::round(br), kOffset)) return false;
        any = true;
    }
    return any;
}

bool OneVertexColour(const SDrawCall& call, uint32_t& argb) {
    argb = 0xFFFFFFFFu;
    bool coloured = false;
    for (const SVertexElement& el : call.layout) coloured = coloured || el.usage == EVertexUsage::Diffuse;
    for (int i = 0; coloured && i < call.vertexCount; ++i) {
        float bits = 0.0f;
        uint32_t colour = 0;
        if (!ReadAttribute(call, EVertexUsage::Diffuse, i, &bits, 1, true)) return false;
        std::memcpy(&colour, &bits, sizeof colour);
        if (i > 0 && colour != argb) return false;
        argb = colour;
    }
    return true;
}

bool FilledRectangle(const SDrawCall& call, int viewW, int viewH, SPixelBox& box) {
    if (viewW <= 0 || viewH <= 0 || call.vertexCount < 3 || call.vertexCount > 6 || call.state.pointSprite) return false;
    double x[6], y[6];
    for (int i = 0; i < call.vertexCount; ++i) {
        SClip c{};
        if (!ClipPosition(call, i, c, true) || !Near(c.w, 1.0, 1e-6) || c.z < 0.0f || c.z > 1.0f) return false;
        x[i] = (c.x + 1.0) * 0.5 * viewW;
        y[i] = (c.y + 1.0) * 0.5 * viewH;
    }
    box = {*std::min_element(x, x + call.vertexCount), *std::min_element(y, y + call.vertexCount),
           *std::max_element(x, x + call.vertexCount), *std::max_element(y, y + call.vertexCount)};
    // Each vertex on a corner of the rectangle (corner bit 1: right, 2: top).
    constexpr double kSlack = 1e-3;
    int corner[6] = {};
    for (int i = 0; i < call.vertexCount; ++i) {
        const bool left = Near(x[i], box.x0, kSlack), right = Near(x[i], box.x1, kSlack);
        const bool bottom = Near(y[i], box.y0, kSlack), top = Near(y[i], box.y1, kSlack);
        if (!(left || right) || !(bottom || top)) return false;
        corner[i] = (right ? 1 : 0) | (top ? 2 : 0);
    }
    // Two triangles of three corners each, the corners they leave out opposite: halves along a diagonal.
    int left[2] = {}, count = 0, v[3];
    for (int t = 0; Triangle(call, t, v); ++t) {
        const int mask = (1 << corner[v[0]]) | (1 << corner[v[1]]) | (1 << corner[v[2]]);
        if (std::popcount(static_cast<unsigned>(mask)) < 3) continue;   // two corners the same: no area
        if (count == 2) return false;
        for (int k = 0; k < 4; ++k)
            if (!(mask & (1 << k))) left[count] = k;
        ++count;
    }
    return count == 2 && (left[0] ^ left[1]) == 3;
}

bool CoversViewInOneColour(const SDrawCall& call, int viewW, int viewH, uint32_t& argb) {
    SPixelBox box;
    constexpr double kSlack = 1e-3;
    return FilledRectangle(call, viewW, viewH, box) && box.x0 <= kSlack && box.y0 <= kSlack &&
           box.x1 >= viewW - kSlack && box.y1 >= viewH - kSlack && OneVertexColour(call, argb);
}

namespace {

// The pixels whose centres map into texels [lo, hi) along one axis of texel = a pixel + b, within
// [minPx, maxPx); an outer side (no tile beyond it) reaches the end of that range. Neighbouring
// spans meet at the same pixel, so that no pixel is drawn twice; a sample put on the wrong side
// of a tile's edge by rounding still reads only texels its tile's note covers.
void PixelSpan(double a, double b, double lo, double hi, bool loOuter, bool hiOuter, int minPx, int maxPx,
               int& from, int& to) {
    // The first pixel (a > 0), or the one past the last (a < 0), whose centre maps to texel B or beyond.
    const auto edge = [&](double texel) {
        const double centre = (texel - b) / a - 0.5;
        return a > 0 ? static_cast<int>(std::ceil(centre)) : static_cast<int>(std::floor(centre)) + 1;
    };
    if (a > 0) {
        from = loOuter ? minPx : edge(lo);
        to = hiOuter ? maxPx : edge(hi);
    } else {
        from = hiOuter ? minPx : edge(hi);
        to = loOuter ? maxPx : edge(lo);
    }
    from = std::clamp(from, minPx, maxPx);
    to = std::clamp(to, minPx, maxPx);
}

} // namespace

int SeenPixelRects(const SDrawCall& call, const CTexelTiles& tiles, int viewW, int viewH, SPixelRect* out,
                   int maxRects, double pixelsPerDraw, STexelAxes* axes) {
    const SPipelineState& st = call.state;
    if (!tiles.Known() || !st.texture || st.pointSprite || !ClearFragmentsChangeNothing(st) || viewW <= 0 ||
        viewH <= 0 || maxRects <= 0 || call.vertexCount < 3)
        return -1;
    const int texW = tiles.Width(), texH = tiles.Height();
    // One affine mapping for every triangle, its axes along the picture's.
    STexelMap map;
    bool have = false;
    double pxMin = viewW, pxMax = 0, pyMin = viewH, pyMax = 0, sMin = texW, sMax = 0, rMin = texH, rMax = 0;
    int v[3];
    for (int t = 0; Triangle(call, t, v); ++t) {
        STexelMap m;
        const EMap got = TriangleTexelMap(call, v, texW, texH, viewW, viewH, m);
        if (got == EMap::None) return -1;
        if (got == EMap::Flat) continue;
        const double scale = std::max(std::fabs(m.a00), std::fabs(m.a11));
        if (std::fabs(m.a01) > 1e-6 * scale || std::fabs(m.a10) > 1e-6 * scale || std::fabs(m.a00) < 1e-9 ||
            std::fabs(m.a11) < 1e-9)
            return -1;
        if (!have) {
            map = m;
            have = true;
        } else {
            // The same mapping: the texel each corner would get from the first triangle's.
            for (int k = 0; k < 3; ++k) {
                const double s = map.a00 * m.px[k] + map.a01 * m.py[k] + map.Bs();
                const double r = map.a10 * m.px[k] + map.a11 * m.py[k] + map.Br();
                if (!Near(s, m.s[k], 1e-3) || !Near(r, m.r[k], 1e-3)) return -1;
            }
        }
        for (int k = 0; k < 3; ++k) {
            pxMin = std::min(pxMin, m.px[k]); pxMax = std::max(pxMax, m.px[k]);
            pyMin = std::min(pyMin, m.py[k]); pyMax = std::max(pyMax, m.py[k]);
            sMin = std::min(sMin, m.s[k]); sMax = std::max(sMax, m.s[k]);
            rMin = std::min(rMin, m.r[k]); rMax = std::max(rMax, m.r[k]);
        }
    }
    if (!have) return -1;
    // Within the picture once: past its edges it repeats, and the tiles are noted for one copy.
    constexpr double kEdge = 1e-3;
    if (sMin < -kEdge || rMin < -kEdge || sMax > texW + kEdge || rMax > texH + kEdge) return -1;
    const int boxX0 = std::max(0, static_cast<int>(std::floor(pxMin))), boxX1 = std::min(viewW, static_cast<int>(std::ceil(pxMax)));
    const int boxY0 = std::max(0, static_cast<int>(std::floor(pyMin))), boxY1 = std::min(viewH, static_cast<int>(std::ceil(pyMax)));
    if (boxX0 >= boxX1 || boxY0 >= boxY1) return -1;
    constexpr int T = CTexelTiles::kTile;
    const auto tileOf = [](double texel, int tilesN) {
        return std::clamp(static_cast<int>(std::floor(texel / T)), 0, tilesN - 1);
    };
    const int tx0 = tileOf(sMin, tiles.TilesX()), tx1 = tileOf(sMax, tiles.TilesX()) + 1;
    const int ty0 = tileOf(rMin, tiles.TilesY()), ty1 = tileOf(rMax, tiles.TilesY()) + 1;
    // Runs of seen tiles along each row, a run the same as the row above's joining its rectangle;
    // or runs of blocks of 2 x 2 tiles, 4 x 4, ... taken as one. Gives the rectangles (-1 when more
    // than maxRects) and their pixels.
    const auto build = [&](int block, double& area) {
        int count = 0;
        const auto blockSeen = [&](int bx, int by) {
            for (int ty = by; ty < std::min(ty1, by + block); ++ty)
                for (int tx = bx; tx < std::min(tx1, bx + block); ++tx)
                    if (tiles.Seen(tx, ty)) return true;
            return false;
        };
        // Rectangles in tiles first (x0, y0, x1, y1), made pixels below.
        for (int by = ty0; by < ty1; by += block) {
            const int byEnd = std::min(ty1, by + block);
            for (int bx = tx0; bx < tx1;) {
                if (!blockSeen(bx, by)) { bx += block; continue; }
                int end = bx + block;
                while (end < tx1 && blockSeen(end, by)) end += block;
                end = std::min(end, tx1);
                SPixelRect* above = nullptr;
                for (int i = 0; i < count; ++i)
                    if (out[i].x0 == bx && out[i].x1 == end && out[i].y1 == by) above = &out[i];
                if (above) {
                    above->y1 = byEnd;
                } else if (count < maxRects) {
                    out[count++] = {bx, by, end, byEnd};
                } else {
                    return -1;
                }
                bx = end;
            }
        }
        // Tiles to pixels: the pixels whose samples fall in texels [x0 T, x1 T) of the tiles.
        area = 0;
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const SPixelRect tileRect = out[i];
            SPixelRect r;
            PixelSpan(map.a00, map.Bs(), tileRect.x0 * T, tileRect.x1 * T, tileRect.x0 == tx0, tileRect.x1 == tx1, boxX0,
                      boxX1, r.x0, r.x1);
            PixelSpan(map.a11, map.Br(), tileRect.y0 * T, tileRect.y1 * T, tileRect.y0 == ty0, tileRect.y1 == ty1, boxY0,
                      boxY1, r.y0, r.y1);
            if (r.x0 >= r.x1 || r.y0 >= r.y1) continue;
            area += static_cast<double>(r.x1 - r.x0) * (r.y1 - r.y0);
            out[kept++] = r;
        }
        return kept;
    };
    // The cheapest: each draw past the first costs as many pixels as the caller says; drawn whole,
    // the box's pixels in one draw.
    double best = static_cast<double>(boxX1 - boxX0) * (boxY1 - boxY0);
    int bestBlock = 0;
    for (int block = 1; block <= std::max(tx1 - tx0, ty1 - ty0); block *= 2) {
        double area = 0;
        const int count = build(block, area);
        if (count < 0) continue;
        const double cost = area + std::max(0, count - 1) * pixelsPerDraw;
        if (cost < best) {
            best = cost;
            bestBlock = block;
        }
    }
    if (bestBlock == 0) return -1;
    if (axes) *axes = {map.a00, map.Bs(), map.a11, map.Br()};
    double area = 0;
    return build(bestBlock, area);
}

} // namespace qelcore
