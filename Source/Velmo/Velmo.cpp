// SPDX-License-Identifier: GPL-3.0-or-later
// The game module as a whole. Its start: the globals reset with the game
// object, and the long load that creates every shared object and screen in a
// fixed order, one loading-screen step after each (the places' scenes and
// screens, the level's won and lost screens and the endings are made when the
// curtain first opens each). Its frame: one exclusive chain of screens (the
// first visible one takes the update and the input, and draws with what belongs
// over it) between services that run and draw over every screen. Its release:
// the objects deleted in a fixed order (screens that refer to others go first),
// and every screen re-initialised after the display device was made again.
#include "Velmo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

#include "Blind.h"
#include "BootyWin.h"
#include "BuyAppartmentWin.h"
#include "Cart.h"
#include "ChangePlayerWin.h"
#include "ChooseBodyColorWin.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "CityMapButtons.h"
#include "CityPlaces.h"
#include "CityWayEditor.h"
#include "ClothesStoreInterface.h"
#include "ColorWin.h"
#include "ColorWinMoreFlex.h"
#include "Console.h"
#include "ContentsLetter.h"
#include "CreateUserWin.h"
#include "DayScreens.h"
#include "Effect/ParticleEffect.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "GameFlow.h"
#include "GiveTrophyWin.h"
#include "Hint.h"
#include "HintMenuSlot.h"
#include "HomeInterface.h"
#include "HomeWardrobe.h"
#include "Item.h"
#include "ItemColors.h"
#include "Kitchen.h"
#include "LevelTasks.h"
#include "MainFrame.h"
#include "ManOfTheYearWin.h"
#include "MenuWindows.h"
#include "MessFromAdvisor.h"
#include "MessFromFriend.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "NightCalculations.h"
#include "OfferReports.h"
#include "OfferScreens.h"
#include "OutcomeScreens.h"
#include "OptionsWin.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "SharedTextures.h"
#include "SoaringDigits.h"
#include "TaskScreens.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "UserProfiles.h"
#include "UserWindows.h"
#include "Vehicle.h"
#include "VelmoDayScreens.h"
#include "VelmoEndings.h"
#include "VelmoRegistry.h"
#include "VelmoTaskScreens.h"
#include "WayGraph.h"
#include "WelcomeScreen.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelcore/ColorLayer.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

// Set when the game deletes the module's objects (its release); a load stops at its next
// step. Init's own deletion at its start does not count. Cleared by ResetGlobals.
int s_closed = 0;
int s_initDeleting = 0;

template <class T> void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

// Init's own deletion of what a previous load made; 0 when the module is closed.
int DeleteBeforeLoad() {
    s_initDeleting = 1;
    CVelmo::DeleteGameObjects();
    s_initDeleting = 0;
    return !s_closed;
}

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
    g_placeTutorial.boxTicked = [] {
        const CHintMenu* menu = HintMenu();
        return menu && menu->GetObject() != 0;
    };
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

// Way editor: only with the cheat configuration, on a copy of the map's graph; the doors stay the places'.
void LoadWayEditor(qelgame::CGameCore* core) {
    g_bWayEditorEnabled = IGameFlow::Current().CheatOn() ? 1 : 0;
    if (!g_bWayEditorEnabled || !g_pMainFrame) return;
    g_pCityWayEditor = CCityWayEditor::MakeForMap(core, g_pMainFrame->Graph()).release();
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

void UpdateUniHint(float dt, qelgame::CMouseCursor* cursor) {
    if (g_pUniHint) g_pUniHint->Update(dt, cursor);
}

// No other screen took the frame: the open place (if any) and the character.
void UpdatePlaceBlock(float dt, qelgame::CMouseCursor* cursor) {
    if (CPlace* place = CCityPlaces::OpenPlace()) {
        place->UpdateAnimations(dt, 1.0f);
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Update(dt, cursor);
        if (CClothesStoreInterface* store = place->ClothesStore()) store->Update(dt, cursor);   // and its cart
        // The home and the buy-a-home dialog.
        if (place->m_pHomeInterface) place->m_pHomeInterface->Update(dt, cursor);
        if (place->m_pBuyAppartmentWin) place->m_pBuyAppartmentWin->Update(dt, cursor);
        CLevelTasks::UpdateFromWorld(place, false);
    }
    UpdateUniHint(dt, cursor);
    if (g_pPersonage) g_pPersonage->Update(dt, cursor);
    CPlaceInterface::UpdateHudBars(dt, cursor);
}

template <class T> bool Visible(T* screen) { return screen && screen->GetVisible(); }

// The escape, credits or options menu is over the world: the map and the network wait under it.
bool FrontMenuOverWorld() {
    const int state = IGameFlow::Current().State();
    return state == GS_ESC || state == GS_CREDITS || state == GS_OPTIONS;
}

// The main menu owns the frame; a pending new-user request opens the new-player window over it.
void UpdateMainMenu(float dt, qelgame::CMouseCursor* cursor) {
    CVelmoTaskScreens::DropWaitingLetters();
    g_pWelcomeScreen->Update(dt, cursor);
    HandleNewUserRequest();
    UpdateUserWindows(dt, cursor);
}

bool LetterOverMap() { return Visible(g_pMessFromFriend) || Visible(g_pManOfTheYearWin); }

// The city map was the screen the world update gave this frame to.
bool s_mapHadFrame = false;

// One window over the map at a time, in the order they came: a won trophy waits in its queue while
// a letter is read; a letter that comes while trophies are announced waits its turn with the task
// screens (CVelmoTaskScreens) and is shown once the last popup has faded out. The map's menu and
// network buttons wait under the popup, as they do under a letter.
bool g_trophyTookMapButtons = false;

void ShowPendingTrophy() {
    if (!g_pBootyWin || LetterOverMap() || Visible(g_pGiveTrophyWin)) return;
    g_pBootyWin->ShowPendingTrophy();
    if (Visible(g_pGiveTrophyWin) && g_pMainFrame->m_hud.ButtonsEnabled()) {
        SetCityMapButtonsEnabled(0);
        g_trophyTookMapButtons = true;
    }
}

// The trophy award window takes the frame only while the screen curtain is there and clear.
bool TrophyPopupTakesFrame() {
    return Visible(g_pGiveTrophyWin) && g_blind && !g_blind->GetVisible();
}

void UpdateTrophyPopup(float dt, qelgame::CMouseCursor* cursor) {
    if (!TrophyPopupTakesFrame()) return;
    g_pGiveTrophyWin->Update(dt, cursor);
    if (Visible(g_pGiveTrophyWin) || !g_trophyTookMapButtons) return;
    g_trophyTookMapButtons = false;
    if (!LetterOverMap()) SetCityMapButtonsEnabled(1);
}

// The city map: its tasks, its own frame, then the places and the character, unless a front-end
// menu is over it.
void UpdateCityMapBlock(float dt, qelgame::CMouseCursor* cursor) {
    if (FrontMenuOverWorld()) return;
    ShowPendingTrophy();
    CLevelTasks::UpdateFromWorld(nullptr, true);
    g_pMainFrame->Update(dt, cursor);
    // The trophy award window first, then the message from a friend, then the man-of-the-year
    // window; while one is up the day stands still.
    UpdateTrophyPopup(dt, cursor);
    if (!CVelmoTaskScreens::TrophiesAnnounced()) CVelmoTaskScreens::ShowWaitingLetters();
    bool popup = TrophyPopupTakesFrame();
    if (!popup) {
        if ((popup = Visible(g_pMessFromFriend))) g_pMessFromFriend->Update(dt, cursor);
        else if ((popup = Visible(g_pManOfTheYearWin))) g_pManOfTheYearWin->Update(dt, cursor);
    }
    if (!popup && g_blind && g_pOverlayBlind && !g_blind->m_opening && !g_pOverlayBlind->m_opening) {
        for (CPlace* place : g_Places)
            if (place->Update(dt, cursor) == 1) break;
        if (g_pPersonage) g_pPersonage->Update(dt, cursor);
        g_pMainFrame->UpdateEffects(dt);
    }
    UpdateUniHint(dt, cursor);
    CVelmo::ReorderRenderList();
    if (g_pNightCalculations) g_pNightCalculations->Update(dt);
}

// The way editor over the map: every place (for its door), then the editor.
void UpdateWayEditorBlock(float dt, qelgame::CMouseCursor* cursor) {
    for (CPlace* place : g_Places) place->Update(dt, cursor);
    g_pCityWayEditor->Update(dt, cursor);
}

// The social network owns the frame while it is open, but takes no input under the escape, credits or
// options menu; the hint panel shows its tab hints.
void UpdatePacebookBlock(float dt, qelgame::CMouseCursor* cursor) {
    if (!FrontMenuOverWorld()) g_pPacebook->Update(dt, cursor);
    UpdateUniHint(dt, cursor);
}

// Only with CheatOn and the keyword box closed: the grave key toggles the console, Ctrl+S saves.
void UpdateCheatKeys() {
    qelcore::CInputSystem* input = g_pGameCore ? g_pGameCore->GetInput() : nullptr;
    if (!IGameFlow::Current().CheatOn() || g_CheatBoxOpen || !input) return;
    if (g_pConsole && input->IsKey(0x29, qelcore::INPUT_PRESSED)) {
        if (g_pConsole->GetVisible()) g_pConsole->Hide();
        else g_pConsole->Show();
    }
    if (input->IsKey(qelcore::dik::LCONTROL, qelcore::INPUT_HELD) && input->IsKey(qelcore::dik::S, qelcore::INPUT_PRESSED) &&
        g_pWelcomeScreen)
        g_pWelcomeScreen->SavePersonage();
}

// Windows over every screen: the first visible one, which takes the update; null when none is up.
qelgame::CGUIForm* SecondChainWindow() {
    if (Visible(g_pChooseBodyColorWin)) return g_pChooseBodyColorWin;
    if (Visible(g_pChooseBodyWin)) return g_pChooseBodyWin;
    if (Visible(g_pChooseGender)) return g_pChooseGender;
    if (Visible(g_pBodyColorWinMoreFlex)) return g_pBodyColorWinMoreFlex;
    // The first picker counts only while it is a screen of its own (character creation).
    if (Visible(g_pColorWinMoreFlex) && g_pColorWinMoreFlex->IsCharacterMode()) return g_pColorWinMoreFlex;
    return nullptr;
}

void UpdateSecondChain(float dt, qelgame::CMouseCursor* cursor) {
    if (qelgame::CGUIForm* window = SecondChainWindow()) window->Update(dt, cursor);
}

void RenderIfVisible(CBlind* blind) {
    if (blind && blind->GetVisible()) blind->Render();
}

// No other screen is shown: the open place, the hint panel and the curtains.
void RenderPlaceBlock() {
    if (CPlace* place = CCityPlaces::OpenPlace()) {
        place->RenderLocation();
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Render();
        if (CClothesStoreInterface* store = place->ClothesStore()) store->Render();   // and its cart
        // The home and the buy-a-home dialog.
        if (place->m_pHomeInterface) place->m_pHomeInterface->Render();
        if (place->m_pBuyAppartmentWin) place->m_pBuyAppartmentWin->Render();
    }
    if (g_pUniHint) g_pUniHint->Render();
    RenderIfVisible(g_pOverlayBlind);
    RenderIfVisible(g_blind);
}

void RenderMainMenu() {
    g_pWelcomeScreen->Render();
    RenderUserWindows();
    RenderIfVisible(g_pOverlayBlind);
    RenderIfVisible(g_blind);
}

// The overlay curtain (or, while it rests, the night's shade) and the night screen's shade: one
// colour drawn twice over the whole window, so drawn once at the composed alpha.
void RenderShade() {
    if (!g_pOverlayBlind) return;
    const float night = g_pPersonage ? g_pPersonage->Data().nightProgress : 0.0f;
    float under = 0.0f;
    if (Visible(g_pOverlayBlind)) under = g_pOverlayBlind->GetAlpha();
    else if (night > 0.0f) under = std::min(5.0f * std::sin(night * std::numbers::pi_v<float>), 0.65f);
    const float over = g_pNightCalculations ? g_pNightCalculations->ShadeAlpha() : 0.0f;
    const float alpha = qelcore::ComposeOver({1.0f, 1.0f, 1.0f, under}, {1.0f, 1.0f, 1.0f, over}).a;
    if (alpha > 0.0f) g_pOverlayBlind->RenderWithAlpha(alpha);
}

// The city map under its objects, weather and icons, the night shade, the night screen, the
// character's portrait and game panel, the hint panel and the screen curtain.
void RenderCityMapBlock() {
    CMainFrame& map = *g_pMainFrame;
    // The map is drawn in painter's order (its objects sorted by depth), whatever their heights.
    qelcore::CRenderSystem* render = g_pGameCore ? g_pGameCore->GetRender() : nullptr;
    if (render) render->SetZEnable(false);
    map.Render();
    CVelmo::DrawMapObjects();
    map.DrawTraffic();
    map.DrawWeather();
    map.DrawBuildingIcons();
    map.DrawEffects();
    RenderShade();
    if (g_pNightCalculations) g_pNightCalculations->Render();
    map.DrawHud();
    if (g_pPersonage) {
        SImageOutfit outfit{};
        static_assert(sizeof outfit == sizeof g_pPersonage->Data().lookColors);
        std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
        CVelmo::ApplyImageItems(qelmath::Vec3(440.0f, 0.0f, -270.0f), outfit, 0, 0, 0.0f, 0);
        g_pPersonage->RenderHud();
    }
    if (g_pUniHint) g_pUniHint->Render();
    RenderIfVisible(g_blind);
}

// The one window over the map (the trophy award window, else a letter), dimming it. Drawn after the
// map's effects and floating numbers, so that neither shows through it.
void RenderLetters() {
    if (Visible(g_pGiveTrophyWin)) g_pGiveTrophyWin->Render();
    else if (Visible(g_pMessFromFriend)) g_pMessFromFriend->Render();
    else if (g_pManOfTheYearWin) g_pManOfTheYearWin->Render();
}

// The way editor over the places' buildings, then its links and points.
void RenderWayEditorBlock() {
    g_pCityWayEditor->Render();
    qelcore::CRenderSystem* render = g_pGameCore ? g_pGameCore->GetRender() : nullptr;
    if (render) render->SetZEnable(true);
    for (CPlace* place : g_Places) place->Render();
    if (render) render->SetZEnable(false);
    g_pCityWayEditor->RenderWays();
    RenderIfVisible(g_pOverlayBlind);
}

// The social network, its tab hints and the screen curtain.
void RenderPacebookBlock() {
    g_pPacebook->Render();
    if (g_pUniHint) g_pUniHint->Render();
    RenderIfVisible(g_pOverlayBlind);
    RenderIfVisible(g_blind);
}

} // namespace

CGame* CVelmo::ResetGlobals(CGame* game) {
    InitTextSections();
    s_closed = 0;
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
    if (!g_pWelcomeScreen->LoadForm()) return 0;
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
    CreateUniHint(core);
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
    // The ways to the level's outcome: the won and the lost screen, made when the curtain first opens one.
    COutcomeScreens::Defer(core);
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

int CVelmo::Step() {
    IGameFlow::Current().LoadStep();
    return !s_closed;
}

int CVelmo::IsClosed() { return s_closed; }

int CVelmo::DeleteGameObjects() {
    if (!s_initDeleting) s_closed = 1;
    ReleaseParticleEffects();
    g_MapObjects.clear();
    g_MapDrawOrder.clear();
    ReleaseSharedTextures();
    // The five final screens (g_FinalFrames) and the end-of-game window come before the body
    // colour window, with the win and lose screens.
    DeleteEndings();
    COutcomeScreens::Delete();
    DeleteAndClear(g_pChooseBodyColorWin);
    // The message from a friend and the man-of-the-year window come after it, then the trophy
    // award window, the welcome screen, the way editor and the city map.
    ITaskScreens::Install(nullptr);
    DeleteAndClear(g_pMessFromFriend);
    DeleteAndClear(g_pManOfTheYearWin);
    DeleteAndClear(g_pGiveTrophyWin);
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    DeleteAndClear(g_pWelcomeScreen);
    CCityWayEditor::s_menuScreen = nullptr;
    DeleteAndClear(g_pCityWayEditor);
    CColorWinMoreFlex::s_cityMapTarget = nullptr;
    CPlaceInterface::s_cityMapTarget = nullptr;
    IDayScreens::Install(nullptr);
    DeleteAndClear(g_pMainFrame);
    if (g_pPersonage) {
        g_pPersonage->Release();
        DeleteAndClear(g_pPersonage);
    }
    DeleteAndClear(g_pConsole);
    DeleteMessageBoxes();
    CMessageBox::ClearCore();   // the core may go before the next Init
    DeleteAndClear(g_pHint);
    CPlaceInterface::ReleaseObjects();
    CKitchen::ReleaseStuff();
    DeleteAndClear(g_pKitchen);
    CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
    CColorWinMoreFlex::s_mainMenuTarget = nullptr;
    DeleteAndClear(g_pChooseBodyWin);
    DeleteAndClear(g_pChooseGender);
    DeleteAndClear(g_pChangePlayerWin);
    DeleteAndClear(g_pOverlayBlind);
    DeleteAndClear(g_blind);
    while (!g_Places.empty()) {
        delete g_Places.front();
        g_Places.erase(g_Places.begin());
    }
    DeleteUniHint();
    DeleteAndClear(g_pPlaceUniHint);
    DeleteAndClear(g_pOptionsWin);
    DeleteAndClear(g_pColorWin);
    DeleteAndClear(g_pColorWinMoreFlex);
    DeleteAndClear(g_pBodyColorWinMoreFlex);
    CHomeInterface::s_openSocialNetwork = nullptr;
    DeleteAndClear(g_pPacebook);   // and its two career letters
    CPacebook::s_letters = {};
    DeleteAndClear(g_pLevelTasks);
    g_LevelAdvanceArmed = 0;
    DeleteAndClear(g_pCart);
    DeleteAndClear(g_pCreateUserWin);
    IOfferReports::Install(nullptr);   // reports keep the value in the record again
    CBootyWin::s_menuTarget = nullptr;
    DeleteAndClear(g_pBootyWin);
    ReleasePersImages();
    g_soaringDigits.Clear();
    g_soaringDigits.SetCore(nullptr);
    ReleaseSoaringDigitIcons();
    DeleteAndClear(g_pNightCalculations);   // g_pNightCalculations
    CHomeInterface::ReleaseHomeStuff();
    return 1;
}

void CVelmo::Release() {
    DeleteGameObjects();
    g_SaveNames.clear();
    CPlaceInterface::ReleaseSharedObjects();
    // The core goes with the application after this: a later update must not reach it.
    g_pGameCore = nullptr;
}

void CVelmo::ReInitWindows() {
    if (g_pWelcomeScreen) g_pWelcomeScreen->ReInit();
    if (g_pMainFrame) g_pMainFrame->ReInit();
    if (g_pPersonage) g_pPersonage->ReInitHud();
    // Each place's screens made so far (a place not yet visited has none): the place screen with
    // its work windows (the furniture store is that screen), the home, the flat's purchase and the
    // clothes stores. The shared bars are no engine objects: nothing of theirs goes with the device.
    for (CPlace* place : g_Places) {
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->ReInit();
        if (place->m_pHomeInterface) place->m_pHomeInterface->ReInit();
        if (place->m_pBuyAppartmentWin) place->m_pBuyAppartmentWin->ReInit();
        for (CClothesStoreInterface* store : place->m_pClothesStore)
            if (store) store->ReInit();
    }
    if (g_pColorWin) g_pColorWin->ReInit();
    if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->ReInit();
    if (g_pBodyColorWinMoreFlex) g_pBodyColorWinMoreFlex->ReInit();
    if (g_pPacebook) g_pPacebook->ReInit();
    if (g_pMessFromFriend) g_pMessFromFriend->ReInit();
    if (g_pManOfTheYearWin) g_pManOfTheYearWin->ReInit();
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->ReInit();
    if (g_pCart) g_pCart->ReInit();
    if (g_pKitchen) g_pKitchen->ReInit();
    if (g_pChooseGender) g_pChooseGender->ReInit();
    if (g_pChooseBodyWin) g_pChooseBodyWin->ReInit();
    if (g_pCreateUserWin) g_pCreateUserWin->ReInit();
    if (g_pChangePlayerWin) g_pChangePlayerWin->ReInit();
    // The trophies window, the final screens, then the body colour window; the win and lose
    // screens and the end-of-game window after it.
    if (g_pBootyWin) g_pBootyWin->ReInit();
    for (CFinalFrame* frame : g_FinalFrames)
        if (frame) frame->ReInit();
    if (g_pChooseBodyColorWin) g_pChooseBodyColorWin->ReInit();
    if (g_pYouWinScreen) g_pYouWinScreen->ReInit();
    if (g_pYouLoseScreen) g_pYouLoseScreen->ReInit();
    if (g_pEndOfGameWin) g_pEndOfGameWin->ReInit();
    if (g_pUniHint) g_pUniHint->ReInit();
}

int CVelmo::Update(float dt, qelgame::CMouseCursor* cursor) {
    // The Esc menu freezes the hint on screen with the rest of the game.
    if (IGameFlow::Current().State() != GS_ESC) g_TutorialHints.Update(dt, cursor);
    if (g_pPersonage) g_pPersonage->Data().playedTime += dt;
    s_mapHadFrame = false;

    // Between the console and the message boxes: the final screens (g_FinalFrames), the lose and
    // win screens, the end-of-game window, then the trophies window. After the way editor: the social network.
    if (Visible(g_pConsole)) g_pConsole->Update(dt, cursor);
    else if (CFinalFrame* final = VisibleFinalFrame()) final->Update(dt, cursor);
    else if (Visible(g_pYouLoseScreen)) g_pYouLoseScreen->Update(dt, cursor);
    else if (Visible(g_pYouWinScreen)) g_pYouWinScreen->Update(dt, cursor);
    else if (Visible(g_pEndOfGameWin)) g_pEndOfGameWin->Update(dt, cursor);
    else if (Visible(g_pBootyWin)) g_pBootyWin->Update(dt, cursor);
    else if (!MessageBoxQueue().empty()) UpdateMessageBoxes(dt, cursor);
    else if (Visible(g_pWelcomeScreen)) UpdateMainMenu(dt, cursor);
    else if (Visible(g_pMainFrame)) {
        UpdateCityMapBlock(dt, cursor);
        s_mapHadFrame = true;
    }
    else if (Visible(g_pCityWayEditor)) UpdateWayEditorBlock(dt, cursor);
    else if (Visible(g_pPacebook)) UpdatePacebookBlock(dt, cursor);
    else UpdatePlaceBlock(dt, cursor);

    for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
        if (g_ModuleEffects[slot]) g_ModuleEffects[slot]->Update(dt, nullptr);
    UpdateCheatKeys();
    g_soaringDigits.Update(dt);
    if (g_pOverlayBlind) g_pOverlayBlind->Update(dt);
    if (g_blind) g_blind->Update(dt);
    ExecuteCheatCommand();
    // The keyword box over other screens.
    if (g_CheatBoxOpen && g_pMainFrame && !g_pMainFrame->GetVisible() && g_pMainFrame->m_cheats.m_pCheatBox) {
        g_pMainFrame->m_cheats.m_pCheatBox->SetVisible(1);
        g_pMainFrame->m_cheats.m_pCheatBox->SetFocus(true);
        g_pMainFrame->m_cheats.m_pCheatBox->Update(dt, cursor);
    }
    UpdateSecondChain(dt, cursor);
    if (g_pWelcomeScreen) g_pWelcomeScreen->UpdateWindowButtons(dt, cursor);
    return 1;
}

int CVelmo::Render() {
    // A window over everything draws with the curtains over it (the overlay dims whatever
    // screen it stands over: the console's). Before the pickers: the final screens, the lose
    // and win screens, the end-of-game and trophies windows.
    const auto over = [](auto* screen) {
        screen->Render();
        RenderIfVisible(g_pOverlayBlind);
        RenderIfVisible(g_blind);
    };
    // After the body colour window: the welcome screen, then the city map and the way editor; the
    // social network after them.
    bool letters = false;   // the map's letters, drawn over everything of the map's frame
    if (CFinalFrame* final = VisibleFinalFrame()) over(final);
    else if (Visible(g_pYouLoseScreen)) over(g_pYouLoseScreen);
    else if (Visible(g_pYouWinScreen)) over(g_pYouWinScreen);
    else if (Visible(g_pEndOfGameWin)) over(g_pEndOfGameWin);
    else if (Visible(g_pBootyWin)) over(g_pBootyWin);
    else if (Visible(g_pBodyColorWinMoreFlex)) over(g_pBodyColorWinMoreFlex);
    else if (Visible(g_pColorWinMoreFlex) && g_pColorWinMoreFlex->IsCharacterMode()) over(g_pColorWinMoreFlex);
    else if (Visible(g_pChooseGender)) over(g_pChooseGender);
    else if (Visible(g_pChooseBodyWin)) over(g_pChooseBodyWin);
    else if (Visible(g_pChooseBodyColorWin)) over(g_pChooseBodyColorWin);
    else if (Visible(g_pWelcomeScreen)) RenderMainMenu();
    else if (Visible(g_pMainFrame)) {
        RenderCityMapBlock();
        letters = true;
    }
    else if (Visible(g_pCityWayEditor)) RenderWayEditorBlock();
    else if (Visible(g_pPacebook)) RenderPacebookBlock();
    else RenderPlaceBlock();

    for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
        if (g_ModuleEffects[slot]) g_ModuleEffects[slot]->Render();
    // Under the letters, message boxes and hints: a number never covers what the player must read.
    g_soaringDigits.Render();
    if (letters) RenderLetters();
    RenderMessageBoxes();
    if (g_pHintMenu) g_pHintMenu->Render();
    // The console when visible; the keyword box when open.
    if (g_pWelcomeScreen) g_pWelcomeScreen->RenderTopObjects();
    if (Visible(g_pConsole)) g_pConsole->Render();
    if (g_CheatBoxOpen && g_pMainFrame && g_pMainFrame->m_cheats.m_pCheatBox) {
        qelgame::CGUIBaseObject* box = g_pMainFrame->m_cheats.m_pCheatBox;
        if (!box->GetVisible()) {
            box->SetVisible(1);
            box->SetFocus(true);
        }
        box->Render();
    }
    return 1;
}

// A window or letter over the map, the keyword box being typed in, a curtain on its way, or the
// map's buttons held by the tutorial or a letter keep the key; so does every other screen.
bool CVelmo::MapTakesEscape() {
    if (!s_mapHadFrame || !g_pMainFrame || !g_pMainFrame->m_hud.ButtonsEnabled() || g_CheatBoxOpen) return false;
    if (Visible(g_pGiveTrophyWin) || LetterOverMap() || SecondChainWindow()) return false;
    return g_blind && !g_blind->m_active && !(g_pOverlayBlind && g_pOverlayBlind->m_active);
}

void CVelmo::ShowPacebookNews(qelgame::CBaseObject* object) {
    // Nothing at all without the network, its tasks tab's button and the screen curtain.
    if (!g_pPacebook || !g_pPacebook->TabButton(CPacebook::kTabTasks) || !g_blind) return;
    // A busy curtain takes no slot: the news comes again with the next check.
    if (g_blind->m_alpha != 0.0f) return;
    if (g_pUniHint) g_pUniHint->Hide();
    if (qelgame::CGameSoundSystem* sound = g_pGameCore ? g_pGameCore->GetSound() : nullptr)
        for (const wchar_t* track : {L"Dogd", L"Gorod_den", L"Noch"}) sound->FadeOut(track, 0.5f);
    g_pPacebook->SelectTab(CPacebook::kTabTasks);
    g_pPacebook->SetReturnMode(CPacebook::kReturnToMap);
    // From a place the place closes; otherwise the map does.
    if (auto* place = dynamic_cast<ICurtainTarget*>(object)) {
        if (g_pPersonage) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
        g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {CBlind::kSlotPlace, place}}, 1.0f, 7.0f, 0.1f);
    } else {
        g_blind->FillAndStart({{CBlind::kSlotPacebook, g_pPacebook}, {CBlind::kSlotMainFrame, g_pMainFrame}}, 1.0f,
                              7.0f, 0.1f);
    }
}

void CVelmo::SetPlayerVehicle(int vehicleId, const CColorObj* item) {
    if (!g_pPersonage) return;
    CVehicle::MakeCurrent(vehicleId, item);
    // The record now holds the item's colours.
    if (item) RefreshPlayerVehicleOnMap();
}

void CVelmo::RefreshPlayerVehicleOnMap() {
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    float colors[12];
    const SVehicleColors& record = CPersonageFields(d).Vehicle(EVehicleKind::Car, d.vehicleId);
    std::copy(std::begin(record.colors), std::end(record.colors), colors);
    CMainFrame::ShowFigure(d.vehicleId, colors);
}

void CVelmo::ReorderRenderList() { s_mapDrawOrder.Sort(g_MapObjects, g_MapDrawOrder); }

void CVelmo::DrawMapObjects() { CMapDrawOrder::Draw(g_MapObjects, g_MapDrawOrder); }

qelgame::CBaseObject* CVelmo::GetListEntryValue(int n) {
    // The friends' pictures live on the social network's friends tab.
    if (!g_pPacebook || n < 0 || n >= static_cast<int>(g_FriendAvatars.size())) return nullptr;
    return g_FriendAvatars[static_cast<size_t>(n)];
}
