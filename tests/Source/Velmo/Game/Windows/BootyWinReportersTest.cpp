// SPDX-License-Identifier: GPL-3.0-or-later
// Every part of the game that measures a trophy reaches the trophies window's
// bookkeeping (so the meta trophies follow and the popup announces it), and
// without a window the value is still kept in the record. The level tasks'
// quick-level trophy is checked the same way in the loaded game
// (tests/Source/Velmo/VelmoTaskScreensAdvanceTest.cpp).
#include <functional>

#include "OfferSteps.h"
#include "TrophyFixture.h"

namespace trophy_test {
namespace {

struct SReporter {
    const char* name;
    int trophy;
    float want;
    std::function<void(CPersonage&)> run;
};

const SReporter kReporters[] = {
    {"BankDayWorkMoney", 11, 100.0f,
     [](CPersonage& p) {
         p.Data().deposit = 1000.0f;
         p.Data().depositRate = 2.5f;
         p.Data().totalEarned = 10000;
         p.UpdateBank();
     }},
    {"BankDayDeposit", 21, 5.0f,
     [](CPersonage& p) {
         p.Data().deposit = 1000.0f;
         p.Data().depositRate = 2.5f;
         p.UpdateBank();
     }},
    {"DayCycleWellFed", 5, 100.0f,
     [](CPersonage& p) {
         p.Data().wellFedDays = 29;
         p.Data().satiety = 50.0f;
         p.StartNewDay();
     }},
    {"DayCycleDailyReset", 27, 0.0f,
     [](CPersonage& p) {
         p.Data().trophies[27] = 60.0f;
         p.StartNewDay();
     }},
    {"SkillFlagsMaster", 22, 100.0f,
     [](CPersonage& p) {
         p.Data().charm = 1000.0f;
         UpdateSkillFlags();
     }},
    {"Offer", 24, 40.0f, [](CPersonage&) { ReportTrophy(24, 40.0f); }},
};

class Reporters : public TrophyTest, public ::testing::WithParamInterface<SReporter> {
protected:
    void SetUp() override {
        TrophyTest::SetUp();
        CVelmo::InitRequirementNames();
        Data().trophies[13] = 33.0f;   // out of step: only the bookkeeping recounts it
    }
};

TEST_P(Reporters, ReachTheTrophiesWindow) {
    const SReporter& r = GetParam();
    r.run(*personage);
    EXPECT_FLOAT_EQ(Trophy(r.trophy), r.want);
    EXPECT_FLOAT_EQ(Trophy(13), r.want >= 99.0f ? 10.0f : 0.0f) << "the meta trophy follows";
    EXPECT_EQ(personage->HasPending(), r.want >= 99.8f ? 1 : 0);
}

TEST_P(Reporters, WithoutTheWindowKeepTheValueInTheRecord) {
    IOfferReports::Install(nullptr);
    const SReporter& r = GetParam();
    r.run(*personage);
    EXPECT_FLOAT_EQ(Trophy(r.trophy), r.want);
    EXPECT_FLOAT_EQ(Trophy(13), 33.0f);
    EXPECT_FALSE(personage->HasPending());
}

INSTANTIATE_TEST_SUITE_P(All, Reporters, ::testing::ValuesIn(kReporters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrophyTest, AnotherCharactersMeasureStaysInItsOwnRecord) {
    CPersonage other(core.get(), nullptr);
    other.Data().wellFedDays = 29;
    other.Data().satiety = 50.0f;
    other.StartNewDay();
    EXPECT_FLOAT_EQ(other.Data().trophies[5], 100.0f);
    EXPECT_FLOAT_EQ(Trophy(5), 0.0f);
}

} // namespace
} // namespace trophy_test
