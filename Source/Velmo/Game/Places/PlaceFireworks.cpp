// SPDX-License-Identifier: GPL-3.0-or-later
// Buildings unlocked by a level open on the map one at a time, each with a firework.
#include "Effect/ParticleEffect.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"

float g_FireworksTimer = 0.0f;
void (*CPlace::s_takeFirework)(Embervane::CParticleEffect* clone) = nullptr;

namespace {

// The first type unlocked but not yet shown; 0 when none. Only the building
// types: the table's words before and after them hold other counters.
int NextTypeToShow(CPersonageFields& fields)
{
    for (int type = 1; type <= kBuildingTypeCount; ++type)
        if (fields.PlaceOpen(type) && !fields.PlaceShown(type)) return type;
    return 0;
}

CPlace* FirstPlaceWithModel(int type)
{
    for (CPlace* place : g_Places)
        if (place && place->m_buildingType == type && place->m_pMapObject) return place;
    return nullptr;
}

} // namespace

void CPlace::LaunchFireworks(float dt)
{
    if (g_FireworksTimer > 0.0f) {
        g_FireworksTimer -= dt;
        return;
    }
    g_FireworksTimer = g_FireworksInterval;
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    const int type = NextTypeToShow(fields);
    if (!type) return;
    fields.PlaceShown(type) = 1;
    Embervane::CParticleEffect* prototype = g_ModuleEffects[kFxProsto1];
    if (!prototype) return;
    Embervane::CParticleEffect* clone = prototype->Clone();
    if (!clone) return;
    clone->Clear();
    clone->Start(1);
    if (g_pGameCore && g_pGameCore->GetSound()) g_pGameCore->GetSound()->Play(L"Vm_Salyut", 0.0f, 1);
    if (CPlace* place = FirstPlaceWithModel(type)) clone->SetPosition3D(place->m_pMapObject->GetPosition3D());
    if (s_takeFirework) s_takeFirework(clone);
    else delete clone;
}
