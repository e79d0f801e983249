// SPDX-License-Identifier: GPL-3.0-or-later
// Definitions of the screen registry. The curtains, the universal hint panel,
// the module effects, the core pointer (CoreAccess.cpp) and the model's own
// objects (ModelRegistry.cpp) are defined with their own code.
#include "VelmoRegistry.h"

CGame* g_pGame = nullptr;

COptionsWin* g_pOptionsWin = nullptr;
CWelcomeScreen* g_pWelcomeScreen = nullptr;

std::vector<CPlace*> g_Places;
std::vector<qelgame::CBaseObject*> g_MapObjects;
// Holds indices into g_MapObjects, so the two vectors must be emptied together, as
// DeleteGameObjects does, or stale indices would outlive their objects.
std::vector<int> g_MapDrawOrder;

CMainFrame* g_pMainFrame = nullptr;
// Nonzero means on; zero leaves the editor pointer below unused.
int g_bWayEditorEnabled = 0;
CCityWayEditor* g_pCityWayEditor = nullptr;

CHint* g_pHint = nullptr;
CConsole* g_pConsole = nullptr;
CUniHint* g_pPlaceUniHint = nullptr;
// This picker and the two below share one type and differ only by the mode noted in the header.
CColorWin* g_pColorWin = nullptr;
CColorWinMoreFlex* g_pColorWinMoreFlex = nullptr;
CColorWinMoreFlex* g_pBodyColorWinMoreFlex = nullptr;
CPacebook* g_pPacebook = nullptr;
CCart* g_pCart = nullptr;
CKitchen* g_pKitchen = nullptr;
CChooseBodyWin* g_pChooseBodyWin = nullptr;
CChangePlayerWin* g_pChangePlayerWin = nullptr;
CCreateUserWin* g_pCreateUserWin = nullptr;
CChooseGender* g_pChooseGender = nullptr;
CBootyWin* g_pBootyWin = nullptr;
CMessFromFriend* g_pMessFromFriend = nullptr;
CManOfTheYearWin* g_pManOfTheYearWin = nullptr;
CGiveTrophyWin* g_pGiveTrophyWin = nullptr;
CYouWinScreen* g_pYouWinScreen = nullptr;
CYouLoseScreen* g_pYouLoseScreen = nullptr;
CEndOfGameWin* g_pEndOfGameWin = nullptr;

// The empty braces set every slot to null. The named references below bind to these slots, so a
// frame stored through a name is what the Render, Update and ReInit loops over the array reach.
std::array<CFinalFrame*, kFinalFrameCount> g_FinalFrames = {};
CFinalFrame*& g_pFinalFrameMovie = g_FinalFrames[kFinalMovie];
CFinalFrame*& g_pFinalFrameBussiness = g_FinalFrames[kFinalBussiness];
CFinalFrame*& g_pFinalFrameSport = g_FinalFrames[kFinalSport];
CFinalFrame*& g_pFinalFrameFashion = g_FinalFrames[kFinalFashion];
CFinalFrame*& g_pFinalFrameScience = g_FinalFrames[kFinalScience];

CChooseBodyColorWin* g_pChooseBodyColorWin = nullptr;
// While this is nonzero and the map is hidden, Update shows, focuses and updates the map's keyword
// box over other screens.
int g_CheatBoxOpen = 0;
std::map<std::wstring, int> g_CheatCommands;
