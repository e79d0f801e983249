// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorButton.h"

#include "ColorObj.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Both kinds of button take their models from this one model file.
const wchar_t* const kModels = L"Vm_hue_menu_start_01.QELM";
constexpr int kLoadFlags = 9;
} // namespace

qelgame::CStaticObject3D* CColorButton::LoadModel(const wchar_t* name)
{
    auto* model = new qelgame::CStaticObject3D(m_core);
    // A failed load frees the object and gives null, so Render, Load and UnLoad skip that model.
    if (model->LoadModel(kModels, name, kLoadFlags, 0) <= 0) {
        delete model;
        return nullptr;
    }
    return model;
}

void CColorButton::Create()
{
    // Releasing first stops a repeated Create from leaking the previous models.
    Release();
    // Any kind other than kBig uses the small models.
    const bool small = m_kind != kBig;
    m_normal = LoadModel(small ? L"color_preset2_A_def" : L"color_preset_A_def");
    m_pressed = LoadModel(small ? L"color_preset2_A_down" : L"color_preset_A_down");
}

void CColorButton::Release()
{
    delete m_normal;
    delete m_pressed;
    // The pointers are nulled, so the destructor's Release after an earlier Release deletes
    // nothing twice.
    m_normal = m_pressed = nullptr;
}

void CColorButton::SetPosition(const qelmath::Vec3& p)
{
    if (m_button) m_button->SetPosition3D(p);
    if (m_normal) m_normal->SetPosition3D(p);
    if (m_pressed) m_pressed->SetPosition3D(p);
}

void CColorButton::Render()
{
    if (!m_button) return;
    const bool held = (m_button->GetEvent() & qelgame::GUI_EVENT_HELD) != 0;
    // The swatch model is tinted with the button colour converted to ARGB and drawn before the
    // layout button itself.
    if (qelgame::CStaticObject3D* model = held ? m_pressed : m_normal)
        model->RenderShadow(0, 0, 1.0f, CColorObj::ToArgb(m_color));
    m_button->Render();
}

void CColorButton::Load(int flags)
{
    if (m_normal) m_normal->Load(flags);
    if (m_pressed) m_pressed->Load(flags);
}

void CColorButton::UnLoad(int flags)
{
    if (m_normal) m_normal->UnLoad(flags);
    if (m_pressed) m_pressed->UnLoad(flags);
}
