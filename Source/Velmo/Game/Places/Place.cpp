// SPDX-License-Identifier: GPL-3.0-or-later
// The place's fields and the engine slots that forward to the place's
// models, scene and screens.
#include "Place.h"

#include "ClothesStoreInterface.h"

#include "BuyAppartmentWin.h"
#include "ColorObj.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

float g_FireworksInterval = 0.9f;

CPlace::CPlace(qelgame::CGameCore* core, CGame* game) : qelgame::CBaseObject(core), m_pGame(game)
{
    if (g_SceneObjectSounds.empty()) BuildSceneSoundTable();
}

CPlace::~CPlace()
{
    CPlace::Release(0);
    DeleteAndClear(m_pPlaceInterface);
    for (CClothesStoreInterface*& store : m_pClothesStore) DeleteAndClear(store);
    DeleteAndClear(m_pHomeInterface);
    DeleteAndClear(m_pBuyAppartmentWin);
    DeleteMapModels();
}

void CPlace::DeleteMapModels()
{
    DeleteAndClear(m_pMapObject);
    DeleteAndClear(m_pLockedModel);
    DeleteAndClear(m_pHighlightModel);
    DeleteAndClear(m_pNightModel);
    DeleteAndClear(m_pTrigger);
}

CCarousel* CPlace::OfferCarousel() const
{
    return m_pPlaceInterface ? m_pPlaceInterface->Carousel() : nullptr;
}

// The scene owns every object it holds, whatever its class.
void CPlace::Release(int)
{
    m_animNodes.clear();
    for (qelgame::CBaseObject* object : m_sceneObjects) delete object;
    m_sceneObjects.clear();
}

qelmath::Vec3 CPlace::GetPosition() const
{
    if (!m_pMapObject) return {};
    return m_pMapObject->GetPosition3D();
}

void CPlace::SetClickSound(const std::wstring& name)
{
    CopyToField(m_clickSound, name);
}

namespace {

constexpr int kElectronicsStoreType = 15;

// The electronics store previews the home's furniture and its kitchen, objects the
// home and the furniture store unload as they close: it loads them itself.
void LoadHomePreviews(int type, int flags, bool load)
{
    if (type != kElectronicsStoreType) return;
    for (auto& [id, object] : g_StuffObjects) {
        if (load) object->LoadParts(flags);
        else object->UnLoadParts(flags);
    }
    if (g_pKitchen && load) g_pKitchen->Load(flags);
    else if (g_pKitchen) g_pKitchen->UnLoad(flags);
}

} // namespace

int CPlace::Load(int flags)
{
    if (m_pPlaceInterface) m_pPlaceInterface->Load(flags);
    if (CClothesStoreInterface* store = ClothesStore()) store->Load(flags);
    if (m_pHomeInterface) m_pHomeInterface->Load(flags);
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Load(flags);
    for (qelgame::CBaseObject* object : m_sceneObjects)
        if (!object->Load(flags)) return 0;
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) model->Load(flags);
    LoadHomePreviews(m_buildingType, flags, true);
    return 1;
}

int CPlace::UnLoad(int flags)
{
    if (m_pPlaceInterface) m_pPlaceInterface->UnLoad(flags);
    for (CClothesStoreInterface* store : m_pClothesStore)
        if (store) store->UnLoad(flags);
    if (m_pHomeInterface) m_pHomeInterface->UnLoad(flags);
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->UnLoad(flags);
    for (qelgame::CBaseObject* object : m_sceneObjects) object->UnLoad(flags);
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) model->UnLoad(flags);
    LoadHomePreviews(m_buildingType, flags, false);
    return 1;
}

