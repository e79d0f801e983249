// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUICheckBox.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

namespace qelgame {

CGUICheckBox::CGUICheckBox(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) {
    m_kind = L"CheckBox";
}

CGUICheckBox::~CGUICheckBox() { CGUICheckBox::Release(0); }

int CGUICheckBox::LoadControl(TiXmlElement* element, int flags) {
    const TiXmlElement* check = qelxml::FirstChildElementUpper(element, L"Check");
    // Any nonzero Checked value is stored as 1.
    m_checked = qelxml::AttrInt(check, L"Checked", 0) ? 1 : 0;
    std::wstring tick = qelxml::AttrText(check, L"LoadNameChecked");
    if (!tick.empty()) {
        // The tick is a part, so it is placed relative to the box model and freed with the other
        // parts; if it fails to load, the whole control fails.
        m_tick = LoadPart(tick, flags);
        if (!m_tick) return -1;
    }
    return 0;
}

int CGUICheckBox::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    // Drawn after the box, in the same 2D mode, so it appears over it.
    if (m_checked && m_tick) {
        m_tick->SetRender2D(m_render2D);
        m_tick->Render();
    }
    return 1;
}

void CGUICheckBox::Release(int flags) {
    m_tick = nullptr;   // freed with the other parts
    CGUIBaseObject::Release(flags);
}

} // namespace qelgame
