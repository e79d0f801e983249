// SPDX-License-Identifier: GPL-3.0-or-later
// One set of place status bars on its own, frame by frame: each bar follows the
// character's as it moves, and the money label is rebuilt only for a new sum.
#include "Bar.h"
#include "PersonageHud.h"
#include "PlaceStatusBars.h"
#include "PlacesFixture.h"
#include "qelgame/GUILabel.h"

namespace places_test {

class PlaceStatusBars : public PlaceTest {
protected:
    void TearDown() override
    {
        for (CBar** slot : {&personage->m_pHappinessBar, &personage->m_pFatigueBar}) {
            delete *slot;
            *slot = nullptr;
        }
        PlaceTest::TearDown();
    }
    CBar* CharacterBar(CBar*& slot, float value)
    {
        slot = new CBar(core.get());
        slot->m_maximum = 100.0f;
        slot->SetProgress(value);
        return slot;
    }
};

// The character's bars rise and fall smoothly over frames; the place's copies hold the
// same value every frame, not only where the character's bars come to rest.
TEST_F(PlaceStatusBars, EachBarFollowsTheCharactersEveryFrameOfItsAnimation)
{
    CPlaceStatusBars bars;
    bars.Load(core.get());
    ASSERT_TRUE(bars.Happiness() && bars.Fatigue());
    EXPECT_EQ(g_PlaceHudBars.happiness, bars.Happiness());
    CBar* happiness = CharacterBar(personage->m_pHappinessBar, 20.0f);
    CBar* fatigue = CharacterBar(personage->m_pFatigueBar, 80.0f);
    happiness->SetProgressSmooth(70.0f);
    fatigue->SetProgressSmooth(30.0f);
    int moving = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const float before = happiness->GetProgress();
        happiness->Update(0.02f, nullptr, 0);
        fatigue->Update(0.02f, nullptr, 0);
        moving += happiness->GetProgress() != before;
        bars.Update(0.02f, nullptr, personage.get());
        ASSERT_FLOAT_EQ(bars.Happiness()->GetProgress(), happiness->GetProgress()) << frame;
        ASSERT_FLOAT_EQ(bars.Fatigue()->GetProgress(), fatigue->GetProgress()) << frame;
    }
    EXPECT_GT(moving, 5) << "the character's bar moved over several frames";
    EXPECT_FLOAT_EQ(bars.Happiness()->GetProgress(), 70.0f);
    EXPECT_FLOAT_EQ(bars.Fatigue()->GetProgress(), 30.0f);
    bars.Release();
    EXPECT_EQ(g_PlaceHudBars.happiness, nullptr);
}

TEST_F(PlaceStatusBars, TheMoneyLabelIsRebuiltOnlyForANewSum)
{
    CPlaceStatusBars bars;
    bars.Load(core.get());
    qelgame::CGUILabel* money = bars.Money();
    ASSERT_NE(money, nullptr);
    HaveExactly(1500);
    bars.Update(0.02f, nullptr, personage.get());
    EXPECT_EQ(money->GetText(), CVelmo::FormatBigNumber(L"1500"));
    money->SetText(L"kept");
    bars.Update(0.02f, nullptr, personage.get());
    EXPECT_EQ(money->GetText(), L"kept") << "the same sum: the label is left alone";
    HaveExactly(2750000);
    bars.Update(0.02f, nullptr, personage.get());
    EXPECT_EQ(money->GetText(), CVelmo::FormatBigNumber(L"2750000"));
    // A new load shows the sum again though it did not change.
    bars.Load(core.get());
    bars.Update(0.02f, nullptr, personage.get());
    EXPECT_EQ(bars.Money()->GetText(), CVelmo::FormatBigNumber(L"2750000"));
    // Past the counters' cap the label shows the cap, as the map's counter does.
    HaveExactly(12345678);
    bars.Update(0.02f, nullptr, personage.get());
    EXPECT_EQ(bars.Money()->GetText(), CVelmo::FormatBigNumber(L"9999999"));
}

} // namespace places_test
