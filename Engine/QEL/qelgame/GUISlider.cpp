// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUISlider.h"
#include <algorithm>
#include <cmath>
#include "qelcore/Xml.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

namespace qelgame {

CGUISlider::CGUISlider(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) { m_kind = L"Slider"; }

CGUISlider::~CGUISlider() { CGUISlider::Release(0); }

// A negative Step becomes 0, which means a continuous value. Min and Max must be finite with Max
// above Min, which also keeps GetPos from dividing by zero. A Thumb is optional, but a named one
// must load, and the control fails without its box model.
int CGUISlider::LoadControl(TiXmlElement* element, int flags) {
    const TiXmlElement* range = qelxml::FirstChildElementUpper(element, L"Range");
    m_min = qelxml::AttrFloat(range, L"Min", 0.0f);
    m_max = qelxml::AttrFloat(range, L"Max", 1.0f);
    m_step = std::max(0.0f, qelxml::AttrFloat(range, L"Step", 0.0f));
    m_vertical = qelxml::AttrInt(range, L"Vertical", 0) != 0;
    if (!std::isfinite(m_min) || !std::isfinite(m_max) || m_max <= m_min) return -1;
    std::wstring thumb = qelxml::AttrText(range, L"Thumb");
    if (!thumb.empty()) {
        m_thumb = LoadPart(thumb, flags);
        if (!m_thumb) return -1;
    }
    SetValue(qelxml::AttrFloat(range, L"Value", m_min));
    return m_model ? 0 : -1;
}

void CGUISlider::SetValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, m_min, m_max);
    // Snaps to the nearest step from Min, clamped again: with Min 0, Max 1 and Step 0.3, a value
    // of 0.5 becomes 0.6 (round of 1.67 is 2), and 1.0 becomes 0.9 (round of 3.33 is 3).
    if (m_step > 0) value = std::clamp(m_min + std::round((value - m_min) / m_step) * m_step, m_min, m_max);
    m_value = value;
    PlaceThumb();
}

void CGUISlider::SetPos(float t) { SetValue(m_min + std::clamp(t, 0.0f, 1.0f) * (m_max - m_min)); }
float CGUISlider::GetPos() const { return (m_value - m_min) / (m_max - m_min); }

// Moves the thumb along one axis across the model's box and keeps its other coordinates.
// Horizontally, position 0 is the left edge; vertically, position 0 is the top (hi.z) and 1 is the
// bottom.
void CGUISlider::PlaceThumb() {
    if (!m_thumb || !m_model) return;
    qelmath::Vec3 lo, hi;
    m_model->GetAABBox(lo, hi, 0);
    qelmath::Vec3 p = m_thumb->GetPosition3D();
    if (m_vertical) p.z = hi.z - (hi.z - lo.z) * GetPos();
    else p.x = lo.x + (hi.x - lo.x) * GetPos();
    m_thumb->SetPosition3D(p);
}

void CGUISlider::OnUpdate(float, CMouseCursor* cursor) {
    // m_changed is reset on every update, so it is true only on a frame whose drag actually moved
    // the value.
    m_changed = false;
    if (!cursor || !m_model || !(m_event & (GUI_EVENT_PRESSED | GUI_EVENT_HELD))) return;
    float left, bottom, right, top;
    if (!GetRect(left, bottom, right, top) || right <= left || top <= bottom) return;
    float before = m_value;
    const qelmath::Vec3 at = cursor->GetPosition3D(1);
    // The cursor is mapped to 0..1 across the rectangle, and SetPos clamps points beyond its ends;
    // for example, x at three quarters of the width gives a position of 0.75 before snapping.
    SetPos(m_vertical ? (top - at.z) / (top - bottom) : (at.x - left) / (right - left));
    m_changed = m_value != before;
}

int CGUISlider::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    if (m_thumb) {
        m_thumb->SetRender2D(m_render2D);
        m_thumb->Render();
    }
    return 1;
}

void CGUISlider::Release(int flags) {
    m_thumb = nullptr;   // freed with the other parts
    CGUIBaseObject::Release(flags);
}

} // namespace qelgame
