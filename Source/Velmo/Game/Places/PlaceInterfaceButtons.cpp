// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen's buttons: take the offer, scroll, enter and leave a group.
#include "PlaceInterface.h"

#include "Article.h"
#include "Carousel.h"
#include "GlobalCurves.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceCurves.h"
#include "PlaceTutorial.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"

namespace {

using place_curves::StartBack;

// Moves the carousel by step cards only when the target index stays within 0 to Count() - 1, so
// scrolling never wraps; at index 0 a step of -1 gives -1 and nothing moves. A null carousel is
// ignored.
void Scroll(CCarousel* carousel, int step)
{
    if (!carousel) return;
    const int target = carousel->m_current + step;
    if (target >= 0 && target <= carousel->Count() - 1) carousel->MoveTo(target);
}

// Only an article has a price; a job in a group has none to compare.
bool Affordable(const CItem* offer)
{
    // Any offer that is not a CArticle counts as affordable; an article passes only if the
    // personage's wallet covers Cost(). The caller checks g_pPersonage before calling this.
    const auto* article = dynamic_cast<const CArticle*>(offer);
    return !article || g_pPersonage->Wallet().CanAfford(article->Cost());
}

} // namespace

void CPlaceInterface::ProcessButtons()
{
    // Setting g_offerHintTicket to -1 means no card index matches it, so UpdateOfferHint shows the
    // hint again on the next browse frame.
    if (qelgame::IsClicked(m_bOk)) {
        g_offerHintTicket = -1;
        m_preview.StartFade();
        if (CItem* item = CurrentItem()) {
            // Inside a group, the group's current item is the one used. An item that still needs a
            // colour does nothing here.
            if (g_pSubCarousel) {
                CItem* groupItem = CurrentGroupItem();
                if (groupItem && !groupItem->m_needChooseColor) groupItem->Use();
            } else if (!item->m_needChooseColor) {
                if (g_pPersonage) {
                    const int step = g_pPersonage->Data().tutorialStep;
                    // At tutorial steps 6 and 11, taking the offer sets the first tutorial gate
                    // and closes the open hint. That gate is what enables the cancel button in
                    // Update and Render.
                    if (step == 6 || step == 11) {
                        CPersonageFields(g_pPersonage->Data()).TutorialGate(0) = 1;
                        TutorialFinishHint();
                    }
                }
                item->Use();
            } else {
                // An item that needs a colour goes through the colour step. Its panels run back,
                // and StepColourLeaving opens the colour window once they are idle.
                m_state = kColourLeaving;
                StartBack({g_curveOfferPanel, g_curveCarouselPanel, g_curveCancelButton});
            }
        }
    }
    if (qelgame::IsClicked(m_bPlus)) Scroll(g_pSubCarousel ? g_pSubCarousel : m_carousel.get(), 1);
    if (qelgame::IsClicked(m_bMinus)) Scroll(g_pSubCarousel ? g_pSubCarousel : m_carousel.get(), -1);
    // Back acts only after its curve has fully arrived, so a click during the slide-in is ignored.
    // It closes the group panels and clears the selected goods to type and id -1 and price 0.
    if (qelgame::IsClicked(m_bBack) && g_curveBackButton && g_curveBackButton->GetState() == CCurveMan::kAtEnd) {
        StartBack({g_curveBackButton, g_curveGroupPanel, g_curveCarouselPanel, g_curveNextButton});
        m_state = kBrowse;
        m_panelChoice = 1;
        g_selectedGoods.itemType = -1;
        g_selectedGoods.itemId = -1;
        g_selectedGoods.price = 0;
    }
    if (!qelgame::IsClicked(m_bNext)) return;
    m_preview.StartFade();
    // In a group, Next starts the colour step for an affordable offer; otherwise it shows the
    // not-enough-money message with an error sound.
    if (m_state == kGroup) {
        const CItem* offer = CurrentGroupItem();
        if (offer && g_pPersonage && Affordable(offer)) {
            m_state = kColourLeaving;
            StartBack({g_curveGroupPanel, g_curveNextButton, g_curveBackButton});
        } else {
            ShowMessage(L"NotEnoughMoney", 1);
            PlaySound(L"Error_Pokypki");
        }
    } else if (g_curveNextButton && g_curveNextButton->GetState() == CCurveMan::kAtEnd) {
        g_curveNextButton->StartBack();
        m_state = kEnteringGroup;
        if (CItem* item = CurrentItem()) g_pSubCarousel = item->m_ownCarousel.get();
    }
}
