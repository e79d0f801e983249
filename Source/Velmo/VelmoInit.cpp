// The game module's start: the globals reset with the game object, and the
// long load that creates every shared object and screen in a fixed order,
// one loading-screen step after each.
//
// A screen whose class is not part of the game yet keeps its registry pointer
// null; its line below names the class and the file it will load, so that the
// code bringing the screen in adds its creation at that place.
#include "Blind.h"
#include "ColorWin.h"
#include "Game.h"
#include "Hint.h"
#include "MessageBox.h"
#include "SharedTextures.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "UserList.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

namespace {

void LoadSharedTextures() {
    for (const wchar_t* name : {L"Vm_anim_kartochka_01.tga", L"Vm_anim_kartochka_02.tga", L"Vm_map_car_x64.tga",
                                L"Vm_map_car_x64_2.tga", L"Vm_map_car_x64_3.tga"})
        LoadSharedTexture(g_pGameCore, name);
}

} // namespace

CGame* CVelmo::ResetGlobals(CGame* game) {
    InitTextSections();
    g_FinalFrames.fill(nullptr);
    g_pGame = game;
    return game;
}

int CVelmo::Init(qelgame::CGameCore* core) {
    if (g_pUserList) g_pUserList->SaveUser(g_CurrentUser);
    DeleteGameObjects();
    g_pGameCore = core;
    LoadParticleEffects();
    // g_TutorialHints: CTutorialHints::InitHints, SetOwner(g_pHintMenu, &g_pPersonage)
    LoadStep();
    InitCheatCommands();
    LoadStep();
    InitRequirementNames();
    LoadStep();
    LoadPersImageStuff();
    LoadStep();
    LoadPersImageClothes();   // the clothes before the accessories
    LoadStep();
    LoadPersImageAccessories();
    LoadStep();

    g_pOverlayBlind = CreateBlind(core);   // null when the model does not load
    LoadStep();
    g_blind = CreateBlind(core);
    LoadStep();
    // g_pOptionsWin: COptionsWin (Data\Velmo\XMLs\OptionsWin.xml)
    LoadStep();
    // g_pWelcomeScreen: CWelcomeScreen (Data\Velmo\XMLs\WelcomeScreen.xml)
    LoadStep();
    LoadStep();

    LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml");
    LoadStep();
    // g_HomeStuffObjects: CHomeInterface::LoadHomeStuff (Data\Velmo\XMLs\HomeStuff.xml)
    LoadStep();
    // g_HomeStuffObjects: CKitchen::LoadKitchenStuff (Data\Velmo\XMLs\KitchenStuff.xml)
    LoadStep();
    // CPlaceInterface::LoadBars
    LoadStep();
    // g_pMainFrame: CMainFrame (Data\Velmo\XMLs\MainFrame.xml), LoadForm, then hidden
    LoadStep();
    // g_pCityWayEditor: CCityWayEditor (Data\Velmo\XMLs\Editor.xml), only with g_bWayEditorEnabled
    LoadStep();
    CMessageBox::SetCore(core);

    g_pHint = new CHint(core, g_pGame);
    g_pHint->Load();
    LoadStep();
    // g_pConsole: CConsole (Data\Velmo\XMLs\Console.xml)
    LoadStep();
    g_pUniHint = new CUniHint(core);
    g_pUniHint->Load();
    LoadStep();
    g_pPlaceUniHint = new CUniHint(core);
    g_pPlaceUniHint->Load();
    g_pPlaceUniHint->m_maxWidth = 300.0f;
    g_pPlaceUniHint->m_noBackground = 1;
    LoadStep();
    g_pColorWin = new CColorWin(core);
    g_pColorWin->LoadFromXml();
    LoadStep();
    // g_pColorWinMoreFlex: CColorWinMoreFlex, LoadFromXml(core, 0, Data\Velmo\XMLs\ColorPresets\ColorBody.xml)
    LoadStep();
    // g_pBodyColorWinMoreFlex: CColorWinMoreFlex, LoadFromXml(core, 1, Data\Velmo\XMLs\ColorPresets\ColorBody.xml)
    LoadStep();
    // g_pPacebook: CPacebook (Data\Velmo\XMLs\Pacebook\Pacebook.xml)
    LoadStep();
    // g_pLevelTasks: CLevelTasks, Load(Data\Velmo\XMLs\Tasks.xml)
    LoadStep();
    // g_pCart: CCart (Data\Velmo\XMLs\CartXMLs\Cart.xml)
    LoadStep();
    // g_pKitchen: CKitchen (Data\Velmo\XMLs\Kitchen.xml)
    LoadStep();
    // g_pChooseBodyWin: CChooseBodyWin (Data\Velmo\XMLs\ChooseBodyWin.xml)
    LoadStep();
    // g_pChangePlayerWin: CChangePlayerWin (Data\Velmo\XMLs\ChangePlayerWin.xml)
    LoadStep();
    // g_pCreateUserWin: CCreateUserWin (Data\Velmo\XMLs\CreateUserWin.xml)
    LoadStep();
    // g_pChooseGender: CChooseGender (Data\Velmo\XMLs\ChooseGender.xml)
    LoadStep();
    // g_pWelcomeScreen: CWelcomeScreen::ReleaseMenuObjects when the screen exists
    LoadStep();
    // g_pBootyWin: CBootyWin (Data\Velmo\XMLs\BootyWin.xml, Data\Velmo\XMLs\BootyStuff.xml)
    LoadStep();
    // g_pMessFromFriend: CMessFromFriend (Data\Velmo\XMLs\Pacebook\MessFromFriend.xml)
    LoadStep();
    // g_pManOfTheYearWin: CManOfTheYearWin (Data\Velmo\XMLs\Pacebook\ManOfTheYearWin.xml)
    LoadStep();
    // g_pGiveTrophyWin: CGiveTrophyWin (Data\Velmo\XMLs\GiveTrophyWin.xml)
    LoadStep();
    // g_pYouWinScreen: CYouWinScreen (Data\Velmo\XMLs\YouWinScreen.xml)
    LoadStep();
    // g_pYouLoseScreen: CYouLoseScreen (Data\Velmo\XMLs\YouLoseScreen.xml)
    LoadStep();
    // g_pEndOfGameWin: CEndOfGameWin (Data\Velmo\XMLs\EndOfGameWin.xml)
    LoadStep();
    // g_FinalFrames, in array order, a step after each:
    // CFinalFrameMovie (FinalFrames\FinalFrameMovie.xml), CFinalFrameBussiness (FinalFrameBussiness.xml),
    // CFinalFrameSport (FinalFrameSport.xml), CFinalFrameFashion (FinalFrameFashion.xml),
    // CFinalFrameScience (FinalFrameScience.xml), all under Data\Velmo\XMLs\FinalFrames
    for (int i = 0; i < kFinalFrameCount; ++i) LoadStep();

    LoadSharedTextures();
    LoadStep();
    // g_pChooseBodyColorWin: CChooseBodyColorWin (Data\Velmo\XMLs\ChooseBodyColorWin.xml)
    LoadStep();
    g_soaringDigits.SetCore(core);
    LoadSoaringDigitIcons(core);
    LoadStep();
    // g_pNightCalculations: CNightCalculations, Load (Data\Velmo\XMLs\NightCalculationsBars.xml)
    LoadStep();
    return 1;
}
