// SPDX-License-Identifier: GPL-3.0-or-later
// The character's HUD and the night screen from their layouts: every part of
// the authored layouts is found; a missing layout is logged and the bars stay
// empty but usable.
#include "NightFixture.h"

#include "Bar.h"
#include "BarRubber.h"
#include "Wallet.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/StaticObject3D.h"

namespace day_test {

namespace {
void ExpectBarParts(const CBar* bar, float maximum, const char* which) {
    ASSERT_NE(bar, nullptr) << which;
    EXPECT_NE(bar->m_background, nullptr) << which;
    EXPECT_NE(bar->m_fill, nullptr) << which;
    EXPECT_NE(bar->m_pruning, nullptr) << which;
    EXPECT_NE(bar->m_icon, nullptr) << which;
    EXPECT_FLOAT_EQ(bar->m_maximum, maximum) << which;
}
} // namespace

TEST_F(NightTest, AuthoredLayoutsLoadWhole) {
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L""), 0u);
    EXPECT_EQ(personage->m_HudLoaded, 1);
    ExpectBarParts(personage->m_pDayTimeBar, 60.0f, "day");
    ExpectBarParts(personage->m_pHappinessBar, 100.0f, "happiness");
    ExpectBarParts(personage->m_pFatigueBar, 100.0f, "fatigue");
    ExpectBarParts(personage->m_pSatietyBar, 100.0f, "satiety");
    EXPECT_NE(personage->m_pMoneyBack->GetModel(), nullptr);
    EXPECT_NE(personage->m_pPanelModel, nullptr);
    EXPECT_EQ(personage->m_pHappinessBar->m_hintX, 200.0f);
    EXPECT_EQ(personage->m_pSatietyBar->m_hintZ, 200.0f);
}

TEST_F(NightTest, MoneyShowsGroupedAndCapped) {
    // Her sum as her pay and her deposit bring it in.
    CWallet wallet = personage->Wallet();
    wallet.Earn(1234567 - wallet.Balance());
    personage->Update(0.0f, nullptr);
    EXPECT_EQ(personage->m_pMoneyLabel->GetText(), L"1 234 567");
    wallet.Earn(123456789 - 1234567);
    personage->Update(0.0f, nullptr);
    EXPECT_EQ(personage->m_pMoneyLabel->GetText(), L"9 999 999");
}

TEST_F(NightTest, MissingLayoutsAreLoggedAndSkipped) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);   // no Data folder here
    CPersonage fresh(core.get(), nullptr);
    fresh.Load();
    night->Load();
    std::filesystem::current_path(here);
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L"Data\\Velmo\\XMLs\\Personage.xml don't loaded."), 1u);
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L"Data\\Velmo\\XMLs\\NightCalculationsBars.xml don't loaded."), 1u);
    EXPECT_EQ(fresh.m_HudLoaded, 1);
    ASSERT_NE(fresh.m_pHappinessBar, nullptr);
    EXPECT_EQ(fresh.m_pHappinessBar->m_background, nullptr);
    EXPECT_EQ(fresh.m_pMoneyBack->GetModel(), nullptr);
    EXPECT_EQ(fresh.m_pPanelModel, nullptr);
    fresh.RenderHud();
    // The day still runs with a night screen without parts: her save, SLEEP in her home.
    PlaySave("playthrough/level02.vlm");
    const int lived = Data().livedDays;
    SleepFromHome();
    ASSERT_EQ(Data().dayState, CPersonage::kDayFallingAsleep);
    ASSERT_TRUE(RunUntil(CPersonage::kDayIdle));
    EXPECT_EQ(Data().livedDays, lived + 1);
    night->Render();
    personage->RenderHud();
}

} // namespace day_test
