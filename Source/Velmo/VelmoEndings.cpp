// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoEndings.h"

#include <array>

#include "Blind.h"
#include "DeferredScreen.h"
#include "EndOfGameWin.h"
#include "FinalFrameBussiness.h"
#include "FinalFrameFashion.h"
#include "FinalFrameMovie.h"
#include "FinalFrameScience.h"
#include "FinalFrameSport.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "TabCareer.h"
#include "VelmoRegistry.h"
#include "WelcomeScreen.h"
#include "qelgame/GameCore.h"

namespace {

// What the map asked for before these screens existed (the level's won and lost screens).
ICurtainTarget* (*s_otherEndScreens)(int slot, int career) = nullptr;

// Shown at most once a game, and only after a curtain: not worth their share of the start.
qelgame::CGameCore* s_deferCore = nullptr;
// Deferred makers for the end-of-game window and for each final screen, indexed like
// g_FinalFrames.
CDeferredScreen s_deferredEnd;
std::array<CDeferredScreen, kFinalFrameCount> s_deferredFinals;

// Ignores its argument and builds with the core that DeferEndings recorded. Later calls to
// EndOfGameTarget then return the global directly.
ICurtainTarget* MakeEndOfGameWin(int) {
    LoadEndOfGameWin(s_deferCore);
    return g_pEndOfGameWin;
}

// Returns whatever LoadFinalFrame left in the slot for this index.
ICurtainTarget* MakeFinalFrame(int index) {
    LoadFinalFrame(s_deferCore, index);
    return g_FinalFrames[static_cast<size_t>(index)];
}

// Handles only the end-of-game and final slots; any other slot goes to the hook that was installed
// before, such as the won/lost screens.
ICurtainTarget* EndScreen(int slot, int career) {
    if (slot == CBlind::kSlotEndOfGame) return EndOfGameTarget();
    if (slot == CBlind::kSlotFinal) return FinalFrameTarget(career);
    return s_otherEndScreens ? s_otherEndScreens(slot, career) : nullptr;
}

} // namespace

void LoadEndOfGameWin(qelgame::CGameCore* core) {
    g_pEndOfGameWin = new CEndOfGameWin(core);
    g_pEndOfGameWin->LoadForm();
}

// An index outside the five cases allocates nothing and leaves g_FinalFrames untouched.
void LoadFinalFrame(qelgame::CGameCore* core, int index) {
    CFinalFrame* frame = nullptr;
    switch (index) {
    case kFinalMovie: frame = new CFinalFrameMovie(core); break;
    case kFinalBussiness: frame = new CFinalFrameBussiness(core); break;
    case kFinalSport: frame = new CFinalFrameSport(core); break;
    case kFinalFashion: frame = new CFinalFrameFashion(core); break;
    case kFinalScience: frame = new CFinalFrameScience(core); break;
    default: return;
    }
    frame->LoadForm();
    g_FinalFrames[index] = frame;
}

// The core is kept for the makers, which run later. A null core defers with a null file system.
void DeferEndings(qelgame::CGameCore* core) {
    s_deferCore = core;
    qelfile::CFileSystem* files = core ? core->GetFileSystem() : nullptr;
    s_deferredEnd.Defer(&MakeEndOfGameWin, 0, files);
    for (int i = 0; i < kFinalFrameCount; ++i) s_deferredFinals[static_cast<size_t>(i)].Defer(&MakeFinalFrame, i, files);
}

ICurtainTarget* EndOfGameTarget() {
    if (g_pEndOfGameWin) return g_pEndOfGameWin;
    return s_deferredEnd.Target();
}

// With kFinalFrameCount five, career 5 or -1 gives null before any array access.
ICurtainTarget* FinalFrameTarget(int career) {
    if (career < 0 || career >= kFinalFrameCount) return nullptr;
    if (CFinalFrame* frame = g_FinalFrames[static_cast<size_t>(career)]) return frame;
    return s_deferredFinals[static_cast<size_t>(career)].Target();
}

void InstallEndingHooks() {
    // The self-check keeps a second install from saving EndScreen as its own fallback, which would
    // make it recurse without end.
    if (CMainFrame::s_endScreen != &EndScreen) s_otherEndScreens = CMainFrame::s_endScreen;
    CMainFrame::s_endScreen = &EndScreen;
    CEndOfGameWin::s_menuTarget = g_pWelcomeScreen;
    CFinalFrame::s_cityMapTarget = g_pMainFrame;
    CFinalFrame::s_reachedCardsInBestBranch = [] {
        CTabCareer* career = g_pPacebook ? g_pPacebook->CareerTab() : nullptr;
        return career ? career->ReachedInBestBranch() : 0;
    };
    // Asked in the frame the curtain takes the return: the network opens on its career tab.
    CFinalFrame::s_careerTabTarget = []() -> ICurtainTarget* {
        // Without the network there is nothing to open, so the curtain gets null.
        if (!g_pPacebook) return nullptr;
        g_pPacebook->ShowCareerTab();
        return g_pPacebook;
    };
}

void DeleteEndings() {
    // Restores the earlier hook only while ours is still installed; with none saved it installs a
    // null-returning lambda rather than a null pointer.
    if (CMainFrame::s_endScreen == &EndScreen)
        CMainFrame::s_endScreen = s_otherEndScreens ? s_otherEndScreens : [](int, int) -> ICurtainTarget* { return nullptr; };
    s_otherEndScreens = nullptr;
    CEndOfGameWin::s_menuTarget = nullptr;
    CFinalFrame::s_cityMapTarget = nullptr;
    CFinalFrame::s_reachedCardsInBestBranch = [] { return 0; };
    CFinalFrame::s_careerTabTarget = []() -> ICurtainTarget* { return nullptr; };
    for (CFinalFrame*& frame : g_FinalFrames) {
        delete frame;
        frame = nullptr;
    }
    delete g_pEndOfGameWin;
    g_pEndOfGameWin = nullptr;
    // Runs after the screens are deleted, so no deferred maker is left pointing at a freed screen
    // or at the cleared core.
    s_deferredEnd.Reset();
    for (CDeferredScreen& deferred : s_deferredFinals) deferred.Reset();
    s_deferCore = nullptr;
}

// When several are visible, the first one in g_FinalFrames order wins.
CFinalFrame* VisibleFinalFrame() {
    for (CFinalFrame* frame : g_FinalFrames)
        if (frame && frame->GetVisible()) return frame;
    return nullptr;
}
