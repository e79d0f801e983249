// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryPoint.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "AppConfig.h"
#include "CommandLine.h"
#include "Game.h"
#include "GameApp.h"
#include "PinnedToFirstProcessor.h"
#include "QuitSaveFailure.h"
#include "StartFailure.h"
#include "WorkFolder.h"
#include "qelcore/DisplayProbe.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Random.h"
#include "qelcore/StringUtil.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"

namespace fs = std::filesystem;

namespace {

// Leaves no state of the shell behind, so that tests may run the entry again.
void ResetShell() {
    g_AppConfig.SetDefaults();
    g_CommandLine = CCommandLine();
    qelgame::ResetDefInitFont();
    ResetGameGlobals();
    ResetAppGlobals();
    ClearQuitSaveFailures();
}

// Runs the application object through its life; false when start-up failed.
// The exit code of the test hooks (input script) goes to *hookCode.
bool RunApplication(int* hookCode) {
    g_pApp = new CGameApp();
    qelcore::LogInfo(L"New App. OK.");
    bool started = false;
    CPinnedToFirstProcessor pinned;
    if (g_pApp->Init(L"game.ini")) {
        // Window, renderer, sound and video are up: their threads keep every processor.
        pinned.Pin();
        if (g_pApp->InitGame()) {
            g_Starting = 0;
            g_pApp->Run();
            started = !g_pApp->LoadFailed();
        } else {
            qelcore::LogError(L"Init game!!!");
        }
        g_pApp->ReleaseGame();
    } else {
        qelcore::LogError(L"Init game app!!!");
    }
    // A failed input script or a screenshot never taken fails the run (tests read the exit code).
    *hookCode = g_pApp->FinishTestHooks();
    g_pApp->Release();
    delete g_pApp;
    g_pApp = nullptr;
    return started;
}

// Help, version and a bad command line end the program before anything
// starts; -1 lets it start.
int AnswerCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    g_CommandLine = CCommandLine::Parse(args);
    switch (g_CommandLine.Action()) {
    case CCommandLine::EAction::Help:
        std::fputs(CCommandLine::UsageText().c_str(), stdout);
        return 0;
    case CCommandLine::EAction::Version:
        std::fputs(CCommandLine::VersionText().c_str(), stdout);
        return 0;
    case CCommandLine::EAction::Usage:
        std::fprintf(stderr, "risewell: %s\n%s", g_CommandLine.Error().c_str(), CCommandLine::UsageText().c_str());
        return kUsageExitCode;
    case CCommandLine::EAction::Run:
        break;
    }
    return -1;
}

} // namespace

int RisewellMain(int argc, char** argv) {
    if (const int answered = AnswerCommandLine(argc, argv); answered >= 0) {
        std::fflush(stdout);
        g_CommandLine = CCommandLine();
        return answered;
    }
    // The probe's open display serves the window; it is let go on every way out.
    struct SProbedDisplay {
        ~SProbedDisplay() { qelcore::ReleaseProbedDisplay(); }
    } probed;
    // A game nobody can see is no start: say so before anything is made.
    if (qelgame::BackendFromEnvironment() == qelgame::EBackend::Real) {
        if (const std::string why = qelcore::ProbeDisplay(); !why.empty()) {
            ReportStartFailureLine(qelcore::Utf8ToWide(why), L"");
            g_CommandLine = CCommandLine();
            return kStartFailedExitCode;
        }
    }
    ResetAppGlobals();
    g_WindowTitle = L"Risewell";
    // The desktop entry's id (dist/): docks find the launcher of the running game by it.
    qelcore::SetWindowClass("org.risewell.risewell");
    g_Starting = 1;
    const std::wstring folderProblem = SettleWorkingFolder();
    std::error_code ec;
    g_WorkFolder = qelcore::ToWide(fs::current_path(ec));
    qelcore::InvalidatePathCache();
    const bool configLoaded = g_AppConfig.Load(L"DataLoc\\config.xml");
    g_UserFolder = g_WorkFolder;
    if (!folderProblem.empty()) {
        ReportStartFailure(folderProblem, L"");
        ResetShell();
        return kStartFailedExitCode;
    }

    // Single instance, before the logs open: a second start must not truncate
    // the running game's logs. It tells the first to come forward and leaves.
    qelcore::CSingleInstance instance;
    if (!instance.Acquire(g_UserFolder)) {
        ReportAlreadyRunning(g_UserFolder);
        ResetShell();
        return 0;
    }
    g_pSingleInstance = &instance;

    const std::wstring logPath = g_UserFolder + L"/log.html";
    if (!qelcore::InitDebugSystem(g_UserFolder, L"log.html")) {
        // Nothing can be kept here: no log, no settings, no saves.
        ReportStartFailure(L"the working folder " + g_UserFolder + L" cannot be written (log.html: " +
                               qelcore::Utf8ToWide(std::strerror(errno)) + L")",
                           L"");
        instance.Release();
        ResetShell();
        return kStartFailedExitCode;
    }
    qelsound::InitDebugSystemSound(g_UserFolder, L"soundlog.html");
    qelvideo::InitDebugSystemVideo(g_UserFolder, L"videolog.html");
    qelcore::LogInfo(L"WinMain. Beg.");
    qel::SRand(static_cast<uint32_t>(qel::Clock()));

    bool started = false;
    int exitCode = 0;
    if (configLoaded) {
        started = RunApplication(&exitCode);
    } else {
        // Without it no font, text or data folder is known: nothing could start.
        qelcore::InitError(L"Config file %s: %s", (g_WorkFolder + L"/DataLoc/config.xml").c_str(),
                           g_AppConfig.LoadError().c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    if (!started) {
        ReportStartFailure(FirstErrorOfTheStart(), logPath);
        // A test hook that failed the start (a script that did not parse) keeps its own code.
        if (exitCode == 0) exitCode = kStartFailedExitCode;
    } else if (const int unsaved = ReportQuitSaveFailure(logPath); unsaved != 0) {
        exitCode = unsaved;
    }
    qelcore::LogInfo(L"WinApp. OK.");

    qelcore::ShutdownDebugSystems();
    instance.Release();
    ResetShell();
    return exitCode;
}
