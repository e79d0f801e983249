// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a draw puts its triangles on screen, measured from what the headless
// device records: one box per triangle in interface units (x right, z up, origin
// at the centre, the 1024 x 768 interface), so a test sees what a player sees,
// scaling and curves included, and a mesh in pieces as its pieces.
#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderDevice.h"

namespace rwtest {

struct SDrawnBox {
    float l = 1e9f, b = 1e9f, r = -1e9f, t = -1e9f;
    void Add(float x, float z) { l = std::min(l, x); r = std::max(r, x); b = std::min(b, z); t = std::max(t, z); }
    void Add(const SDrawnBox& o) { Add(o.l, o.b); Add(o.r, o.t); }
    bool Empty() const { return l > r; }
    bool Overlaps(const SDrawnBox& o) const { return l < o.r && o.l < r && b < o.t && o.b < t; }
    bool OnScreen() const { return l >= -512.0f && r <= 512.0f && b >= -384.0f && t <= 384.0f; }
};
inline std::ostream& operator<<(std::ostream& os, const SDrawnBox& x) {
    return os << "[" << x.l << ", " << x.b << " .. " << x.r << ", " << x.t << "]";
}

// The triangles `draw` puts on screen. The device's record is cleared first (it keeps the last draws only).
inline std::vector<SDrawnBox> DrawnTriangles(qelcore::CNullRenderDevice& dev, const std::function<void()>& draw) {
    dev.ClearRecords();
    draw();
    std::vector<SDrawnBox> boxes;
    for (const auto& d : dev.Draws()) {
        int offset = -1;
        for (const auto& e : d.layout)
            if (e.stream == 0 && e.usage == qelcore::EVertexUsage::Position) offset = e.offset;
        const int stride = d.strides[0];
        if (offset < 0 || stride <= 0 || d.primitive != qelcore::EPrimitiveKind::Triangles) continue;
        SDrawnBox tri;
        for (int v = 0; v < d.vertexCount; ++v) {
            const size_t at = static_cast<size_t>(v) * static_cast<size_t>(stride) + static_cast<size_t>(offset);
            if (at + 3 * sizeof(float) > d.vertexBytes.size()) break;
            float p[3];
            std::memcpy(p, d.vertexBytes.data() + at, sizeof p);
            float clip[4] = {};
            for (int c = 0; c < 4; ++c)
                clip[c] = p[0] * d.state.mvp[0][c] + p[1] * d.state.mvp[1][c] + p[2] * d.state.mvp[2][c] + d.state.mvp[3][c];
            tri.Add(clip[0] / clip[3] * 512.0f, clip[1] / clip[3] * 384.0f);
            if (v % 3 == 2) {
                boxes.push_back(tri);
                tri = SDrawnBox{};
            }
        }
    }
    return boxes;
}

// The box around everything `draw` puts on screen (empty when it draws nothing).
inline SDrawnBox DrawnBox(qelcore::CNullRenderDevice& dev, const std::function<void()>& draw) {
    SDrawnBox all;
    for (const SDrawnBox& tri : DrawnTriangles(dev, draw)) all.Add(tri);
    return all;
}

} // namespace rwtest
