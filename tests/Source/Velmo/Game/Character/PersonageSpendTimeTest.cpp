// SPDX-License-Identifier: GPL-3.0-or-later
// Spending day time: the refusal rule, the clamps of every need, the tired
// sound by gender, the floating numbers over the place screens' bars and the
// character's own bars moving to the new values.
#include "DayFixture.h"

#include "Bar.h"
#include "BarRubber.h"

namespace day_test {

struct SSpendCase {
    const char* name;
    float dayLeft, happiness, satiety, fatigue;   // before
    int gender;
    float dDay, dHappiness, dSatiety, dFatigue;   // asked for
    int result;
    float wantDay, wantHappiness, wantSatiety, wantFatigue;
    const wchar_t* sound;                         // the one sound expected, or null
};

const SSpendCase kSpendCases[] = {
    {"CostEqualToTimeLeftRefused", 2.0f, 50, 50, 50, 1, -2.0f, 5, 5, 5, 0, 2.0f, 50, 50, 50, L"Konec_dnya"},
    {"CostJustUnderTimeLeftApplied", 2.0f, 50, 50, 50, 1, -1.9f, 0, 0, 0, 1, 0.1f, 50, 50, 50, nullptr},
    {"FreeActionWithNoTimeLeftRefused", 0.0f, 50, 50, 50, 1, 0.0f, 0, 0, 0, 0, 0.0f, 50, 50, 50, L"Konec_dnya"},
    {"GainAsLargeAsTimeLeftRefused", 2.0f, 50, 50, 50, 1, 3.0f, 0, 0, 0, 0, 2.0f, 50, 50, 50, L"Konec_dnya"},
    {"DayTimeClampedToDayLength", 50.0f, 50, 50, 50, 1, 20.0f, 0, 0, 0, 1, 60.0f, 50, 50, 50, nullptr},
    {"SatietyClampedAt100", 10.0f, 50, 95, 50, 1, -1.0f, 0, 10, 0, 1, 9.0f, 50, 100, 50, nullptr},
    {"HappinessClampedAt0", 10.0f, 3, 50, 50, 1, -1.0f, -10, 0, 0, 1, 9.0f, 0, 50, 50, nullptr},
    {"HappinessClampedAt100", 10.0f, 97, 50, 50, 1, -1.0f, 10, 0, 0, 1, 9.0f, 100, 50, 50, nullptr},
    {"SatietyClampedAt0", 10.0f, 50, 4, 50, 1, -1.0f, 0, -10, 0, 1, 9.0f, 50, 0, 50, nullptr},
    {"FatigueClampedAt100Silently", 10.0f, 50, 50, 95, 1, -1.0f, 0, 0, 10, 1, 9.0f, 50, 50, 100, nullptr},
    {"FatigueBelowZeroTiredVoiceOne", 10.0f, 50, 50, 5, 1, -1.0f, 0, 0, -10, 1, 9.0f, 50, 50, 0, L"Yctal1"},
    {"FatigueBelowZeroTiredVoiceZero", 10.0f, 50, 50, 5, 0, -1.0f, 0, 0, -10, 1, 9.0f, 50, 50, 0, L"Ystal2"},
    {"FatigueToExactlyZeroNoSound", 10.0f, 50, 50, 5, 1, -1.0f, 0, 0, -5, 1, 9.0f, 50, 50, 0, nullptr},
};

class SpendTimeTable : public DayTest, public ::testing::WithParamInterface<SSpendCase> {};

TEST_P(SpendTimeTable, AppliesOrRefusesWithClamps) {
    const SSpendCase& c = GetParam();
    SPersonageData& d = Data();
    d.dayTimeLeft = c.dayLeft;
    d.happiness = c.happiness;
    d.satiety = c.satiety;
    d.fatigue = c.fatigue;
    d.gender = c.gender;
    const SPersonageData before = d;

    EXPECT_EQ(personage->SpendTime(c.dDay, c.dHappiness, c.dSatiety, c.dFatigue), c.result);
    EXPECT_FLOAT_EQ(d.dayTimeLeft, c.wantDay);
    EXPECT_FLOAT_EQ(d.happiness, c.wantHappiness);
    EXPECT_FLOAT_EQ(d.satiety, c.wantSatiety);
    EXPECT_FLOAT_EQ(d.fatigue, c.wantFatigue);
    for (const wchar_t* s : {L"Konec_dnya", L"Yctal1", L"Ystal2"})
        EXPECT_EQ(Playing(s), c.sound && std::wstring(c.sound) == s) << qelcore::WideToUtf8(s);
    if (c.result == 0) {
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"DayTimeIsOver"});
        EXPECT_EQ(std::memcmp(&before, &d, sizeof d), 0) << "a refusal changes nothing in the record";
    } else {
        EXPECT_TRUE(MessageBoxQueue().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpendTimeTable, ::testing::ValuesIn(kSpendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The floating numbers start at the icons of the place screens' bars, show
// each delta truncated toward zero, and are skipped for a bar that does not
// exist and for a delta of zero.
TEST_F(DayTest, FloatingNumbersRiseFromThePlaceBars) {
    CBar time(core.get()), happiness(core.get()), satiety(core.get());
    g_PlaceHudBars.dayTime = &time;
    g_PlaceHudBars.happiness = &happiness;
    g_PlaceHudBars.satiety = &satiety;   // no fatigue bar on this screen
    Data().dayTimeLeft = 10.0f;

    ASSERT_EQ(personage->SpendTime(-1.5f, 2.7f, 0.0f, -3.0f), 1);
    const auto& digits = g_soaringDigits.Digits();
    ASSERT_EQ(digits.size(), 2u) << "satiety did not change and there is no fatigue bar";
    EXPECT_EQ(digits[0]->icon, kSoaringIconTime);
    EXPECT_EQ(digits[1]->icon, kSoaringIconHappiness);
    ASSERT_NE(digits[0]->label, nullptr);
    ASSERT_NE(digits[1]->label, nullptr);
    EXPECT_EQ(digits[0]->label->GetText(), L"- 1");
    EXPECT_EQ(digits[1]->label->GetText(), L"+ 2");
}

TEST_F(DayTest, NoFloatingNumbersOutsideThePlaceScreensOrWhenRefused) {
    Data().dayTimeLeft = 10.0f;
    ASSERT_EQ(personage->SpendTime(-1.0f, 5.0f, 5.0f, 5.0f), 1);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());

    CBar time(core.get());
    g_PlaceHudBars.dayTime = &time;
    ASSERT_EQ(personage->SpendTime(-20.0f, 5.0f, 5.0f, 5.0f), 0);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
}

// After the HUD is loaded its bars head for the new values; the day bar's
// range is the day length.
TEST_F(DayTest, OwnBarsMoveToTheNewValues) {
    personage->Load();
    ASSERT_EQ(personage->m_HudLoaded, 1);
    Data().dayTimeLeft = 30.0f;
    Data().happiness = 50.0f;
    Data().satiety = 50.0f;
    Data().fatigue = 50.0f;
    ASSERT_EQ(personage->SpendTime(-10.0f, 20.0f, -30.0f, 40.0f), 1);
    EXPECT_FLOAT_EQ(personage->m_pDayTimeBar->m_maximum, 60.0f);
    EXPECT_FLOAT_EQ(personage->m_pDayTimeBar->m_target, 20.0f);
    EXPECT_FLOAT_EQ(personage->m_pHappinessBar->m_target, 70.0f);
    EXPECT_FLOAT_EQ(personage->m_pSatietyBar->m_target, 20.0f);
    EXPECT_FLOAT_EQ(personage->m_pFatigueBar->m_target, 90.0f);
}

} // namespace day_test
