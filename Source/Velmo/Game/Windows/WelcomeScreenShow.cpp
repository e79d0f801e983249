// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing the main menu: the menu music against the game music,
// and the offer tickets brought up to date for the play that follows.
#include "WelcomeScreen.h"

#include "Personage.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

qelgame::CGameSoundSystem* Sound(qelgame::CGameCore* core) { return core ? core->GetSound() : nullptr; }

} // namespace

void CWelcomeScreen::Show()
{
    m_closed = 0;
    SetVisible(1);
    // The curtain's slot for this screen closes it with UnLoad but opens it
    // without Load: what UnLoad released comes back here.
    Load(2);
    if (!m_skipMusic) StartMenuMusic();
    m_skipMusic = 0;
}

void CWelcomeScreen::Hide()
{
    m_closed = 1;
    SetVisible(0);
    if (!m_skipMusic) StartGameMusic();
    RefreshTickets();
}

void CWelcomeScreen::StartMenuMusic()
{
    qelgame::CGameSoundSystem* sound = Sound(m_core);
    if (!sound) return;
    sound->Stop(L"track_game01", 0.5f);
    sound->Stop(L"track_game02", 0.5f);
    sound->Play(L"track_menu", 0.5f, 1);
}

const wchar_t* CWelcomeScreen::GameTrack()
{
    const bool odd = g_pPersonage && (g_pPersonage->Data().level % 2) != 0;
    return odd ? L"track_game01" : L"track_game02";
}

void CWelcomeScreen::StartGameMusic()
{
    qelgame::CGameSoundSystem* sound = Sound(m_core);
    if (!sound) return;
    sound->Stop(L"track_menu", 0.5f);
    sound->Play(GameTrack(), 0.5f, 1);
}

void CWelcomeScreen::RefreshTickets()
{
    // The places' screens keep their carousels across a change of player: the
    // tickets take the requirement marks of the character about to play.
    CPlace::RefreshOfferRequirements();
}
