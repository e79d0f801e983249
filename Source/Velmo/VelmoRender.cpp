// The frame render: the first visible screen of the chain draws (with what
// belongs over it), then a tail that draws over every screen.
#include "Blind.h"
#include "BootyWin.h"
#include "ChooseBodyColorWin.h"
#include "ColorWinMoreFlex.h"
#include "Effect/ParticleEffect.h"
#include "FrontMenu.h"
#include "Game.h"
#include "MessageBoxQueue.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "SoaringDigits.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

namespace {

void RenderIfVisible(CBlind* blind) {
    if (blind && blind->GetVisible()) blind->Render();
}

// No other screen is shown: the open place, the hint panel and the curtains.
void RenderPlaceBlock() {
    for (CPlace* place : g_Places) {
        if (place->m_closed != 0) continue;
        place->RenderLocation();
        // Then the home, apartment-purchase, furniture-store and clothes-store screens once they exist.
        if (place->m_pPlaceInterface) place->m_pPlaceInterface->Render();
        break;
    }
    if (g_pUniHint) g_pUniHint->Render();
    RenderIfVisible(g_pOverlayBlind);
    RenderIfVisible(g_blind);
}

template <class T> bool Visible(T* screen) { return screen && screen->GetVisible(); }

} // namespace

int CVelmo::Render() {
    // A window over everything draws with the screen curtain over it. Before the pickers: the
    // final screens, the lose and win screens, the end-of-game and trophies windows; between the
    // first picker and the body colour window: the gender and body choices.
    const auto over = [](auto* screen) {
        screen->Render();
        RenderIfVisible(g_blind);
    };
    // After the body colour window: the welcome screen; the city map with DrawMapObjects() and the
    // night dimming; the way editor; the social network.
    if (Visible(g_pBootyWin)) over(g_pBootyWin);
    else if (Visible(g_pBodyColorWinMoreFlex)) over(g_pBodyColorWinMoreFlex);
    else if (Visible(g_pColorWinMoreFlex) && g_pColorWinMoreFlex->IsCharacterMode()) over(g_pColorWinMoreFlex);
    else if (Visible(g_pChooseBodyColorWin)) over(g_pChooseBodyColorWin);
    else RenderPlaceBlock();

    for (int slot = kFxMoney1; slot <= kFxProgressGolod; ++slot)
        if (g_ModuleEffects[slot]) g_ModuleEffects[slot]->Render();
    RenderMessageBoxes();
    if (g_pHintMenu) g_pHintMenu->Render();
    g_soaringDigits.Render();
    // The console when visible; the keyword box when open.
    return 1;
}
