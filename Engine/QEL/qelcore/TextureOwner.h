// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device texture shared by CTexture copies; freed with the last copy,
// unless the device is already gone.
#include <cstdint>
#include "qelcore/RenderDevice.h"

namespace qelcore {

struct STextureOwner {
    DeviceLinkWeak link;
    uint32_t handle = 0;
    int width = 0, height = 0;
    ~STextureOwner() {
        if (handle == 0) return;
        if (auto l = link.lock(); l && l->device) l->device->DestroyTexture(handle);
    }
};

} // namespace qelcore
