// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and leaving a place through the curtain: its screens, the visit
// bookkeeping, trophies, the first-visit hint and the ambient sound.
#include <iterator>

#include "Carousel.h"
#include "ColorWin.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "BuyAppartmentWin.h"
#include "FurnitureStoreInterface.h"
#include "HomeInterface.h"
#include "Place.h"
#include "ClothesStoreInterface.h"
#include "PlaceInterface.h"
#include "Ticket.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

const wchar_t* AmbientSound(int type)
{
    // Only these building types have an ambient loop; every other type plays none.
    switch (type) {
    case 19: return L"avtosalon";
    case 20: return L"Office";
    case 22: return L"Yaht_Clube";
    case 23: return L"Delfin";
    case 24: return L"CirkLoc";
    case 27: return L"Aero_clube";
    case 28: return L"Port";
    default: return nullptr;
    }
}

// Faded out on every leave, whatever the place's type and whether they are playing or not.
constexpr const wchar_t* kSceneSounds[] = {L"Kloyn", L"Boing747", L"Boing747_2", L"Byksir",
                                           L"Byksir2", L"Avto_proezd", L"Samalet", L"Samalet2"};

} // namespace

// A home gets its apartment and its buy-a-home dialog, the clothes store its two gendered stores, the furniture
// store its store; every other place the plain place screen.
void CPlace::CreateInterface()
{
    // Buildings that are not place types get no screens.
    if (!IsPlaceType(m_buildingType)) return;
    if (m_buildingType == kClothesStoreType) return CreateClothesStores();
    if (IsHomeType(m_buildingType)) {
        // Each home screen is made once, and later calls keep the existing ones.
        if (!m_pHomeInterface) {
            m_pHomeInterface = new CHomeInterface(m_core, this);
            m_pHomeInterface->LoadForm();
        }
        if (!m_pBuyAppartmentWin) {
            m_pBuyAppartmentWin = new CBuyAppartmentWin(m_core, this);
            m_pBuyAppartmentWin->LoadForm();
        }
        return;
    }
    // The plain or furniture screen is made at most once. The furniture store is kept in
    // m_pFurnitureStore and in m_pPlaceInterface alike, and both name the same object.
    if (m_pPlaceInterface) return;
    if (m_buildingType == CStoreInterface::kFurnitureStore) {
        m_pFurnitureStore = new CFurnitureStoreInterface(m_core, this);
        m_pPlaceInterface = m_pFurnitureStore;
    } else {
        m_pPlaceInterface = new CPlaceInterface(m_core, this);
    }
    m_pPlaceInterface->LoadForm(m_core);
}

// One copy of the character's flags for each refresh a deferred place missed, kept in the order
// the refreshes happened.
std::vector<std::vector<int32_t>> CPlace::s_missedRefreshes;

void CPlace::MakeDeferredScreens()
{
    if (!m_screensDeferred) return;
    // Cleared first, so a second call makes nothing.
    m_screensDeferred = 0;
    {
        // As the start's load does: each file resolved and read once, the pictures only noted (the
        // curtain's Load decodes them next).
        qelfile::CFileSystem::CLoadScope scope(m_core ? m_core->GetFileSystem() : nullptr);
        LoadLocationScene();
        CreateInterface();
    }
    // The cards take the refreshes they would have had, had the screen been made at the start.
    CCarousel* carousel = m_pPlaceInterface ? m_pPlaceInterface->Carousel() : nullptr;
    if (!carousel) return;
    // Replayed oldest first, each with the flags as they were at that refresh rather than the
    // current ones. The record is not emptied here, so a later deferred place replays it too,
    // until ForgetMissedRefreshes runs.
    for (const std::vector<int32_t>& flags : s_missedRefreshes)
        for (CTicket* ticket : carousel->Tickets())
            if (ticket) ticket->UpdateRequirementState(0, flags);
}

void CPlace::RefreshOfferRequirements()
{
    bool deferred = false;
    for (CPlace* place : g_Places) {
        if (!place) continue;
        // One snapshot per call, however many places are deferred.
        deferred = deferred || place->m_screensDeferred;
        CCarousel* carousel = place->m_pPlaceInterface ? place->m_pPlaceInterface->Carousel() : nullptr;
        if (!carousel) continue;
        for (CTicket* ticket : carousel->Tickets())
            if (ticket) ticket->UpdateRequirementState(0);
    }
    // With no character, nothing is recorded.
    if (deferred && g_pPersonage)
        s_missedRefreshes.emplace_back(std::begin(g_pPersonage->Data().flags), std::end(g_pPersonage->Data().flags));
}

void CPlace::ForgetMissedRefreshes()
{
    s_missedRefreshes.clear();
}

void CPlace::ReleaseInterface()
{
    if (m_pPlaceInterface) m_pPlaceInterface->ResetCarousel();
}

void CPlace::OnVisit()
{
    // With no character, nothing changes, m_closed included.
    if (!g_pPersonage) return;
    m_closed = 0;
    if (g_pUniHint) g_pUniHint->Hide();
    if (!IsPlaceType(m_buildingType)) return;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    // Only an idle day moves to in-place; any other day state is kept.
    if (d.dayState == CPersonage::kDayIdle) d.dayState = CPersonage::kDayInPlace;
    // Counted only for type 6. The flag is set exactly when the count goes from 9 to 10, and not
    // on the eleventh visit.
    if (m_buildingType == 6 && ++fields.RestaurantVisits() == 10) g_pPersonage->SetFlagByName(L"TenRestaurantVisits");

    bool workplace = false;
    // It is a workplace if any of the five job slots holds this building type.
    for (int slot = 0; slot < 5; ++slot) workplace = workplace || fields.JobSlot(slot) == m_buildingType;
    if (workplace && ClothesStore()) {
        // The store's popup stands in for its screen; the visit counts all the same.
        ClothesStore()->ShowWorkPopup();
        CountVisit();
        return;
    }
    if (workplace && m_pPlaceInterface) {
        const bool office = m_buildingType == CWorkingWin::kOfficeType;
        // The office opens its shift and every other workplace its popup. If the window is
        // missing, the code goes on to open the screens, but the visit is not counted.
        if (qelgame::CGUIForm* offer = m_pPlaceInterface->Work().FirstWindow(office)) {
            offer->SetVisible(1);
            // With the work window up, the place's screens and ambient stay off.
            return;
        }
    }
    if (!workplace) {
        // Once per visit, before the visit is counted (the hint is for never-visited places).
        if (m_pPlaceInterface) m_pPlaceInterface->ShowPlaceHint();
        if (ClothesStore()) ClothesStore()->ShowTutorialHint();
        CountVisit();
    }
    OpenScreens();
    PlayAmbient(true);
}

void CPlace::CountVisit()
{
    CPersonageFields fields(g_pPersonage->Data());
    int32_t& state = fields.VisitState(m_buildingType);
    // Visit state: 0 becomes 1 and then 11, counting a new location and a distinct visit. 10
    // becomes 11, counting a new location only. 11 and other values stay as they are.
    const int before = state;
    if (before == 0) state = 1;
    else if (before == 10) state = 11;
    if (before == 0 || before == 10) ++fields.NewLocations();
    if (state == 1) {
        state = 11;
        ++fields.DistinctVisits();
    }
    const int distinct = fields.DistinctVisits();
    // Trophy 27 gets progress in percent of five distinct visits: 3 visits report 60. Nothing is
    // reported from the sixth distinct visit on.
    if (distinct < 6) ReportTrophy(27, distinct == 5 ? 100.0f : distinct / 5.0f * 100.0f);
    const int fresh = fields.NewLocations();
    if (fresh == 5) g_pPersonage->SetFlagByName(L"SubTaskVisit5NewLocations");
    if (fresh == 10) g_pPersonage->SetFlagByName(L"SubTaskVisit10NewLocations");
    // Trophy 9 gets progress in percent of 28 new locations: 14 report 50. Nothing is reported
    // past 28.
    if (fresh <= 28) ReportTrophy(9, fresh == 28 ? 100.0f : fresh / 28.0f * 100.0f);
}

// The character's own home opens the apartment; another home offers itself for sale.
void CPlace::OpenScreens()
{
    if (m_pPlaceInterface) m_pPlaceInterface->Open();
    if (ClothesStore()) ClothesStore()->Open(0);
    // Own home means the character's home type equals this building type.
    const bool ownHome = g_pPersonage && g_pPersonage->Data().homeType == m_buildingType;
    if (m_pHomeInterface && ownHome) m_pHomeInterface->Open();
    else if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Show();
}

void CPlace::PlayAmbient(bool start) const
{
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    const wchar_t* ambient = AmbientSound(m_buildingType);
    // Without a sound system, nothing plays and nothing fades.
    if (!sound) return;
    if (start) {
        if (ambient) sound->FadeIn(ambient, 0.5f, 1);
        return;
    }
    if (ambient) sound->FadeOut(ambient, 0.5f);
    for (const wchar_t* name : kSceneSounds) sound->FadeOut(name, 0.5f);
}

void CPlace::OnLeave()
{
    // Marked closed first, before any screen is hidden.
    m_closed = 1;
    if (m_pPlaceInterface) {
        m_pPlaceInterface->SetVisible(0);
        m_pPlaceInterface->Work().Hide();
    }
    LeaveClothesStores();
    if (g_pUniHint) g_pUniHint->Hide();
    if (m_pHomeInterface) {
        m_pHomeInterface->SetVisible(0);
        if (g_pPersonage) g_pPersonage->Data().homeSwitch = 0;
    }
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Hide();
    // Only places without a home screen put the day back to idle; homes leave the day state as it
    // is.
    if (g_pPersonage && !m_pHomeInterface) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    if (g_pColorWin) g_pColorWin->SetVisible(0);
    PlayAmbient(false);
    UnLoad(2);
}
