// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's life: construction, the curtain's show and hide, the sky
// and pace tables, and the destruction.
#include "MainFrame.h"
#include "WelcomeScreen.h"

#include <cmath>

#include "PointsSystem.h"
#include "Personage.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

qelgame::CGameSoundSystem* Sound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

} // namespace

// The win, lose, end-of-game and final screens, by curtain slot: CVelmo::Init
// hands them over; none until then (and in tests that build the map alone).
ICurtainTarget* (*CMainFrame::s_endScreen)(int slot, int career) = [](int, int) -> ICurtainTarget* { return nullptr; };
void (*CMainFrame::s_showManOfTheYear)() = nullptr;

SMapPace SMapPace::For(bool fast) {
    if (fast) return {kFastTime, kFastClouds, kFastWater};
    return {};
}

SMapSky SMapSky::At(float f) {
    SMapSky sky;
    // The sun runs a quadratic curve from the east (f = 1) over (0, 400) to the west (f = 0).
    const float s = 1.0f - f, r = 1.0f - s;
    sky.sunX = r * r * 562.0f + s * s * -562.0f;
    sky.sunZ = r * r * 350.0f + 2.0f * r * s * 400.0f + s * s * 350.0f;
    sky.redSunAlpha = 2.0f * std::fabs(s - 0.5f) - 0.2f;
    sky.morningSky = 1.5f - f;
    sky.eveningSky = 1.0f - 2.0f * f;
    sky.morningTint = (2.0f * f - 1.0f) * 0.3f;
    sky.eveningTint = (1.0f - 2.0f * f) * 0.25f;
    sky.star1 = 1.0f - 2.0f * f;
    sky.star2 = 1.0f - f;
    sky.lights = 1.0f - 2.0f * f;
    return sky;
}

CMainFrame::CMainFrame(qelgame::CGameCore* core) : qelgame::CGUIForm(core), m_traffic(core), m_ufos(core) {
    m_pRain = new PointsSystem(core);
}

CMainFrame::~CMainFrame() {
    ReleaseMapObjects();
    delete m_pRain;
    m_pRain = nullptr;
}

void CMainFrame::Show() {
    MakeDeferredScreen();
    m_closed = 0;
    SetVisible(1);
    CVelmo::ShowBuildings();
    // The menu behind the map is made invisible.
    if (g_pWelcomeScreen) g_pWelcomeScreen->SetVisible(0);
    const float p = g_pPersonage ? g_pPersonage->Data().nightProgress : 0.0f;
    if (!(p > 0.0f && p < 1.0f))
        if (auto* sound = Sound()) sound->FadeIn(L"Gorod_den", 0.5f, 1);
}

void CMainFrame::Hide() {
    m_closed = 1;
    if (g_pPersonage) g_pPersonage->m_MapShown = 0;
    CVelmo::HideBuildings();
    SetVisible(0);
    m_showWayPoints = 0;
    if (auto* sound = Sound()) {
        for (const wchar_t* propeller : {L"Samalet_propeller", L"Samalet_propeller2"})
            if (sound->IsPlaying(propeller)) sound->Stop(propeller, 0.0f);
        for (const wchar_t* ambience : {L"Dogd", L"Gorod_den", L"Noch"}) sound->FadeOut(ambience, 0.5f);
    }
    if (g_pUniHint && g_pUniHint->m_shown) g_pUniHint->Hide();
}
