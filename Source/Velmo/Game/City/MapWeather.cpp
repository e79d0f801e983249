// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWeather.h"

#include "KeyedTexts.h"
#include "MapModels.h"
#include "PointsSystem.h"
#include "VelmoRegistry.h"
#include "qelcore/Random.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

namespace {

// A drop's size runs from 1 at t = 0 to 3.5 at t = 1.
float RainDropSize(float t) { return 2.5f * t + 1.0f; }
uint32_t RainDropColor(float) { return 0xB2808080u; }   // alpha 178, grey 128

} // namespace

CMapWeather::CMapWeather(qelgame::CGameCore* core) : m_pRain(new PointsSystem(core)) {}

CMapWeather::~CMapWeather() {
    Release();
    delete m_pRain;
    m_pRain = nullptr;
}

void CMapWeather::Load(const CMapModels& models) {
    m_pStormCloud = models.New(CMapModels::kFile, L"tycha", false);
    if (m_pStormCloud) m_pStormCloud->SetRender2D(0);
    // The day rate and a timer just above 0 mean the first Update already finds a shower under
    // way.
    m_rainRate = kDayRainRate;
    m_rainTimer = 0.01f;
    m_rainAccumulator = 0.0f;
    CreateRain();
}

void CMapWeather::CreateRain() {
    if (!m_pRain) return;
    // The settings start from their defaults each time, so nothing left from an earlier rain
    // carries over.
    m_rainSettings = SPointsSystemSettings{};
    CopyToField(m_rainSettings.TextureFile, L"Vm_map_part_kaplya.tga");
    m_rainSettings.MaxPoints = 1200;
    m_rainSettings.LiveTime = 2.6f;
    m_rainSettings.Acceleration = qelmath::Vec3(0.0f, 0.0f, -150.0f);
    m_rainSettings.SizeFunc = RainDropSize;
    m_rainSettings.ColorFunc = RainDropColor;
    // When the rain cannot be made it is deleted and left null, and every later step skips it.
    if (!m_pRain->Create(m_rainSettings)) {
        delete m_pRain;
        m_pRain = nullptr;
    }
}

void CMapWeather::Update(float dt, bool night) {
    m_rainRate = night ? kNightRainRate : kDayRainRate;
    // The drops fall on in the dry spell too: held still, the last ones would hang in the air.
    if (m_pRain) m_pRain->Update(dt, nullptr);
    m_rainTimer += m_rainRate * dt;
    // During a dry spell the sound, the cloud and new drops all wait; only the drops already
    // falling move on.
    if (m_rainTimer <= 0.0f) return;
    PlayRainSound();
    if (m_rainTimer > 1.0f) {
        // A dry spell of 1.5 to 8.5 showers' length before the next one.
        m_rainTimer = -(qel::Rand01() * 7.0f + 1.5f);
        if (m_pRain) m_pRain->Clear();
    }
    if (m_pStormCloud)
        m_pStormCloud->SetPositionX3D((1.0f - m_rainTimer) * kStormReach - m_rainTimer * kStormReach);
    EmitDrops(dt);
}

void CMapWeather::PlayRainSound() const {
    qelgame::CGameSoundSystem* sound = g_pGameCore ? g_pGameCore->GetSound() : nullptr;
    if (!sound) return;
    // Below 0.15 neither fade is called, so the sound starts only once the shower is under way.
    if (m_rainTimer > 0.15f && m_rainTimer < 0.85f) sound->FadeIn(L"Dogd", 3.0f, 0);
    else if (m_rainTimer > 0.85f) sound->FadeOut(L"Dogd", 3.0f);
}

void CMapWeather::EmitDrops(float dt) {
    m_rainAccumulator += dt;
    // At one drop per 0.004 s, that is 250 drops a second; a frame of 0.02 s emits five.
    while (m_rainAccumulator > kRainStep) {
        m_rainAccumulator -= kRainStep;
        // The time still drains without a cloud or rain, so no backlog of drops builds up.
        if (!m_pStormCloud || !m_pRain) continue;
        const qelmath::Vec3 c = m_pStormCloud->GetPosition3D();
        const float r = qel::Rand01();
        // The drop falls at a random x within 300 of the cloud's x, 500 above it.
        const float x = r * (c.x + 300.0f) + (1.0f - r) * (c.x - 300.0f);
        m_pRain->Emit(x, c.y, c.z + 500.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void CMapWeather::Draw() const {
    if (m_pStormCloud && m_pStormCloud->GetVisible()) m_pStormCloud->Render();
    if (m_pRain) m_pRain->Render();
}

void CMapWeather::AddModels(std::vector<qelgame::CBaseObject*>& out) const { out.push_back(m_pStormCloud); }

void CMapWeather::Release() {
    CMapModels::Delete(m_pStormCloud);
    // Only the drops are cleared here; the rain object itself lives until the destructor.
    if (m_pRain) m_pRain->Clear();
}
