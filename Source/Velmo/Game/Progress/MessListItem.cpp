// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the message feed.
#include "MessListItem.h"

#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Space between the icon and the text below it.
constexpr float kTextGap = 3.0f;

std::wstring CutToField(const std::wstring& text) {
    return text.size() < CMessListItem::kFieldUnits ? text : text.substr(0, CMessListItem::kFieldUnits - 1);
}
} // namespace

CMessListItem::CMessListItem(const std::wstring& text, qelgame::CStaticObject3D* icon, int height,
                             const std::wstring& iconName, int ownsIcon, qelgame::CGUILabel* label)
    : m_text(CutToField(text)), m_iconName(CutToField(iconName)), m_icon(icon), m_label(label),
      m_height(height), m_ownsIcon(ownsIcon) {}

CMessListItem::~CMessListItem() {
    if (m_ownsIcon) delete m_icon;
}

float CMessListItem::Height() {
    // The text never changes: it is laid out once to measure it, not every frame.
    if (m_textHeight < 0.0f) {
        m_textHeight = 0.0f;
        if (m_label) {
            m_label->SetText(m_text);
            m_textHeight = m_label->GetTextHeight();
        }
    }
    return static_cast<float>(m_height) + kTextGap + m_textHeight;
}

void CMessListItem::Render() {
    if (m_icon) {
        m_icon->SetScale(1.0f, 1.0f, 1.0f);
        m_icon->SetPosition(m_position.x, m_position.y, m_position.z - static_cast<float>(m_height / 2));
        m_icon->Render();
    }
    if (m_label) {
        m_label->SetPosition(m_position.x, m_position.y, m_position.z - (static_cast<float>(m_height) + kTextGap));
        m_label->SetText(m_text);
        m_label->Render();
    }
}
