// The game module's start: the globals reset with the game object, and the
// long load that creates every shared object and screen in a fixed order,
// one loading-screen step after each.
//
// A screen whose class is not part of the game yet keeps its registry pointer
// null; its line below names the class and the file it will load, so that the
// code bringing the screen in adds its creation at that place.
#include "Blind.h"
#include "BootyWin.h"
#include "ChooseBodyColorWin.h"
#include "ColorWin.h"
#include "ColorWinMoreFlex.h"
#include "Game.h"
#include "GiveTrophyWin.h"
#include "Item.h"
#include "Hint.h"
#include "LevelTasks.h"
#include "MessageBox.h"
#include "NightCalculations.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "SharedTextures.h"
#include "SoaringDigits.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "UserList.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"

namespace {

void LoadSharedTextures() {
    for (const wchar_t* name : {L"Vm_anim_kartochka_01.tga", L"Vm_anim_kartochka_02.tga", L"Vm_map_car_x64.tga",
                                L"Vm_map_car_x64_2.tga", L"Vm_map_car_x64_3.tga"})
        LoadSharedTexture(g_pGameCore, name);
}

// The places ask the tutorial hints through these.
void InstallPlaceTutorial() {
    g_placeTutorial.finishHint = [] { g_TutorialHints.FinishHint(); };
    g_placeTutorial.showNextHint = [](const qelmath::Vec3& p, int a, int b, int c) {
        g_TutorialHints.ShowNextHint(p.x, p.y, p.z, a, b, c);
    };
    g_placeTutorial.showHintByKey = [](const std::wstring& key, const qelmath::Vec3& p) {
        g_TutorialHints.ShowHintByKey(key.c_str(), p.x, p.y, p.z);
    };
    g_placeTutorial.setOnFinished = [](void (*onFinished)()) { g_TutorialHints.SetOnFinished(onFinished); };
    g_placeTutorial.isBusy = [] { return g_TutorialHints.IsBusy() != 0; };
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
    if (g_pUserList) g_pUserList->SaveUser(g_CurrentUser);
    if (!DeleteBeforeLoad()) return 1;
    g_pGameCore = core;
    if (!LoadParticleEffects()) return 1;
    g_TutorialHints.InitHints();
    g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
    InstallPlaceTutorial();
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
    // g_pOptionsWin: COptionsWin (Data\Velmo\XMLs\OptionsWin.xml)
    if (!Step()) return 1;
    // g_pWelcomeScreen: CWelcomeScreen (Data\Velmo\XMLs\WelcomeScreen.xml)
    if (!Step()) return 1;
    if (!Step()) return 1;

    if (LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml") < 0) return 1;
    if (!Step()) return 1;
    if (!LoadPlaceScreens()) return 1;
    // g_HomeStuffObjects: CHomeInterface::LoadHomeStuff (Data\Velmo\XMLs\HomeStuff.xml)
    if (!Step()) return 1;
    // g_HomeStuffObjects: CKitchen::LoadKitchenStuff (Data\Velmo\XMLs\KitchenStuff.xml)
    if (!Step()) return 1;
    CPlaceInterface::LoadBars(core);
    if (!Step()) return 1;
    // g_pMainFrame: CMainFrame (Data\Velmo\XMLs\MainFrame.xml), LoadForm, then hidden
    // Until the map screen holds it, the city's way graph is kept module-wide.
    LoadCityWayGraph();
    if (!Step()) return 1;
    // g_pCityWayEditor: CCityWayEditor (Data\Velmo\XMLs\Editor.xml), only with g_bWayEditorEnabled
    if (!Step()) return 1;
    CMessageBox::SetCore(core);

    g_pHint = new CHint(core, g_pGame);
    g_pHint->Load();
    if (!Step()) return 1;
    // g_pConsole: CConsole (Data\Velmo\XMLs\Console.xml)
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
    // g_pPacebook: CPacebook (Data\Velmo\XMLs\Pacebook\Pacebook.xml)
    if (!Step()) return 1;
    g_pLevelTasks = new CLevelTasks(core);
    g_pLevelTasks->Load(L"Data\\Velmo\\XMLs\\Tasks.xml");
    if (!Step()) return 1;
    // g_pCart: CCart (Data\Velmo\XMLs\CartXMLs\Cart.xml)
    if (!Step()) return 1;
    // g_pKitchen: CKitchen (Data\Velmo\XMLs\Kitchen.xml)
    if (!Step()) return 1;
    // g_pChooseBodyWin: CChooseBodyWin (Data\Velmo\XMLs\ChooseBodyWin.xml)
    if (!Step()) return 1;
    // g_pChangePlayerWin: CChangePlayerWin (Data\Velmo\XMLs\ChangePlayerWin.xml)
    if (!Step()) return 1;
    // g_pCreateUserWin: CCreateUserWin (Data\Velmo\XMLs\CreateUserWin.xml)
    if (!Step()) return 1;
    // g_pChooseGender: CChooseGender (Data\Velmo\XMLs\ChooseGender.xml)
    if (!Step()) return 1;
    // g_pWelcomeScreen: CWelcomeScreen::ReleaseMenuObjects when the screen exists
    if (!Step()) return 1;
    g_pBootyWin = new CBootyWin(core);
    g_pBootyWin->LoadForm();
    // Every trophy report of the game goes through the window's bookkeeping from now on.
    g_offerHooks.setTrophy = [](int trophy, float percent) {
        if (g_pBootyWin) g_pBootyWin->SetTrophyProgress(trophy, percent);
    };
    if (!Step()) return 1;
    // g_pMessFromFriend: CMessFromFriend (Data\Velmo\XMLs\Pacebook\MessFromFriend.xml)
    if (!Step()) return 1;
    // g_pManOfTheYearWin: CManOfTheYearWin (Data\Velmo\XMLs\Pacebook\ManOfTheYearWin.xml)
    if (!Step()) return 1;
    g_pGiveTrophyWin = new CGiveTrophyWin(core);
    g_pGiveTrophyWin->LoadForm();
    if (!Step()) return 1;
    // g_pYouWinScreen: CYouWinScreen (Data\Velmo\XMLs\YouWinScreen.xml)
    if (!Step()) return 1;
    // g_pYouLoseScreen: CYouLoseScreen (Data\Velmo\XMLs\YouLoseScreen.xml)
    if (!Step()) return 1;
    // g_pEndOfGameWin: CEndOfGameWin (Data\Velmo\XMLs\EndOfGameWin.xml)
    if (!Step()) return 1;
    // g_FinalFrames, in array order, a step after each:
    // CFinalFrameMovie (FinalFrames\FinalFrameMovie.xml), CFinalFrameBussiness (FinalFrameBussiness.xml),
    // CFinalFrameSport (FinalFrameSport.xml), CFinalFrameFashion (FinalFrameFashion.xml),
    // CFinalFrameScience (FinalFrameScience.xml), all under Data\Velmo\XMLs\FinalFrames
    for (int i = 0; i < kFinalFrameCount; ++i)
        if (!Step()) return 1;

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
