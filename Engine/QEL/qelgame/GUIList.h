// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of text lines, each with an optional icon model: a box model
// (LoadName), Font, <List LineHeight="24" SelectedColor="AARRGGBB"/>. Lines
// are drawn from the box's top edge; a click selects the line under the cursor.
#include <string>
#include <vector>
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUILabel;

class CGUIList : public CGUIBaseObject {
public:
    explicit CGUIList(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUIList() override;

    // Appends a line; the list takes ownership of the icon (may be null). Returns its index.
    int AddLine(const std::wstring& text, CStaticObject3D* icon = nullptr);
    // False for an index out of range.
    bool RemoveLine(int index);
    void Clear();
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    std::wstring GetLineText(int index) const;
    // -1 when nothing is selected; an index out of range selects nothing.
    int GetSelected() const { return m_selected; }
    void SetSelected(int index);
    // The first line shown (scrolling).
    void SetTopLine(int index);
    int GetTopLine() const { return m_top; }
    int GetVisibleLines() const;
    float GetLineHeight() const { return m_lineHeight; }
    // The line at an interface-space point, or -1.
    int LineAt(const qelmath::Vec3& p) const;

    int Render() override;
    void Release(int flags = 0) override;
    void ReInit() override;

protected:
    int LoadControl(TiXmlElement* element, int flags) override;
    void OnClick() override;
    void OnUpdate(float dt, CMouseCursor* cursor) override;

private:
    struct SLine {
        std::wstring text;
        CStaticObject3D* icon = nullptr;   // owned
    };
    std::vector<SLine> m_lines;
    int m_selected = -1;
    int m_top = 0;
    float m_lineHeight = 24.0f;
    uint32_t m_selectedColor = 0xFFFFD040u;
    uint32_t m_color = 0xFFFFFFFFu;
    qelmath::Vec3 m_clickPoint;
    CGUILabel* m_label = nullptr;   // owned: draws each line in turn
};

} // namespace qelgame
