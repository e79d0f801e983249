// SPDX-License-Identifier: GPL-3.0-or-later
// The game object: its start and load, the front-end state machine with the
// frame of each state, the quit path and the speed keys, and the settings
// saved on the way out (device changes: DisplayModeChange.cpp).
#include "Game.h"

#include "AppConfig.h"
#include "FrontMenu.h"
#include "FrontMenus.h"
#include "GameApp.h"
#include "GameIni.h"
#include "HintMenuSlot.h"
#include "LoadProgress.h"
#include "MenuWindows.h"
#include "Personage.h"
#include "QuitSaveFailure.h"
#include "ShellSaveHost.h"
#include "UserList.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StopSignal.h"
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

const wchar_t* const kGameSounds[] = {
    L"chapter_end", L"level_lose", L"level_win", L"track_game01", L"track_game02", L"track_menu", L"Aero_clube",
    L"Avto_proezd", L"avtosalon", L"Boing747", L"Boing747_2", L"Byksir", L"Byksir2", L"CirkLoc", L"Delfin",
    L"Dogd", L"Gorod_den", L"Kloyn", L"Noch", L"Office", L"Port", L"Samalet", L"Samalet2", L"Samalet_office",
    L"Yaht_Clube"};

// States in which a close request is dropped (a change is under way).
bool DropsQuitRequest(int state) {
    switch (state) {
    case GS_QUIT: case GS_LOADED: case GS_BACK_TO_ESC: case GS_ASK_WIDE: case GS_ASK_MODE: case GS_KEEP_MODE:
    case GS_ASK_REVERT: case GS_TRANSIT_95: case GS_TRANSIT_96: case GS_TRANSIT_97: case GS_TRANSIT_99:
        return true;
    default:
        return false;
    }
}

// The player leaves from wherever the character stands; a character inside a place
// comes back out, so that the next start finds it on the map. The save's folder
// when the character could not be written.
std::wstring SavePlayerOnQuit() {
    if (!g_pWelcomeScreen) return {};
    if (g_pPersonage && g_pPersonage->Data().dayState == CPersonage::kDayInPlace)
        g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    return g_pWelcomeScreen->SavePersonageOrFolder();
}

// The load's end entered the main menu: the loading state can last a while longer under
// the exit question, whose No asks for the state it was opened in.
bool g_mainMenuEntered = false;

// The load is done: the main menu comes with the current user's character.
void EnterMainMenu() {
    g_mainMenuEntered = true;
    g_NextState = GS_LOADED;
    CVelmo::EnterMainMenu();
}

void SaveCurrentUser() {
    if (g_pUserList && !g_CurrentUser.name.empty()) g_pUserList->SaveUser(g_CurrentUser);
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
    g_mainMenuEntered = false;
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
    g_mainMenuEntered = false;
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
    g_mainMenuEntered = false;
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
    if (!CVelmo::Init(g_pShellCore)) {
        qelcore::LogError(L"Load main menu.");
        return false;
    }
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

void CGame::UpdateCursor() {
    if (!g_pCursor) return;
    g_pCursor->SetWindowsCursor(static_cast<int>(g_CurrentUser.optionB));
    const bool small = g_DevParams.Width == 800 && !g_CurrentUser.optionB;
    g_pCursor->SetCursor(small ? L"cur_VelmoSmall" : L"cur_VelmoBig", 0);
    g_pCursor->SetVisible(1);
    g_pCursor->UpdatePosition();
}

void CGame::SpeedKeys() {
    if (!g_CheatOn || !g_pShellInput || !g_pShellInput->IsVKey(112, 2)) return;
    if (g_pShellInput->IsKey(201, 1)) g_GameSpeed += 0.11f;
    if (g_pShellInput->IsKey(209, 1)) {
        g_GameSpeed -= 0.11f;
        if (g_GameSpeed < 0.0f) g_GameSpeed = 0.0f;
    }
    if (g_pShellInput->IsKey(199, 1)) g_GameSpeed = 1.0f;
}

void CGame::StopAllGameSounds() {
    if (!g_pShellCore || !g_pShellSound) return;
    for (const wchar_t* name : kGameSounds)
        if (g_pShellSound->HasSound(name)) g_pShellSound->Stop(name);
}

void CGame::SavePlayerOnce() {
    if (m_playerSaved) return;
    m_playerSaved = true;
    m_playerUnsavedIn = SavePlayerOnQuit();
}

bool CGame::Quit() {
    StopAllGameSounds();
    SavePlayerOnce();
    return false;
}

bool CGame::Update(float dt) {
    UpdateCursor();
    const float t = dt * g_GameSpeed;

    // SIGTERM or SIGINT: the answer to the exit question without asking it.
    if (qelcore::TakeStopSignal()) {
        qelcore::LogInfo(L"Stop signal: quitting.");
        g_ExitMenuOpen = 0;
        g_NextState = GS_QUIT;
        SaveCurrentUser();
        return Quit();
    }

    if (g_QuitRequest && !g_ExitMenuOpen) {
        if (!DropsQuitRequest(g_GameState)) {
            if (g_pExitMenu) {
                g_ExitMenuOpen = 1;
                g_pExitMenu->Show(0);
            } else {
                // Without an exit menu to ask, the player's close is the answer.
                g_NextState = GS_QUIT;
            }
        }
    }
    g_QuitRequest = 0;

    if (g_ExitMenuOpen) {
        if (g_pExitMenu) g_pExitMenu->Update(t, g_pCursor);
        else g_ExitMenuOpen = 0;
        if (!g_ExitMenuOpen && g_NextState == GS_QUIT) SaveCurrentUser();
        if (g_pCursor) g_pCursor->Update(t);
        // The question's Yes quits while the menu is still open: the player is saved all the same.
        if (g_GameState == GS_QUIT) return Quit();
        return true;
    }

    SpeedKeys();
    switch (g_GameState) {
    case GS_OPTIONS:
        if (g_pOptionsMenu) g_pOptionsMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_CREDITS:
        if (g_pCreditsMenu) g_pCreditsMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_ESC:
        if (g_pEscMenu) g_pEscMenu->Update(t, g_pCursor);
        CVelmo::Update(t, g_pCursor);
        break;
    case GS_WORLD:
        CVelmo::Update(t, g_pCursor);
        // Escape over the city map opens the escape menu; other screens and windows keep the key.
        if (g_pShellInput && g_pShellInput->IsVKey(qelcore::vk::ESCAPE, qelcore::INPUT_PRESSED) &&
            CVelmo::MapTakesEscape())
            RequestState(GS_ESC, GS_WORLD);
        if (g_OpenCreditsRequest) {
            g_OpenCreditsRequest = 0;
            g_CreditsFromOptions = 1;
            if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
            g_NextState = GS_CREDITS;
            g_ReturnState = GS_WORLD;
        }
        if (g_OpenOptionsRequest) {
            g_OpenOptionsRequest = 0;
            if (g_pWelcomeScreen) g_pWelcomeScreen->HideMenuWidgets();
            g_NextState = GS_OPTIONS;
            g_ReturnState = GS_WORLD;
        }
        break;
    case GS_QUIT:
        return Quit();
    case GS_NEW_MODE:
        m_modeChange.UpdateNewMode();
        break;
    case GS_WIDE:
        m_modeChange.FinishWideSwitch();
        break;
    case GS_LOADED:
        g_NextState = GS_WORLD;
        break;
    case GS_KEEP_MODE:
        if (g_pSaveOptionsMenu) g_pSaveOptionsMenu->Update(t, g_pCursor);
        break;
    case GS_REVERT:
        m_modeChange.FinishRevert();
        break;
    case GS_LOADING:
        if (g_pLoadProgress) g_pLoadProgress->UpdateLogo();
        break;
    default:
        break;
    }
    if (g_pCursor) g_pCursor->Update(t);
    return g_GameState != GS_QUIT;
}

bool CGame::Render() {
    ApplyViewTransforms();
    if (g_pShellRender) g_pShellRender->SetZEnable(false);
    // One box at a time: the exit question stands alone over the screen; the menu
    // it was asked over comes back after a No.
    auto menu = [](CFrontMenu* m) { if (m && !g_ExitMenuOpen) m->Render(); };
    switch (g_GameState) {
    case GS_OPTIONS: case GS_NEW_MODE: case GS_WIDE: case GS_REVERT:
        CVelmo::Render();
        menu(g_pOptionsMenu);
        break;
    case GS_CREDITS:
        CVelmo::Render();
        menu(g_pOptionsMenu);
        menu(g_pCreditsMenu);
        break;
    case GS_WORLD: case GS_TRANSIT_95: case GS_TRANSIT_96:
        CVelmo::Render();
        break;
    case GS_ESC:
        CVelmo::Render();
        menu(g_pEscMenu);
        break;
    case GS_KEEP_MODE:
        CVelmo::Render();
        menu(g_pSaveOptionsMenu);
        break;
    case GS_LOADING:
        // Entered once: with the exit question open the state change waits, and the loading
        // state is drawn on until it is answered.
        if (g_mainMenuEntered) {
            if (g_NextState == GS_LOADING) g_NextState = GS_LOADED;
            break;
        }
        if (g_pLoadProgress) {
            g_pLoadProgress->UpdateLoadingScreen(true);
            if (g_pLoadProgress->GetState() != 0) EnterMainMenu();
        } else {
            EnterMainMenu();   // nothing to wait for
        }
        break;
    default:
        break;
    }
    if (g_ExitMenuOpen && g_pExitMenu) g_pExitMenu->Render();
    // With the system cursor chosen the system draws it and ours draws nothing.
    if (g_pCursor && (!g_CurrentUser.optionB || g_pCursor->IsSelfDrawn())) g_pCursor->Render();
    if (!g_ExitMenuOpen) ApplyStateChange();
    return true;
}

void LogGameStateChange(int from, int to) {
    // One line per change: the log then tells how the front end moved.
    if (from == to) return;
    qelcore::InitError(L"Game state %i -> %i.", from, to);
    qelcore::AddDebugInfo();
}

void CGame::ApplyStateChange() {
    const int from = g_GameState;
    ChangeState();
    LogGameStateChange(from, g_GameState);
}

int TakenState(int next) {
    switch (next) {
    case GS_BACK_TO_ESC: return GS_ESC;
    case GS_ASK_WIDE: return GS_WIDE;
    case GS_ASK_MODE: return GS_NEW_MODE;
    case GS_ASK_REVERT: return GS_REVERT;
    case GS_TRANSIT_95: case GS_TRANSIT_97: return GS_WORLD;
    default: return next;
    }
}

void CGame::ChangeState() {
    if (g_NextState == g_GameState) return;
    switch (g_NextState) {
    case GS_OPTIONS:
        if (g_pOptionsMenu) g_pOptionsMenu->Show(g_GameState == GS_ESC ? 1 : 0);
        break;
    case GS_CREDITS:
        if (g_pCreditsMenu) g_pCreditsMenu->Show(0);
        break;
    case GS_ESC:
        if (g_pEscMenu) g_pEscMenu->Show(0);
        break;
    case GS_KEEP_MODE:
        if (g_pSaveOptionsMenu) g_pSaveOptionsMenu->Show(0);
        break;
    case GS_BACK_TO_ESC:
        if (g_pEscMenu) g_pEscMenu->PlaceAtRest();
        break;
    case GS_ASK_WIDE:
        g_DeviceRequest = 2;
        break;
    case GS_ASK_MODE:
        g_DeviceRequest = 1;
        break;
    case GS_ASK_REVERT:
        g_NewDevParams = g_DevParams;
        g_DeviceRequest = 3;
        break;
    default:
        break;
    }
    g_NextState = g_GameState = TakenState(g_NextState);
}
