// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterFade.h"

#include <algorithm>

#include "CurveMan.h"
#include "qelgame/GUIForm.h"

// The curve runs from x 0 to x 1 at kSpeed (4 per second, about a quarter second end to end); only
// x is read, as the alpha.
CLetterFade::CLetterFade()
    : m_curve(std::make_unique<CCurveMan>(kSpeed, 2, qelmath::Vec3(0.0f, 0.0f, 0.0f), qelmath::Vec3(1.0f, 0.0f, 0.0f))) {}

CLetterFade::~CLetterFade() = default;

// Resetting before starting makes a restarted fade begin at alpha 0 and drops a Back still pending
// from before.
void CLetterFade::Start() {
    m_backPending = false;
    m_curve->Reset();
    m_curve->Start();
}

void CLetterFade::Back() {
    // A Back asked during the fade-in only sets the flag; Update turns the curve round once it
    // reaches the end, so a letter is always fully shown before it fades out.
    if (m_curve->GetState() == CCurveMan::kForward) m_backPending = true;
    else m_curve->StartBack();
}

void CLetterFade::Update(float dt) {
    m_curve->Update(dt);
    // Checked after the curve's update, so the turn happens on the same frame the curve reaches
    // its end.
    if (m_backPending && AtEnd()) {
        m_backPending = false;
        m_curve->StartBack();
    }
}

void CLetterFade::Reset() {
    m_backPending = false;
    m_curve->Reset();
}

float CLetterFade::RawAlpha() const { return m_curve->GetPoint(m_curve->GetT()).x; }

float CLetterFade::Alpha() const { return std::clamp(RawAlpha(), 0.0f, 1.0f); }

bool CLetterFade::AtEnd() const { return m_curve->GetState() == CCurveMan::kAtEnd; }

bool CLetterFade::Idle() const { return m_curve->GetState() == CCurveMan::kIdle; }

// True from the pending Back onward, so a second OK cannot restart the backward run.
bool CLetterFade::Leaving() const { return m_backPending || m_curve->GetState() == CCurveMan::kBackward; }

void ShowLetterWindow(qelgame::CGUIForm& form, CLetterFade& fade) {
    form.SetVisible(1);
    // Alpha 0 is set before the first update, so the form does not show for a frame at its
    // previous alpha.
    form.SetAlpha(0.0f);
    fade.Start();
}

void BindLetterOk(qelgame::CGUIForm& form, CLetterFade& fade) {
    // The lambda keeps a reference to the fade, so the fade must live as long as the form's
    // binding; each letter keeps both as members of the same object.
    form.BindClick(L"BOk", [&fade] {
        if (!fade.Leaving()) fade.Back();
    });
}

bool UpdateLetterWindow(qelgame::CGUIForm& form, CLetterFade& fade, float dt, qelgame::CMouseCursor* cursor) {
    if (!form.GetVisible()) return false;
    // The base update is called by its qualified name, so a letter whose own Update calls this
    // function does not call itself again.
    form.qelgame::CGUIForm::Update(dt, cursor);
    fade.Update(dt);
    form.SetAlpha(fade.Alpha());
    // Idle on a visible letter means the backward run has finished: the letter hides and true is
    // returned on that one frame.
    if (!fade.Idle()) return false;
    form.SetVisible(0);
    return true;
}
