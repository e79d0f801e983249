// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Texture.h"

#include "qelcore/TextureOwner.h"

namespace qelcore {

int CTexture::Load(int) { return IsValid() ? 0 : -1; }

void CTexture::UnLoad(int) {}

void CTexture::Release(int) {
    m_owner.reset();
    name.clear();
    width = height = realWidth = realHeight = 0;
    handle = 0;
}

} // namespace qelcore
