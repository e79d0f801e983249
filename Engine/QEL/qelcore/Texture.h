// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A texture of the render system. Copies share the device texture; the last
// copy released (or destroyed) frees it.
//
// A texture loaded during a load is only known at first (its picture file
// found, nothing read): the picture is decoded and put on the device by Load,
// or by the first draw that binds it, so a screen's pictures cost nothing
// until the screen is shown. Its size is read from the file's header when
// asked for before that.
#include <cstdint>
#include <memory>
#include <string>

namespace qelcore {

struct STextureOwner;

class CTexture {
public:
    std::wstring name;

    // Known: on the device, or a picture that will be decoded when needed.
    bool IsValid() const;
    // Whether the pixels are on the device now.
    bool IsOnDevice() const;
    // Picture size in texels (no power-of-two padding here); 0 when empty.
    int GetWidth() const;
    int GetHeight() const;
    // The device handle, decoding a known picture first; 0 when empty or the
    // picture cannot be decoded.
    uint32_t Handle() const;
    // Puts a known picture on the device: 0 when it is there, < 0 when the
    // texture is empty or its picture cannot be decoded.
    int Load(int flags = 0);
    // The device texture is shared and freed with its last copy, not here.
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
