// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Texture.h"

#include "qelcore/RenderSystem.h"
#include "qelcore/TextureLoader.h"
#include "qelcore/TextureOwner.h"

namespace qelcore {

// A deferred owner is made resident once. A dead link, a missing system or a failed MakeResident
// marks it Failed, so it is not tried again.
bool STextureOwner::Resident() {
    if (state == EState::Deferred) {
        auto l = link.lock();
        if (!l || !l->system || !l->system->MakeResident(*this)) state = EState::Failed;
    }
    return state == EState::OnDevice && handle != 0;
}

// Reads only the file header, and only while the owner is deferred and no size is known yet. A
// failed read leaves 0, and the next call tries again.
void STextureOwner::KnowSize() {
    if (state != EState::Deferred || width > 0) return;
    int w = 0, h = 0;
    if (ReadImageSize(file, w, h)) {
        width = w;
        height = h;
    }
}

bool CTexture::IsValid() const { return m_owner && m_owner->state != STextureOwner::EState::Failed; }

bool CTexture::IsOnDevice() const { return m_owner && m_owner->state == STextureOwner::EState::OnDevice; }

int CTexture::GetWidth() const {
    if (!IsValid()) return 0;
    m_owner->KnowSize();
    return m_owner->width;
}

int CTexture::GetHeight() const {
    if (!IsValid()) return 0;
    m_owner->KnowSize();
    return m_owner->height;
}

uint32_t CTexture::Handle() const { return m_owner && m_owner->Resident() ? m_owner->handle : 0; }

// The flags are ignored. Handle does the decode and upload.
int CTexture::Load(int) { return Handle() != 0 ? 0 : -1; }

void CTexture::UnLoad(int) {}

// Resetting drops only this share. The device texture stays while other copies hold the owner.
void CTexture::Release(int) {
    m_owner.reset();
    name.clear();
}

} // namespace qelcore
