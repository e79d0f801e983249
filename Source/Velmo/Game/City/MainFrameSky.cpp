// SPDX-License-Identifier: GPL-3.0-or-later
// The map's weather: the sky by the time of day, day and night ambience, the
// icon pulse, the drifting clouds and the storm cloud with its rain.
#include "MainFrame.h"

#include "PointsSystem.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Random.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr float kDayRainRate = 0.01f;     // a shower of 100 s, dry spells of 150-850 s
constexpr float kNightRainRate = 0.2f;    // 5 s and 7.5-42.5 s
constexpr float kCloudEdge = 600.0f;
constexpr float kStormReach = 820.0f;

qelgame::CGameSoundSystem* Sound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

template <class T> void SetAlphaOf(T* object, float alpha) {
    if (object) object->SetAlpha(alpha);
}

template <class T> void SetVisibleOf(T* object, int visible) {
    if (object) object->SetVisible(visible);
}

} // namespace

void CMainFrame::UpdateSky(float dt) {
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    const float f = d.dayLength > 0.0f ? d.dayTimeLeft / d.dayLength : 0.0f;
    const float p = d.nightProgress;
    const SMapSky sky = SMapSky::At(f);
    if (m_pSun) m_pSun->SetPosition3D(sky.sunX, 200.0f, sky.sunZ);
    if (m_pRedSun) m_pRedSun->SetPosition3D(sky.sunX, 200.0f, sky.sunZ);
    if (m_pMoon) m_pMoon->SetPosition3D(-sky.sunX, 200.0f, sky.sunZ);
    SetAlphaOf(m_pRedSun, sky.redSunAlpha);

    qelgame::CGameSoundSystem* sound = Sound();
    if (p <= 0.0f || p >= 1.0f) {
        m_rainRate = kDayRainRate;
        if (sound) sound->FadeIn(L"Gorod_den", 0.5f, 0);
        if (m_pSun && !m_pSun->GetVisible()) {
            if (sound) sound->FadeOut(L"Noch", 0.5f);
            SetVisibleOf(m_pSun, 1);
            SetVisibleOf(m_pRedSun, 1);
        }
        if (m_pMoon && m_pMoon->GetVisible()) m_pMoon->SetVisible(0);
        SetAlphaOf(m_pMorningSky, sky.morningSky);
        SetAlphaOf(m_pEveningSky, sky.eveningSky);
        SetAlphaOf(m_pMorningTint, sky.morningTint);
        SetAlphaOf(m_pEveningTint, sky.eveningTint);
        if (m_pStar1 && m_pStar2) {
            m_pStar1->SetAlpha(sky.star1);
            m_pStar2->SetAlpha(sky.star2);
        }
        SetAlphaOf(m_pUpPartMapNight, sky.lights);
        for (qelgame::CStaticObject3D* light : m_lampLights) light->SetAlpha(sky.lights);
    } else {
        // The night keeps the dusk's alphas; the sun gives way to the moon once.
        m_rainRate = kNightRainRate;
        if (m_pSun && m_pSun->GetVisible()) {
            if (sound) {
                sound->FadeOut(L"Gorod_den", 0.5f);
                sound->Play(L"Noch", 0.5f, 1);
            }
            m_pSun->SetVisible(0);
            SetVisibleOf(m_pRedSun, 0);
            SetVisibleOf(m_pMoon, 1);
        }
    }

    m_iconPulse += 0.5f * dt;
    if (m_iconPulse > 1.5f) m_iconPulse = 1.0f;
    for (qelgame::CStaticObject3D* halo : {m_pHaloWork, m_pHaloHome, m_pHaloPlayer}) {
        if (!halo) continue;
        halo->SetAlpha(1.5f - m_iconPulse);
        halo->SetScale(m_iconPulse, m_iconPulse, m_iconPulse);
    }
}

void CMainFrame::UpdateClouds(float dt) {
    for (qelgame::CStaticObject3D* cloud : m_clouds) {
        cloud->AddPositionX3D(m_pace.cloudSpeed * dt);
        if (cloud->GetPosition3D().x > kCloudEdge) cloud->SetPositionX3D(-kCloudEdge);
    }
}

void CMainFrame::UpdateRain(float dt) {
    // The drops fall on in the dry spell too: held still, the last ones would hang in the air.
    if (m_pRain) m_pRain->Update(dt, nullptr);
    m_rainTimer += m_rainRate * dt;
    if (m_rainTimer <= 0.0f) return;
    if (qelgame::CGameSoundSystem* sound = Sound()) {
        if (m_rainTimer > 0.15f && m_rainTimer < 0.85f) sound->FadeIn(L"Dogd", 3.0f, 0);
        else if (m_rainTimer > 0.85f) sound->FadeOut(L"Dogd", 3.0f);
    }
    if (m_rainTimer > 1.0f) {
        // A dry spell of 1.5 to 8.5 showers' length before the next one.
        m_rainTimer = -(qel::Rand01() * 7.0f + 1.5f);
        if (m_pRain) m_pRain->Clear();
    }
    if (m_pStormCloud)
        m_pStormCloud->SetPositionX3D((1.0f - m_rainTimer) * kStormReach - m_rainTimer * kStormReach);
    m_rainAccumulator += dt;
    while (m_rainAccumulator > kRainStep) {
        m_rainAccumulator -= kRainStep;
        if (!m_pStormCloud || !m_pRain) continue;
        const qelmath::Vec3 c = m_pStormCloud->GetPosition3D();
        const float r = qel::Rand01();
        const float x = r * (c.x + 300.0f) + (1.0f - r) * (c.x - 300.0f);
        m_pRain->Emit(x, c.y, c.z + 500.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}
