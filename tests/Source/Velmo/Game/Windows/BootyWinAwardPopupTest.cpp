// SPDX-License-Identifier: GPL-3.0-or-later
// The trophy-awarded popup: one queued trophy at a time, the fade, the
// dimming, and a reload of the trophies window while it shows a card's icon.
#include "TrophyFixture.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace trophy_test {
namespace {

TEST_F(TrophyTest, TwoTrophiesInOneFrameShowOneAfterTheOther) {
    ASSERT_NE(Popup().Plate(), nullptr);
    Win().SetTrophyProgress(3, 100.0f);
    Win().SetTrophyProgress(4, 100.0f);

    Win().ShowPendingTrophy();
    ASSERT_TRUE(Popup().GetVisible());
    EXPECT_EQ(Popup().TextLabel()->GetText(), CardTitle(3));
    EXPECT_EQ(Popup().GetIcon(), Win().Card(3)->Icon());
    EXPECT_EQ(Popup().GetIcon()->GetPosition3D(), Popup().Plate()->GetPosition3D()) << "the icon sits on the plate";

    RunPopup(1.0f);
    Win().ShowPendingTrophy();
    EXPECT_EQ(Popup().TextLabel()->GetText(), CardTitle(3)) << "the second waits while the first is shown";
    EXPECT_TRUE(personage->HasPending());

    Click(Popup(), 0.0f, -130.0f);   // BOk
    for (int i = 0; i < 100; ++i) {
        Popup().Update(0.02f, nullptr);
        if (!Popup().GetVisible()) break;
        Win().ShowPendingTrophy();   // still fading out: the second waits
        EXPECT_EQ(Popup().TextLabel()->GetText(), CardTitle(3));
    }
    EXPECT_FALSE(Popup().GetVisible());
    EXPECT_EQ(Popup().GetIcon(), nullptr) << "a faded popup forgets the card's icon";

    Win().ShowPendingTrophy();
    ASSERT_TRUE(Popup().GetVisible());
    EXPECT_EQ(Popup().TextLabel()->GetText(), CardTitle(4));
    EXPECT_FALSE(personage->HasPending());
}

TEST_F(TrophyTest, TheDimmingFadesWithThePopup) {
    Popup().Show(Win().Card(1)->Icon(), L"Well done");
    EXPECT_FLOAT_EQ(Popup().GetPopupAlpha(), 0.0f);
    Popup().Update(0.1f, nullptr);
    const float mid = Popup().GetPopupAlpha();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    EXPECT_FLOAT_EQ(Popup().GetDimAlpha(), mid * 0.5f);
    EXPECT_FLOAT_EQ(Popup().GetAlpha(), mid) << "the form fades with the curve";
    RunPopup(1.0f);
    EXPECT_FLOAT_EQ(Popup().GetPopupAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(Popup().GetDimAlpha(), 0.5f);
    Popup().Show(nullptr, L"Another");   // ignored while shown
    EXPECT_EQ(Popup().TextLabel()->GetText(), L"Well done");
}

TEST_F(TrophyTest, ReloadingTheTrophiesWindowWhileThePopupShowsAnIconDropsIt) {
    Win().SetTrophyProgress(8, 100.0f);
    Win().ShowPendingTrophy();
    ASSERT_EQ(Popup().GetIcon(), Win().Card(8)->Icon());
    Win().LoadForm();   // deletes and remakes every card
    EXPECT_EQ(Popup().GetIcon(), nullptr);
    EXPECT_FALSE(Popup().GetVisible());
    Popup().Update(0.02f, nullptr);   // ASan: nothing freed is touched
    Popup().Render();
}

} // namespace
} // namespace trophy_test
