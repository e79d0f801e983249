// SPDX-License-Identifier: GPL-3.0-or-later
#include "GiveTrophyWin.h"

#include <algorithm>

#include "Blind.h"
#include "CurveMan.h"
#include "Effect/ParticleEffect.h"
#include "Velmo.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

// Null while the effect is absent; every user checks for that.
Embervane::CParticleEffect* Celebration() { return g_ModuleEffects[kFxWinScreen]; }
} // namespace

CGiveTrophyWin::CGiveTrophyWin(qelgame::CGameCore* core)
    : qelgame::CGUIForm(core, nullptr), m_curve(new CCurveMan(4.0f, 2, qelmath::Vec3(0.0f, 0.0f, 0.0f),
                                                               qelmath::Vec3(1.0f, 0.0f, 0.0f))) {
    SetVisible(0);
}

CGiveTrophyWin::~CGiveTrophyWin() {
    // Runs before the curve is deleted, because Release calls CloseNow, which resets m_curve.
    CGiveTrophyWin::Release(0);
    delete m_curve;
}

void CGiveTrophyWin::LoadForm() {
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 3) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        m_back = GetChild(L"Back");
        m_ok = GetChild(L"BOk");
        m_title = GetChild(L"LTitle");
        m_text = GetChildAs<qelgame::CGUILabel>(L"LText");
        // OK only starts the fade-out; Update closes the popup once the curve is idle.
        BindClick(L"BOk", [this] { m_curve->StartBack(); });
    }
    m_plate = new qelgame::CTriangleObject3D(m_core);
    // With no plate the icon keeps its own position.
    if (m_plate->LoadModel(kPlateFile, L"Plane02", 9, 0) < 0) {
        delete m_plate;
        m_plate = nullptr;
    }
    SetVisible(0);
}

void CGiveTrophyWin::Release(int) {
    CloseNow();
    qelgame::CGUIForm::Release(0);
    m_back = m_ok = m_title = nullptr;
    m_text = nullptr;
    delete m_plate;
    m_plate = nullptr;
}

void CGiveTrophyWin::Show(qelgame::CStaticObject3D* icon, const std::wstring& text) {
    // A Show while a trophy is still up is dropped, so callers must wait for the popup to close.
    if (GetVisible()) return;
    SetVisible(1);
    m_popupAlpha = 0.0f;
    SetAlpha(0.0f);
    m_curve->Reset();
    m_curve->Start();
    m_icon = icon;
    // Moves the card's own icon onto the plate.
    if (m_plate && m_icon) m_icon->SetPosition3D(m_plate->GetPosition3D());
    if (m_text) m_text->SetText(CVelmo::FormatBigNumber(text));
    if (auto* fx = Celebration()) {
        fx->SetPosition3D(qelmath::Vec3(0.0f, 0.0f, 0.0f));   // over the whole screen (the shift window moves it)
        fx->Clear();
        fx->Start(1);
    }
}

void CGiveTrophyWin::Hide() {
    if (GetVisible() && m_curve) m_curve->StartBack();
}

void CGiveTrophyWin::CloseNow() {
    SetVisible(0);
    m_icon = nullptr;
    m_popupAlpha = 0.0f;
    if (m_curve) m_curve->Reset();
}

int CGiveTrophyWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    m_curve->Update(dt);
    // For example, a curve x of 0.4 gives the popup alpha 0.4 and a dim of 0.2.
    m_popupAlpha = std::clamp(m_curve->GetCurrentPoint().x, 0.0f, 1.0f);
    SetAlpha(m_popupAlpha);
    if (m_curve->GetState() == CCurveMan::kIdle) {
        // Faded out: the icon belongs to its card again, and the next trophy may come.
        CloseNow();
        return 0;
    }
    if (m_icon) m_icon->Update(dt, nullptr);
    if (auto* fx = Celebration()) fx->Update(dt, nullptr);
    return 0;
}

int CGiveTrophyWin::Render() {
    if (!GetVisible()) return 0;
    if (g_blind) g_blind->RenderWithAlpha(GetDimAlpha());
    if (auto* fx = Celebration()) fx->Render();
    for (auto* control : {m_back, m_ok, m_title, static_cast<qelgame::CGUIBaseObject*>(m_text)})
        if (control) control->Render();
    if (m_icon) {
        // The icon belongs to a card, so its own alpha is restored after drawing.
        const float old = m_icon->GetAlpha();
        m_icon->SetAlpha(m_popupAlpha);
        m_icon->Render();
        m_icon->SetAlpha(old);
    }
    return 0;
}
