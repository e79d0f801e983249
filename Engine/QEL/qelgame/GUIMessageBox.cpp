// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIMessageBox.h"
#include <algorithm>
#include <cmath>
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace qelgame {

namespace {
// Length of the closing fade: m_fade drops from 1 to 0 over this many seconds of update time.
constexpr float kFadeSeconds = 0.25f;
}

CGUIMessageBox::CGUIMessageBox(CGameCore* core, CGUIBaseObject* parent) : CGUIForm(core, parent) {
    m_kind = L"MessageBox";
}

// Children are found by name after the base form loads them; any that are missing or of another
// type stay null, and the setters skip them. Reset then clears any earlier result.
int CGUIMessageBox::LoadControl(TiXmlElement* element, int flags) {
    if (CGUIForm::LoadControl(element, flags) < 0) return -1;
    m_title = GetChildAs<CGUILabel>(L"Title");
    m_message = GetChildAs<CGUILabel>(L"Message");
    m_checkText = GetChildAs<CGUILabel>(L"CheckText");
    m_buttons[0] = GetChildAs<CGUIButton>(L"BOk");
    m_buttons[1] = GetChildAs<CGUIButton>(L"BCancel");
    m_buttons[2] = GetChildAs<CGUIButton>(L"BClose");
    m_check = GetChildAs<CGUICheckBox>(L"Check");
    Reset();
    return 0;
}

// maxLength counts wchar_t units; 0 or a negative value keeps the whole text.
std::wstring CGUIMessageBox::Cut(const std::wstring& text, int maxLength) {
    return maxLength > 0 ? text.substr(0, static_cast<size_t>(maxLength)) : text;
}

void CGUIMessageBox::Reset() {
    m_result = MB_NONE;
    m_fade = 1.0f;
    ClearState();
}

void CGUIMessageBox::SetText(const std::wstring& text, int wrap, int maxLength) {
    if (!m_message) return;
    m_message->SetWrap(wrap != 0);
    m_message->SetText(Cut(text, maxLength));
}

void CGUIMessageBox::SetTitle(const std::wstring& text, int wrap, int maxLength) {
    if (!m_title) return;
    m_title->SetWrap(wrap != 0);
    m_title->SetText(Cut(text, maxLength));
}

void CGUIMessageBox::SetButtonsText(const std::wstring& ok, const std::wstring& cancel, const std::wstring& close) {
    // The order ok, cancel, close matches MB_OK, MB_CANCEL and MB_CLOSE, because Update stores the
    // clicked index plus one.
    const std::wstring* texts[3] = {&ok, &cancel, &close};
    for (int i = 0; i < 3; ++i) {
        if (!m_buttons[i]) continue;
        m_buttons[i]->SetText(*texts[i]);
        m_buttons[i]->SetVisible(!texts[i]->empty());
    }
}

void CGUIMessageBox::SetCheckText(const std::wstring& text, int hasCheck) {
    if (m_checkText) {
        m_checkText->SetText(text);
        m_checkText->SetVisible(hasCheck);
    }
    if (m_check) m_check->SetVisible(hasCheck);
}

// A hidden check box reads as unchecked.
int CGUIMessageBox::GetCheck() const { return m_check && m_check->GetVisible() ? m_check->GetCheck() : 0; }

int CGUIMessageBox::Update(float dt, CMouseCursor* cursor) {
    // Once a result is set, the form is updated with no cursor, so it takes no input, and only the
    // fade advances: at dt 0.05 the fade drops by 0.2 and ends after five such frames. A
    // non-finite or non-positive dt leaves the fade unchanged.
    if (m_result != MB_NONE) {
        if (std::isfinite(dt) && dt > 0) m_fade = std::max(0.0f, m_fade - dt / kFadeSeconds);
        CGUIForm::Update(dt, nullptr);
        return 0;
    }
    int event = CGUIForm::Update(dt, cursor);
    // While open, the first clicked button in ok, cancel, close order decides the result.
    for (int i = 0; i < 3; ++i)
        if (m_buttons[i] && m_buttons[i]->IsClicked()) {
            m_result = i + 1;
            break;
        }
    return event;
}

int CGUIMessageBox::Update(float dt, int inputFlag) {
    // Input comes from the cursor given to SetCursor; a null cursor there also means no input.
    Update(dt, inputFlag ? m_cursor : nullptr);
    return m_result != MB_NONE ? kClosed : 0;
}

int CGUIMessageBox::RenderClosing() {
    if (m_fade <= 0.0f) return 0;
    // Multiplies m_alpha by the fade for this one Render and then restores it, so the box's own
    // opacity is unchanged when it is shown again.
    float alpha = m_alpha;
    m_alpha = alpha * m_fade;
    int r = Render();
    m_alpha = alpha;
    return r;
}

} // namespace qelgame
