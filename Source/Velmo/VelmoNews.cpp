// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's news: the curtain closes the current screen and opens
// the network on its tasks tab.
#include "Blind.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "Personage.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

void CVelmo::ShowPacebookNews(qelgame::CBaseObject* object) {
    // Nothing at all without the network and the screen curtain.
    if (!g_pPacebook || !g_blind) return;
    // A busy curtain takes no slot: the news comes again with the next check.
    if (g_blind->m_alpha != 0.0f) return;
    if (g_pUniHint) g_pUniHint->Hide();
    if (qelgame::CGameSoundSystem* sound = g_pGameCore ? g_pGameCore->GetSound() : nullptr)
        for (const wchar_t* track : {L"Dogd", L"Gorod_den", L"Noch"}) sound->FadeOut(track, 0.5f);
    g_pPacebook->SelectTab(CPacebook::kTabTasks);
    g_pPacebook->SetReturnMode(CPacebook::kReturnToMap);
    // From a place the place closes; otherwise the map does.
    if (auto* place = dynamic_cast<ICurtainTarget*>(object)) {
        if (g_pPersonage) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
        g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {CBlind::kSlotPlace, place}}, 1.0f, 7.0f, 0.1f);
    } else {
        g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {CBlind::kSlotMainFrame, g_pMainFrame}}, 1.0f,
                              7.0f, 0.1f);
    }
}
