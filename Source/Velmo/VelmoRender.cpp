// SPDX-License-Identifier: GPL-3.0-or-later
// The frame render: the first visible screen of the chain draws (with what
// belongs over it), then a tail that draws over every screen.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "Blind.h"
#include "CityWayEditor.h"
#include "Pacebook.h"
#include "Console.h"
#include "MainFrame.h"
#include "NightCalculations.h"
#include "Personage.h"
#include "ItemColors.h"
#include "qelcore/ColorLayer.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GameCore.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "ChooseBodyColorWin.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "ClothesStoreInterface.h"
#include "ColorWinMoreFlex.h"
#include "Effect/ParticleEffect.h"
#include "HintMenuSlot.h"
#include "ManOfTheYearWin.h"
#include "MessFromFriend.h"
#include "MessageBoxQueue.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "HomeInterface.h"
#include "BuyAppartmentWin.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "UserWindows.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "VelmoEndings.h"
#include "WelcomeScreen.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"

namespace {

void RenderIfVisible(CBlind* blind) {
    if (blind && blind->GetVisible()) blind->Render();
}

// No other screen is shown: the open place, the hint panel and the curtains.
void RenderPlaceBlock() {
    for (CPlace* place : g_Places) {
        if (place->m_closed != 0) continue;
        place->RenderLocation();
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Render();
        if (CClothesStoreInterface* store = place->ClothesStore()) store->Render();   // and its cart
        // The home and the buy-a-home dialog.
        if (place->m_pHomeInterface) place->m_pHomeInterface->Render();
        if (place->m_pBuyAppartmentWin) place->m_pBuyAppartmentWin->Render();
        break;
    }
    if (g_pUniHint) g_pUniHint->Render();
    RenderIfVisible(g_pOverlayBlind);
    RenderIfVisible(g_blind);
}

template <class T> bool Visible(T* screen) { return screen && screen->GetVisible(); }

void RenderMainMenu() {
    g_pWelcomeScreen->Render();
    RenderUserWindows();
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

// The letters over the map, each dimming it; the trophy award window over it all. Drawn after the
// map's effects and floating numbers, so that neither shows through a letter.
void RenderLetters() {
    if (g_pMessFromFriend) g_pMessFromFriend->Render();
    if (g_pManOfTheYearWin) g_pManOfTheYearWin->Render();
    if (g_pGiveTrophyWin) g_pGiveTrophyWin->Render();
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
    RenderIfVisible(g_blind);
}

} // namespace

int CVelmo::Render() {
    // A window over everything draws with the screen curtain over it. Before the pickers: the
    // final screens, the lose and win screens, the end-of-game and trophies windows.
    const auto over = [](auto* screen) {
        screen->Render();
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
