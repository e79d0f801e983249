// SPDX-License-Identifier: GPL-3.0-or-later
// LeavesThePictureAlone: a draw whose every fragment is clear.
#include "qelcore/ClearDraw.h"

namespace qelcore {

bool ClearFragmentsChangeNothing(const SPipelineState& st) {
    return st.alphaBlend && !st.depthWrite && st.srcBlend == EBlendFactor::SrcAlpha &&
           (st.destBlend == EBlendFactor::InvSrcAlpha || st.destBlend == EBlendFactor::One);
}

bool LeavesThePictureAlone(const SDrawCall& call) {
    const SPipelineState& st = call.state;
    if (!ClearFragmentsChangeNothing(st)) return false;
    if (st.tint[3] == 0.0f) return true;
    // Only the texture's own alpha counts when the texture alone is selected.
    if (st.texture && st.texOp == ETexOp::SelectTexture) return false;
    const SVertexElement* diffuse = nullptr;
    for (const SVertexElement& el : call.layout)
        if (el.usage == EVertexUsage::Diffuse) diffuse = &el;
    if (!diffuse) return false;   // no colour: opaque white
    const SStreamSource& src = call.streams[diffuse->stream];
    if (src.buffer || !src.data || src.stride <= 0) return false;
    const auto* alpha = static_cast<const uint8_t*>(src.data) + src.offset + diffuse->offset + 3;   // B, G, R, A
    for (int v = 0; v < call.vertexCount; ++v)
        if (alpha[static_cast<size_t>(call.firstVertex + v) * src.stride] != 0) return false;
    return true;
}

} // namespace qelcore
