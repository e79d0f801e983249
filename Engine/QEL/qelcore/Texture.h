// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A texture of the render system. Copies share the device texture; the last
// copy released (or destroyed) frees it. Textures stay resident on the
// device, so Load/UnLoad are cheap.
#include <cstdint>
#include <memory>
#include <string>

namespace qelcore {

struct STextureOwner;

class CTexture {
public:
    std::wstring name;
    int width = 0, height = 0;          // texture size in texels
    int realWidth = 0, realHeight = 0;  // picture size (equal here: no power-of-two padding)
    uint32_t handle = 0;                // device handle, 0 when empty

    bool IsValid() const { return handle != 0; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // 0 when the texture is on the device, < 0 when it is empty.
    int Load(int flags = 0);
    void UnLoad(int flags = 0);
    // Drops this reference and empties the object.
    void Release(int flags = 0);
    // How many CTexture objects share the device texture (0 when empty).
    long ShareCount() const { return m_owner.use_count(); }

private:
    friend class CRenderSystem;
    std::shared_ptr<STextureOwner> m_owner;
};

} // namespace qelcore
