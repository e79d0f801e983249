// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game object between the application and the game module: camera,
// light and cursor, the sounds and menus loaded behind the loading screen,
// the front-end state machine, device changes asked by the options menus,
// the quit path, and the user and [Game] settings saved on the way out.
#include "DisplayModeChange.h"
#include "GameFlow.h"
#include "ShellDisplaySettings.h"
#include "ShellFrontEndMenus.h"
#include "ShellUserProfiles.h"
#include "UserRecord.h"

namespace qelgame {
class CGameCore; class CCamera; class CGameLight; class CMouseCursor; class CGameSoundSystem;
class CTextManager; class CAnimModelManager; class CParticleStateManager;
}
namespace qelcore { class CWindowSystem; class CInputSystem; class CRenderSystem; }
namespace qelvideo { class CVideoPlayer; }
class CUserList;
class CFrontMenu;

// Installs itself as the screens' game flow while it lives.
class CGame : public IGameFlow {
public:
    CGame();
    ~CGame() override;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    bool Init(qelgame::CGameCore* core);
    bool Load();
    bool Update(float dt);       // false when the game is quitting (state 9)
    bool Render();
    void ApplyStateChange();
    bool ReInit();
    void ResetCamera();
    void ReplaceForWidescreen();
    bool SaveSettings();
    bool LoadMenus();
    bool LoadSounds();
    void SpeedKeys();

    qelgame::CGameCore* GetCore() const;

    int State() const override;
    void RequestState(int next) override;
    void RequestState(int next, int back) override;
    void RequestQuit() override;
    bool CheatOn() const override;
    void LoadStep() override;

private:
    void UpdateCursor();
    void PickCurrentUser();
    void StopAllGameSounds();
    // State 9: the sounds stop and the player is saved; false (the game ends).
    bool Quit();
    // The player's save on the way out, written once whichever ending comes first.
    void SavePlayerOnce();
    void ChangeState();

    // Installed for the screens while the game lives.
    CShellUserProfiles m_profiles;
    CShellDisplaySettings m_display;
    CShellFrontEndMenus m_frontEndMenus;
    // The answers to the options menus' device changes.
    CDisplayModeChange m_modeChange{*this};
    bool m_playerSaved = false;
    std::wstring m_playerUnsavedIn;   // the save's folder when the ending's write failed
};

// View and projection transforms from the camera.
void ApplyViewTransforms();
// The state a request for `next` puts in force: a question or a passage leads to the state that carries it out.
int TakenState(int next);
// Files the row "Game state <from> -> <to>." when they differ.
void LogGameStateChange(int from, int to);
// A loading-screen step (no-op without a loading screen).
void LoadStep();

extern qelgame::CGameCore* g_pShellCore;
extern qelcore::CWindowSystem* g_pShellWindow;
extern qelcore::CInputSystem* g_pShellInput;
extern qelcore::CRenderSystem* g_pShellRender;
extern qelgame::CGameSoundSystem* g_pShellSound;
extern qelgame::CTextManager* g_pShellTextManager;
extern qelgame::CAnimModelManager* g_pShellAnimModelManager;
extern qelgame::CParticleStateManager* g_pShellParticleStateManager;
extern qelvideo::CVideoPlayer* g_pShellVideoPlayer;

extern int g_CheatOn;
extern qelgame::CCamera* g_pCamera;
extern qelgame::CGameLight* g_pLight;
extern qelgame::CMouseCursor* g_pCursor;
extern CUserList* g_pUserList;
extern SUserRecord g_CurrentUser;
extern CFrontMenu* g_pOptionsMenu;
extern CFrontMenu* g_pSaveOptionsMenu;
extern CFrontMenu* g_pEscMenu;
extern CFrontMenu* g_pCreditsMenu;
extern CFrontMenu* g_pExitMenu;
extern int g_GameState;
extern int g_NextState;
extern int g_ReturnState;
extern int g_ExitMenuOpen;
extern int g_OpenCreditsRequest;
extern int g_OpenOptionsRequest;
// The credits were opened from the options menu: closing them goes back there.
extern int g_CreditsFromOptions;
extern float g_GameSpeed;
extern float g_SoundVolume;
extern float g_MusicVolume;
extern float g_EffectVolume;

// Back to the values before any game object ran (the entry can run again in one process).
void ResetGameGlobals();
