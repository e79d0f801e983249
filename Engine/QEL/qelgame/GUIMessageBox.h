// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box: a form loaded from a <MessageBox> element whose children
// are found by name: labels "Title", "Message", "CheckText", buttons "BOk",
// "BCancel", "BClose" and the check box "Check". Any of its buttons closes it.
#include <string>
#include "qelgame/GUIForm.h"

namespace qelgame {

class CGUIButton;
class CGUILabel;
class CGUICheckBox;

enum EMessageBoxResult : int { MB_NONE = 0, MB_OK = 1, MB_CANCEL = 2, MB_CLOSE = 3 };

class CGUIMessageBox : public CGUIForm {
public:
    static constexpr int kClosed = -2;

    explicit CGUIMessageBox(CGameCore* core, CGUIBaseObject* parent = nullptr);

    // Open again: no result, full opacity.
    void Reset();
    // Text cut to maxLength characters when maxLength > 0.
    void SetText(const std::wstring& text, int wrap = 1, int maxLength = 0);
    void SetTitle(const std::wstring& text, int wrap = 0, int maxLength = 0);
    // A button whose text is empty is hidden.
    void SetButtonsText(const std::wstring& ok, const std::wstring& cancel, const std::wstring& close);
    void SetCheckText(const std::wstring& text, int hasCheck);
    int GetCheck() const;

    void SetCursor(CMouseCursor* cursor) { m_cursor = cursor; }
    using CGUIForm::Update;
    // With inputFlag 0 the box takes no input. 0 while open, kClosed once a button closed it.
    int Update(float dt, int inputFlag);
    int Update(float dt, CMouseCursor* cursor) override;
    int GetResult() const { return m_result; }
    bool IsClosed() const { return m_result != MB_NONE; }
    // The closing fade: draws at the fading alpha until it ends (then returns 0).
    int RenderClosing();

protected:
    int LoadControl(TiXmlElement* element, int flags) override;

private:
    static std::wstring Cut(const std::wstring& text, int maxLength);
    CGUILabel* m_title = nullptr;
    CGUILabel* m_message = nullptr;
    CGUILabel* m_checkText = nullptr;
    CGUIButton* m_buttons[3] = {nullptr, nullptr, nullptr};
    CGUICheckBox* m_check = nullptr;
    CMouseCursor* m_cursor = nullptr;
    int m_result = MB_NONE;
    float m_fade = 1.0f;
};

} // namespace qelgame
