// SPDX-License-Identifier: GPL-3.0-or-later
// The credits menu's frame: its transition, the page buttons, Escape, and
// the page's lines drawn with the form's own 2D transform.
#include "CreditsMenu.h"

#include "GlobalCurves.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextLayout.h"

int CCreditsMenu::UpdateTransition(float dt) {
    const int state = m_transition.State();
    bool ended = false;
    const float v = m_transition.Advance(dt, ended);
    if (state > 0) {
        SetAlpha(v);
        SetScale(0.2f + 0.8f * v, 0.2f + 0.8f * v, 1.0f);
        SetPosition2D(636.0f - 120.0f * v, 420.0f - 40.0f * v, 0.0f, 1);
    } else if (state < 0) {
        SetScale(1.0f - 0.8f * v, 1.0f - 0.8f * v, 1.0f);
        SetPosition2D(516.0f - 366.0f * v, 380.0f - 60.0f * v, 0.0f, 1);
        SetAlpha(1.0f - v);
    }
    if (ended) FinishTransition(*this, state < 0);
    ApplyMenuCurve(*this, g_curveCreditsMenu, dt);
    SetPosition3D(0.0f, 0.0f, 0.0f);
    return 1;
}

void CCreditsMenu::BindPageButtons() {
    if (m_plus) BindClick(L"BPlus", [this] { NextPage(); });
    if (m_minus) BindClick(L"BMinus", [this] { PrevPage(); });
}

int CCreditsMenu::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (m_transition.State() != 0) {
        UpdateTransition(dt);
        return 0;
    }
    const int result = CGUIForm::Update(dt, cursor);   // the page buttons turn the page
    if (m_transition.State() == 0 && EscapePressed(*this)) CreditsBCOk();
    return result;
}

int CCreditsMenu::Render() {
    DrawMenuCurtain(g_curveCreditsMenu);
    const int result = CGUIForm::Render();
    auto* render = GetCore() ? GetCore()->GetRender() : nullptr;
    if (!render || m_currentPage < 0 || m_currentPage >= static_cast<int>(m_pages.size())) return result;
    // The lines are kept relative to the form: placed and scaled with it, then, like every text, from interface
    // pixels to the viewport's (the form's 3D matrix alone left them unscaled in a window larger than 1024 x 768).
    const qelmath::Mat4 saved = render->GetTransform2DWorld2D();
    const qelmath::Vec3 at = GetWorldPosition3D();
    const float s = GetScaleX();
    render->SetTransform2DWorld2D(qelmath::Mat4::Translation(-512.0f, -384.0f, 0.0f) * qelmath::Mat4::Scaling(s, s, 1.0f) *
                                      qelmath::Mat4::Translation(512.0f + at.x, 384.0f - at.z, 0.0f) *
                                      qelgame::InterfaceToViewport(render),
                                  0);
    for (auto& line : m_pages[static_cast<size_t>(m_currentPage)]) {
        if (line.kind != SCreditsLine::Title && line.kind != SCreditsLine::Text) continue;
        qelcore::CFont& font = line.kind == SCreditsLine::Title ? m_titleFont : m_textFont;
        if (!font.IsCreated()) continue;
        render->DrawTextW(font, line.rect, line.text, 0, 0xFFFFFFFFu, 2, 0xFFFFFFFFu, 5);
    }
    render->SetTransform2DWorld2D(saved, 0);
    return result;
}
