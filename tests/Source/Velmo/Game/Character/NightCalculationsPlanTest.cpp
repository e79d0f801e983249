// SPDX-License-Identifier: GPL-3.0-or-later
// What a night will do: the fatigue remainder, the hunger penalty and the
// share of the next morning that is lost.
#include "NightFixture.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Dish.h"
#include "ItemCatalogue.h"
#include "Pet.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/StringUtil.h"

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
    // Half a point of Satiety left is fed: no hunger hours.
    {"BarelyFedHasNoHungerHours", 60, 100, 0.5f, 20, 0, true, 5, 0, 5, 10, 100},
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

// A whole night through the state machine, from SLEEP in her home to the
// first idle frame of the next day, with the needs the scripted player left.
struct SNightCase {
    const char* name;
    const char* save;
    bool hungerLine, hungrySound;
    bool fatigueLine;   // "fatigue costs time": only when the remainder takes part of the morning
    bool morningLost;
};

const SNightCase kNightCases[] = {
    // Tired (71) and not very happy (41): what Happiness and her bed leave of the fatigue costs a morning.
    {"TiredLosesPartOfTheMorning", "playthrough/level08.vlm", false, false, true, true},
    // Nothing eaten since the morning, rested by Happiness: the hunger alone costs a morning.
    {"HungryLosesTheHungerHours", "playthrough/tutorial16.vlm", true, true, false, true},
    // Fatigue 0 and Happiness full: no line, up at once.
    {"RestedWakesAtOnce", "playthrough/level19.vlm", false, false, false, false},
    // Exhausted (96) and sad (11): most of the morning is lost.
    {"ExhaustedAndSad", "playthrough/level09.vlm", false, false, true, true},
};

// Fatigue the evening's last frame would rest: 7 hours a second at 0.05 s, half of them.
constexpr float kLastEveningFrame = 7.0f * 0.05f * 0.5f + 1e-3f;

class WholeNight : public NightTest, public ::testing::WithParamInterface<SNightCase> {};

TEST_P(WholeNight, FromBedToMorning) {
    const SNightCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(GoToBedFrom(c.save));
    const SPersonageData bed = Data();
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    EXPECT_TRUE(night->IsActive());
    EXPECT_EQ(night->LineOn(CNightCalculations::kLineHunger), c.hungerLine);
    EXPECT_EQ(night->LineOn(CNightCalculations::kLineFatigue), c.fatigueLine);
    // While the evening runs out Fatigue falls by half of its hours; the night takes her Fatigue as the
    // evening's last frame (0.35 hours at 0.05 s) runs out, before that frame has rested her.
    const float evening = night->Plan().startFatigue;
    EXPECT_NEAR(evening, std::max(0.0f, bed.fatigue - bed.dayTimeLeft * 0.5f), kLastEveningFrame);
    // The night counts with the needs she went to bed with.
    const SNightPlan plan = SNightPlan::Make(bed.fatigue, bed.happiness, bed.satiety, bed.dayTimeLeft,
                                             night->Plan().bonusSum, true);
    EXPECT_FLOAT_EQ(night->Plan().morningLoss, plan.morningLoss);
    EXPECT_EQ(plan.morningLoss > 0.0f, c.morningLost);
    ASSERT_TRUE(RunUntil(CPersonage::kDayIdle));
    EXPECT_EQ(Data().livedDays, bed.livedDays + 1);
    EXPECT_EQ(Data().levelDaysUsed[bed.level], bed.levelDaysUsed[bed.level] + 1);
    // The morning is lost frame by frame: its last frame (3 hours a second at
    // 0.05 s) may run past the loss, and that is lost too.
    const float wantDayTime = bed.dayLength - plan.morningLoss / 100.0f * bed.dayLength;
    EXPECT_LE(Data().dayTimeLeft, wantDayTime + 1e-3f);
    EXPECT_GT(Data().dayTimeLeft, wantDayTime - 3.0f * 0.05f - 1e-3f);
    // Happiness rests her over the night, the bonus furnishings after it, and waking up takes 20 more.
    // (The night's last frame, 0.0075 of it, may end before the furnishings' last share has rested her.)
    const float bonus = night->Plan().bonusSum;
    const float rested = std::max(0.0f, evening - plan.halfHappiness - bonus);
    EXPECT_NEAR(Data().fatigue, std::max(0.0f, rested - CNightCalculations::kWakeUpRest),
                bonus * 0.15f * 0.05f * 2.0f + 1e-3f);
    EXPECT_FLOAT_EQ(Data().nightProgress, 0.0f);
    EXPECT_FALSE(night->IsActive());
    EXPECT_EQ(Playing(L"Golod"), c.hungrySound);
    EXPECT_TRUE(Playing(L"nachalo_dnya"));
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Data().livedDays, bed.livedDays + 1) << "an idle character stays in its day";
    EXPECT_FLOAT_EQ(night->ScreenAlpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeNight, ::testing::ValuesIn(kNightCases),
                         [](const auto& info) { return std::string(info.param.name); });

// While the rest of the day runs out Fatigue falls by half the hours that
// pass; over the night Happiness works first and the bonus furnishings second.
// Her save from level 8 has one bonus furnishing, in record 36.
TEST_F(NightTest, FatigueFallsAsTheNightGoesOn) {
    ASSERT_NO_FATAL_FAILURE(GoToBedFrom("playthrough/level08.vlm"));
    const SPersonageData bed = Data();
    const float bonus = bed.homeStuff[36].value;
    ASSERT_NE(bed.homeStuff[36].itemId, -1);
    ASSERT_GT(bonus, 0.0f);
    ASSERT_GT(bed.dayTimeLeft, 8.0f);
    Frame();
    ASSERT_TRUE(night->IsActive()) << "going to bed opens the night";
    EXPECT_FLOAT_EQ(night->Plan().bonusSum, bonus);
    EXPECT_FALSE(night->LineOn(0));
    EXPECT_TRUE(night->LineOn(3)) << "record 36 is the fourth bonus slot";
    EXPECT_FALSE(night->LineOn(2));
    EXPECT_TRUE(night->LineOn(CNightCalculations::kLineAnyBonus));

    while (Data().dayTimeLeft > bed.dayTimeLeft - 8.0f && Data().dayState == CPersonage::kDayFallingAsleep) Frame();
    ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    EXPECT_NEAR(Data().fatigue, bed.fatigue - (bed.dayTimeLeft - Data().dayTimeLeft) * 0.5f, 1e-3);

    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    const float start = night->Plan().startFatigue;
    const float halfHappiness = std::min(bed.happiness, 100.0f) * 0.5f;
    ASSERT_NEAR(start, bed.fatigue - bed.dayTimeLeft * 0.5f, kLastEveningFrame) << "the night starts where the evening left her";
    while (Data().nightProgress < 0.25f && Data().dayState == CPersonage::kDayNight) Frame();
    ASSERT_LT(Data().nightProgress, 0.5f);
    EXPECT_NEAR(Data().fatigue, start - halfHappiness * Data().nightProgress * 2.0f, 1e-3);
    while (Data().nightProgress < 0.75f && Data().dayState == CPersonage::kDayNight) Frame();
    ASSERT_LT(Data().nightProgress, 1.0f);
    EXPECT_NEAR(Data().fatigue, start - halfHappiness - bonus * (Data().nightProgress - 0.5f) * 2.0f, 1e-3);
}

// A cat lives in the first bonus slot (record 34): bought in the pet store at the start of level 10
// (no cat yet), it lights the first line and rests her with its bonus beside her other furnishings.
TEST_F(NightTest, ACatFromThePetStoreRestsHerFromTheFirstBonusSlot) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level10.vlm"));
    ASSERT_EQ(Data().homeStuff[34].itemId, -1) << "no cat at home yet";
    std::vector<std::unique_ptr<CItem>> cats;
    ASSERT_GT(LoadGoods(cats, L"Data\\Velmo\\XMLs\\ZooStoreStuff\\Cats.xml", std::make_unique<CPet>(), core.get()), 0);
    CPet& cat = static_cast<CPet&>(*cats.back());
    ASSERT_GT(cat.m_relaxationBonus, 0.0f);
    float others = 0.0f;
    for (int record : CNightCalculations::kBonusRecords)
        if (Data().homeStuff[record].itemId != -1) others += Data().homeStuff[record].value;
    const int money = Data().money;
    ASSERT_EQ(cat.Purchase(0.0f, 1), 1) << "the cat is paid for";
    EXPECT_EQ(Data().money, money - cat.Cost());
    ASSERT_EQ(Data().homeStuff[34].itemId, cat.ItemID());
    ASSERT_NO_FATAL_FAILURE(SleepFromHome());
    ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    const SPersonageData bed = Data();
    Frame();
    ASSERT_TRUE(night->IsActive());
    EXPECT_TRUE(night->LineOn(0)) << "record 34 is the first bonus slot";
    EXPECT_FLOAT_EQ(night->BonusValue(0), cat.m_relaxationBonus);
    EXPECT_TRUE(night->LineOn(CNightCalculations::kLineAnyBonus));
    EXPECT_FLOAT_EQ(night->Plan().bonusSum, others + cat.m_relaxationBonus);
    const SNightPlan plan = SNightPlan::Make(bed.fatigue, bed.happiness, bed.satiety, bed.dayTimeLeft,
                                             others + cat.m_relaxationBonus, true);
    EXPECT_FLOAT_EQ(night->Plan().morningLoss, plan.morningLoss);
}

// The night's row reports Happiness within its 100, while the evening's own
// value above it comes back untouched when a save closes the night.
// Full at the start of level 19, she eats the restaurant's soup before bed.
TEST_F(NightTest, HappinessAboveItsFullCountsAsFull) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level19.vlm"));
    std::vector<std::unique_ptr<CItem>> dishes;
    ASSERT_GT(LoadGoods(dishes, L"Data\\Velmo\\XMLs\\Stuff\\Restaurant.xml", std::make_unique<CDish>(), core.get()), 0);
    CDish& soup = static_cast<CDish&>(*dishes[0]);
    const float before = Data().happiness;
    const int money = Data().money;
    ASSERT_EQ(soup.Purchase(0.0f, 1), 1) << "the soup is paid for and eaten";
    EXPECT_EQ(Data().money, money - soup.Cost());
    ASSERT_GT(Data().happiness, 100.0f);
    const float overjoyed = Data().happiness;
    const int livedDays = Data().livedDays;
    EXPECT_FLOAT_EQ(overjoyed, before + soup.m_happiness);
    ASSERT_NO_FATAL_FAILURE(SleepFromHome());
    ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    const size_t start = qelcore::GetLogEntries().size();
    Frame();
    ASSERT_TRUE(night->IsActive());
    EXPECT_EQ(rwtest::CountLogSince(start, std::nullopt, L"happiness 100.0, bonus"), 1u);
    EXPECT_EQ(rwtest::CountLogSince(start, std::nullopt, qelcore::FormatWide(L"happiness %.1f", overjoyed)), 0u);
    EXPECT_FLOAT_EQ(night->Plan().happiness, 100.0f);
    ASSERT_TRUE(RunUntil(CPersonage::kDayNight));
    night->Finish();   // a save before the new day: back to the evening
    EXPECT_EQ(Data().livedDays, livedDays);
    EXPECT_FLOAT_EQ(Data().happiness, overjoyed);
}

// The lines fade toward their switches at 8 per second; the screen fades in
// while the night runs and out once it has closed. Hungry on her first day, she sleeps.
TEST_F(NightTest, LinesAndScreenFade) {
    ASSERT_NO_FATAL_FAILURE(GoToBedFrom("playthrough/tutorial16.vlm"));
    Frame(0.05f);   // her first evening frame opens the night
    ASSERT_TRUE(night->IsActive());
    EXPECT_NEAR(night->LineAlpha(CNightCalculations::kLineHunger), 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineAnyBonus), 0.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineHunger), 1.0f);
    EXPECT_FLOAT_EQ(night->ScreenAlpha(), 1.0f);
    // The lost morning ends and closes the night; the screen fades from that frame on.
    for (int i = 0; i < 2000 && night->IsActive(); ++i) Frame(0.05f);
    ASSERT_FALSE(night->IsActive());
    ASSERT_EQ(Data().dayState, CPersonage::kDayIdle);
    EXPECT_NEAR(night->ScreenAlpha(), 0.6f, 1e-6);
    Frame(0.1f);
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
    ASSERT_NO_FATAL_FAILURE(GoToBedFrom("playthrough/tutorial16.vlm"));   // hungry: the hunger line is on
    Frame(0.2f);
    ASSERT_FLOAT_EQ(night->ScreenAlpha(), 1.0f);
    ASSERT_FLOAT_EQ(night->LineAlpha(CNightCalculations::kLineHunger), 1.0f);
    const auto full = drawn();
    ASSERT_GT(full.second, 0) << "the lines' text is drawn";
    EXPECT_FLOAT_EQ(full.first, 1.0f);
    for (int i = 0; i < 2000 && night->IsActive(); ++i) Frame(0.05f);   // up again: the night closes
    ASSERT_FALSE(night->IsActive());
    ASSERT_NEAR(night->ScreenAlpha(), 0.6f, 1e-6);
    const auto fading = drawn();
    ASSERT_GT(fading.second, 0);
    EXPECT_LE(fading.first, 0.6f + 1e-4f);
}

} // namespace day_test
