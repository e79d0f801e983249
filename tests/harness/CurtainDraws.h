// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draws of a curtain's plain full-window quad among what the headless device
// recorded: untextured, the curtain's vertex count, and its first vertex where
// the curtain's model has it (both curtains share the model, so either tells).
#include <cstdint>
#include <cstring>
#include <vector>

#include "Blind.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/VertexBuffer.h"

namespace rwtest {

inline std::vector<const qelcore::CNullRenderDevice::SDrawRecord*> CurtainDraws(
    const qelcore::CNullRenderDevice& device, const CBlind& curtain) {
    std::vector<const qelcore::CNullRenderDevice::SDrawRecord*> found;
    const qelcore::CVertexBuffer* quad = curtain.GetVertexBuffer(0);
    if (!quad || quad->Data().size() < 12) return found;
    for (const auto& d : device.Draws())
        if (d.state.texture == 0 && d.vertexCount == curtain.GetNumVertices() && d.vertexBytes.size() >= 12 &&
            std::memcmp(d.vertexBytes.data(), quad->Data().data(), 12) == 0)
            found.push_back(&d);
    return found;
}

} // namespace rwtest
