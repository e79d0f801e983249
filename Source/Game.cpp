// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "AppConfig.h"
#include "HintMenuSlot.h"
#include "FrontMenus.h"
#include "GameApp.h"
#include "GameIni.h"
#include "LoadProgress.h"
#include "MenuWindows.h"
#include "QuitSaveFailure.h"
#include "ShellSaveHost.h"
#include "UserList.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/Camera.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameLight.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

qelgame::CGameCore* g_pShellCore = nullptr;
qelcore::CWindowSystem* g_pShellWindow = nullptr;
qelcore::CInputSystem* g_pShellInput = nullptr;
qelcore::CRenderSystem* g_pShellRender = nullptr;
qelgame::CGameSoundSystem* g_pShellSound = nullptr;
qelgame::CTextManager* g_pShellTextManager = nullptr;
qelgame::CAnimModelManager* g_pShellAnimModelManager = nullptr;
qelgame::CParticleStateManager* g_pShellParticleStateManager = nullptr;
qelvideo::CVideoPlayer* g_pShellVideoPlayer = nullptr;

int g_CheatOn = 0;
qelgame::CCamera* g_pCamera = nullptr;
qelgame::CGameLight* g_pLight = nullptr;
qelgame::CMouseCursor* g_pCursor = nullptr;
CUserList* g_pUserList = nullptr;
SUserRecord g_CurrentUser;
CFrontMenu* g_pOptionsMenu = nullptr;
CFrontMenu* g_pSaveOptionsMenu = nullptr;
CFrontMenu* g_pEscMenu = nullptr;
CFrontMenu* g_pCreditsMenu = nullptr;
CFrontMenu* g_pExitMenu = nullptr;
int g_GameState = GS_LOADING;
int g_NextState = GS_LOADING;
int g_ReturnState = GS_LOADING;
int g_ExitMenuOpen = 0;
int g_OpenCreditsRequest = 0;
int g_OpenOptionsRequest = 0;
int g_CreditsFromOptions = 0;
float g_GameSpeed = 1.0f;
float g_SoundVolume = 0.5f;
float g_MusicVolume = 0.5f;
float g_EffectVolume = 0.5f;

namespace {

int g_SoundLoadSteps = 0;
// What the save code asks of the shell while a game lives.
CShellSaveHost g_gameSaveHost;

void ClearShellServices() {
    g_pShellCore = nullptr;
    g_pShellWindow = nullptr;
    g_pShellInput = nullptr;
    g_pShellRender = nullptr;
    g_pShellSound = nullptr;
    g_pShellTextManager = nullptr;
    g_pShellAnimModelManager = nullptr;
    g_pShellParticleStateManager = nullptr;
    g_pShellVideoPlayer = nullptr;
}

template <class T> void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

void DeleteOwned() {
    DeleteAndClear(g_pOptionsMenu);
    DeleteAndClear(g_pEscMenu);
    DeleteAndClear(g_pCreditsMenu);
    DeleteAndClear(g_pHintMenu);
    DeleteAndClear(g_pSaveOptionsMenu);
    DeleteAndClear(g_pExitMenu);
    DeleteAndClear(g_pCursor);
    DeleteAndClear(g_pLight);
    DeleteAndClear(g_pUserList);
    DeleteAndClear(g_pCamera);
}

std::wstring FolderOf(const std::wstring& file) {
    return file.empty() ? std::wstring() : qelcore::ToWide(qelcore::FromWide(file).parent_path());
}

// The folders whose write failed at the end (empty entries were written), told
// after the window is gone; the texts are read now, while the text manager lives.
void NoteUnsaved(const std::vector<std::wstring>& folders) {
    std::wstring title, text;
    bool read = false;
    for (const std::wstring& folder : folders) {
        if (folder.empty()) continue;
        if (!read) CWelcomeScreen::SaveFailedTexts(g_pShellTextManager, title, text);
        read = true;
        NoteQuitSaveFailure(folder, title, text);
    }
}

} // namespace

void ApplyViewTransforms() {
    if (!g_pShellRender || !g_pCamera) return;
    g_pShellRender->SetTransform(qelcore::TS_VIEW, g_pCamera->GetViewMatrix());
    g_pShellRender->SetTransform(qelcore::TS_PROJECTION, g_pCamera->GetProjectionMatrix());
}

void LoadStep() {
    if (g_pLoadProgress) g_pLoadProgress->UpdateLoadingScreen(false);
}

void ResetGameGlobals() {
    DeleteOwned();
    ClearShellServices();
    g_CheatOn = 0;
    g_CurrentUser = SUserRecord();
    g_GameState = g_NextState = g_ReturnState = GS_LOADING;
    g_ExitMenuOpen = g_OpenCreditsRequest = g_OpenOptionsRequest = g_CreditsFromOptions = 0;
    g_GameSpeed = 1.0f;
    g_SoundVolume = g_MusicVolume = g_EffectVolume = 0.5f;
    g_SoundLoadSteps = 0;
}

CGame::CGame() {
    CVelmo::ResetGlobals(this);
    IGameFlow::Install(this);
    ISaveHost::Install(&g_gameSaveHost);
    IUserProfiles::Install(&m_profiles);
    IDisplaySettings::Install(&m_display);
    IFrontEndMenus::Install(&m_frontEndMenus);
    ClearShellServices();
    g_pCursor = nullptr;
    g_pUserList = nullptr;
}

CGame::~CGame() {
    // What SaveSettings did not get to (a start-up that failed half way).
    CVelmo::Release();
    DeleteOwned();
    ClearShellServices();
    if (IGameFlow::IsInstalled(this)) IGameFlow::Install(nullptr);
    if (ISaveHost::IsInstalled(&g_gameSaveHost)) ISaveHost::Install(nullptr);
    if (IUserProfiles::IsInstalled(&m_profiles)) IUserProfiles::Install(nullptr);
    if (IDisplaySettings::IsInstalled(&m_display)) IDisplaySettings::Install(nullptr);
    if (IFrontEndMenus::IsInstalled(&m_frontEndMenus)) IFrontEndMenus::Install(nullptr);
}

qelgame::CGameCore* CGame::GetCore() const { return g_pShellCore; }

int CGame::State() const { return g_GameState; }

void CGame::RequestState(int next) { g_NextState = next; }

void CGame::RequestState(int next, int back) {
    g_NextState = next;
    g_ReturnState = back;
}

void CGame::RequestQuit() { g_NextState = GS_QUIT; }

bool CGame::CheatOn() const { return g_CheatOn != 0; }

void CGame::LoadStep() { ::LoadStep(); }

bool CGame::Init(qelgame::CGameCore* core) {
    g_CheatOn = g_AppConfig.GetCheatOn();
    g_CurrentUser.name.clear();
    if (!core) {
        qelcore::LogError(L"Null core.");
        return false;
    }
    g_pShellCore = core;
    g_pShellWindow = core->GetWindow();
    g_pShellInput = core->GetInput();
    g_pShellRender = core->GetRender();
    g_pShellSound = core->GetSound();
    g_pShellAnimModelManager = core->GetAnimModelManager();
    g_pShellTextManager = core->GetTextManager();
    g_pShellParticleStateManager = core->GetParticleStateManager();
    g_pShellVideoPlayer = core->GetVideoPlayer();

    const float wide = g_pShellRender ? g_pShellRender->GetWideKoef() : 1.0f;
    g_pCamera = new qelgame::CCamera(core);
    g_pCamera->SetProjectionType(0);
    g_pCamera->SetFovX(1024.0f * wide);
    g_pCamera->SetFovY(768.0f);
    g_pCamera->SetFarDist(1110.0f);
    g_pCamera->SetNearDist(0.1f);
    g_pCamera->SetPosition(0.0f, 1000.0f, 0.0f);
    g_pCamera->SetDirection(qelmath::Vec3(0, -1, 0), qelmath::Vec3(0, 0, 1));
    g_pCamera->Update(0.0f, nullptr);
    if (g_pShellRender) g_pShellRender->Set2DOrthoInfo(1024, 768);

    g_pLight = new qelgame::CGameLight(core);
    g_pLight->Init(L"Light");
    g_pLight->SetType(3);
    g_pLight->SetDiffuse(qelmath::Vec4(1, 1, 1, 1));
    g_pLight->SetAmbient(qelmath::Vec4(0, 0, 0, 1));
    g_pLight->SetSpecular(qelmath::Vec4(1, 1, 1, 1));
    g_pLight->SetDirection(qelmath::Vec3(0, -1, 0));
    g_pLight->SetRange(1000.0f);
    g_pLight->SetAttenuation(qelmath::Vec3(1, 0, 0));
    g_pLight->Enable(true);

    ApplyViewTransforms();
    if (g_pShellRender) {
        g_pShellRender->SetTransform(qelcore::TS_WORLD, qelmath::Mat4::Identity());
        g_pShellRender->SetRenderState(139, 0xFEFEFEFEu);
    }

    g_pCursor = new qelgame::CMouseCursor(core);
    if (g_pCursor->Load(L"Data\\Cursors\\Cursors.xml") < 0) {
        qelcore::LogError(L"Load info for mouse cursor.");
        return false;
    }
    if (g_pShellRender)
        g_pCursor->SetPosition(static_cast<float>(g_pShellRender->GetScreenWidth()) / 2.0f,
                               static_cast<float>(g_pShellRender->GetScreenHeight()) / 2.0f, 1);

    g_pUserList = new CUserList();
    g_pUserList->LoadAll();
    g_GameState = g_NextState = GS_LOADING;
    return true;
}

bool CGame::Load() {
    // One resolve and one read per file for the whole load.
    qelfile::CFileSystem::CLoadScope scope(g_pShellCore ? g_pShellCore->GetFileSystem() : nullptr);
    if (g_pCursor) g_pCursor->SetVisible(1);
    const std::wstring ini = GetIniPath();
    g_SoundVolume = IniReadSetting(ini, L"Game", L"SoundVolume", 0.5f, 0.0f, 1.0f);
    g_MusicVolume = IniReadSetting(ini, L"Game", L"MusikVolume", 0.5f, 0.0f, 1.0f);
    g_EffectVolume = IniReadSetting(ini, L"Game", L"EffectVolume", 0.5f, 0.0f, 1.0f);
    if (g_pShellSound) {
        g_pShellSound->SetVolume(qelgame::SND_SOUND, g_SoundVolume);
        g_pShellSound->SetVolume(qelgame::SND_EFFECT, g_EffectVolume);
        g_pShellSound->SetVolume(qelgame::SND_MUSIC, g_MusicVolume);
        g_pShellSound->SetVolume(qelgame::SND_FIXED, 1.0f);
    }
    if (!LoadSounds()) {
        qelcore::LogError(L"Load sound !!!");
        return false;
    }
    LoadStep();
    if (!LoadMenus()) {
        qelcore::LogError(L"Load interface !!!");
        return false;
    }
    LoadStep();
    PickCurrentUser();
    LoadStep();
    if (g_pLoadProgress) g_pLoadProgress->FinishTracking();
    g_NextState = g_GameState = GS_LOADING;
    return true;
}

bool CGame::LoadSounds() {
    g_SoundLoadSteps = 0;
    auto progress = [] {
        if (g_SoundLoadSteps <= 1) {
            ++g_SoundLoadSteps;
            return;
        }
        ::LoadStep();
        ::LoadStep();
        g_SoundLoadSteps = 1;
    };
    const bool ok = g_pShellSound && g_pShellSound->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml", progress) >= 0;
    LoadStep();
    if (!ok) qelcore::LogError(L"Load games sound.");
    return ok;
}

bool CGame::LoadMenus() {
    LoadStep();
    CVelmo::Init(g_pShellCore);
    // Then the six front-end menus (options, save-options, Esc, credits, exit, hint), one step before each.
    if (!LoadFrontMenus(g_pShellCore)) return false;
    // The load only noted the screens' pictures; each screen decodes its own when
    // shown. The main menu comes straight after the load: its pictures are
    // decoded here, counted in the load's time, not by its first frames.
    PrepareMenuPictures();
    return true;
}

void CGame::PickCurrentUser() {
    if (!g_pUserList || g_pUserList->Count() == 0) {
        g_CurrentUser.name.clear();
        return;
    }
    const std::wstring ini = GetIniPath();
    const std::wstring name = IniReadString(ini, L"Game", L"PlayerName", L"");
    if (g_pUserList->Find(name, g_CurrentUser) < 0 && !g_pUserList->GetAt(0, g_CurrentUser)) {
        g_CurrentUser.name.clear();
        return;
    }
    IniWriteString(ini, L"Game", L"PlayerName", g_CurrentUser.name);
}

void CGame::ResetCamera() {
    if (!g_pCamera) return;
    g_pCamera->SetProjectionType(0);
    g_pCamera->SetFovX(1024.0f * (g_pShellRender ? g_pShellRender->GetWideKoef() : 1.0f));
    g_pCamera->SetFovY(768.0f);
    g_pCamera->Update(0.0f, nullptr);
    ApplyViewTransforms();
}

void CGame::ReplaceForWidescreen() {
    ResetCamera();
    if (g_GameState == GS_OPTIONS && g_pOptionsMenu) g_pOptionsMenu->RefreshVideoControls();
}

bool CGame::ReInit() {
    const std::pair<CFrontMenu*, const wchar_t*> menus[] = {
        {g_pOptionsMenu, L"OptionsMenu ReInit."}, {g_pSaveOptionsMenu, L"SaveOptionsMenu ReInit."},
        {g_pEscMenu, L"EscMenu ReInit."},         {g_pCreditsMenu, L"CreditsMenu ReInit."},
        {g_pExitMenu, L"ExitMenu ReInit."},       {g_pHintMenu, L"HintMenu ReInit."}};
    for (const auto& [menu, error] : menus)
        if (menu && !menu->ReInit()) qelcore::LogError(error);
    CVelmo::ReInitWindows();
    return true;
}

bool CGame::SaveSettings() {
    // A window destroyed from outside ends the game without the quit state: the play is saved here.
    // The main menu saved the character on every way into it, and nothing there is play.
    if (!g_pWelcomeScreen || !g_pWelcomeScreen->GetVisible()) SavePlayerOnce();
    CVelmo::DeleteGameObjects();
    std::wstring profileUnsavedIn;
    if (g_pUserList && !g_CurrentUser.name.empty() && !g_pUserList->SaveUser(g_CurrentUser))
        profileUnsavedIn = FolderOf(g_pUserList->UserFilePath(g_CurrentUser.name));
    DeleteOwned();
    std::vector<SIniValue> values = {SIniValue::Float(L"SoundVolume", g_SoundVolume),
                                     SIniValue::Float(L"MusikVolume", g_MusicVolume),
                                     SIniValue::Float(L"EffectVolume", g_EffectVolume)};
    // Without a current user the name on file stays: a profile that could not
    // be read this time must not lose its claim to be the player.
    if (!g_CurrentUser.name.empty()) values.push_back({L"PlayerName", g_CurrentUser.name});
    const std::wstring ini = GetIniPath();
    const bool iniSaved = IniWriteValues(ini, L"Game", values);
    NoteUnsaved({m_playerUnsavedIn, profileUnsavedIn, iniSaved ? std::wstring() : FolderOf(ini)});
    return true;
}
