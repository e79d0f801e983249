// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game module as the program loads it, headless, in a temporary folder over
// the built game's data, for the benchmarks of whole screens: the core with the
// install's configuration, input, sound, CVelmo::Init, and a saved player loaded
// as the main menu loads one.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppConfig.h"
#include "Game.h"
#include "GameApp.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"

namespace rwbench {

class CVelmoScene {
public:
    static constexpr float kDt = 0.016f;

    // False when the folder, the core or the module could not be made.
    bool Start(const char* folderPrefix)
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (std::string(folderPrefix) + "_XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return false;
        m_folder = pattern;
        const fs::path game(RW_GAME_DIR);
        fs::create_directory_symlink(fs::canonical(game / "Data"), m_folder / "Data");
        fs::create_directory_symlink(fs::canonical(game / "DataLoc"), m_folder / "DataLoc");
        m_oldCwd = fs::current_path();
        fs::current_path(m_folder);
        m_core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        CAppConfig config;
        if (m_core->GetRender()->Init(nullptr, params) < 0 || !config.Load(L"DataLoc\\config.xml") ||
            !config.InsertPaths(m_core->GetFileSystem()))
            return false;
        m_core->GetRender()->SetFileSystem(m_core->GetFileSystem());
        // The null device's log of draws serves tests; it is not the game's frame work.
        static_cast<qelcore::CNullRenderDevice*>(m_core->GetRender()->GetDevice())->SetRecording(false);
        config.InitRenderSettings(m_core->GetRender());
        config.LoadText(m_core->GetTextManager());
        m_core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1));
        m_core->GetSound()->Init(0);
        m_core->GetSound()->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
        m_cursor = std::make_unique<qelgame::CMouseCursor>(m_core.get());
        g_UserFolder = qelcore::ToWide(m_folder);
        CVelmo::ResetGlobals(nullptr);
        CVelmo::Init(m_core.get());
        return g_pWelcomeScreen != nullptr;
    }
    // Ann (a woman with body 3) saved and loaded as the menu loads a player.
    void MakeCharacter()
    {
        g_CurrentUser.name = L"Ann";
        {
            CPersonage ann(nullptr, nullptr);
            qelcore::WriteUtf16Field(L"Ann", ann.Data().name, 512);
            ann.Data().gender = 0;
            ann.Data().lookId = 3;
            ann.SaveToFile(CPersonage::SaveFilePath(L"Ann"));
        }
        g_pWelcomeScreen->LoadPersonage();
    }
    // One frame of input, the module's update (or the given one) and its drawing.
    template <class U, class R> void Frame(U update, R render)
    {
        m_core->GetInput()->Update();
        m_cursor->Update(kDt);
        update(kDt, m_cursor.get());
        qelcore::CRenderSystem* r = m_core->GetRender();
        r->Clear();
        r->Begin();
        render();
        r->End();
    }
    qelgame::CGameCore* Core() const { return m_core.get(); }

    ~CVelmoScene()
    {
        CVelmo::DeleteGameObjects();
        g_pGameCore = nullptr;
        m_cursor.reset();
        m_core.reset();
        if (!m_oldCwd.empty()) std::filesystem::current_path(m_oldCwd);
        std::error_code ec;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::filesystem::path m_folder, m_oldCwd;
    std::unique_ptr<qelgame::CGameCore> m_core;
    std::unique_ptr<qelgame::CMouseCursor> m_cursor;
};

} // namespace rwbench
