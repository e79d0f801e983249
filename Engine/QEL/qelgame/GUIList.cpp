// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIList.h"
#include <algorithm>
#include <cmath>
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/ModelFile.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"

namespace qelgame {

namespace {
// Interface-unit gap from the box's left edge to the icon, and between the icon and the text; an
// icon takes a fixed slot of kIconWidth.
constexpr float kPadding = 6.0f;
constexpr float kIconWidth = 32.0f;
}

CGUIList::CGUIList(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) { m_kind = L"List"; }

CGUIList::~CGUIList() { CGUIList::Release(0); }

// Fails when LineHeight is outside [1, 1000) (NaN included), on a bad colour, on a font that
// cannot be created, or when there is no box rectangle. One label is made per list and aligned
// left and vertically centred, so its position marks the middle of a line.
int CGUIList::LoadControl(TiXmlElement* element, int) {
    const TiXmlElement* list = qelxml::FirstChildElementUpper(element, L"List");
    m_lineHeight = qelxml::AttrFloat(list, L"LineHeight", 24.0f);
    if (!(m_lineHeight >= 1.0f && m_lineHeight < 1000.0f)) return -1;
    if (!ReadColorAttr(list, L"SelectedColor", m_selectedColor) || !ReadColorAttr(list, L"Color", m_color)) return -1;
    m_label = new CGUILabel(m_core, this);
    m_label->SetName(m_name + L".Line");
    if (!m_label->SetFont(ReadFontElement(qelxml::FirstChildElementUpper(element, L"Font")))) return -1;
    m_label->SetTextAlign(qelcore::TF_LEFT | qelcore::TF_VCENTER);
    float l, b, r, t;
    return GetRect(l, b, r, t) ? 0 : -1;   // lines need the box
}

// The icon is reparented onto the list, and the returned index is always the new last line.
int CGUIList::AddLine(const std::wstring& text, CStaticObject3D* icon) {
    if (icon) icon->SetParent(this);
    m_lines.push_back({text, icon});
    return GetCount() - 1;
}

// The selection follows its line: removing the selected line clears it, and removing an earlier
// line shifts it down by one. The top line is clamped again so the list never scrolls past its
// end.
bool CGUIList::RemoveLine(int index) {
    if (index < 0 || index >= GetCount()) return false;
    delete m_lines[static_cast<size_t>(index)].icon;
    m_lines.erase(m_lines.begin() + index);
    if (m_selected == index) m_selected = -1;
    else if (m_selected > index) --m_selected;
    SetTopLine(m_top);
    return true;
}

void CGUIList::Clear() {
    for (auto& l : m_lines) delete l.icon;
    m_lines.clear();
    m_selected = -1;
    m_top = 0;
}

std::wstring CGUIList::GetLineText(int index) const {
    return index >= 0 && index < GetCount() ? m_lines[static_cast<size_t>(index)].text : std::wstring();
}

void CGUIList::SetSelected(int index) { m_selected = index >= 0 && index < GetCount() ? index : -1; }

// Counts only whole lines: a box 100 tall with LineHeight 24 shows 4 lines (floor of 4.17).
// Without a rectangle the count is 0.
int CGUIList::GetVisibleLines() const {
    float l, b, r, t;
    if (!GetRect(l, b, r, t)) return 0;
    return std::max(0, static_cast<int>(std::floor((t - b) / m_lineHeight)));
}

// The top is kept in [0, count - visible]: with 10 lines and 4 visible it is at most 6; with fewer
// lines than rows it stays 0.
void CGUIList::SetTopLine(int index) {
    int maxTop = std::max(0, GetCount() - GetVisibleLines());
    m_top = std::clamp(index, 0, maxTop);
}

// Rows count down from the top edge: with t=100 and line height 24, z=60 is row 1 (floor of
// 40/24), which is line m_top+1. Points outside the box, in the partial row below the last whole
// row, or past the last line give -1.
int CGUIList::LineAt(const qelmath::Vec3& p) const {
    float l, b, r, t;
    if (!GetRect(l, b, r, t) || p.x < l || p.x > r || p.z > t || p.z < b) return -1;
    int row = static_cast<int>(std::floor((t - p.z) / m_lineHeight));
    if (row >= GetVisibleLines()) return -1;
    int index = m_top + row;
    return index < GetCount() ? index : -1;
}

void CGUIList::OnUpdate(float, CMouseCursor* cursor) {
    // The cursor point is stored on every update so OnClick has a point to hit-test.
    if (cursor) m_clickPoint = cursor->GetPosition3D(1);
}

void CGUIList::OnClick() {
    int line = LineAt(m_clickPoint);
    // A click on empty space keeps the previous selection.
    if (line >= 0) m_selected = line;
}

// The single label is moved, recoloured and given new text for each visible row. Since the label
// caches layouts by text, a list of up to 12 distinct texts reuses its line breaks from frame to
// frame.
int CGUIList::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    float l, b, r, t;
    if (!m_label || !GetRect(l, b, r, t)) return 1;
    qelmath::Vec3 c = GetWorldPosition3D();
    int shown = std::min(GetVisibleLines(), GetCount() - m_top);
    for (int row = 0; row < shown; ++row) {
        SLine& line = m_lines[static_cast<size_t>(m_top + row)];
        float z = t - (static_cast<float>(row) + 0.5f) * m_lineHeight - c.z;   // line middle, local
        float x = l - c.x + kPadding;
        if (line.icon) {
            line.icon->SetPosition3D(qelmath::Vec3(x + kIconWidth * 0.5f, 1.0f, z));
            line.icon->SetRender2D(m_render2D);
            line.icon->Render();
            x += kIconWidth + kPadding;
        }
        m_label->SetPosition3D(qelmath::Vec3(x, 0, z));
        m_label->SetColor(m_top + row == m_selected ? m_selectedColor : m_color);
        m_label->SetText(line.text);
        m_label->Render();
    }
    return 1;
}

// Lines and their icons are freed before the label and the base parts. The destructor calls this
// version directly.
void CGUIList::Release(int flags) {
    Clear();
    delete m_label;
    m_label = nullptr;
    CGUIBaseObject::Release(flags);
}

void CGUIList::ReInit() {
    CGUIBaseObject::ReInit();
    if (m_label) m_label->ReInit();
    for (auto& l : m_lines)
        if (l.icon) l.icon->ReInit();
}

} // namespace qelgame
