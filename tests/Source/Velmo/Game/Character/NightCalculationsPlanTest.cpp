// SPDX-License-Identifier: GPL-3.0-or-later
// What a night will do: the fatigue remainder, the hunger penalty and the
// share of the next morning that is lost.
#include "NightFixture.h"

#include <algorithm>
#include <utility>

#include "backend/headless/NullRenderDevice.h"

namespace day_test {

struct SPlanCase {
    const char* name;
    float fatigue, happiness, satiety, hoursLeft, bonusSum;
    bool fallingAsleep;
    float wantRemainder, wantPenalty, wantLoss, wantHalfDay;
    float wantHappiness;   // what the night counts with
};

const SPlanCase kPlanCases[] = {
    {"TiredButHappy", 60, 100, 10, 20, 0, true, 5, 0, 5, 10, 100},
    {"TiredHappyAndHungry", 60, 100, 0, 20, 0, true, 5, 20, 25, 10, 100},
    {"RestedWakesOnTime", 40, 100, 10, 20, 0, true, 0, 0, 0, 10, 100},
    {"BonusItemsHelp", 80, 40, 10, 0, 30, false, 15, 0, 15, 0, 40},
    {"ExhaustedAndSad", 100, 0, 0.01f, 0, 0, false, 50, 0, 50, 0, 0},
    {"HungryOnly", 0, 0, 0, 0, 0, false, 0, 20, 20, 0, 0},
    // A restaurant dish left Happiness at 106: the night rests with the full 100 only.
    {"OverjoyedRestsAsFull", 70, 106, 10, 0, 0, false, 10, 0, 10, 0, 100},
};

class NightPlan : public ::testing::TestWithParam<SPlanCase> {};

TEST_P(NightPlan, Make) {
    const SPlanCase& c = GetParam();
    const SNightPlan p = SNightPlan::Make(c.fatigue, c.happiness, c.satiety, c.hoursLeft, c.bonusSum, c.fallingAsleep);
    EXPECT_FLOAT_EQ(p.startFatigue, c.fatigue);
    EXPECT_FLOAT_EQ(p.happiness, c.wantHappiness);
    EXPECT_FLOAT_EQ(p.halfHappiness, c.wantHappiness * 0.5f);
    EXPECT_FLOAT_EQ(p.remainder, c.wantRemainder);
    EXPECT_FLOAT_EQ(p.hungerPenalty, c.wantPenalty);
    EXPECT_FLOAT_EQ(p.morningLoss, c.wantLoss);
    EXPECT_FLOAT_EQ(p.halfDayTime, c.wantHalfDay);
}

INSTANTIATE_TEST_SUITE_P(Cases, NightPlan, ::testing::ValuesIn(kPlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole night through the state machine, from going to bed to the first
// idle frame of the next day.
struct SNightCase {
    const char* name;
    float happiness, fatigue, satiety, hoursLeft;
    float wantDayTime, wantFatigue;
    bool hungerLine, hungrySound;
    bool fatigueLine;   // "fatigue costs time": only when the remainder takes part of the morning
};

const SNightCase kNightCases[] = {
    // 5 % of 60 hours lost; Fatigue 60 - 10 (evening) - 50 (happiness) - 20 (waking).
    {"ThreeHoursLost", 100, 60, 10, 20, 57, 0, false, false, true},
    // 25 % lost: the hunger penalty on top.
    {"HungryLosesFifteenHours", 100, 60, 0, 20, 45, 0, true, true, true},
    // Tired in the evening, but Happiness rests it all: no line about fatigue.
    {"RestedWakesAtOnce", 100, 40, 10, 20, 60, 0, false, false, false},
    // (80 - 20) x 0.5 = 30 % = 18 hours; Fatigue 80 - 0 - 20 - 20 = 40.
    {"SadAndTired", 40, 80, 10, 0.01f, 42, 40, false, false, true},
};

class WholeNight : public NightTest, public ::testing::WithParamInterface<SNightCase> {};

TEST_P(WholeNight, FromBedToMorning) {
    const SNightCase& c = GetParam();
    FallAsleep(c.happiness, c.fatigue, c.satiety, c.hoursLeft);
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    EXPECT_TRUE(night->IsActive());
    EXPECT_EQ(night->LineOn(CNightCalculations::kLineHunger), c.hungerLine);
    EXPECT_EQ(night->LineOn(CNightCalculations::kLineFatigue), c.fatigueLine);
    ASSERT_TRUE(RunUntil(CPersonage::kDayIdle));
    EXPECT_EQ(Data().livedDays, 1);
    EXPECT_EQ(Data().levelDaysUsed[0], 1);
    // The morning is lost frame by frame: its last frame (3 hours a second at
    // 0.05 s) may run past the loss, and that is lost too.
    EXPECT_LE(Data().dayTimeLeft, c.wantDayTime + 1e-3f);
    EXPECT_GT(Data().dayTimeLeft, c.wantDayTime - 3.0f * 0.05f - 1e-3f);
    EXPECT_NEAR(Data().fatigue, c.wantFatigue, 1e-3);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_FALSE(night->IsActive());
    EXPECT_EQ(Playing(L"Golod"), c.hungrySound);
    EXPECT_TRUE(Playing(L"nachalo_dnya"));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Data().livedDays, 1) << "an idle character stays in its day";
    EXPECT_FLOAT_EQ(night->ScreenAlpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeNight, ::testing::ValuesIn(kNightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// While the rest of the day runs out Fatigue falls by half the hours that
// pass; over the night Happiness works first and the bonus furnishings second.
TEST_F(NightTest, FatigueFallsAsTheNightGoesOn) {
    SPersonageData& d = Data();
    d.homeStuff[34].itemId = 4001;
    d.homeStuff[34].value = 10.0f;
    d.homeStuff[36].itemId = 4002;
    d.homeStuff[36].value = 6.0f;
    FallAsleep(40.0f, 90.0f, 10.0f, 20.0f);
    night->Start();
    EXPECT_FLOAT_EQ(night->Plan().bonusSum, 16.0f);
    EXPECT_TRUE(night->LineOn(0));
    EXPECT_TRUE(night->LineOn(3)) << "record 36 is the fourth bonus slot";
    EXPECT_FALSE(night->LineOn(2));
    EXPECT_TRUE(night->LineOn(CNightCalculations::kLineAnyBonus));

    d.dayTimeLeft = 12.0f;   // 8 of the 20 hours have passed
    night->Step(0.0f);
    EXPECT_FLOAT_EQ(d.fatigue, 86.0f);

    d.dayState = CPersonage::kDayNight;
    night->SetStartFatigue(80.0f);
    d.nightProgress = 0.25f;
    night->Step(0.0f);
    EXPECT_FLOAT_EQ(d.fatigue, 80.0f - 20.0f * 0.5f);
    d.nightProgress = 0.75f;
    night->Step(0.0f);
    EXPECT_FLOAT_EQ(d.fatigue, 80.0f - 20.0f - 16.0f * 0.5f);
}

// The night's row reports Happiness within its 100, while the evening's own
// value above it comes back untouched when a save closes the night.
TEST_F(NightTest, HappinessAboveItsFullCountsAsFull) {
    FallAsleep(106.0f, 70.0f, 10.0f, 20.0f);
    Data().dayState = CPersonage::kDayNight;
    const size_t start = qelcore::GetLogEntries().size();
    night->Start();
    EXPECT_EQ(rwtest::CountLogSince(start, std::nullopt,
                                    L"The night begins: fatigue 70.0, happiness 100.0, bonus 0.0, morning loss 10.0."),
              1u);
    EXPECT_EQ(rwtest::CountLogSince(start, std::nullopt, L"happiness 106.0"), 0u);
    Data().happiness = 80.0f;
    night->Finish();
    EXPECT_FLOAT_EQ(Data().happiness, 106.0f);
}

// The lines fade toward their switches at 8 per second; the screen fades in
// while the night runs and out once it has closed.
TEST_F(NightTest, LinesAndScreenFade) {
    FallAsleep(100.0f, 60.0f, 0.0f, 20.0f);
    night->Start();
    night->Update(0.05f);
    EXPECT_NEAR(night->LineAlpha(CNightCalculations::kLineHunger), 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineAnyBonus), 0.0f);
    night->Update(0.1f);
    EXPECT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineHunger), 1.0f);
    EXPECT_FLOAT_EQ(night->ScreenAlpha(), 1.0f);
    night->Close();
    night->Update(0.05f);
    EXPECT_NEAR(night->ScreenAlpha(), 0.6f, 1e-6);
    night->Update(0.1f);
    EXPECT_FLOAT_EQ(night->ScreenAlpha(), 0.0f);
}

// The lines' text fades with the night's screen, as its pictures do: while the screen fades out
// no glyph is drawn more opaque than the screen.
TEST_F(NightTest, TheLinesFadeOutWithTheScreen) {
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    // The most opaque the lines' text is drawn (vertex alpha times the draw's tint, 0..1), and how
    // many vertices it has. Without bonus pieces every picture the night draws is one six-vertex
    // quad (the bars' parts); a line of text is a run of glyph quads.
    auto drawn = [&] {
        dev.ClearRecords();
        night->Render();
        std::pair<float, int> most{0.0f, 0};
        for (const auto& d : dev.Draws()) {
            int offset = -1;
            for (const auto& e : d.layout)
                if (e.stream == 0 && e.usage == qelcore::EVertexUsage::Diffuse) offset = e.offset;
            if (offset < 0 || d.strides[0] <= 0 || d.vertexCount <= 6) continue;
            for (int v = 0; v < d.vertexCount; ++v) {
                const size_t at = static_cast<size_t>(v) * static_cast<size_t>(d.strides[0]) + static_cast<size_t>(offset);
                if (at + 4 > d.vertexBytes.size()) break;
                const float alpha = d.vertexBytes[at + 3] / 255.0f * d.state.tint[3];   // B, G, R, A
                most.first = std::max(most.first, alpha);
                ++most.second;
            }
        }
        return most;
    };
    FallAsleep(100.0f, 60.0f, 0.0f, 20.0f);   // hungry: the hunger line is on
    night->Start();
    night->Update(0.2f);
    ASSERT_FLOAT_EQ(night->ScreenAlpha(), 1.0f);
    ASSERT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineHunger), 1.0f);
    const auto full = drawn();
    ASSERT_GT(full.second, 0) << "the lines' text is drawn";
    EXPECT_FLOAT_EQ(full.first, 1.0f);
    night->Close();
    night->Update(0.05f);
    ASSERT_NEAR(night->ScreenAlpha(), 0.6f, 1e-6);
    const auto fading = drawn();
    ASSERT_GT(fading.second, 0);
    EXPECT_LE(fading.first, 0.6f + 1e-4f);
}

} // namespace day_test
