// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws model vertices through the render system: alpha and tint baked into
// the vertex colours (alpha already clamped by the caller), an optional UV
// transform, and the blend of the pass.
#include <vector>
#include "qelcore/Types.h"
#include "qelgame/ModelFile.h"

namespace qelcore { class CRenderSystem; class CTexture; }

namespace qelgame {

enum class EDrawPass { Normal, Additive, Flat, Truncate };

struct SDrawRequest {
    const SModelVertex* vertices = nullptr;
    int count = 0;
    const qelcore::CTexture* texture = nullptr;
    qelmath::Mat4 world;
    qelmath::Mat4 uvTransform;
    float alpha = 1.0f;                       // 0..1
    qelcore::DWORD_COLOR flatColor = 0;       // rgb used by the Flat pass
    EDrawPass pass = EDrawPass::Normal;
    float truncateU = 1.0f;                   // Truncate: the share of the u range shown
    bool interfaceView = true;                // draw with the interface camera
};

// Builds the vertices a pass sends into `out` (exposed for tests); the draw
// uses it with a buffer kept between draws, so drawing allocates nothing
// once the buffer has grown to the largest model.
void PrepareVertices(const SDrawRequest& request, std::vector<SModelVertex>& out);
int DrawModel(qelcore::CRenderSystem* render, const SDrawRequest& request);

} // namespace qelgame
