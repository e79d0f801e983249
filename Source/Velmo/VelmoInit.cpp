// SPDX-License-Identifier: GPL-3.0-or-later
// The game module's start: the globals reset with the game object, and the
// long load that creates every shared object and screen in a fixed order,
// one loading-screen step after each. The places' scenes and screens, the
// level's won and lost screens and the endings are the exception: the curtain
// makes each when it first opens it.
//
// A screen whose class is not part of the game yet keeps its registry pointer
// null; its line below names the class and the file it will load, so that the
// code bringing the screen in adds its creation at that place.
#include "Blind.h"
#include "Cart.h"
#include "ChangePlayerWin.h"
#include "ChooseBodyWin.h"
#include "CityWayEditor.h"
#include "DeferredScreen.h"
#include "Console.h"
#include "MainFrame.h"
#include "OptionsWin.h"
#include "Pacebook.h"
#include "Personage.h"
#include "Place.h"
#include "BootyWin.h"
#include "ChooseBodyColorWin.h"
#include "ColorWin.h"
#include "ColorWinMoreFlex.h"
#include "ChooseGender.h"
#include "CreateUserWin.h"
#include "HintMenuSlot.h"
#include "GameFlow.h"
#include "GiveTrophyWin.h"
#include "Item.h"
#include "OfferScreens.h"
#include "Hint.h"
#include "LevelTasks.h"
#include "VelmoTaskScreens.h"
#include "ContentsLetter.h"
#include "ManOfTheYearWin.h"
#include "MessFromAdvisor.h"
#include "MessFromFriend.h"
#include "CityMapButtons.h"
#include "MessageBox.h"
#include "NightCalculations.h"
#include "PlaceInterface.h"
#include "HomeInterface.h"
#include "HomeWardrobe.h"
#include "Kitchen.h"
#include "PlaceTutorial.h"
#include "SharedTextures.h"
#include "SoaringDigits.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "UserProfiles.h"
#include "VelmoDayScreens.h"
#include "VelmoEndings.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "TabFriends.h"
#include "WelcomeScreen.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace {

void LoadSharedTextures() {
    for (const wchar_t* name : {L"Vm_anim_kartochka_01.tga", L"Vm_anim_kartochka_02.tga", L"Vm_anim_kartochka_03.tga",
                                L"Vm_map_car_x64.tga", L"Vm_map_car_x64_2.tga", L"Vm_map_car_x64_3.tga"})
        LoadSharedTexture(g_pGameCore, name);
}

// The home's wear button opens its wardrobe.
void InstallHomeHooks() {
    CHomeInterface::s_makeWardrobe = &CHomeWardrobe::Make;
}

// The places ask the tutorial hints through these.
void InstallPlaceTutorial() {
    g_placeTutorial.finishHint = [] { g_TutorialHints.FinishHint(); };
    g_placeTutorial.showNextHint = [](const qelmath::Vec3& p, int a, int b, int c) {
        g_TutorialHints.ShowNextHint(p.x, p.y, p.z, a, b, c);
    };
    g_placeTutorial.showNextHintAt = [](float left, float bottom, float right, float top,
                                        std::span<const hintplace::SRect> keepFree) {
        g_TutorialHints.ShowNextHintAt(left, bottom, right, top, keepFree);
    };
    g_placeTutorial.showHintByKey = [](const std::wstring& key, const qelmath::Vec3& p) {
        g_TutorialHints.ShowHintByKey(key.c_str(), p.x, p.y, p.z);
    };
    g_placeTutorial.setOnFinished = [](void (*onFinished)()) { g_TutorialHints.SetOnFinished(onFinished); };
    g_placeTutorial.isBusy = [] { return g_TutorialHints.IsBusy() != 0; };
}

// City map: the screen, hidden until the curtain opens it, and what waits for it.
void LoadCityMap(qelgame::CGameCore* core) {
    g_pMainFrame = new CMainFrame(core);
    g_pMainFrame->DeferScreen();   // the screen is made when the curtain first opens it
    g_pMainFrame->SetVisible(0);
    static CDayScreens s_velmoDayScreens;
    IDayScreens::Install(&s_velmoDayScreens);
    CColorWinMoreFlex::s_cityMapTarget = g_pMainFrame;
    CPlaceInterface::s_cityMapTarget = g_pMainFrame;
}

// Way editor: only with the cheat configuration, on a copy of the map's graph and doors.
void LoadWayEditor(qelgame::CGameCore* core) {
    g_bWayEditorEnabled = IGameFlow::Current().CheatOn() ? 1 : 0;
    if (!g_bWayEditorEnabled || !g_pMainFrame) return;
    std::vector<int> doors;
    for (const CPlace* place : g_Places) doors.push_back(place->m_wayPointIndex);
    g_pCityWayEditor = new CCityWayEditor(core);
    g_pCityWayEditor->LoadForm(g_pMainFrame->Graph(), doors);
    g_pCityWayEditor->SetVisible(0);
    CCityWayEditor::s_menuScreen = g_pWelcomeScreen;
}

// The level tasks hand the new level's letter to the friend's window, keep the map's buttons off
// while a letter is read, and open the man-of-the-year letter at level 18 (the map's Ctrl+M too).
void InstallLetterHooks() {
    static CVelmoTaskScreens s_taskScreens;
    ITaskScreens::Install(&s_taskScreens);
}

// The network makes its two career letters with its form and keeps them inert behind it while one is up.
void InstallCareerLetters() {
    CPacebook::s_letters.create = [](qelgame::CGameCore* core) {
        g_pContentsLetter = new CContentsLetter(core);
        g_pContentsLetter->LoadForm();
        g_pMessFromAdvisor = new CMessFromAdvisor(core);
        g_pMessFromAdvisor->LoadForm();
    };
    CPacebook::s_letters.release = [] {
        delete g_pContentsLetter;
        g_pContentsLetter = nullptr;
        delete g_pMessFromAdvisor;
        g_pMessFromAdvisor = nullptr;
    };
    CPacebook::s_letters.window = [](int which) -> qelgame::CGUIBaseObject* {
        if (which == 0) return g_pContentsLetter;
        return which == 1 ? g_pMessFromAdvisor : nullptr;
    };
}

// The level's won and lost screens, made when the curtain first opens one; each start defers them anew.
CDeferredScreen s_deferredWon;
CDeferredScreen s_deferredLost;

ICurtainTarget* MakeYouWinScreen(int) {
    g_pYouWinScreen = new CYouWinScreen(g_pGameCore);
    g_pYouWinScreen->LoadForm();
    return g_pYouWinScreen;
}

ICurtainTarget* MakeYouLoseScreen(int) {
    g_pYouLoseScreen = new CYouLoseScreen(g_pGameCore);
    g_pYouLoseScreen->LoadForm();
    return g_pYouLoseScreen;
}

// The ways to the level's outcome (the network's level end, the map's cheat shortcuts): the won and
// the lost screen, which draw the level friend's card of the friends tab.
void InstallOutcomeScreens(qelgame::CGameCore* core) {
    qelfile::CFileSystem* files = core ? core->GetFileSystem() : nullptr;
    s_deferredWon.Defer(&MakeYouWinScreen, 0, files);
    s_deferredLost.Defer(&MakeYouLoseScreen, 0, files);
    CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = &CTabFriends::RenderFriendCard;
    CMainFrame::s_endScreen = [](int slot, int) -> ICurtainTarget* {
        if (slot == CBlind::kSlotYouWin) return g_pYouWinScreen ? g_pYouWinScreen : s_deferredWon.Target();
        if (slot == CBlind::kSlotYouLose) return g_pYouLoseScreen ? g_pYouLoseScreen : s_deferredLost.Target();
        return nullptr;
    };
}

// The social network, and the home's book button that opens it (BMap then leads back home).
void LoadPacebook(qelgame::CGameCore* core) {
    g_pPacebook = new CPacebook(core);
    g_pPacebook->LoadForm();
    CHomeInterface::s_openSocialNetwork = [](CHomeInterface* home) -> ICurtainTarget* {
        if (!g_pPacebook) return nullptr;
        g_pPacebook->SetReturnHome(home);
        g_pPacebook->SelectTab(CPacebook::kTabTasks);
        return g_pPacebook;
    };
}

} // namespace

CGame* CVelmo::ResetGlobals(CGame* game) {
    InitTextSections();
    SetClosed(0);
    g_FinalFrames.fill(nullptr);
    g_pGame = game;
    return game;
}

int CVelmo::Init(qelgame::CGameCore* core) {
    if (IsClosed()) return 1;   // the window was closed before the load got here
    IUserProfiles::Current().SaveCurrentUser();
    if (!DeleteBeforeLoad()) return 1;
    g_pGameCore = core;
    if (!LoadParticleEffects()) return 1;
    g_TutorialHints.InitHints();
    g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
    InstallPlaceTutorial();
    InstallHomeHooks();
    if (!Step()) return 1;
    InitCheatCommands();
    if (!Step()) return 1;
    InitRequirementNames();
    // Reads the digit separator while loading, not on the first frame of play.
    FormatBigNumber(L"Hello! You are 999999 visitor! You win 1000000$");
    if (!Step()) return 1;
    LoadPersImageStuff();
    if (!Step()) return 1;
    LoadPersImageClothes();   // the clothes before the accessories
    if (!Step()) return 1;
    LoadPersImageAccessories();
    if (!Step()) return 1;

    g_pOverlayBlind = CreateBlind(core);   // null when the model does not load
    if (!Step()) return 1;
    g_blind = CreateBlind(core);
    if (!Step()) return 1;
    g_pOptionsWin = new COptionsWin(core);
    g_pOptionsWin->LoadForm();
    if (!Step()) return 1;
    g_pWelcomeScreen = new CWelcomeScreen(core);
    g_pWelcomeScreen->LoadForm();
    // Until the city map exists, character creation ends back in the menu.
    CColorWinMoreFlex::s_mainMenuTarget = g_pWelcomeScreen;
    if (!Step()) return 1;
    if (!Step()) return 1;

    if (LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml") < 0) return 1;
    if (!Step()) return 1;
    DeferPlaceScreens();
    CHomeInterface::LoadHomeStuff(core, CHomeInterface::kStuffFile);
    if (!Step()) return 1;
    CKitchen::LoadKitchenStuff(core, CKitchen::kStuffFile);
    if (!Step()) return 1;
    CPlaceInterface::LoadBars(core);
    if (!Step()) return 1;
    // City map: the city's way graph (the screen waits for its first opening) and, with the cheat
    // configuration, its way editor.
    LoadCityMap(core);
    if (!Step()) return 1;
    LoadWayEditor(core);
    if (!Step()) return 1;
    CMessageBox::SetCore(core);

    g_pHint = new CHint(core);
    g_pHint->Load();
    if (!Step()) return 1;
    g_pConsole = new CConsole(core);
    g_pConsole->LoadForm();
    if (!Step()) return 1;
    g_pUniHint = new CUniHint(core);
    g_pUniHint->Load();
    if (!Step()) return 1;
    g_pPlaceUniHint = new CUniHint(core);
    g_pPlaceUniHint->Load();
    g_pPlaceUniHint->m_maxWidth = 300.0f;
    g_pPlaceUniHint->m_noBackground = 1;
    if (!Step()) return 1;
    g_pColorWin = new CColorWin(core);
    g_pColorWin->LoadFromXml();
    if (!Step()) return 1;
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core);
    g_pColorWinMoreFlex->LoadFromXml(core, 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    if (!Step()) return 1;
    g_pBodyColorWinMoreFlex = new CColorWinMoreFlex(core);
    g_pBodyColorWinMoreFlex->LoadFromXml(core, 1, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    if (!Step()) return 1;
    InstallCareerLetters();
    LoadPacebook(core);
    if (!Step()) return 1;
    g_pLevelTasks = new CLevelTasks(core);
    g_pLevelTasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml");
    if (!Step()) return 1;
    g_pCart = new CCart(core);
    g_pCart->LoadForm();
    if (!Step()) return 1;
    g_pKitchen = new CKitchen(core);
    g_pKitchen->LoadForm();
    if (!Step()) return 1;
    g_pChooseBodyWin = new CChooseBodyWin(core, g_pGame);
    g_pChooseBodyWin->LoadForm();
    CColorWinMoreFlex::s_bodyChooserTarget = g_pChooseBodyWin;
    // Until the city map exists, character creation ends in the main menu.
    CColorWinMoreFlex::s_mainMenuTarget = g_pWelcomeScreen;
    if (!Step()) return 1;
    g_pChangePlayerWin = new CChangePlayerWin(core);
    g_pChangePlayerWin->LoadForm();
    if (!Step()) return 1;
    g_pCreateUserWin = new CCreateUserWin(core);
    g_pCreateUserWin->LoadForm();
    if (!Step()) return 1;
    g_pChooseGender = new CChooseGender(core);
    g_pChooseGender->LoadForm();
    if (!Step()) return 1;
    if (g_pWelcomeScreen) g_pWelcomeScreen->ReleaseMenuObjects();
    if (!Step()) return 1;
    g_pBootyWin = new CBootyWin(core);
    g_pBootyWin->LoadForm();
    CBootyWin::s_menuTarget = g_pWelcomeScreen;
    // Every trophy report of the game goes through the window's bookkeeping from now on.
    static COfferScreens s_offerScreens;
    IOfferReports::Install(&s_offerScreens);
    if (!Step()) return 1;
    g_pMessFromFriend = new CMessFromFriend(core);
    g_pMessFromFriend->LoadForm();
    if (!Step()) return 1;
    g_pManOfTheYearWin = new CManOfTheYearWin(core);
    g_pManOfTheYearWin->LoadForm();
    InstallLetterHooks();
    if (!Step()) return 1;
    g_pGiveTrophyWin = new CGiveTrophyWin(core);
    g_pGiveTrophyWin->LoadForm();
    if (!Step()) return 1;
    InstallOutcomeScreens(core);
    // The end-of-game window and the five career final screens: made when the curtain first opens them.
    DeferEndings(core);
    InstallEndingHooks();

    LoadSharedTextures();
    if (!Step()) return 1;
    g_pChooseBodyColorWin = new CChooseBodyColorWin(core);
    g_pChooseBodyColorWin->LoadFromXml();
    if (!Step()) return 1;
    g_soaringDigits.SetCore(core);
    LoadSoaringDigitIcons(core);
    if (!Step()) return 1;
    // g_pNightCalculations: CNightCalculations, Load (Data\Velmo\XMLs\NightCalculationsBars.xml)
    g_pNightCalculations = new CNightCalculations(core);
    g_pNightCalculations->Load();
    if (!Step()) return 1;
    return 1;
}
