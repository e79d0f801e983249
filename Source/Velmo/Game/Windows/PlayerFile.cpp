// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerFile.h"

#include <filesystem>

#include "DisplaySettings.h"
#include "GameFlow.h"
#include "LevelTasks.h"
#include "MessList.h"
#include "MessageBoxQueue.h"
#include "NightCalculations.h"
#include "Pacebook.h"
#include "Personage.h"
#include "Place.h"
#include "UserProfiles.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"

namespace {


std::wstring PlayerFileNameOf(const CPersonage& p)
{
    // The name lives in a fixed-size UTF-16 field, and at most std::size of that field is read.
    return qelcore::ReadUtf16Field(p.Data().name, std::size(p.Data().name));
}

// The file was refused: the user is gone and a new one is asked for.
void DropCurrentUser()
{
    IUserProfiles::Current().SetCurrentUserName({});
    // HandleNewUserRequest picks up this flag and opens the new-player window in mode 1, which
    // cannot be cancelled.
    g_bAskNewUser = 1;
}

} // namespace

int CPlayerFile::Save(CMessList* feed)
{
    // An active night calculation is finished first, even when there is no character to save.
    if (g_pNightCalculations && g_pNightCalculations->IsActive()) g_pNightCalculations->Finish();
    if (!g_pPersonage) return 0;
    const std::wstring name = PlayerFileNameOf(*g_pPersonage);
    // A nameless character has no file of its own.
    if (name.empty()) return 0;
    // The social network keeps its career cards in the record.
    if (g_pPacebook) g_pPacebook->StoreCareerCards();
    // The feed is stored into the personage before SaveToFile, so the written record carries the
    // messages. The result is SaveToFile's.
    if (feed) feed->StoreToPersonage();
    return g_pPersonage->SaveToFile(CPersonage::SaveFilePath(name));
}

std::wstring CPlayerFile::SaveFolder()
{
    const std::wstring name = g_pPersonage ? PlayerFileNameOf(*g_pPersonage) : std::wstring();
    if (name.empty()) return {};
    // The folder is the parent of the save path, so it follows wherever SaveFilePath puts the
    // file.
    return qelcore::ToWide(qelcore::FromWide(CPersonage::SaveFilePath(name)).parent_path());
}

void CPlayerFile::SaveFailedTexts(qelgame::CTextManager* texts, std::wstring& title, std::wstring& text)
{
    title = L"The game was not saved";
    text = L"Your progress could not be written into the folder below.";
    // The English defaults stay when there is no text manager; with one, both strings are replaced
    // by the k_messbox texts.
    if (!texts) return;
    title = texts->GetText(L"k_messbox", L"t_title_SaveFailed");
    text = texts->GetText(L"k_messbox", L"t_mess_SaveFailed");
}

void CPlayerFile::TellSaveFailed(qelgame::CGameCore* core, const std::wstring& folder)
{
    std::wstring title, text;
    SaveFailedTexts(core ? core->GetTextManager() : nullptr, title, text);
    // The folder goes on its own line below the text, and the same folder goes into the error row.
    ShowMessageText(title, text + L"\n" + folder);
    qelcore::LogError(L"The player could not be saved into " + folder + L"; the player was told.");
}

int CPlayerFile::Load(CMessList* feed)
{
    // The level tasks are reset even when a character already exists and Load returns without
    // reading anything.
    if (g_pLevelTasks) g_pLevelTasks->ResetDone();
    if (g_pPersonage) return 1;
    const std::wstring user = IUserProfiles::Current().CurrentUserName();
    if (user.empty()) {
        // No user, no character: the new-player window comes first.
        g_bAskNewUser = 1;
        return 1;
    }
    // A character is made only from a good read or where no save exists: one
    // that never loaded would be saved over the file it could not read.
    const std::wstring path = CPersonage::SaveFilePath(user);
    const ESaveCheck check = CPersonage::CheckSaveFile(path);
    // A save that cannot be opened only refuses the user when its path resolves to something. An
    // empty resolution counts as no save, and a fresh character is made.
    if (const std::filesystem::path there = qelcore::ResolvePath(path);
        check == ESaveCheck::Unopenable && !there.empty()) {
        const std::wstring where = qelcore::ToWide(there);
        qelcore::LogWarning(L"The save of user " + user + L" cannot be opened; nothing is written over " + where + L".");
        TellSaveNotRead(m_core, L"t_mess_SaveUnopened", user, where);
        DropCurrentUser();
        return 1;
    }
    // A bad signature or size drops the user without a message box.
    if (check == ESaveCheck::BadSignature || check == ESaveCheck::BadSize) {
        DropCurrentUser();   // the check has logged why
        return 1;
    }
    g_pPersonage = new CPersonage(m_core, nullptr);
    // The character is made nameless first and then given the current user's name, so Save later
    // writes to this user's file.
    g_pPersonage->Path().clear();
    qelcore::WriteUtf16Field(user, g_pPersonage->Data().name, std::size(g_pPersonage->Data().name));
    // This branch is reached only when the resolved path was empty. The character starts fresh,
    // and no profile options are applied.
    if (check == ESaveCheck::Unopenable) {
        qelcore::LogInfo(L"Personage Data don't loaded.");
    } else if (ReadSaveFile(path)) {
        ApplyUserOptions();
    } else {
        delete g_pPersonage;
        g_pPersonage = nullptr;
        DropCurrentUser();
        return 1;
    }
    // Load and a zero-time Update run for both a read and a fresh character, before the day state
    // is checked.
    g_pPersonage->Load();
    g_pPersonage->Update(0.0f, nullptr);
    // A character always starts on the city map.
    if (g_pPersonage->Data().dayState == CPersonage::kDayInPlace) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    ShowNewCharacter();
    // The social network is reset for the user and the feed is restored only after the character
    // is complete.
    if (g_pPacebook) g_pPacebook->ResetForUser();
    if (feed) feed->RestoreFromPersonage();
    return 1;
}

void CPlayerFile::TellSaveNotRead(qelgame::CGameCore* core, const wchar_t* textKey, const std::wstring& name,
                                  const std::wstring& where)
{
    qelgame::CTextManager* texts = core ? core->GetTextManager() : nullptr;
    std::wstring title = L"A save could not be read";
    std::wstring text = L"The save of {name} could not be read:";
    if (texts) {
        title = texts->GetText(L"k_messbox", L"t_title_SaveRefused");
        text = texts->GetText(L"k_messbox", textKey);
    }
    // Only the first "{name}" is replaced; 6 is its length. For example, "The save of {name} could
    // not be read:" with name Player1 gives "The save of Player1 could not be read:".
    if (const size_t at = text.find(L"{name}"); at != std::wstring::npos) text.replace(at, 6, name);
    ShowMessageText(title, text + L"\n" + where);
}

void CPlayerFile::ShowNewCharacter()
{
    CVelmo::RefreshPlayerVehicleOnMap();
    // Null entries in g_Places are skipped.
    for (CPlace* place : g_Places)
        if (place) place->ReleaseInterface();
}

int CPlayerFile::ReadSaveFile(const std::wstring& path)
{
    // The way graph's count is passed along, or 0 when there is no graph.
    if (!g_pPersonage->LoadFromFile(path, g_pWayGraph ? g_pWayGraph->Count() : 0)) return 0;
    // The file may be a copy of another user's: the character is always this user's.
    const std::wstring user = IUserProfiles::Current().CurrentUserName();
    SPersonageData& d = g_pPersonage->Data();
    // The last element is zeroed so the field stays terminated whatever the file held, and then
    // the current user's name is written over it.
    d.name[std::size(d.name) - 1] = 0;
    qelcore::WriteUtf16Field(user, d.name, std::size(d.name));
    return 1;
}

void CPlayerFile::ApplyUserOptions()
{
    SUserOptions user;
    if (!IUserProfiles::Current().ReloadCurrentUserOptions(user)) return;
    IDisplaySettings& display = IDisplaySettings::Current();

    // The profile counts modes from 1, and 0 means no choice. For example, modeNumber 3 chooses
    // mode index 2.
    if (user.modeNumber >= 1) display.ChooseMode(static_cast<int>(user.modeNumber) - 1);   // counted from 1

    display.KeepVolumes(user.volumes);
    if (qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr) {
        // The channels are set as 0 sound, 2 effect and 1 music, after the display settings keep
        // the same volumes.
        sound->SetVolume(0, user.volumes.sound);
        sound->SetVolume(2, user.volumes.effect);
        sound->SetVolume(1, user.volumes.music);
    }

    // A profile without a display size keeps the mode in force.
    if (user.mode.width == 0 || user.mode.height == 0) return;
    // The mode in force is read before PrepareMode, so the comparison is against the old mode.
    const SDisplayMode now = display.ModeInForce();
    display.PrepareMode(user.mode);
    const bool sameSize =
        user.mode.fullScreen == now.fullScreen && user.mode.width == now.width && user.mode.height == now.height;
    // A change of width, height or full screen asks GS_ASK_MODE. Only when those match does a
    // different wide flag ask GS_ASK_WIDE, and no difference asks nothing.
    int request = 0;
    if (!sameSize) request = GS_ASK_MODE;
    else if (user.mode.wide != now.wide) request = GS_ASK_WIDE;
    if (!request) return;
    IGameFlow::Current().RequestState(request, GS_WORLD);
}
