// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device texture shared by CTexture copies; freed with the last copy,
// unless the device is already gone. A deferred one holds the picture file
// until the render system decodes it (CRenderSystem::MakeResident).
#include <cstdint>
#include <filesystem>
#include <string>
#include "qelcore/RenderDevice.h"

namespace qelcore {

struct STextureOwner {
    enum class EState : uint8_t { OnDevice, Deferred, Failed };
    DeviceLinkWeak link;
    EState state = EState::OnDevice;
    uint32_t handle = 0;
    int width = 0, height = 0;      // 0 while a deferred picture's header is unread
    std::wstring name;              // as loaded, for the log
    std::filesystem::path file;     // the picture of a deferred texture
    ~STextureOwner() {
        if (handle == 0) return;
        if (auto l = link.lock(); l && l->device) l->device->DestroyTexture(handle);
    }
    // Decodes a deferred picture onto the device; false when it cannot be.
    bool Resident();
    // Reads a deferred picture's size from its header when not yet known.
    void KnowSize();
};

} // namespace qelcore
