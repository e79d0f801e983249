// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a frame drew one object, from the headless device's record: the
// object drawn alone gives what its draws read (buffer, vertices, texture) and
// where they put it (the transform); the frame drew the object when every one
// of those draws is among the frame's. A fully transparent draw still counts:
// the device is asked to draw it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "backend/headless/NullRenderDevice.h"

namespace rwtest {

struct SDrawKey {
    uint32_t buffer = 0, texture = 0;
    int first = 0, count = 0;
    float mvp[4][4] = {};
    bool operator==(const SDrawKey& o) const {
        return buffer == o.buffer && texture == o.texture && first == o.first && count == o.count &&
               std::memcmp(mvp, o.mvp, sizeof mvp) == 0;
    }
};

// The draws `draw` asks the device for. The device's record is cleared first.
inline std::vector<SDrawKey> DrawKeys(qelcore::CNullRenderDevice& dev, const std::function<void()>& draw) {
    dev.ClearRecords();
    draw();
    std::vector<SDrawKey> keys;
    for (const auto& d : dev.Draws()) {
        SDrawKey k;
        k.buffer = d.buffers[0];
        k.texture = d.state.texture;
        k.first = d.firstVertex;
        k.count = d.vertexCount;
        std::memcpy(k.mvp, d.state.mvp, sizeof k.mvp);
        keys.push_back(k);
    }
    return keys;
}

// True when `frame` holds every draw of `own`; `own` must not be empty.
inline bool HoldsDraws(const std::vector<SDrawKey>& frame, const std::vector<SDrawKey>& own) {
    return !own.empty() && std::all_of(own.begin(), own.end(), [&](const SDrawKey& k) {
        return std::find(frame.begin(), frame.end(), k) != frame.end();
    });
}

} // namespace rwtest
