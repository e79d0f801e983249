// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the place screen in its fixed order: the preview backdrop, the
// panels and buttons, the carousels, the bank panel and the status bars.
#include "PlaceCurves.h"
#include "PlaceInterface.h"

#include "Bar.h"
#include "Carousel.h"
#include "ColorWinMoreFlex.h"
#include "GlobalCurves.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "UniHint.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"

namespace {

// Draws a widget, skipping null ones.
void Draw(qelgame::CGUIBaseObject* w)
{
    if (w) w->Render();
}

} // namespace

int CPlaceInterface::Render()
{
    if (GetVisible()) {
        const int type = PlaceType();
        // Type 15 draws its preview first, behind every panel.
        if (type == 15) m_preview.Render();
        const SPersonageData* d = g_pPersonage ? &g_pPersonage->Data() : nullptr;
        // Outside types 4, 9, 10 and 11, OK is half transparent until tutorial step 6, or when
        // there is no personage. This matches Update, which gives it input only from step 6.
        if (m_bOk && type != 4 && type != 9 && type != 10 && type != 11)
            m_bOk->SetAlpha(!d || d->tutorialStep < 6 ? 0.5f : 1.0f);
        // Cancel likewise stays at half alpha until the first tutorial gate is set.
        if (m_bCancel)
            m_bCancel->SetAlpha(d && CPersonageFields(g_pPersonage->Data()).TutorialGate(0) ? 1.0f : 0.5f);
        // With a place, the title and description labels are set hidden every frame.
        if (m_place) {
            for (qelgame::CGUILabel* label : {m_lTitle, m_lDescr})
                if (label && label->GetVisible()) label->SetVisible(0);
        }
        // Type 18 draws its whole form in layout order. Every other type draws the chosen widgets
        // in this fixed order, with the hint between the labels and the buttons.
        if (type != 18) {
            Draw(m_frontFrame);
            Draw(m_panelUp);
            Draw(m_lTitle);
            Draw(m_lDescr);
            if (g_pPlaceUniHint) g_pPlaceUniHint->Render();
            for (qelgame::CGUIBaseObject* w :
                 place_curves::Widgets{m_bOk, m_bCancel, m_bBack, m_backBNext, m_bNext, m_panelDownCurved, m_bMinus, m_bPlus})
                Draw(w);
        } else {
            qelgame::CGUIForm::Render();
        }
        if (m_bankBar) m_bankBar->Render();
        // The main cards are drawn only while the carousel row is above -590. The group cards are
        // drawn only once the group panel curve has passed t = 0.01.
        if (m_carousel && m_carousel->m_row > -590.0f) m_carousel->ScrollCards();
        if (g_pSubCarousel && g_curveGroupPanel && g_curveGroupPanel->GetT() > 0.01f) g_pSubCarousel->ScrollCards();
        Draw(m_bMinus);
        Draw(m_bPlus);
        Draw(m_notWorkingWin);
        Draw(m_lNotWorkingWin);
        if (type == 26) RenderBankPanel();
        RenderBars();
        // The colour window stands in front of the whole screen, the status bars too.
        if (g_pColorWinMoreFlex) g_pColorWinMoreFlex->Render();
    }
    // The work windows render even while the screen is hidden, because Leave hides the screen to
    // show the work popup.
    m_work.Render();
    return 0;
}
