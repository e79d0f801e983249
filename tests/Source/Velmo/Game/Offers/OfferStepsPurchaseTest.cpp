// SPDX-License-Identifier: GPL-3.0-or-later
// The pay step every article runs first: refusals, what is taken and shown.
#include "Article.h"
#include "ItemsFixture.h"
#include "OfferSteps.h"

namespace {

using items_test::ItemsTest;

// One row drives both PayStepTable and BuyAnswersWhatItTookOrWhyItRefused. A null message means
// the pay step must pay. The sound must play whether it pays or refuses, and refusal is what Buy
// must report.
struct SPayCase {
    const char* what;
    int money, cost;
    float dayLeft, hours;
    const wchar_t* message;   // null: paid
    const wchar_t* sound;
    ERefusal refusal;
};

// The rows sit on the edges. Money 30 against cost 30 pays, but 29 refuses. Hours count by their
// size, so -5 acts as 5, and 5 against 5.0 of day left refuses: the hours must stay strictly below
// the day left. With zero hours, 0.0 of day left still refuses while 0.01 pays. When both money
// and time are short, the money refusal wins.
const SPayCase kPayCases[] = {
    {"money equal to the cost is enough", 30, 30, 10.0f, 0.0f, nullptr, L"Sovershenie_pokypki", ERefusal::None},
    {"one less than the cost refuses", 29, 30, 10.0f, 0.0f,
     L"NotEnoughMoney", L"Error_Pokypki", ERefusal::NotEnoughMoney},
    {"hours equal to the day time left refuse", 100, 30, 5.0f, 5.0f,
     L"DayTimeIsOver", L"Konec_dnya", ERefusal::DayTimeIsOver},
    {"negative hours count by their size", 100, 30, 5.0f, -5.0f,
     L"DayTimeIsOver", L"Konec_dnya", ERefusal::DayTimeIsOver},
    {"hours just below the day time left pass", 100, 30, 5.0f, 4.9f, nullptr, L"Sovershenie_pokypki", ERefusal::None},
    {"no hours with no day left refuse", 100, 30, 0.0f, 0.0f, L"DayTimeIsOver", L"Konec_dnya", ERefusal::DayTimeIsOver},
    {"no hours with some day left pass", 100, 30, 0.01f, 0.0f, nullptr, L"Sovershenie_pokypki", ERefusal::None},
    {"short of money and time: the money refusal comes first", 10, 30, 0.0f, 1.0f, L"NotEnoughMoney",
     L"Error_Pokypki", ERefusal::NotEnoughMoney},
    {"a free offer with no money passes", 0, 0, 1.0f, 0.0f, nullptr, L"Sovershenie_pokypki", ERefusal::None},
};

class PurchaseTest : public ItemsTest {};

// While the fixture's report window is installed, the pair goes to trophies and the record stays
// 0. After Install(nullptr) the value is written into Data().trophies. Id 100 has no trophy, so it
// only logs one error.
TEST_F(PurchaseTest, TrophiesGoToTheWindowOrElseIntoTheRecord) {
    ReportTrophy(23, 100.0f);
    EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{23, 100.0f}}));
    EXPECT_FLOAT_EQ(Data().trophies[23], 0.0f) << "the window keeps it";
    IOfferReports::Install(nullptr);
    ReportTrophy(23, 50.0f);
    EXPECT_FLOAT_EQ(Data().trophies[23], 50.0f);
    ReportTrophy(100, 50.0f);   // no such trophy: logged, nothing written
    EXPECT_EQ(LogCount(qelcore::LogLevel::Error, L"Trophy"), 1u);
}

// Boxes, digits and sounds are cleared for each row, so a row sees only its own purchase. The
// article gets the core so that sounds play, and the second Purchase argument of 1 asks for the
// floating digit.
TEST_F(PurchaseTest, PayStepTable) {
    for (const SPayCase& c : kPayCases) {
        SCOPED_TRACE(c.what);
        DeleteMessageBoxes();
        g_soaringDigits.Clear();
        core->GetSound()->StopAll();
        Data().money = c.money;
        Data().dayTimeLeft = c.dayLeft;
        CArticle article;
        article.m_core = core.get();
        article.m_cost = c.cost;

        const int result = article.Purchase(c.hours, 1);

        EXPECT_TRUE(Playing(c.sound));
        // The check uses exact float equality because the value must not change at all: day time
        // is spent by the caller's later steps.
        EXPECT_EQ(Data().dayTimeLeft, c.dayLeft) << "the pay step never spends day time itself";
        if (c.message) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
            EXPECT_EQ(Data().money, c.money) << "nothing is taken on a refusal";
            EXPECT_TRUE(g_soaringDigits.Digits().empty());
            EXPECT_FALSE(Playing(L"Sovershenie_pokypki"));
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Data().money, c.money - c.cost);
            ASSERT_EQ(g_soaringDigits.Digits().size(), 1u);
        }
    }
}

// Buy runs with no core and 0 as its second argument. paid must equal the cost only when Done().
// For example, the 29-versus-30 row answers NotEnoughMoney with paid 0, so money stays 29.
TEST_F(PurchaseTest, BuyAnswersWhatItTookOrWhyItRefused) {
    for (const SPayCase& c : kPayCases) {
        SCOPED_TRACE(c.what);
        Data().money = c.money;
        Data().dayTimeLeft = c.dayLeft;
        CArticle article;
        article.m_cost = c.cost;

        const SPurchase bought = article.Buy(c.hours, 0);

        EXPECT_EQ(bought.refusal, c.refusal);
        EXPECT_EQ(bought.paid, bought.Done() ? c.cost : 0);
        EXPECT_EQ(Data().money, c.money - bought.paid) << "the money moves by what the answer says, and only then";
    }
    // Without a character, Buy refuses with NoCharacter even with zero hours and a default
    // article.
    g_pPersonage = nullptr;
    EXPECT_EQ(CArticle().Buy(0.0f, 0).refusal, ERefusal::NoCharacter);
}

// The digit is only checked once SetCore and the loaded icons are in place. With 500 money and
// cost 120, Use pays and leaves 380. The digit starts at x 426, z 358 with acceleration -10000 on
// z, uses icon 8, has no target, and is labelled "- 120".
TEST_F(PurchaseTest, FloatingDigitShowsTheCostFromTheMoneyCorner) {
    g_soaringDigits.SetCore(core.get());
    LoadSoaringDigitIcons(core.get());
    Data().money = 500;
    Data().dayTimeLeft = 20.0f;
    CArticle article;
    article.m_cost = 120;
    ASSERT_EQ(article.Use(), 1) << "use is the pay step with no hours";
    ASSERT_EQ(g_soaringDigits.Digits().size(), 1u);
    const SSoaringDigit& d = *g_soaringDigits.Digits()[0];
    EXPECT_EQ(d.position.x, 426.0f);
    EXPECT_EQ(d.position.z, 358.0f);
    EXPECT_EQ(d.acceleration.z, -10000.0f);
    EXPECT_EQ(d.icon, 8);
    EXPECT_EQ(d.hasTarget, 0);
    EXPECT_EQ(d.amplitude, 4.0f);
    EXPECT_EQ(d.fade, 0.05f);
    ASSERT_NE(d.label, nullptr);
    EXPECT_EQ(d.label->GetText(), L"- 120");
    EXPECT_EQ(Data().money, 380);
}

// Purchase with a second argument of 0 and no core still pays (50 - 20 = 30). It makes no digit
// and plays no sound.
TEST_F(PurchaseTest, NoDigitWhenNotAskedAndNoSoundWithoutCore) {
    Data().money = 50;
    Data().dayTimeLeft = 3.0f;
    CArticle article;   // no core: sounds are skipped, the purchase still counts
    article.m_cost = 20;
    EXPECT_EQ(article.Purchase(1.0f, 0), 1);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
    EXPECT_FALSE(Playing(L"Sovershenie_pokypki"));
    EXPECT_EQ(Data().money, 30);
}

// The core is set here, so only the missing character can be why Use returns 0 and shows no digit.
TEST_F(PurchaseTest, WithoutPlayerNothingIsBought) {
    g_pPersonage = nullptr;
    CArticle article;
    article.m_core = core.get();
    EXPECT_EQ(article.Use(), 0);
    EXPECT_TRUE(g_soaringDigits.Digits().empty());
}

} // namespace
