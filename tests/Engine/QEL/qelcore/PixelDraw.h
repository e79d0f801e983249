// SPDX-License-Identifier: GPL-3.0-or-later
// A draw of vertices given in a view's pixels (origin top-left, y down), as the 2D mode sends them.
#pragma once

#include <vector>
#include "qelcore/RenderDevice.h"
#include "TexturedVertex.h"

// It points at the vertices, which must outlive it.
inline qelcore::SDrawCall PixelDrawIn(qelcore::EPrimitiveKind kind, const std::vector<STexturedVertex>& v, int viewW,
                                      int viewH, int first = 0, int count = -1) {
    using namespace qelcore;
    SDrawCall call;
    call.primitive = kind;
    call.firstVertex = first;
    call.vertexCount = count < 0 ? static_cast<int>(v.size()) - first : count;
    call.layout = {{0, 0, EVertexUsage::Position}, {0, 12, EVertexUsage::Diffuse}, {0, 16, EVertexUsage::TexCoord}};
    call.streams[0] = {0, v.data(), v.size() * sizeof(STexturedVertex), sizeof(STexturedVertex), 0};
    SPipelineState& st = call.state;
    st.mvp[0][0] = 2.0f / viewW;
    st.mvp[1][1] = -2.0f / viewH;
    st.mvp[3][0] = -1.0f;
    st.mvp[3][1] = 1.0f;
    return call;
}
