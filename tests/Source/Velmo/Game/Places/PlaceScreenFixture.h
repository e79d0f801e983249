// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place screen's fixture: the colour window when a test needs it, and
// the steps that bring an offer into view and open its group.
#include "ColorWinMoreFlex.h"
#include "HomeObjects.h"
#include "GlobalCurves.h"
#include "PlacesFixture.h"
#include "Ticket.h"

namespace places_test {

class PlaceScreen : public PlaceTest {
protected:
    void TearDown() override
    {
        delete g_pColorWinMoreFlex;
        g_pColorWinMoreFlex = nullptr;
        PlaceTest::TearDown();
    }
    void MakeColourWindow()
    {
        g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
        g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    }
    // Brings the offer of that index into view.
    void ShowOffer(CCarousel* carousel, int index)
    {
        carousel->MoveTo(index);
        for (int i = 0; i < 200 && carousel->m_current != index; ++i) Frame();
        Frames(40);
    }
    // Opens the group of that index (electronics: 0 audio, 1 loudspeakers, 2 televisions, 3 fridges)
    // with its first offer in view: waits for the group button, presses it, waits for the group panel.
    void EnterGroup(CPlaceInterface* screen, int group)
    {
        ShowOffer(screen->Carousel(), group);
        for (int i = 0; i < 200 && g_curveNextButton->GetState() != CCurveMan::kAtEnd; ++i) Frame();
        Click(screen->Child(L"BNext"));
        for (int i = 0; i < 300 && !(screen->State() == CPlaceInterface::kGroup &&
                                     g_curveGroupPanel->GetState() == CCurveMan::kAtEnd); ++i)
            Frame();
        ASSERT_EQ(screen->State(), CPlaceInterface::kGroup);
        ASSERT_NE(g_pSubCarousel, nullptr);
        ShowOffer(g_pSubCarousel, 0);
    }
    // The loudspeakers' first pair taken to the colour step, the two pairs being these home
    // objects; the screen stands in the colour step when this returns.
    CPlaceInterface* OpenSpeakersColourStep(CColorObj& pair90, CColorObj& pair380)
    {
        MakeColourWindow();
        g_StuffObjects = {{19001, &pair90}, {19002, &pair380}};
        CPlaceInterface* screen = Enter(MakePlace(15));
        EnterGroup(screen, 1);
        Click(screen->Child(L"BNext"));
        for (int i = 0; i < 300 && screen->State() == CPlaceInterface::kColourLeaving; ++i) Frame();
        EXPECT_EQ(screen->State(), CPlaceInterface::kColourOpen);
        return screen;
    }
    CItem* GroupItem() const { return InView(g_pSubCarousel); }
    static CItem* InView(const CCarousel* carousel) { return ItemOf(carousel->CurrentTicket()->m_subject); }
};

} // namespace places_test
