// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapCheats.h"

#include <utility>

#include "Blind.h"
#include "GameFlow.h"
#include "MapEndings.h"
#include "TaskScreens.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameCore.h"

namespace {

// The named key codes are the ones the input system reports for the held and pressed tests below.
constexpr int kLeftCtrl = 0x1D, kKeyM = 0x32;

} // namespace

void CMapCheats::FindChildren(const qelgame::CGUIForm& layout) { m_pCheatBox = layout.GetChild(L"CheatBox"); }

// The box is updated before the visibility check, so it takes this frame's input even on the frame
// it gets hidden.
void CMapCheats::UpdateBox(float dt, qelgame::CMouseCursor* cursor) {
    if (!m_pCheatBox) return;
    m_pCheatBox->Update(dt, cursor);
    if (!g_CheatBoxOpen && m_pCheatBox->GetVisible()) m_pCheatBox->SetVisible(0);
}

void CMapCheats::UpdateShortcuts(CMapEndings& endings) {
    // Nothing runs unless the cheat configuration is on, the console's cheat box is closed and the
    // core has an input system.
    if (!IGameFlow::Current().CheatOn() || g_CheatBoxOpen || !g_pGameCore || !g_pGameCore->GetInput()) return;
    const qelcore::CInputSystem* input = g_pGameCore->GetInput();
    if (!input->IsKey(kLeftCtrl, qelcore::INPUT_HELD)) return;
    // Each entry pairs a key pressed together with the held Ctrl with the curtain slot of the
    // screen it opens; the career is passed as -1.
    constexpr std::pair<int, int> kShortcuts[] = {
        {0x11, CBlind::kSlotYouWin}, {0x26, CBlind::kSlotYouLose}, {0x12, CBlind::kSlotEndOfGame}};
    for (auto [key, slot] : kShortcuts)
        if (input->IsKey(key, qelcore::INPUT_PRESSED)) endings.Open(slot, -1);
    // Ctrl+M: the letter the level tasks open, the same way: over the map, no curtain; the map's buttons wait.
    if (input->IsKey(kKeyM, qelcore::INPUT_PRESSED)) {
        // The buttons are disabled before the letter opens, so the map takes no clicks while it is
        // up.
        ITaskScreens::Current().DisableMapButtons();
        ITaskScreens::Current().OpenManOfTheYear();
    }
}
