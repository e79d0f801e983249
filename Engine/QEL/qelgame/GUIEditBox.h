// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text entry: its box model, the text drawn inside (Font, Text
// children), and <Edit MaxLength="n"/>. While focused it takes the typed text
// (control characters dropped, up to the maximum length) and Backspace.
#include <string>
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUILabel;

class CGUIEditBox : public CGUIBaseObject {
public:
    explicit CGUIEditBox(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUIEditBox() override;

    // Cut to the maximum length.
    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }
    void SetMaxLength(int n);
    int GetMaxLength() const { return m_maxLength; }
    bool IsFocusable() const override { return true; }
    void SetFocus(bool focus) override;
    // True when the text changed in this frame's Update.
    bool IsChanged() const { return m_changed; }

    int Render() override;
    void Release(int flags = 0) override;
    void ReInit() override;

protected:
    int LoadControl(TiXmlElement* element, int flags) override;
    void OnUpdate(float dt, CMouseCursor* cursor) override;

private:
    std::wstring m_text;
    int m_maxLength = 64;
    float m_blink = 0;
    bool m_changed = false;
    CGUILabel* m_label = nullptr;   // owned: draws the text
};

} // namespace qelgame
