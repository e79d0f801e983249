// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the city map: its own layers (map, sky, sun and moon, clouds, lit
// windows, way points, water), then, called by the world render, the traffic,
// the weather, the building icons, the map effects and the game panel; and the
// engine load and unload of everything the map owns.
#include "MainFrame.h"

#include "DragTexture.h"
#include "Effect/ParticleEffect.h"
#include "PointsSystem.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr int kTextureTransform0 = 16;   // the transform of texture stage 0
constexpr int kTextureTransformFlags = 24;

template <class T> void Draw(T* object) {
    if (object && object->GetVisible()) object->Render();
}

} // namespace

int CMainFrame::Render() {
    Draw(m_pMap);
    Draw(m_pMorningSky);
    Draw(m_pEveningSky);
    Draw(m_pStar1);
    Draw(m_pStar2);
    Draw(m_pSun);
    Draw(m_pRedSun);
    Draw(m_pMoon);
    for (qelgame::CStaticObject3D* cloud : m_clouds) Draw(cloud);
    Draw(m_pUpPartMap);
    Draw(m_pUpPartMapNight);
    if (m_showWayPoints && m_pWayMarker) {
        for (int i = 0; i < m_graph.Count(); ++i) {
            m_pWayMarker->SetPosition3D(m_graph.Point(i).x, m_graph.Point(i).y, m_graph.Point(i).z);
            m_pWayMarker->RenderShadow(0, 0, 1.0f, 0xFF000000u);
        }
    }
    RenderWater();
    return 0;
}

void CMainFrame::RenderWater() {
    qelcore::CRenderSystem* render = GetCore() ? GetCore()->GetRender() : nullptr;
    if (!render) return;
    qelmath::Mat4 shift;
    shift.m[2][1] = m_waterPhase;   // the second texture coordinate slides by the phase
    render->SetTransform(kTextureTransform0, shift);
    render->SetTextureStageState(0, kTextureTransformFlags, 2);
    Draw(m_pWaves1);
    Draw(m_pWaves2);
    render->SetTransform(kTextureTransform0, qelmath::Mat4::Identity());
    render->SetTextureStageState(0, kTextureTransformFlags, 0);
}

void CMainFrame::DrawWeather() {
    Draw(m_pStormCloud);
    if (m_pRain) m_pRain->Render();
    Draw(m_pEveningTint);
    Draw(m_pMorningTint);
}

void CMainFrame::DrawBuildingIcons() {
    if (!g_pPersonage || !m_pIconWork) return;
    CPersonageFields fields(g_pPersonage->Data());
    const auto drawAt = [](qelgame::CStaticObject3D* icon, qelgame::CStaticObject3D* halo, const qelmath::Vec3& at) {
        for (qelgame::CStaticObject3D* model : {icon, halo}) {
            if (!model) continue;
            model->SetPosition3D(at);
            model->Render();
        }
    };
    for (const CPlace* place : g_Places) {
        const int type = GetBuildingType(place->m_typeKey);
        const qelmath::Vec3 at = place->GetPosition();
        for (int slot = 0; slot < 5; ++slot)
            if (fields.JobSlot(slot) == type) drawAt(m_pIconWork, m_pHaloWork, at);
        if (g_pPersonage->Data().homeType == type) drawAt(m_pIconHome, m_pHaloHome, at);
    }
}

void CMainFrame::DrawEffects() {
    for (Embervane::CParticleEffect* effect : m_effects)
        if (effect) effect->Render();
    if (m_pCursorEffect) m_pCursorEffect->Render();
}

void CMainFrame::DrawHud() {
    for (qelgame::CGUIBaseObject* part : {m_pGamePanel, m_pGamePanel2, m_pGamePanel3, m_pDiskBelowPers, m_pBMenu})
        Draw(part);
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    if (fields.CareerChapter() > fields.CareerChapterShown()) {
        Draw(m_pMessageIcon);
        Draw(m_pMessageNote);
    }
    if (m_pBPacebook) {
        m_pBPacebook->SetAlpha(fields.SocialNetworkButton() ? 1.0f : 0.5f);
        Draw(m_pBPacebook);
    }
}

// The HUD's bars keep the effects they loaded with the HUD: loaded again here, the bars whose
// rise or fall has no effect would log an error each time the map opens.
int CMainFrame::Load(int flags) {
    CGUIForm::Load(flags);
    m_traffic.Load(flags);
    m_ufos.Load(flags);
    ForEachOwnedModel([flags](qelgame::CBaseObject& object) { object.Load(flags); });
    for (auto& [id, figure] : g_MapFigures)
        if (figure) figure->Load(flags);
    // A place unloads its building with its screen when the player leaves it.
    for (CPlace* place : g_Places) place->LoadMapModelResources(flags, true);
    return 1;
}

int CMainFrame::UnLoad(int flags) {
    CGUIForm::UnLoad(flags);
    m_traffic.UnLoad(flags);
    m_ufos.UnLoad(flags);
    ForEachOwnedModel([flags](qelgame::CBaseObject& object) { object.UnLoad(flags); });
    for (auto& [id, figure] : g_MapFigures)
        if (figure) figure->UnLoad(flags);
    for (CPlace* place : g_Places) place->LoadMapModelResources(flags, false);
    return 1;
}
