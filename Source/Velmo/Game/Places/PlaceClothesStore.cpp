// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store's two screens (one per gender) inside its place.
#include "ClothesStoreInterface.h"
#include "Personage.h"
#include "Place.h"
#include "VelmoRegistry.h"

void CPlace::CreateClothesStores()
{
    // Makes only the missing screens, so a repeat call keeps the ones already made. Each loads the
    // form set of its own index.
    for (int gender = 0; gender < 2; ++gender) {
        if (m_pClothesStore[gender]) continue;
        m_pClothesStore[gender] = new CClothesStoreInterface(m_core, this);
        m_pClothesStore[gender]->LoadForm(gender);   // set 1 is the male catalogues
    }
}

CClothesStoreInterface* CPlace::ClothesStore() const
{
    // Null outside the clothes-store building type or without a character. Gender 1 picks index 1;
    // any other value picks index 0.
    if (m_buildingType != kClothesStoreType || !g_pPersonage) return nullptr;
    return m_pClothesStore[g_pPersonage->Data().gender == 1 ? 1 : 0];
}

void CPlace::LeaveClothesStores()
{
    // Hides both stores and their work windows, whichever gender is in play.
    for (CClothesStoreInterface* store : m_pClothesStore) {
        if (!store) continue;
        store->SetVisible(0);
        if (store->m_workPopup) store->m_workPopup->SetVisible(0);
        if (store->m_workingWin) store->m_workingWin->SetVisible(0);
    }
}
