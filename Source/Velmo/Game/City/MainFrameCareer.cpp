// SPDX-License-Identifier: GPL-3.0-or-later
// The map's ways to the end screens: a career whose three expert jobs are all
// reached starts its final screen once, and with the cheat configuration
// Ctrl+W, L and E open the level-won, level-lost and end-of-game screens, Ctrl+M
// the man-of-the-year letter.
#include "MainFrame.h"

#include <array>
#include <string>

#include "Blind.h"
#include "GameFlow.h"
#include "Item.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"

namespace {

constexpr int kLeftCtrl = 0x1D, kKeyM = 0x32;

struct SCareerBranch {
    ECareer career;
    std::array<std::wstring, 3> expertJobs;   // strings made once: the test runs every frame
};

// In the order they are tested.
const SCareerBranch kBranches[] = {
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

// Puts the map and the screen into the screen curtain and starts it; false when it is busy.
bool StartCurtainTo(CMainFrame* map, int slot, ICurtainTarget* screen) {
    if (!g_blind || g_blind->m_alpha != 0.0f) return false;
    g_blind->m_slots[CBlind::kSlotMainFrame] = map;
    g_blind->m_slots[slot] = screen;
    g_blind->Start(1.0f, 7.0f, 0.1f, nullptr);
    return true;
}

} // namespace

void CMainFrame::UpdateCheatShortcuts() {
    if (!IGameFlow::Current().CheatOn() || g_CheatBoxOpen || !g_pGameCore || !g_pGameCore->GetInput()) return;
    const qelcore::CInputSystem* input = g_pGameCore->GetInput();
    if (!input->IsKey(kLeftCtrl, qelcore::INPUT_HELD)) return;
    constexpr std::pair<int, int> kShortcuts[] = {
        {0x11, CBlind::kSlotYouWin}, {0x26, CBlind::kSlotYouLose}, {0x12, CBlind::kSlotEndOfGame}};
    for (auto [key, slot] : kShortcuts) {
        if (!input->IsKey(key, qelcore::INPUT_PRESSED)) continue;
        if (ICurtainTarget* screen = s_endScreen(slot, -1)) StartCurtainTo(this, slot, screen);
    }
    // Ctrl+M: the man-of-the-year letter over the map, no curtain; the map's buttons wait.
    if (s_showManOfTheYear && input->IsKey(kKeyM, qelcore::INPUT_PRESSED)) {
        for (qelgame::CGUIBaseObject* button : {m_pBMenu, m_pBPacebook})
            if (button) button->SetEnable(0);
        s_showManOfTheYear();
    }
}

void CMainFrame::UpdateCareerEndings() {
    if (!g_pPersonage || !g_blind || !g_pOverlayBlind || g_blind->m_active || g_pOverlayBlind->m_active) return;
    CPersonageFields fields(g_pPersonage->Data());
    for (const SCareerBranch& branch : kBranches) {
        int32_t& started = fields.CareerEnding(branch.career);
        if (started != 0 || !AllReached(branch)) continue;
        ICurtainTarget* screen = s_endScreen(CBlind::kSlotFinal, static_cast<int>(branch.career));
        if (!screen || !StartCurtainTo(this, CBlind::kSlotFinal, screen)) continue;
        started = 1;
        // One ending a frame: a second complete career waits until this curtain has run.
        return;
    }
}
