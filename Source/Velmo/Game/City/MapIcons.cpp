// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapIcons.h"

#include "MapModels.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The home and work pins stand over the building's roof: its name is on a sign in the lower three
// quarters of its picture (up to 19 units over its middle as drawn, 1.1 times its size), which a pin
// at the middle would cover.
constexpr float kIconLift = 36.0f;

// Draws the icon first and its halo after it at the same point, so the halo comes over the icon. A
// null one of the pair is skipped and the other is still drawn.
void DrawIconAt(qelgame::CStaticObject3D* icon, qelgame::CStaticObject3D* halo, const qelmath::Vec3& at) {
    for (qelgame::CStaticObject3D* model : {icon, halo}) {
        if (!model) continue;
        model->SetPosition3D(at);
        model->Render();
    }
}

} // namespace

// Only the player's icon and halo go on the map's draw list (onMap true) and are sorted among its
// objects. The work and home pairs are drawn only by Draw, once per matching building. A model
// that fails to load stays null.
void CMapIcons::Load(const CMapModels& models) {
    m_pIconWork = models.New(kFile, L"map_ico_work_01", false);
    m_pIconHome = models.New(kFile, L"map_ico_home_01", false);
    m_pIconPlayer = models.New(kFile, L"map_ico_igrok_01", true);
    m_pHaloWork = models.New(kFile, L"map_ico_work_fx", false);
    m_pHaloHome = models.New(kFile, L"map_ico_home_fx", false);
    m_pHaloPlayer = models.New(kFile, L"map_ico_igrok_fx", true);
    // The halos leave 2D rendering, so they are drawn in the map's own space at the points Draw
    // and PlacePlayer give them.
    for (qelgame::CStaticObject3D* halo : {m_pHaloWork, m_pHaloHome, m_pHaloPlayer})
        if (halo) halo->SetRender2D(0);
    models.Step();
}

void CMapIcons::Update(float dt) {
    // The pulse grows half a unit a second and drops back to exactly 1 past 1.5, so the scale runs
    // from 1 to 1.5 while the alpha runs from 0.5 to 0. For example, a pulse of 1.2 gives a scale
    // of 1.2 and an alpha of 0.3.
    m_pulse += 0.5f * dt;
    if (m_pulse > 1.5f) m_pulse = 1.0f;
    for (qelgame::CStaticObject3D* halo : {m_pHaloWork, m_pHaloHome, m_pHaloPlayer}) {
        if (!halo) continue;
        halo->SetAlpha(1.5f - m_pulse);
        halo->SetScale(m_pulse, m_pulse, m_pulse);
    }
}

void CMapIcons::PlacePlayer(const qelmath::Vec3& at) {
    // Both keep y at 200, and the icon stands 0.1 above its halo on the map's z.
    if (m_pIconPlayer) m_pIconPlayer->SetPosition3D(at.x, 200.0f, at.z + 0.2f);
    if (m_pHaloPlayer) m_pHaloPlayer->SetPosition3D(at.x, 200.0f, at.z + 0.1f);
}

void CMapIcons::Draw(SPersonageData& character) const {
    // Without the work icon nothing is drawn at all, home icons included.
    if (!m_pIconWork) return;
    CPersonageFields fields(character);
    for (const CPlace* place : g_Places) {
        const int type = GetBuildingType(place->m_typeKey);
        qelmath::Vec3 at = place->GetPosition();
        at.z += kIconLift;
        // The work icon is drawn once per matching job slot, so a type held in two slots is drawn
        // twice at the same point.
        for (int slot = 0; slot < 5; ++slot)
            if (fields.JobSlot(slot) == type) DrawIconAt(m_pIconWork, m_pHaloWork, at);
        if (character.homeType == type) DrawIconAt(m_pIconHome, m_pHaloHome, at);
    }
}

// All six pointers go in, null ones too, in a fixed order.
void CMapIcons::AddModels(std::vector<qelgame::CBaseObject*>& out) const {
    out.insert(out.end(), {m_pIconWork, m_pIconHome, m_pIconPlayer, m_pHaloWork, m_pHaloHome, m_pHaloPlayer});
}

void CMapIcons::Release() {
    // Delete also takes the player's pair off the draw list and nulls each pointer, so a second
    // Release (the destructor's) finds only nulls.
    for (qelgame::CStaticObject3D** model :
         {&m_pIconWork, &m_pIconHome, &m_pIconPlayer, &m_pHaloWork, &m_pHaloHome, &m_pHaloPlayer})
        CMapModels::Delete(*model);
}
