// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWater.h"

#include <utility>

#include "DragTexture.h"
#include "MapModels.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIForm.h"
#include "qelgame/StaticObject3D.h"

namespace {

constexpr int kTextureTransform0 = 16;   // the transform of texture stage 0
constexpr int kTextureTransformFlags = 24;

// A wave layer that is hidden in the layout, or was not found, is skipped.
void DrawWaves(qelgame::CGUIBaseObject* waves) {
    if (waves && waves->GetVisible()) waves->Render();
}

} // namespace

void CMapWater::FindChildren(const qelgame::CGUIForm& layout) {
    m_pWaves1 = layout.GetChild(L"Waves_01");
    m_pWaves2 = layout.GetChild(L"Waves_02");
}

void CMapWater::Load(const CMapModels& models) {
    m_pFountainBase = models.New(CMapModels::kFile, L"Vm_mebel_fontan", true);
    // Each jet is made as a scrolling-texture model and handed to the models' loader under its
    // name; the speed is set only on jets that came back.
    for (auto [slot, name] : {std::pair{&m_pFountain1, L"fontan_01"}, {&m_pFountain2, L"fontan_02"}}) {
        *slot = models.Into(new CDragTexture(models.Core()), CMapModels::kFile, name, true);
        if (*slot) (*slot)->SetSpeed(5.0f);
    }
    models.Step();
}

void CMapWater::Update(float dt, float rate) {
    m_phase += rate * dt;
    // For example, a phase of 0.95 with rate 0.2 and dt 0.5 becomes 1.05, then 0.05.
    if (m_phase > 1.0f) m_phase -= 1.0f;
    for (CDragTexture* fountain : {m_pFountain1, m_pFountain2})
        if (fountain) fountain->ScrollTexture(-dt, 1);
}

void CMapWater::Draw(qelcore::CRenderSystem* render) const {
    if (!render) return;
    qelmath::Mat4 shift;
    shift.m[2][1] = m_phase;   // the second texture coordinate slides by the phase
    // The transform and its flags are set before the waves and put back after them, so later draws
    // in the frame use unshifted textures.
    render->SetTransform(kTextureTransform0, shift);
    render->SetTextureStageState(0, kTextureTransformFlags, 2);
    DrawWaves(m_pWaves1);
    DrawWaves(m_pWaves2);
    render->SetTransform(kTextureTransform0, qelmath::Mat4::Identity());
    render->SetTextureStageState(0, kTextureTransformFlags, 0);
}

void CMapWater::AddModels(std::vector<qelgame::CBaseObject*>& out) const {
    // Null entries are appended as they are.
    out.insert(out.end(), {m_pFountainBase, m_pFountain1, m_pFountain2});
}

void CMapWater::Release() {
    CMapModels::Delete(m_pFountainBase);
    CMapModels::Delete(m_pFountain1);
    CMapModels::Delete(m_pFountain2);
}
