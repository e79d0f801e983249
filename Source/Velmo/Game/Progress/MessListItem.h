// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the message feed: its text, the icon beside it and where the
// layout put it. A record deletes its icon only when it owns it.
#include <string>

#include "qelmath/Vec.h"

namespace qelgame { class CStaticObject3D; class CGUILabel; }

class CMessListItem {
public:
    // Texts longer than the saved fields (511 units) are cut.
    static constexpr size_t kFieldUnits = 512;

    CMessListItem(const std::wstring& text, qelgame::CStaticObject3D* icon, int height, const std::wstring& iconName,
                  int ownsIcon, qelgame::CGUILabel* label);
    ~CMessListItem();
    CMessListItem(const CMessListItem&) = delete;
    CMessListItem& operator=(const CMessListItem&) = delete;

    // The icon height plus a gap, plus the text's height as the shared label lays it out.
    float Height();
    // The icon centred on the line's top part, the text below it.
    void Render();

    const std::wstring& Text() const { return m_text; }
    const std::wstring& IconName() const { return m_iconName; }
    qelgame::CStaticObject3D* Icon() const { return m_icon; }
    int IconHeight() const { return m_height; }
    int OwnsIcon() const { return m_ownsIcon; }

    qelmath::Vec3 m_position{0.0f, 0.0f, 0.0f};

private:
    std::wstring m_text;
    std::wstring m_iconName;
    qelgame::CStaticObject3D* m_icon;
    qelgame::CGUILabel* m_label;
    int m_height;
    float m_textHeight = -1.0f;   // measured on first use
    int m_ownsIcon;
};
