// SPDX-License-Identifier: GPL-3.0-or-later
// The three release paths: after the loop, on the window's destruction, and last.
#include "Game.h"
#include "GameApp.h"
#include "LoadProgress.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/WindowSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

// Only saves the game's settings; m_game stays allocated and set, so ReleaseNoWindow or Release
// deletes it later. Without a game nothing happens.
void CGameApp::ReleaseGame() {
    if (!m_game) return;
    qelcore::LogInfo(L"Game Release Beg.");
    if (!m_game->SaveSettings()) qelcore::LogError(L"Delete game.");
    qelcore::LogInfo(L"Game Release OK.");
}

void CGameApp::ReleaseNoWindow() {
    qelcore::LogInfo(L"Release No Window Beg.");
    // Runs only once the window reports its deletion; the check also keeps m_window non-null for
    // DestroyWnd below.
    if (!m_window || !m_window->IsDelete()) return;
    // Destroyed from inside a loading step: the game's load and the loading
    // screen are still on the stack, so they are deleted by the last release.
    const bool loading = CLoadProgress::InStep();
    if (m_game && !m_game->SaveSettings()) qelcore::LogError(L"Delete game.");
    if (!loading) {
        delete m_game;
        m_game = nullptr;
    }
    qelcore::LogInfo(L"Game Release OK.");
    // Cleared here so that Release, which checks for null, does not delete the bars a second time.
    delete g_pWideBack;
    g_pWideBack = nullptr;
    SaveConfig();
    qelcore::LogInfo(L"SetConfig OK.");
    if (m_input) m_input->UnAcquire();
    if (!loading) {
        delete g_pLoadProgress;
        g_pLoadProgress = nullptr;
    }
    qelcore::LogInfo(L"LoadProgress Release OK.");
    if (m_input) m_input->Release();
    m_input = nullptr;
    // Buffer statistics are logged while the render system still exists, before its Release.
    if (m_render) m_render->AddLogInfoForBuffers();
    qelcore::LogInfo(L"InputSys Release OK.");
    if (m_render) m_render->Release();
    m_render = nullptr;
    qelcore::LogInfo(L"RenderSys Release OK.");
    if (m_sound) m_sound->Release();
    m_sound = nullptr;
    qelcore::LogInfo(L"SoundSys Release OK.");
    // m_window is not cleared here: Release later sets it to null without destroying the window
    // again.
    m_window->DestroyWnd();
    qelcore::LogInfo(L"WindowSys Release OK.");
    if (m_text) m_text->Release();
    m_text = nullptr;
    qelcore::LogInfo(L"TextManager Release OK.");
    if (m_files) m_files->Release();
    m_files = nullptr;
    qelcore::LogInfo(L"FileSystem Release OK.");
}

// The last path: it deletes whatever game and loading screen are left, including those kept
// because a loading step was on the stack, then deletes m_core. The services are only forgotten
// here, not released, and every one of these pointers was taken from m_core in Init.
void CGameApp::Release() {
    qelcore::LogInfo(L"App Release Beg.");
    delete m_game;
    m_game = nullptr;
    qelcore::LogInfo(L"Game Release OK.");
    SaveConfig();
    qelcore::LogInfo(L"SetConfig OK.");
    if (m_input) m_input->UnAcquire();
    if (g_pLoadProgress) {
        delete g_pLoadProgress;
        g_pLoadProgress = nullptr;
        qelcore::LogInfo(L"LoadProgress Release OK.");
    }
    if (g_pWideBack) {
        delete g_pWideBack;
        g_pWideBack = nullptr;
        qelcore::LogInfo(L"WideBack Release OK.");
    }
    if (m_render) {
        m_render->AddLogInfoForBuffers();
        qelcore::LogInfo(L"AddLogInfoForBuffers OK.");
    }
    // Each service pointer is cleared before m_core goes, because all of them came from it and
    // would dangle after the delete.
    m_window = nullptr;
    m_input = nullptr;
    m_render = nullptr;
    m_sound = nullptr;
    m_text = nullptr;
    m_files = nullptr;
    m_video = nullptr;
    delete m_core;
    m_core = nullptr;
    qelcore::LogInfo(L"GameCore Release OK.");
}
