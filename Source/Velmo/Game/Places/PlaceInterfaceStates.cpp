// SPDX-License-Identifier: GPL-3.0-or-later
// The screen state step: browsing, the colour step, entering and browsing a
// group, leaving. Each state moves its panels on the shared curves.
#include "PlaceInterface.h"

#include "Article.h"
#include "Carousel.h"
#include "ColorWinMoreFlex.h"
#include "GlobalCurves.h"
#include "PlaceCurves.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

using namespace place_curves;

namespace {

// True only when the colour window exists and is visible.
bool ColourWindowVisible()
{
    return g_pColorWinMoreFlex && g_pColorWinMoreFlex->GetVisible();
}

// The colour step of a group's article: its own preview, else the home object of its id.
bool OpenColourForGroupArticle(CArticle* article)
{
    // An article with its own preview opens the colour window on that preview.
    if (article->m_preview) {
        g_pColorWinMoreFlex->ShowForArticle(article, 1, 1);
        return true;
    }
    // Articles without a preview outside group 19 return true without opening anything. Group 19
    // colours the home object stored in g_StuffObjects under the article's id.
    if (article->GroupID() != 19) return true;
    const auto it = g_StuffObjects.find(article->ItemID());
    // A missing or null home object is logged and reported as false, so the caller goes back to
    // browsing.
    if (it == g_StuffObjects.end() || !it->second) {
        qelcore::LogWarning(qelcore::FormatWide(L"No preview object %i to colour.", article->ItemID()));
        return false;
    }
    g_pColorWinMoreFlex->ShowForPlace(it->second, article, nullptr, 1, 1);
    return true;
}

} // namespace

// Puts the lower widgets at the carousel panel curve's depth, and the carousel's cards at that
// depth plus g_carouselBaseY, then recentres the cards.
void CPlaceInterface::FollowCarouselPanel(CCarousel* carousel)
{
    if (!g_curveCarouselPanel) return;
    const float z = g_curveCarouselPanel->GetCurrentPoint().z;
    FollowPanelCurve(z);
    if (carousel) {
        carousel->SetCardValue(z + g_carouselBaseY);
        carousel->m_centre = 0.0f;
    }
}

// m_panelChoice 0 means show the offer panel and hide Next; 1 means the reverse. The shown curve
// starts only when both curves are idle, so the two panels never slide at once.
void CPlaceInterface::SwapOfferAndNextPanels()
{
    if (!g_curveOfferPanel || !g_curveNextButton) return;
    CCurveMan* show = m_panelChoice == 0 ? g_curveOfferPanel : g_curveNextButton;
    CCurveMan* hide = m_panelChoice == 0 ? g_curveNextButton : g_curveOfferPanel;
    if (AtEnd(hide)) hide->StartBack();
    if (Idle(hide) && Idle(show)) show->Start();
}

void CPlaceInterface::StepBrowse(float dt)
{
    // Type 20 has no browse motion.
    if (PlaceType() == 20) return;
    SwapOfferAndNextPanels();
    // An idle group panel means no group is open, so g_pSubCarousel is dropped and idle panels
    // restart. While the group panel still moves, the lower widgets follow it instead.
    if (Idle(g_curveGroupPanel)) {
        g_pSubCarousel = nullptr;
        if (Idle(g_curveCarouselPanel)) Start({g_curveCarouselPanel});
        if (Idle(g_curveCancelButton)) Start({g_curveCancelButton});
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_carousel.get());
    } else if (g_curveGroupPanel) {
        FollowPanelCurve(g_curveGroupPanel->GetCurrentPoint().z);
    }
}

// Without a group, the state becomes kColourOpen once the offer panel is idle. The colour window
// then opens on the current article unless it is already visible, and the carousel panel keeps
// stepping meanwhile.
void CPlaceInterface::StepColourLeaving(float dt)
{
    if (!g_pSubCarousel) {
        if (Idle(g_curveOfferPanel)) {
            m_state = kColourOpen;
            auto* article = dynamic_cast<CArticle*>(CurrentItem());
            if (g_pColorWinMoreFlex && !ColourWindowVisible() && article)
                g_pColorWinMoreFlex->ShowForArticle(article, 1, 1);
        }
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_carousel.get());
        return;
    }
    // In a group, the colour step waits until the group panel has finished running back.
    if (!Idle(g_curveGroupPanel)) return;
    m_state = kColourOpen;
    auto* article = dynamic_cast<CArticle*>(CurrentGroupItem());
    if (g_pColorWinMoreFlex && !ColourWindowVisible() && article && !OpenColourForGroupArticle(article)) {
        m_state = kBrowse;   // nothing to colour: back as when the window closes
        Start({g_curveCarouselPanel, g_curveCancelButton});
    }
}

// Entering a group is a chain: the Next button finishes, then the carousel panel runs back. Only
// when both are idle does the group panel start and the cancel button leave.
void CPlaceInterface::StepEnteringGroup(float dt)
{
    Step(g_curveCarouselPanel, dt);
    FollowCarouselPanel(m_carousel.get());
    if (!Idle(g_curveNextButton)) return;
    if (AtEnd(g_curveCarouselPanel)) g_curveCarouselPanel->StartBack();
    if (!Idle(g_curveCarouselPanel)) return;
    m_state = kGroup;
    g_subOfferHintTicket = -1;
    Start({g_curveGroupPanel});
    StartBack({g_curveCancelButton});
}

void CPlaceInterface::StepGroup()
{
    // The back button starts only after cancel has left and back itself is idle.
    if (Idle(g_curveCancelButton) && Idle(g_curveBackButton)) Start({g_curveBackButton});
    if (g_curveGroupPanel) FollowPanelCurve(g_curveGroupPanel->GetCurrentPoint().z);
    // When the group's current card changes, its hint is shown and m_panelChoice selects the Next
    // panel for an item that needs a colour.
    if (g_pSubCarousel && g_pSubCarousel->m_current != g_subOfferHintTicket) {
        g_subOfferHintTicket = g_pSubCarousel->m_current;
        if (CItem* item = CurrentGroupItem()) {
            if (g_pPlaceUniHint) item->ShowHint(g_pPlaceUniHint, g_pPlaceGameCore);
            m_panelChoice = item->m_needChooseColor ? 1 : 0;
        }
    }
    SwapOfferAndNextPanels();
}

void CPlaceInterface::StepState(float dt)
{
    switch (m_state) {
    case kBrowse: StepBrowse(dt); break;
    case kColourLeaving: StepColourLeaving(dt); break;
    case kColourOpen:
        // The colour state lasts until the colour window's main curve is idle, or at once if no
        // window exists. Browsing then resumes, and the carousel and cancel panels come back.
        if (!g_pColorWinMoreFlex || Idle(g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain))) {
            m_state = kBrowse;
            Start({g_curveCarouselPanel, g_curveCancelButton});
        }
        break;
    case kEnteringGroup: StepEnteringGroup(dt); break;
    case kGroup: StepGroup(); break;
    // Leaving keeps stepping the carousel panel until Update sees it idle and calls Leave.
    case kLeaving:
        Step(g_curveCarouselPanel, dt);
        FollowCarouselPanel(m_carousel.get());
        break;
    default: break;
    }
}
