#include "EntryPoint.h"

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "AppConfig.h"
#include "Game.h"
#include "GameApp.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Random.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"

#define SHELL_SOURCE L"Source\\Main"

namespace fs = std::filesystem;

namespace {

// Pins the thread to the first processor (a refusal changes nothing that
// matters) and puts the old mask back at the end, for in-process callers.
class CPinnedToFirstProcessor {
public:
    CPinnedToFirstProcessor() {
        m_saved = sched_getaffinity(0, sizeof(m_old), &m_old) == 0;
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(0, &set);
        sched_setaffinity(0, sizeof(set), &set);
    }
    ~CPinnedToFirstProcessor() {
        if (m_saved) sched_setaffinity(0, sizeof(m_old), &m_old);
    }
private:
    cpu_set_t m_old;
    bool m_saved = false;
};

// The folder that holds DataLoc\config.xml is the working folder; otherwise
// the program's own folder. RW_WORKDIR, when set, is where the search starts.
void SettleWorkingFolder() {
    std::error_code ec;
    if (const char* dir = std::getenv("RW_WORKDIR"); dir && *dir) fs::current_path(dir, ec);
    if (qelcore::PathExists(L"DataLoc\\config.xml")) return;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) fs::current_path(exe.parent_path(), ec);
}

} // namespace

int RisewellMain(int argc, char** argv) {
    (void)argc;
    (void)argv;
    ResetAppGlobals();
    CPinnedToFirstProcessor pinned;
    g_WindowTitle = L"Risewell";
    g_Starting = 1;
    SettleWorkingFolder();
    std::error_code ec;
    g_WorkFolder = qelcore::ToWide(fs::current_path(ec));
    qelcore::InvalidatePathCache();
    g_AppConfig.Load(L"DataLoc\\config.xml");
    g_UserFolder = g_WorkFolder;

    // Single instance, before the logs open: a second start must not truncate
    // the running game's logs. It tells the first to come forward and leaves.
    qelcore::CSingleInstance instance;
    if (!instance.Acquire(g_UserFolder)) {
        g_AppConfig.SetDefaults();
        ResetAppGlobals();
        return 0;
    }
    g_pSingleInstance = &instance;

    qelcore::InitDebugSystem(g_UserFolder, L"log.html");
    qelsound::InitDebugSystemSound(g_UserFolder, L"soundlog.html");
    qelvideo::InitDebugSystemVideo(g_UserFolder, L"videolog.html");
    SHELL_INFO(L"WinMain. Beg.");
    qel::SRand(static_cast<uint32_t>(qel::Clock()));

    g_pApp = new CGameApp();
    SHELL_INFO(L"New App. OK.");
    if (g_pApp->Init(L"game.ini")) {
        if (g_pApp->InitGame()) {
            g_Starting = 0;
            g_pApp->Run();
        } else {
            SHELL_ERROR(L"Init game!!!");
        }
        g_pApp->ReleaseGame();
    } else {
        SHELL_ERROR(L"Init game app!!!");
    }
    // A failed input script fails the run (tests read the exit code).
    int exitCode = 0;
    if (g_pApp && g_pApp->GetCore() && g_pApp->GetCore()->GetWindow())
        exitCode = g_pApp->GetCore()->GetWindow()->FinishInputScript();
    if (g_pApp) {
        g_pApp->Release();
        delete g_pApp;
        g_pApp = nullptr;
    }
    SHELL_INFO(L"WinApp. OK.");

    qelcore::ShutdownDebugSystems();
    instance.Release();
    g_AppConfig.SetDefaults();
    qelgame::ResetDefInitFont();
    ResetGameGlobals();
    ResetAppGlobals();
    return exitCode;
}
