// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen registry: one module-wide pointer per game screen and shared
// object. Every pointer is null until CVelmo::Init creates its object and is
// set back to null when the object is deleted; every user tests it for null.
// Only forward declarations here, so any file can include this header; the
// core pointer (CoreAccess.h) and the model's own objects (ModelRegistry.h)
// are declared in their layers and come along.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "CoreAccess.h"
#include "ModelRegistry.h"

namespace qelgame { class CBaseObject; class CStaticObject3D; }

class CGame;
class CBlind;
class COptionsWin;
class CWelcomeScreen;
class CPlace;
class CMainFrame;
class CCityWayEditor;
class CHint;
class CConsole;
class CColorWin;
class CColorWinMoreFlex;
class CPacebook;
class CCart;
class CKitchen;
class CChooseBodyWin;
class CChangePlayerWin;
class CCreateUserWin;
class CChooseGender;
class CBootyWin;
class CMessFromFriend;
class CManOfTheYearWin;
class CGiveTrophyWin;
class CYouWinScreen;
class CYouLoseScreen;
class CEndOfGameWin;
class CFinalFrame;
class CChooseBodyColorWin;

// Not owned: the game object.
extern CGame* g_pGame;

// The two curtains (defined with CBlind): the overlay dims, the screen curtain switches screens.
extern CBlind* g_blind;
extern CBlind*& g_pOverlayBlind;

extern COptionsWin* g_pOptionsWin;
extern CWelcomeScreen* g_pWelcomeScreen;

// One place per building, in Buildings.xml order; owned.
extern std::vector<CPlace*> g_Places;
// What the city map draws depth-sorted; not owned (the places and the map's own objects).
extern std::vector<qelgame::CBaseObject*> g_MapObjects;
// Indices into g_MapObjects, ascending by depth; rebuilt every map frame.
extern std::vector<int> g_MapDrawOrder;

extern CMainFrame* g_pMainFrame;
// The way editor exists only while this switch is on: set from the cheat configuration at start.
extern int g_bWayEditorEnabled;
extern CCityWayEditor* g_pCityWayEditor;

extern CHint* g_pHint;
extern CConsole* g_pConsole;
// The place screens' own hint panel (the universal one is g_pUniHint).
extern CUniHint* g_pPlaceUniHint;
extern CColorWin* g_pColorWin;
extern CColorWinMoreFlex* g_pColorWinMoreFlex;       // mode 0
extern CColorWinMoreFlex* g_pBodyColorWinMoreFlex;   // mode 1
extern CPacebook* g_pPacebook;
extern CCart* g_pCart;
extern CKitchen* g_pKitchen;
extern CChooseBodyWin* g_pChooseBodyWin;
extern CChangePlayerWin* g_pChangePlayerWin;
extern CCreateUserWin* g_pCreateUserWin;
extern CChooseGender* g_pChooseGender;
extern CBootyWin* g_pBootyWin;
extern CMessFromFriend* g_pMessFromFriend;
extern CManOfTheYearWin* g_pManOfTheYearWin;
extern CGiveTrophyWin* g_pGiveTrophyWin;
extern CYouWinScreen* g_pYouWinScreen;
extern CYouLoseScreen* g_pYouLoseScreen;
extern CEndOfGameWin* g_pEndOfGameWin;

// The five career final screens, one array in this order; the named pointers alias its slots.
enum EFinalFrame { kFinalMovie, kFinalBussiness, kFinalSport, kFinalFashion, kFinalScience, kFinalFrameCount };
extern std::array<CFinalFrame*, kFinalFrameCount> g_FinalFrames;
extern CFinalFrame*& g_pFinalFrameMovie;
extern CFinalFrame*& g_pFinalFrameBussiness;
extern CFinalFrame*& g_pFinalFrameSport;
extern CFinalFrame*& g_pFinalFrameFashion;
extern CFinalFrame*& g_pFinalFrameScience;

extern CChooseBodyColorWin* g_pChooseBodyColorWin;

// The keyword box on the city map is open.
extern int g_CheatBoxOpen;
// Keyword -> command id (letter case matters).
extern std::map<std::wstring, int> g_CheatCommands;
