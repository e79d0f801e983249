// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIButton.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/ModelFile.h"
#include "qelgame/StaticObject3D.h"

namespace qelgame {

CGUIButton::CGUIButton(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) { m_kind = L"Button"; }

CGUIButton::~CGUIButton() { CGUIButton::Release(0); }

// The caption is centred on the button; it loads from the button's own Font and Text.
int CGUIButton::LoadControl(TiXmlElement* element, int) {
    const TiXmlElement* font = qelxml::FirstChildElementUpper(element, L"Font");
    const TiXmlElement* text = qelxml::FirstChildElementUpper(element, L"Text");
    if (!font && !text) return 0;
    m_caption = new CGUILabel(m_core, this);
    if (!m_caption->SetFont(ReadFontElement(font))) return -1;
    m_caption->SetName(m_name + L".Caption");
    m_caption->SetTextAlign(qelcore::TF_CENTER | qelcore::TF_VCENTER);
    if (text) {
        uint32_t color = m_caption->GetColor();
        if (!ReadColorAttr(text, L"Color", color)) return -1;
        m_caption->SetColor(color);
        std::wstring key = qelxml::AttrText(text, L"NameText");
        if (!key.empty()) m_caption->SetTextKey(key, qelxml::AttrText(text, L"Section"));
        else m_caption->SetText(qelxml::AttrText(text, L"Value"));
    }
    return 0;
}

void CGUIButton::SetText(const std::wstring& text) {
    if (m_caption) m_caption->SetText(text);
}

std::wstring CGUIButton::GetText() const { return m_caption ? m_caption->GetText() : std::wstring(); }

int CGUIButton::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    if (m_caption) {
        CentreCaption();
        m_caption->Render();
    }
    return 1;
}

// On the middle of the drawn model, which may lie away from the control's own place
// (a model authored around the axis a screen moves it along).
void CGUIButton::CentreCaption() {
    if (!m_model || !m_model->IsLoaded()) return;
    qelmath::Vec3 lo, hi;
    m_model->GetAABBox(lo, hi, 1);
    const qelmath::Vec3 self = GetWorldPosition3D();
    const qelmath::Vec3 at = m_caption->GetPosition3D();
    const float x = (lo.x + hi.x) * 0.5f - self.x, z = (lo.z + hi.z) * 0.5f - self.z;
    if (at.x != x || at.z != z) m_caption->SetPosition3D(qelmath::Vec3(x, at.y, z));
}

void CGUIButton::Release(int flags) {
    delete m_caption;
    m_caption = nullptr;
    CGUIBaseObject::Release(flags);
}

void CGUIButton::ReInit() {
    CGUIBaseObject::ReInit();
    if (m_caption) m_caption->ReInit();
}

} // namespace qelgame
