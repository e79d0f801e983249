// SPDX-License-Identifier: GPL-3.0-or-later
// The player file: the character saved under its own name and loaded for
// the current user, with the user's options applied after a good load.
#include "WelcomeScreen.h"

#include "FrontMenu.h"
#include "Game.h"
#include "GameFlow.h"
#include "GameApp.h"
#include "LevelTasks.h"
#include "MessageBoxQueue.h"
#include "NightCalculations.h"
#include "OptionsMenu.h"
#include "Pacebook.h"
#include "Personage.h"
#include "UserList.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"


namespace {

const wchar_t* const kSource = L"Source\\Velmo\\Game\\WelcomeScreen";

std::wstring NameOf(const CPersonage& p)
{
    return qelcore::ReadUtf16Field(p.Data().name, std::size(p.Data().name));
}

// The file was refused: the user is gone and a new one is asked for.
void DropCurrentUser()
{
    g_CurrentUser.name.clear();
    g_bAskNewUser = 1;
}

} // namespace

int CWelcomeScreen::SavePersonage()
{
    if (g_pNightCalculations && g_pNightCalculations->IsActive()) g_pNightCalculations->Finish();
    if (!g_pPersonage) return 0;
    const std::wstring name = NameOf(*g_pPersonage);
    // A nameless character has no file of its own.
    if (name.empty()) return 0;
    // The social network keeps its career cards in the record.
    if (g_pPacebook) g_pPacebook->StoreCareerCards();
    if (m_messListReady) m_messList.StoreToPersonage();
    return g_pPersonage->SaveToFile(CPersonage::SaveFilePath(name));
}

std::wstring CWelcomeScreen::SavePersonageOrFolder()
{
    const std::wstring name = g_pPersonage ? NameOf(*g_pPersonage) : std::wstring();
    if (SavePersonage() || name.empty()) return {};
    return qelcore::ToWide(qelcore::FromWide(CPersonage::SaveFilePath(name)).parent_path());
}

void CWelcomeScreen::SaveFailedTexts(qelgame::CTextManager* texts, std::wstring& title, std::wstring& text)
{
    title = L"The game was not saved";
    text = L"Your progress could not be written into the folder below.";
    if (!texts) return;
    title = texts->GetText(L"k_messbox", L"t_title_SaveFailed");
    text = texts->GetText(L"k_messbox", L"t_mess_SaveFailed");
}

int CWelcomeScreen::SavePersonageOrTell()
{
    const std::wstring folder = SavePersonageOrFolder();
    if (folder.empty()) return 1;
    std::wstring title, text;
    SaveFailedTexts(m_core ? m_core->GetTextManager() : nullptr, title, text);
    ShowMessageText(title, text + L"\n" + folder);
    qelcore::LogError(L"The player could not be saved into " + folder + L"; the player was told.", kSource, __LINE__);
    return 0;
}

int CWelcomeScreen::LoadPersonage()
{
    if (g_pLevelTasks) g_pLevelTasks->ResetDone();
    if (g_pPersonage) return 1;
    if (g_CurrentUser.name.empty()) {
        // No user, no character: the new-player window comes first.
        g_bAskNewUser = 1;
        return 1;
    }
    g_pPersonage = new CPersonage(m_core, nullptr);
    g_pPersonage->Path().clear();
    qelcore::WriteUtf16Field(g_CurrentUser.name, g_pPersonage->Data().name, std::size(g_pPersonage->Data().name));
    if (ReadSaveFile()) ApplyUserOptions();
    g_pPersonage->Load();
    g_pPersonage->Update(0.0f, nullptr);
    // A character always starts on the city map.
    if (g_pPersonage->Data().dayState == CPersonage::kDayInPlace) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    // The vehicle on the map (CVelmo::RefreshPlayerVehicleOnMap) and the places' carousels
    // (CPlace::ReleaseInterface) follow the new character once those screens exist.
    if (g_pPacebook) g_pPacebook->ResetForUser();
    if (m_messListReady) m_messList.RestoreFromPersonage();
    return 1;
}

int CWelcomeScreen::ReadSaveFile()
{
    const std::wstring path = CPersonage::SaveFilePath(g_CurrentUser.name);
    switch (CPersonage::CheckSaveFile(path)) {
    case ESaveCheck::Unopenable:
        qelcore::LogInfo(L"Personage Data don't loaded.", kSource, __LINE__);
        return 0;
    case ESaveCheck::BadSignature:
    case ESaveCheck::BadSize:
        DropCurrentUser();   // the check has logged why
        return 0;
    case ESaveCheck::Valid:
        break;
    }
    if (!g_pPersonage->LoadFromFile(path, g_pWayGraph ? g_pWayGraph->Count() : 0)) {
        DropCurrentUser();
        return 0;
    }
    // The file may be a copy of another user's: the character is always this user's.
    SPersonageData& d = g_pPersonage->Data();
    d.name[std::size(d.name) - 1] = 0;
    qelcore::WriteUtf16Field(g_CurrentUser.name, d.name, std::size(d.name));
    return 1;
}

void CWelcomeScreen::ApplyUserOptions()
{
    if (!g_pUserList) return;
    SUserRecord& user = g_CurrentUser;
    user.fullScreen = static_cast<uint32_t>(g_DevParams.FullScreen);
    user.width = static_cast<uint32_t>(g_DevParams.Width);
    user.height = static_cast<uint32_t>(g_DevParams.Height);
    user.wide = static_cast<uint32_t>(g_DevParams.Wide);
    const std::wstring name = user.name;   // Find writes over the record it searches with
    g_pUserList->Find(name, user);

    if (user.modeNumber >= 1) {   // counted from 1
        g_ModeIndex = static_cast<int>(user.modeNumber) - 1;
        if (g_pOptionsMenu) g_pOptionsMenu->SelectMode(g_ModeIndex);
        else g_ChosenModeIndex = g_ModeIndex;
    }

    g_SoundVolume = user.soundVolume;
    g_MusicVolume = user.musicVolume;
    g_EffectVolume = user.effectVolume;
    if (qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr) {
        sound->SetVolume(0, g_SoundVolume);
        sound->SetVolume(2, g_EffectVolume);
        sound->SetVolume(1, g_MusicVolume);
    }

    // A profile without a display size keeps the mode in force.
    if (user.width == 0 || user.height == 0) return;
    g_NewDevParams = g_DevParams;
    g_NewDevParams.FullScreen = static_cast<int>(user.fullScreen);
    g_NewDevParams.Width = static_cast<int>(user.width);
    g_NewDevParams.Height = static_cast<int>(user.height);
    g_NewDevParams.Wide = static_cast<int>(user.wide);
    const bool sameSize = g_NewDevParams.FullScreen == g_DevParams.FullScreen &&
                          g_NewDevParams.Width == g_DevParams.Width && g_NewDevParams.Height == g_DevParams.Height;
    int request = 0;
    if (!sameSize) request = GS_ASK_MODE;
    else if (g_NewDevParams.Wide != g_DevParams.Wide) request = GS_ASK_WIDE;
    if (!request) return;
    IGameFlow::Current().RequestState(request, GS_WORLD);
}
