// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's deposit panel, the status bars every place screen shows, and a
// purchase refused for want of day time.
#include <cstdint>
#include <limits>
#include <vector>

#include "ArtGalleryTour.h"
#include "Bar.h"
#include "BarRubber.h"
#include "DrawnBoxes.h"
#include "Effect/ParticleEffect.h"
#include "PersonageHud.h"
#include "PlacesFixture.h"
#include "PlaceStatusBars.h"
#include "Ticket.h"
#include "qelcore/Random.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/InterfaceView.h"

namespace places_test {

CPlaceStatusBars& Hud() { return CPlaceStatusBars::Shared(); }

class PlaceBank : public PlaceTest {
protected:
    CPlaceInterface* EnterBank(float deposit, float rate)
    {
        Data().deposit = deposit;
        Data().depositRate = rate;
        return Enter(MakePlace(26));
    }
    std::wstring Text(const wchar_t* name, CPlaceInterface* screen)
    {
        return static_cast<qelgame::CGUILabel*>(screen->Child(name))->GetText();
    }
    std::wstring Keyed(const wchar_t* key) { return core->GetTextManager()->GetText(L"k_placeinterface", key); }
};

TEST_F(PlaceBank, ThePanelShowsTheDepositAndADaysInterestWithTwoDecimals)
{
    CPlaceInterface* screen = EnterBank(1000.0f, 2.5f);
    EXPECT_EQ(Text(L"LBankText0", screen), CVelmo::FormatBigNumber(Keyed(L"t_deposit_amount") + L"1000"));
    EXPECT_EQ(Text(L"LBankText1", screen), Keyed(L"t_dayly_percent") + L"25.00");
}

TEST_F(PlaceBank, AWithdrawalPaysTheWholeAmountAndClearsTheDeposit)
{
    CPlaceInterface* screen = EnterBank(99.9f, 2.5f);
    SpendAllBut(10);
    trophies.clear();
    ClearSounds();
    Click(screen->Child(L"BMoneyWithdrawal"));
    EXPECT_EQ(Data().money, 109);
    EXPECT_EQ(Data().deposit, 0.0f);
    EXPECT_EQ(Played("Pol_deneg"), 1u);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"YouAreWithdrawalDeposit"});
    EXPECT_TRUE(trophies.empty());
    // The panel shows the empty deposit under the message box at once.
    EXPECT_EQ(Text(L"LBankText0", screen), Keyed(L"t_deposit_amount") + L"0");
    DeleteMessageBoxes();
    // Nothing left to take: no sound, no message.
    ClearSounds();
    Click(screen->Child(L"BMoneyWithdrawal"));
    EXPECT_EQ(Data().money, 109);
    EXPECT_EQ(Played("Pol_deneg"), 0u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlaceBank, AWithdrawalThatReachesTenThousandCompletesTheMoneyTrophy)
{
    StartAsNewPlayer();   // the money trophy not won yet
    Earn(9990 - Data().money);
    CPlaceInterface* screen = EnterBank(60.0f, 1.0f);
    trophies.clear();
    Click(screen->Child(L"BMoneyWithdrawal"));
    EXPECT_EQ(Data().money, 10050);
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0], std::make_pair(11, 100.0f));
}

// A deposit past the int range (a save edited or grown over years) shows and pays
// the range's end; the money stops there too.
TEST_F(PlaceBank, ADepositPastTheIntRangePaysUpToTheRangesEnd)
{
    CPlaceInterface* screen = EnterBank(1.0e12f, 1.0f);
    EXPECT_EQ(Text(L"LBankText0", screen), CVelmo::FormatBigNumber(Keyed(L"t_deposit_amount") + L"2147483647"));
    SpendAllBut(5);
    Click(screen->Child(L"BMoneyWithdrawal"));
    EXPECT_EQ(Data().money, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Data().deposit, 0.0f);
}

TEST_F(PlaceBank, TheStatusBarsFollowTheCharacterAndGroupTheMoney)
{
    CPlaceInterface::LoadBars(core.get());
    ASSERT_NE(Hud().DayTime(), nullptr);
    ASSERT_NE(Hud().Money(), nullptr);
    EXPECT_EQ(g_PlaceHudBars.satiety, Hud().Satiety());
    personage->m_pHappinessBar = new CBar(core.get());
    personage->m_pHappinessBar->m_maximum = 100.0f;
    personage->m_pHappinessBar->SetProgress(64.0f);
    Hud().Satiety()->SetProgress(33.0f);
    Earn(1234567 - Data().money);   // her wages of many years
    CPlaceInterface::UpdateHudBars(0.02f, nullptr);
    EXPECT_FLOAT_EQ(Hud().Happiness()->GetProgress(), 64.0f);
    EXPECT_FLOAT_EQ(Hud().Satiety()->GetProgress(), 33.0f);   // the character has no satiety bar: kept
    EXPECT_EQ(Hud().Money()->GetText(), CVelmo::FormatBigNumber(L"1234567"));
    EXPECT_NE(Hud().Money()->GetText(), L"1234567");
    delete personage->m_pHappinessBar;
    personage->m_pHappinessBar = nullptr;
    CPlaceInterface::ReleaseObjects();
    EXPECT_EQ(Hud().DayTime(), nullptr);
    EXPECT_EQ(g_PlaceHudBars.happiness, nullptr);
}

// Each bar's icon stands on its bar (a need's floating number starts level with it, right of the bars).
TEST_F(PlaceBank, EachStatusBarsIconStandsOnTheBar)
{
    CPlaceInterface::LoadBars(core.get());
    for (CBar* bar : std::initializer_list<CBar*>{Hud().DayTime(), Hud().Happiness(), Hud().Fatigue(), Hud().Satiety()}) {
        ASSERT_TRUE(bar && bar->m_background);
        qelmath::Vec3 lo, hi;
        bar->m_background->GetAABBox(lo, hi, 1);
        const qelmath::Vec3 icon = bar->GetIconPosition();
        EXPECT_TRUE(icon.x >= lo.x && icon.x <= hi.x && icon.z >= lo.z && icon.z <= hi.z)
            << icon.x << ", " << icon.z << " outside " << lo.x << ".." << hi.x << ", " << lo.z << ".." << hi.z;
    }
    CPlaceInterface::ReleaseObjects();
}

// A rise or a fall of any bar (the hearts of a happier character, the sparkles of a rested one) plays
// where it covers no bar: frame by frame over the whole effect, none of its parts lies over a bar.
TEST_F(PlaceBank, EachBarsRiseAndFallEffectCoversNoBar)
{
    CPlaceInterface::LoadBars(core.get());
    const std::initializer_list<CBar*> bars = {Hud().DayTime(), Hud().Happiness(), Hud().Fatigue(), Hud().Satiety()};
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    std::vector<rwtest::SDrawnBox> drawn;
    for (CBar* bar : bars) {
        ASSERT_NE(bar, nullptr);
        bar->m_maximum = 100.0f;
        bar->SetProgress(50.0f);
        drawn.push_back(rwtest::DrawnBox(dev, [&] { bar->Render(); }));
        ASSERT_FALSE(drawn.back().Empty());
    }
    CPlaceInterface::UpdateHudBars(0.02f, nullptr);   // the bars laid out as a place screen shows them
    for (CBar* bar : bars) bar->LoadEffects();
    size_t seen = 0;
    // The effects' own randomness differs each time: a few seeds.
    for (const unsigned seed : {1u, 7u, 4242u})
    for (size_t b = 0; b < bars.size(); ++b) {
        CBar* bar = bars.begin()[b];
        for (const float to : {90.0f, 10.0f}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", bar " << b << (to > 50.0f ? " rises" : " falls"));
            qel::SRand(seed);
            Embervane::CParticleEffect* effect = to > 50.0f ? bar->m_increase : bar->m_decrease;
            ASSERT_NE(effect, nullptr);
            bar->SetProgress(50.0f);
            bar->SetProgressSmooth(to);
            for (int frame = 0; frame < 80; ++frame) {
                bar->Update(0.02f, nullptr, 0);
                for (const rwtest::SDrawnBox& part : rwtest::DrawnTriangles(dev, [&] { effect->Render(); })) {
                    ++seen;
                    for (size_t o = 0; o < drawn.size(); ++o)
                        ASSERT_FALSE(part.Overlaps(drawn[o])) << part << " over bar " << o << " " << drawn[o] << " at frame " << frame;
                }
            }
        }
    }
    EXPECT_GT(seen, 100u) << "the effects were drawn";
    CPlaceInterface::ReleaseObjects();
}

TEST_F(PlaceBank, BarNamesMatchExactlyAndTheMoneyNamesInAnyCase)
{
    const std::string bars = R"(<Bars>
  <daytime FileName="Vm_day_hud_01"><Background ModelName="hud_time_back"/></daytime>
  <Happiness FileName="Vm_day_hud_01"><Background ModelName="hud_joy_back"/><MaxProgress Percents="100"/></Happiness>
  <money Name="Money"><BaseProperty><Transform Position="410 201 345" Size="150 30"/></BaseProperty>
    <Font Height="22"/><Text NameText="" HOrientation="RIGHT" VOrientation="CENTER" Color="FFFFE9A0"/></money>
  <MONEYBACK Name="MoneyBack" LoadName="hud_money_back"><BaseProperty Default_FileName_Model="Vm_gp_01.QELM"/></MONEYBACK>
</Bars>)";
    // The loader reads its fixed file: the working folder becomes one that holds this one.
    namespace fs = std::filesystem;
    fs::create_directories(dir / "Data/Velmo/XMLs");
    Write("Data/Velmo/XMLs/PlaceInterfaceBars.xml", bars);
    const fs::path tree = fs::current_path();
    fs::current_path(dir);
    CPlaceInterface::LoadBars(core.get());
    fs::current_path(tree);
    EXPECT_EQ(Hud().DayTime(), nullptr);
    EXPECT_NE(Hud().Happiness(), nullptr);
    EXPECT_NE(Hud().Money(), nullptr);
    EXPECT_NE(Hud().MoneyBack(), nullptr);
    CPlaceInterface::ReleaseObjects();
}

TEST_F(PlaceBank, AtTheBankThePanelIsDrawnAfterTheCarouselsAndBeforeTheStatusBars)
{
    CPlaceInterface::LoadBars(core.get());
    CPlaceInterface* screen = EnterBank(100.0f, 1.0f);
    // The order of the draws by texture shows the order of the parts.
    auto handle = [](const qelgame::CGUIBaseObject* w) { return w->GetModel()->GetTexture(0)->Handle(); };
    const uint32_t card = screen->Carousel()->Tickets()[0]->CurrentBackground()->GetTexture(0)->Handle();
    const uint32_t bank = handle(screen->Child(L"BankTextSubstrate0"));
    const uint32_t money = handle(Hud().MoneyBack());
    const size_t start = dev->Draws().size();
    screen->Render();
    auto first = [&](uint32_t texture) {
        for (size_t i = start; i < dev->Draws().size(); ++i)
            if (dev->Draws()[i].state.texture == texture) return static_cast<int>(i - start);
        return -1;
    };
    ASSERT_GE(first(card), 0);
    ASSERT_GE(first(bank), 0);
    ASSERT_GE(first(money), 0);
    EXPECT_LT(first(card), first(bank));
    EXPECT_LT(first(bank), first(money));
    CPlaceInterface::ReleaseObjects();
}

// The panel's own steps: a frame's update shows a deposit changed since, its drawing draws the
// backings, the texts and the button.
TEST_F(PlaceBank, ThePanelsUpdateFollowsTheDepositAndItsDrawingDrawsEveryPart)
{
    CPlaceInterface* screen = EnterBank(100.0f, 1.0f);
    Data().deposit = 250.0f;
    screen->ShowBankPanel(0.02f, nullptr);
    EXPECT_EQ(Text(L"LBankText0", screen), CVelmo::FormatBigNumber(Keyed(L"t_deposit_amount") + L"250"));
    EXPECT_EQ(Text(L"LBankText1", screen), Keyed(L"t_dayly_percent") + L"2.50");
    auto texture = [&](const wchar_t* name) { return screen->Child(name)->GetModel()->GetTexture(0)->Handle(); };
    const size_t start = dev->Draws().size();
    screen->RenderBankPanel();
    for (const wchar_t* part : {L"BankTextSubstrate0", L"BankTextSubstrate1", L"BMoneyWithdrawal"}) {
        const uint32_t handle = texture(part);
        bool drawn = false;
        for (size_t i = start; i < dev->Draws().size(); ++i) drawn = drawn || dev->Draws()[i].state.texture == handle;
        EXPECT_TRUE(drawn) << qelcore::WideToUtf8(part);
    }
}

TEST_F(PlaceBank, AGalleryTourWithTheDayAlmostOverIsRefusedAndChangesNothing)
{
    CPlaceInterface* screen = Enter(MakePlace(25));
    // The first tour asks for nothing: only the day time can refuse it.
    screen->Carousel()->MoveTo(0);
    for (int i = 0; i < 200 && screen->Carousel()->m_current != 0; ++i) Frame();
    Frames(40);
    CItem* tour = ItemOf(screen->Carousel()->CurrentTicket()->m_subject);
    ASSERT_NE(dynamic_cast<CArtGalleryTour*>(tour), nullptr);
    ASSERT_TRUE(tour->m_requirements.empty());
    PassDayTimeTo(4.0f);
    const SPersonageData before = Data();
    ClearSounds();
    Click(screen->Child(L"BOk"));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"DayTimeIsOver"});
    EXPECT_EQ(Data().money, before.money);
    EXPECT_FLOAT_EQ(Data().dayTimeLeft, 4.0f);
    EXPECT_FLOAT_EQ(Data().happiness, before.happiness);
    EXPECT_EQ(screen->Carousel()->CurrentTicket()->m_state, CTicket::kAvailable);
}

} // namespace places_test
