// SPDX-License-Identifier: GPL-3.0-or-later
#include "WipeMark.h"

#include <algorithm>

#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {

// Deletes the object when LoadModel returns 0, so callers get either a loaded part or null.
qelgame::CStaticObject3D* LoadPart(qelgame::CGameCore* core, const std::wstring& file, const std::wstring& name) {
    auto* part = new qelgame::CStaticObject3D(core);
    if (part->LoadModel(file, name, 9, 0) == 0) {
        delete part;
        return nullptr;
    }
    return part;
}

} // namespace

// Releases the old parts first, so loading again leaks nothing. Without a mask, m_baseHeight keeps
// its earlier value. Reset starts the new wipe at rest.
void CWipeMark::Load(const std::wstring& file, const std::wstring& picture, const std::wstring& mask) {
    Release();
    m_picture = LoadPart(m_core, file, picture);
    m_mask = LoadPart(m_core, file, mask);
    if (m_mask) m_baseHeight = m_mask->GetPosition3D().y;
    Reset();
}

void CWipeMark::SetPosition(float x, float y, float z) {
    if (m_picture) m_picture->SetPosition3D(x, y, z);
    if (m_mask) {
        m_mask->SetPositionX3D(x);
        m_mask->SetPositionZ3D(z);
    }
}

// 0.001 marks the wipe as running, because Update ignores progress at 0 or at 1.
void CWipeMark::Start() {
    if (m_progress <= 0.0f) m_progress = 0.001f;
}

void CWipeMark::Reset() {
    m_progress = 0.0f;
    m_slide = 0.0f;
}

// Progress grows by dt, so a wipe lasts one second. With a travel of 10 and progress 0.5, the
// slide is -5.
void CWipeMark::Update(float dt) {
    if (m_progress <= 0.0f || m_progress >= 1.0f) return;
    m_progress = std::min(m_progress + dt, 1.0f);
    m_slide = -m_travel * m_progress;
}

// The mask is drawn first so its depth is already written when the picture is drawn. Depth testing
// is on only for these two draws.
void CWipeMark::Render() {
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    if (m_mask) {
        m_mask->SetPositionY3D(MaskHeight());
        m_mask->RenderTruncateTexture();   // transparent: it only writes depth
    }
    if (m_picture) m_picture->Render();
    if (render) render->SetZEnable(false);
}

void CWipeMark::Release() {
    delete m_picture;
    m_picture = nullptr;
    delete m_mask;
    m_mask = nullptr;
}

void CWipeMark::LoadResources(int flags) {
    for (qelgame::CStaticObject3D* part : {m_picture, m_mask})
        if (part) part->Load(flags);
}

void CWipeMark::UnLoadResources(int flags) {
    for (qelgame::CStaticObject3D* part : {m_picture, m_mask})
        if (part) part->UnLoad(flags);
}
