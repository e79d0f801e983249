// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/ColorLayer.h"

#include <algorithm>
#include <cstring>
#include "qelcore/DrawFootprint.h"
#include "qelcore/RenderDevice.h"

namespace qelcore {

// Example: under red (1,0,0) at a=0.5, over blue (0,0,1) at a=0.5 gives a = 0.75, w2 = 0.667, w1 =
// 0.333, so the colour is (0.333, 0, 0.667).
SColorLayer ComposeOver(const SColorLayer& under, const SColorLayer& over) {
    const float a1 = std::clamp(under.a, 0.0f, 1.0f);
    const float a2 = std::clamp(over.a, 0.0f, 1.0f);
    SColorLayer out;
    out.a = a1 + a2 - a1 * a2;
    // Both layers clear gives all zeros, which also avoids dividing by zero.
    if (out.a <= 0.0f) return out;
    const float w2 = a2 / out.a, w1 = a1 * (1.0f - a2) / out.a;   // the shares of each colour, summing to 1
    out.r = over.r * w2 + under.r * w1;
    out.g = over.g * w2 + under.g * w1;
    out.b = over.b * w2 + under.b * w1;
    return out;
}

bool LayerOfDraw(const SDrawCall& call, const uint32_t* texelRGBA, int viewW, int viewH, SColorLayer& out) {
    const SPipelineState& st = call.state;
    // A texel must be passed exactly when a texture is bound; any mismatch is rejected.
    if (st.depthTest || st.alphaTest || st.pointSprite || (texelRGBA != nullptr) != (st.texture != 0)) return false;
    for (float t : st.tint)
        if (!(t >= 0.0f && t <= 1.0f)) return false;
    uint32_t argb = 0;
    if (!CoversViewInOneColour(call, viewW, viewH, argb)) return false;
    // The ARGB word is unpacked into r, g, b, a, each from 0 to 1.
    const float v[4] = {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                        static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
    float c[4] = {v[0], v[1], v[2], v[3]};
    if (texelRGBA) {
        uint8_t bytes[4];
        // memcpy takes the bytes in memory order (R, G, B, A) whatever the host's byte order.
        std::memcpy(bytes, texelRGBA, 4);
        float t[4];
        for (int i = 0; i < 4; ++i) t[i] = static_cast<float>(bytes[i]) / 255.0f;
        // In the order the shader takes them, so that the colour is the same to the bit.
        switch (st.texOp) {
        case ETexOp::SelectTexture:
            std::copy(t, t + 4, c);
            break;
        case ETexOp::SelectDiffuse:
            c[3] = v[3] * t[3];
            break;
        case ETexOp::Add:
            for (int i = 0; i < 3; ++i) c[i] = std::min(v[i] + t[i], 1.0f);
            c[3] = v[3] * t[3];
            break;
        case ETexOp::Modulate:
            for (int i = 0; i < 4; ++i) c[i] = v[i] * t[i];
            break;
        }
    }
    // The tint multiplies last, after the texture stage.
    out = {c[0] * st.tint[0], c[1] * st.tint[1], c[2] * st.tint[2], c[3] * st.tint[3]};
    return true;
}

// Only this blend composes with ComposeOver; an additive blend such as SrcAlpha with One does not.
bool BlendsOver(const SPipelineState& state) {
    return state.alphaBlend && state.srcBlend == EBlendFactor::SrcAlpha && state.destBlend == EBlendFactor::InvSrcAlpha;
}

} // namespace qelcore
