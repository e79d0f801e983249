// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIEditBox.h"
#include <cmath>
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/ModelFile.h"
#include "qelgame/GameCore.h"

namespace qelgame {

namespace {
// Upper bound of the maximum length, whatever the layout asks for.
constexpr int kMaxLengthCap = 4096;
// Gap between the box's left edge and the start of the text.
constexpr float kPadding = 6.0f;
constexpr float kBlinkPeriod = 1.0f;
}

CGUIEditBox::CGUIEditBox(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) { m_kind = L"EditBox"; }

CGUIEditBox::~CGUIEditBox() { CGUIEditBox::Release(0); }

int CGUIEditBox::LoadControl(TiXmlElement* element, int) {
    const TiXmlElement* edit = qelxml::FirstChildElementUpper(element, L"Edit");
    // 64 characters when the layout gives no MaxLength.
    SetMaxLength(qelxml::AttrInt(edit, L"MaxLength", 64));
    // If anything below fails, Load's virtual Release deletes this label.
    m_label = new CGUILabel(m_core, this);
    m_label->SetName(m_name + L".Text");
    if (!m_label->SetFont(ReadFontElement(qelxml::FirstChildElementUpper(element, L"Font")))) return -1;
    m_label->SetTextAlign(qelcore::TF_LEFT | qelcore::TF_VCENTER);
    float left, bottom, right, top;
    if (GetRect(left, bottom, right, top)) {
        // The text starts inside the box's left edge, on its middle line.
        qelmath::Vec3 c = GetWorldPosition3D();
        // With the rectangle's left at 100 and the centre x at 200, the label sits at x = -94
        // relative to the box.
        m_label->SetPosition3D(qelmath::Vec3(left - c.x + kPadding, 0, 0));
    }
    if (const TiXmlElement* text = qelxml::FirstChildElementUpper(element, L"Text")) {
        uint32_t color = m_label->GetColor();
        if (!ReadColorAttr(text, L"Color", color)) return -1;
        m_label->SetColor(color);
        SetText(qelxml::AttrText(text, L"Value"));
    }
    return 0;
}

// Clamped to 0..4096 (10000 gives 4096, -5 gives 0), then the current text is cut to the new
// length.
void CGUIEditBox::SetMaxLength(int n) { m_maxLength = n < 0 ? 0 : (n > kMaxLengthCap ? kMaxLengthCap : n); SetText(m_text); }

void CGUIEditBox::SetText(const std::wstring& text) {
    m_text = text.substr(0, static_cast<size_t>(m_maxLength));
    if (m_label) m_label->SetText(m_text);
}

void CGUIEditBox::SetFocus(bool focus) {
    // Gaining focus restarts the blink, so the caret shows at once.
    if (focus && !m_focus) m_blink = 0;
    CGUIBaseObject::SetFocus(focus);
}

void CGUIEditBox::OnUpdate(float dt, CMouseCursor*) {
    // Cleared every frame before any early return, so IsChanged only reports this frame's edits.
    m_changed = false;
    // The blink runs even without focus; a non-finite or non-positive dt leaves it unchanged.
    if (std::isfinite(dt) && dt > 0) m_blink = std::fmod(m_blink + dt, kBlinkPeriod);
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    if (!m_focus || !m_visible || !IsEnabled() || !input) return;
    std::wstring text = m_text;
    // Every Backspace stroke of the frame counts, key repeats included.
    for (int key : input->GetKeyStrokes())
        if (key == qelcore::dik::BACK && !text.empty()) text.pop_back();
    for (wchar_t ch : input->GetTypedText()) {
        // All Backspaces are applied before any typed text. Characters below 0x20 and DEL are
        // skipped, and typing stops once the maximum length is reached.
        if (ch < 0x20 || ch == 0x7F) continue;
        if (static_cast<int>(text.size()) >= m_maxLength) break;
        text.push_back(ch);
    }
    if (text != m_text) {
        SetText(text);
        m_changed = true;
        // After an edit the caret restarts visible.
        m_blink = 0;
    }
}

int CGUIEditBox::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    if (!m_label) return 1;
    // The caret shows for the first half of each blink period.
    bool caret = m_focus && IsEnabled() && m_blink < kBlinkPeriod * 0.5f;
    // The caret is appended only for this draw, and the label gets the plain text back right
    // after.
    m_label->SetText(caret ? m_text + L"|" : m_text);
    m_label->Render();
    m_label->SetText(m_text);
    return 1;
}

void CGUIEditBox::Release(int flags) {
    delete m_label;
    m_label = nullptr;
    CGUIBaseObject::Release(flags);
}

void CGUIEditBox::ReInit() {
    CGUIBaseObject::ReInit();
    if (m_label) m_label->ReInit();
}

} // namespace qelgame
