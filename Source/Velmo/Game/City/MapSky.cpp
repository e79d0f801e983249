// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapSky.h"

#include <cmath>
#include <utility>

#include "MapModels.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {

// This is null without a game core; every caller checks it.
qelgame::CGameSoundSystem* SkySound() { return g_pGameCore ? g_pGameCore->GetSound() : nullptr; }

template <class T> void SetSkyAlpha(T* object, float alpha) {
    if (object) object->SetAlpha(alpha);
}

template <class T> void SetSkyVisible(T* object, int visible) {
    if (object) object->SetVisible(visible);
}

// Null and hidden layers are both skipped.
template <class T> void DrawSkyLayer(T* object) {
    if (object && object->GetVisible()) object->Render();
}

} // namespace

SMapSky SMapSky::At(float f) {
    SMapSky sky;
    // The sun runs a quadratic curve from the east (f = 1) over (0, 400) to the west (f = 0).
    const float s = 1.0f - f, r = 1.0f - s;
    // Here r equals f. So at f = 1 the sun stands at (562, 350), at f = 0.5 at (0, 375), and at f
    // = 0 at (−562, 350).
    sky.sunX = r * r * 562.0f + s * s * -562.0f;
    sky.sunZ = r * r * 350.0f + 2.0f * r * s * 400.0f + s * s * 350.0f;
    // This is 0.8 at either end of the day and −0.2 at midday. For example, f = 0.75 gives s =
    // 0.25 and an alpha of 0.3.
    sky.redSunAlpha = 2.0f * std::fabs(s - 0.5f) - 0.2f;
    sky.morningSky = 1.5f - f;
    // The evening sky, the first star and the lights are below zero until half the day has passed,
    // then reach 1 at its end. The morning tint falls from 0.3 to 0 by midday, while the evening
    // tint rises from 0 at midday to 0.25 at the end.
    sky.eveningSky = 1.0f - 2.0f * f;
    sky.morningTint = (2.0f * f - 1.0f) * 0.3f;
    sky.eveningTint = (1.0f - 2.0f * f) * 0.25f;
    sky.star1 = 1.0f - 2.0f * f;
    sky.star2 = 1.0f - f;
    sky.lights = 1.0f - 2.0f * f;
    return sky;
}

void CMapSky::FindChildren(const qelgame::CGUIForm& layout) {
    // Each slot gets the layout child of that name; every later use checks for null.
    for (auto [slot, name] : {std::pair{&m_pEveningSky, L"EveningSky"}, {&m_pMorningSky, L"MorningSky"},
                              {&m_pSun, L"Sun"}, {&m_pRedSun, L"RedSun"}, {&m_pMoon, L"Moon"},
                              {&m_pUpPartMap, L"UpPartMap"}, {&m_pUpPartMapNight, L"UpPartMapNight"}})
        *slot = layout.GetChild(name);
    // The sun, red sun and moon move over the map in its own space.
    for (qelgame::CGUIBaseObject* body : {m_pSun, m_pRedSun, m_pMoon})
        if (body) body->SetRender2D(0);
}

void CMapSky::Load(const CMapModels& models) {
    // The tints and stars are kept off the draw list and drawn by Draw and DrawTints. The lamp
    // lights join it. Each of the three groups ends with a step.
    m_pEveningTint = models.New(CMapModels::kFile, L"pogoda_vecher", false);
    m_pMorningTint = models.New(CMapModels::kFile, L"pogoda_ytro", false);
    m_pStar1 = models.New(CMapModels::kFile, L"star_01", false);
    m_pStar2 = models.New(CMapModels::kFile, L"star_02", false);
    models.Step();
    for (int n = 1; n <= kLampLights; ++n) {
        auto* light = models.New(CMapModels::kFile, qelcore::FormatWide(L"fonar_svet_%.2d", n), true);
        if (!light) continue;
        light->SetAlpha(0.0f);   // the sky raises it at dusk
        m_lampLights.push_back(light);
    }
    models.Step();
    for (int n = 1; n <= kClouds; ++n)
        if (auto* cloud = models.New(CMapModels::kFile, qelcore::FormatWide(L"oblako_%.2d", n), false)) {
            cloud->SetRender2D(0);
            m_clouds.push_back(cloud);
        }
    models.Step();
}

void CMapSky::Update(const SPersonageData* character) {
    if (!character) return;
    const SPersonageData& d = *character;
    // For example, 30 left of a 120-long day gives f = 0.25. A day length of zero or less gives 0,
    // the sky of the day's end.
    const float f = d.dayLength > 0.0f ? d.dayTimeLeft / d.dayLength : 0.0f;
    const SMapSky sky = SMapSky::At(f);
    if (m_pSun) m_pSun->SetPosition3D(sky.sunX, 200.0f, sky.sunZ);
    if (m_pRedSun) m_pRedSun->SetPosition3D(sky.sunX, 200.0f, sky.sunZ);
    // The moon mirrors the sun's x at the same height: at f = 1 it stands at −562.
    if (m_pMoon) m_pMoon->SetPosition3D(-sky.sunX, 200.0f, sky.sunZ);
    SetSkyAlpha(m_pRedSun, sky.redSunAlpha);
    // Night holds only strictly between 0 and 1; at either bound the day's sky is shown.
    m_night = d.nightProgress > 0.0f && d.nightProgress < 1.0f;
    if (m_night) ShowNight();
    else ShowDay(sky);
}

void CMapSky::ShowDay(const SMapSky& sky) {
    qelgame::CGameSoundSystem* sound = SkySound();
    // The day ambience is faded in on every day frame. The night sound fades and the sun returns
    // only when a hidden sun marks the end of a night.
    if (sound) sound->FadeIn(L"Gorod_den", 0.5f, 0);
    if (m_pSun && !m_pSun->GetVisible()) {
        if (sound) sound->FadeOut(L"Noch", 0.5f);
        SetSkyVisible(m_pSun, 1);
        SetSkyVisible(m_pRedSun, 1);
    }
    if (m_pMoon && m_pMoon->GetVisible()) m_pMoon->SetVisible(0);
    SetSkyAlpha(m_pMorningSky, sky.morningSky);
    SetSkyAlpha(m_pEveningSky, sky.eveningSky);
    SetSkyAlpha(m_pMorningTint, sky.morningTint);
    SetSkyAlpha(m_pEveningTint, sky.eveningTint);
    // The stars are set only when both are loaded.
    if (m_pStar1 && m_pStar2) {
        m_pStar1->SetAlpha(sky.star1);
        m_pStar2->SetAlpha(sky.star2);
    }
    SetSkyAlpha(m_pUpPartMapNight, sky.lights);
    for (qelgame::CStaticObject3D* light : m_lampLights) light->SetAlpha(sky.lights);
}

// The night keeps the dusk's alphas; the sun gives way to the moon once.
void CMapSky::ShowNight() {
    // With no sun nothing changes at night: no moon and no night sound. Once the sun is hidden,
    // the later night frames return here.
    if (!m_pSun || !m_pSun->GetVisible()) return;
    if (qelgame::CGameSoundSystem* sound = SkySound()) {
        sound->FadeOut(L"Gorod_den", 0.5f);
        sound->Play(L"Noch", 0.5f, 1);
    }
    m_pSun->SetVisible(0);
    SetSkyVisible(m_pRedSun, 0);
    SetSkyVisible(m_pMoon, 1);
}

void CMapSky::UpdateClouds(float dt, float cloudSpeed) {
    for (qelgame::CStaticObject3D* cloud : m_clouds) {
        // Only the right edge is tested, so a cloud comes back only for a speed above zero,
        // jumping from past 600 to −600.
        cloud->AddPositionX3D(cloudSpeed * dt);
        if (cloud->GetPosition3D().x > kCloudEdge) cloud->SetPositionX3D(-kCloudEdge);
    }
}

void CMapSky::Draw() const {
    // The layers are drawn back to front, the night's upper map part over the day's.
    DrawSkyLayer(m_pMorningSky);
    DrawSkyLayer(m_pEveningSky);
    DrawSkyLayer(m_pStar1);
    DrawSkyLayer(m_pStar2);
    DrawSkyLayer(m_pSun);
    DrawSkyLayer(m_pRedSun);
    DrawSkyLayer(m_pMoon);
    for (qelgame::CStaticObject3D* cloud : m_clouds) DrawSkyLayer(cloud);
    DrawSkyLayer(m_pUpPartMap);
    DrawSkyLayer(m_pUpPartMapNight);
}

void CMapSky::DrawTints() const {
    // The tints stand apart so the caller can draw them after the weather.
    DrawSkyLayer(m_pEveningTint);
    DrawSkyLayer(m_pMorningTint);
}

void CMapSky::AddModels(std::vector<qelgame::CBaseObject*>& out) const {
    // Only the owned models go in, null ones included; the layout children belong to the form.
    out.insert(out.end(), {m_pEveningTint, m_pMorningTint, m_pStar1, m_pStar2});
    out.insert(out.end(), m_clouds.begin(), m_clouds.end());
    out.insert(out.end(), m_lampLights.begin(), m_lampLights.end());
}

void CMapSky::Release() {
    // Delete nulls each pointer and takes the lamp lights off the draw list. The layout pointers
    // are left as they are.
    for (qelgame::CStaticObject3D** model : {&m_pEveningTint, &m_pMorningTint, &m_pStar1, &m_pStar2})
        CMapModels::Delete(*model);
    CMapModels::DeleteAll(m_clouds);
    CMapModels::DeleteAll(m_lampLights);
    m_night = false;
}
