// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/ModelDraw.h"
#include <algorithm>
#include <cmath>
#include "qelcore/RenderSystem.h"
#include "qelgame/InterfaceView.h"

namespace qelgame {

namespace {
// Direct3D render-state and texture-stage numbers.
constexpr int RS_ZWRITEENABLE = 14, RS_ALPHATESTENABLE = 15, RS_SRCBLEND = 19, RS_DESTBLEND = 20, RS_ALPHABLENDENABLE = 27;
constexpr int BLEND_ONE = 2, BLEND_SRCALPHA = 5, BLEND_INVSRCALPHA = 6;
constexpr int TSS_COLOROP = 1, TOP_SELECTARG2 = 3, TOP_MODULATE = 4;
constexpr int kModelFvf = 0x002 | 0x040 | 0x100;

// Scales only the alpha byte, rounded and clamped to 0..255: 0x80FF0000 at 0.5 gives 128 × 0.5 =
// 64, so 0x40FF0000.
uint32_t ScaleAlpha(uint32_t argb, float alpha) {
    float a = static_cast<float>(argb >> 24) * alpha;
    uint32_t ai = static_cast<uint32_t>(std::lround(std::clamp(a, 0.0f, 255.0f)));
    return (ai << 24) | (argb & 0x00FFFFFFu);
}
} // namespace

void PrepareVertices(const SDrawRequest& r, std::vector<SModelVertex>& out) {
    // A negative count copies nothing, and a NaN alpha is treated as 0.
    out.assign(r.vertices, r.vertices + std::max(r.count, 0));
    float alpha = std::clamp(std::isnan(r.alpha) ? 0.0f : r.alpha, 0.0f, 1.0f);
    float uMin = 0.0f;
    // The smallest u is found first, so the shown part grows from that edge.
    if (r.pass == EDrawPass::Truncate && !out.empty()) {
        uMin = out[0].u;
        for (const auto& v : out) uMin = std::min(uMin, v.u);
    }
    const auto& t = r.uvTransform.m;
    bool uvIdentity = r.uvTransform.IsIdentity();
    for (auto& v : out) {
        // Flat keeps each vertex's own alpha but takes its rgb from flatColor, before the alpha
        // scale.
        uint32_t c = r.pass == EDrawPass::Flat ? ((v.color & 0xFF000000u) | (r.flatColor & 0x00FFFFFFu)) : v.color;
        v.color = ScaleAlpha(c, alpha);
        // Pulls u towards uMin: with u from 0.2 to 1.0 and truncateU 0.5, 1.0 becomes 0.2 + 0.8 ×
        // 0.5 = 0.6.
        if (r.pass == EDrawPass::Truncate) v.u = uMin + (v.u - uMin) * r.truncateU;
        // Row-vector form with row 2 as the offset; the identity check skips the arithmetic, as
        // for a cursor on its first frame.
        if (!uvIdentity) {
            float u = v.u, w = v.v;
            v.u = u * t[0][0] + w * t[1][0] + t[2][0];
            v.v = u * t[0][1] + w * t[1][1] + t[2][1];
        }
    }
}

int DrawModel(qelcore::CRenderSystem* render, const SDrawRequest& r) {
    // count must allow at least one triangle; verts.size() / 3 later drops any vertices past a
    // multiple of 3.
    if (!render || !r.vertices || r.count < 3) return 0;
    // One buffer for every draw of the thread: drawing allocates nothing once it has grown.
    thread_local std::vector<SModelVertex> verts;
    PrepareVertices(r, verts);
    CInterfaceViewScope view(render, r.interfaceView);
    // Blend, depth and alpha-test states are saved before any change and written back after the
    // draw, so the caller's settings survive every pass.
    uint32_t oldBlend = render->GetRenderState(RS_ALPHABLENDENABLE);
    uint32_t oldSrc = render->GetRenderState(RS_SRCBLEND), oldDest = render->GetRenderState(RS_DESTBLEND);
    bool oldZ = render->GetZEnable();
    uint32_t oldZWrite = render->GetRenderState(RS_ZWRITEENABLE);
    uint32_t oldAlphaTest = render->GetRenderState(RS_ALPHATESTENABLE);

    render->SetTransform(qelcore::TS_WORLD, r.world);
    render->BindTexture(0, r.texture);
    render->SetRenderState(RS_ALPHABLENDENABLE, 1);
    render->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    // Additive adds the source onto the target instead of blending it over.
    render->SetRenderState(RS_DESTBLEND, r.pass == EDrawPass::Additive ? BLEND_ONE : BLEND_INVSRCALPHA);
    if (r.pass == EDrawPass::Truncate) {
        render->SetZEnable(true);
        render->SetRenderState(RS_ZWRITEENABLE, 1);
        // A mask drawn fully transparent still writes its depth (a wipe hides what lies behind it).
        render->SetRenderState(RS_ALPHATESTENABLE, 0);
    }
    if (r.pass == EDrawPass::Flat) render->SetTextureStageState(0, TSS_COLOROP, TOP_SELECTARG2);
    render->BindFVF(kModelFvf);
    int result = render->DrawPrimitiveUP(qelcore::PT_TRIANGLELIST, static_cast<int>(verts.size() / 3),
                                         verts.data(), sizeof(SModelVertex));
    // The colour op is set back to modulate rather than to a saved value.
    if (r.pass == EDrawPass::Flat) render->SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
    render->SetZEnable(oldZ);
    render->SetRenderState(RS_ZWRITEENABLE, oldZWrite);
    render->SetRenderState(RS_ALPHATESTENABLE, oldAlphaTest);
    render->SetRenderState(RS_ALPHABLENDENABLE, oldBlend);
    render->SetRenderState(RS_SRCBLEND, oldSrc);
    render->SetRenderState(RS_DESTBLEND, oldDest);
    return result;
}

} // namespace qelgame
