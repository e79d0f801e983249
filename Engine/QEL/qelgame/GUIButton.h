// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button: its model, an optional caption (Font and Text children), and the
// script command it runs when clicked.
#include <string>
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUILabel;

class CGUIButton : public CGUIBaseObject {
public:
    explicit CGUIButton(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUIButton() override;
    // The caption's text (no caption: nothing happens).
    void SetText(const std::wstring& text);
    std::wstring GetText() const;
    CGUILabel* GetCaption() const { return m_caption; }
    // Draws the model, then the caption centred on the model's middle.
    int Render() override;
    void Release(int flags = 0) override;
    void ReInit() override;
protected:
    int LoadControl(TiXmlElement* element, int flags) override;
private:
    void CentreCaption();
    CGUILabel* m_caption = nullptr;   // owned
};

} // namespace qelgame
