// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapEndings.h"

#include "Blind.h"
#include "Item.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"

namespace {

// In the order they are tested; strings made once: the test runs every frame.
const std::vector<SCareerBranch> kBranches = {
    {ECareer::Movie, {L"ExpertArtistGallery", L"ExpertActressLeadRole", L"ExpertProducer"}},
    {ECareer::Business, {L"ExpertSalesmanShowroom", L"ExpertBankPresident", L"ExpertOwnBigBusiness"}},
    {ECareer::Sport, {L"ExpertSwimmingInstructorAquapark", L"ExpertTestPilot", L"ExpertDirectorOfStadium"}},
    {ECareer::Fashion, {L"ExpertTailor", L"ExpertPhotoModel", L"ExpertDesigner"}},
    {ECareer::Science, {L"ExpertOceanographer", L"ExpertWardenUniversity", L"ExpertHeadOfDevelopmentNanotech"}},
};

bool AllReached(const SCareerBranch& branch) {
    for (const std::wstring& job : branch.expertJobs)
        if (IsRequirementSatisfied(job) != 1) return false;
    return true;
}

} // namespace

const std::vector<SCareerBranch>& CMapEndings::Branches() { return kBranches; }

bool CMapEndings::Open(int slot, int career) {
    ICurtainTarget* screen = CMainFrame::s_endScreen(slot, career);
    if (!screen || !g_blind || g_blind->m_alpha != 0.0f) return false;
    g_blind->m_slots[CBlind::kSlotMainFrame] = &m_map;
    g_blind->m_slots[slot] = screen;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
}

// Waits, as the tutorial's hints do, for a hint to close and the character to be awake.
void CMapEndings::UpdateGameOver() {
    if (!g_pPersonage || g_TutorialHints.IsBusy() || g_pPersonage->Data().dayState != 0) return;
    if (!CPersonageFields(g_pPersonage->Data()).GameOver() || !g_blind || g_blind->m_active) return;
    if (ICurtainTarget* end = CMainFrame::s_endScreen(CBlind::kSlotEndOfGame, -1)) {
        g_blind->m_slots[CBlind::kSlotMainFrame] = &m_map;
        g_blind->m_slots[CBlind::kSlotEndOfGame] = end;
        g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    }
}

void CMapEndings::UpdateCareers() {
    if (!g_pPersonage || !g_blind || !g_pOverlayBlind || g_blind->m_active || g_pOverlayBlind->m_active) return;
    CPersonageFields fields(g_pPersonage->Data());
    for (const SCareerBranch& branch : Branches()) {
        int32_t& started = fields.CareerEnding(branch.career);
        if (started != 0 || !AllReached(branch)) continue;
        if (!Open(CBlind::kSlotFinal, static_cast<int>(branch.career))) continue;
        started = 1;
        // One ending a frame: a second complete career waits until this curtain has run.
        return;
    }
}
