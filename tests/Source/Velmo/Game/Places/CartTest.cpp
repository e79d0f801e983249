// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes cart: one piece per group and the total, checkout with too little
// and just enough money, the slider, prices only inside the list's window, a
// click that takes a card out, and a piece without an icon.
#include "ClothesFixture.h"

#include "Clothes.h"
#include "DrawnBoxes.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"

namespace clothes_test {

// Fixture loading four female clothing catalogues into cards that it owns; each card's subject is
// deleted on teardown.
class CartTest : public ClothesTest {
protected:
    void SetUp() override
    {
        ClothesTest::SetUp();
        for (const wchar_t* file : {L"FemaleTorso", L"FemaleShoes", L"FemalePants", L"FemaleAccesories"})
            CClothesStoreInterface::LoadItems(std::wstring(CClothesStoreInterface::kStuffFolder) + file + L".xml",
                                              cards, core.get());
    }
    void TearDown() override
    {
        // The cart's entries hold item pointers, so they are released before the next line deletes
        // those items.
        g_pCart->ReleaseEntries();
        for (auto& card : cards) delete card->GetSubject();
        cards.clear();
        ClothesTest::TearDown();
    }
    CClothes* Piece(int itemId) const
    {
        for (const auto& card : cards)
            if (card->GetSubject()->ItemID() == itemId) return dynamic_cast<CClothes*>(card->GetSubject());
        return nullptr;
    }
    void Add(int itemId)
    {
        // The piece is taken out of the cart before its card is added again with the catalogue
        // icon.
        g_pCart->RemoveItem(Piece(itemId));
        g_pCart->AddCard(IconOf(itemId), Piece(itemId));
    }
    const qelgame::CStaticObject3D* IconOf(int itemId) const
    {
        for (const auto& card : cards)
            if (card->GetSubject()->ItemID() == itemId) return card->GetIcon();
        return nullptr;
    }
    // The cart open, its list settled.
    void Open()
    {
        g_pCart->Show();
        // Up to 200 steps of 0.02 s (4 s) wait for the cart's slide to reach its end; 30 more
        // steps (0.6 s) let the list settle.
        for (int i = 0; i < 200 && !AtEnd(g_cartCurveC); ++i) g_pCart->Update(0.02f, nullptr);
        for (int i = 0; i < 30; ++i) g_pCart->Update(0.02f, nullptr);
    }
    CClothesStoreInterface::CardList cards;
};

// The sum and its caption stand on the cart's back: they are drawn after it, so the player reads them.
TEST_F(CartTest, TheTotalAndItsCaptionAreDrawnOverTheBack) {
    Add(21001);
    Open();
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    // Two boxes count as the same triangle when all four edges agree to within 0.01.
    auto same = [](const rwtest::SDrawnBox& a, const rwtest::SDrawnBox& b) {
        return std::fabs(a.l - b.l) < 0.01f && std::fabs(a.r - b.r) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
               std::fabs(a.t - b.t) < 0.01f;
    };
    // Index of the first drawn triangle matching tri, or -1 if none matches.
    auto firstAt = [&](const std::vector<rwtest::SDrawnBox>& all, const rwtest::SDrawnBox& tri) {
        for (size_t i = 0; i < all.size(); ++i)
            if (same(all[i], tri)) return static_cast<int>(i);
        return -1;
    };
    // The whole cart is drawn once, then the back alone, so the back's first triangle can be found
    // in the full draw order.
    const auto all = rwtest::DrawnTriangles(dev, [] { g_pCart->Render(); });
    const auto back = rwtest::DrawnTriangles(dev, [] { g_pCart->GetChild(L"CartBack")->Render(); });
    ASSERT_FALSE(back.empty());
    const int backAt = firstAt(all, back.front());
    ASSERT_GE(backAt, 0);
    for (const wchar_t* name : {L"TotalToPay", L"MoneyToPay"}) {
        const auto text = rwtest::DrawnTriangles(dev, [name] { g_pCart->GetChild(name)->Render(); });
        ASSERT_FALSE(text.empty()) << qelcore::WideToUtf8(name);
        // The text's first triangle must overlap the back's first or last triangle.
        EXPECT_TRUE(back.front().Overlaps(text.front()) || back.back().Overlaps(text.front()))
            << qelcore::WideToUtf8(name) << " lies on the back";
        // A later index in the full draw means the text is drawn after the back and so lies over
        // it.
        EXPECT_GT(firstAt(all, text.front()), backAt) << qelcore::WideToUtf8(name) << " is drawn under the back";
    }
}

TEST_F(CartTest, ASecondPieceOfAGroupReplacesTheFirstAndTheTotalFollows) {
    Add(21001);
    Add(23001);
    // 21002 is in the same group as 21001 and takes its place, at the front of the list.
    Add(21002);
    EXPECT_EQ(CartIds(), (std::vector<int>{21002, 23001}));
    EXPECT_EQ(g_clothesCartTotal, Piece(21002)->m_cost + Piece(23001)->m_cost);
    // Indices 7 and -1 are both out of range, and neither removes a card.
    g_pCart->RemoveCard(7);
    g_pCart->RemoveCard(-1);
    EXPECT_EQ(CartIds().size(), 2u);
}

TEST_F(CartTest, CheckoutPaysWithJustEnoughMoneyAndRefusesOneLess) {
    struct Case { int extra; bool bought; };
    // Case -1 leaves one coin short and is refused; case 0 has exactly the total and buys.
    for (const Case c : {Case{-1, false}, Case{0, true}}) {
        Add(21003);
        Add(22001);
        const int total = g_clothesCartTotal;
        HaveExactly(total + c.extra);
        // The digits are cleared so that each case counts only its own.
        g_soaringDigits.Clear();
        g_pCart->Checkout();
        EXPECT_EQ(Boxes(), c.bought ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"NotEnoughMoney"});
        EXPECT_EQ(Data().money, c.bought ? 0 : total + c.extra);
        EXPECT_EQ(CartIds().size(), c.bought ? 0u : 2u);
        // The fixture dressed slot 1 in item 21000 (20000 + 1000 × 1); a refusal must leave it
        // there.
        EXPECT_EQ(Data().lookColors[1].itemId, c.bought ? 21003 : 21000);
        EXPECT_EQ(Data().ownedClothes[2][0].itemId, c.bought ? 22001 : -1);
        EXPECT_EQ(Fields().MoneySpentOnClothes(), c.bought ? total : 0);
        // A paid checkout shows exactly one soaring digit, with icon 8.
        ASSERT_EQ(g_soaringDigits.Digits().size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(g_soaringDigits.Digits()[0]->icon, 8);
        }
        // The refusal box is removed so the next case's Boxes() starts empty.
        DeleteMessageBoxes();
    }
}

TEST_F(CartTest, APieceAnswersItsPriceOrTheRefusalAndShowsNoDigitOfItsOwn) {
    CClothes* piece = Piece(22001);
    ASSERT_NE(piece, nullptr);
    struct Case { int extra; ERefusal refusal; };
    for (const Case c : {Case{-1, ERefusal::NotEnoughMoney}, Case{0, ERefusal::None}}) {
        SCOPED_TRACE(c.extra);
        HaveExactly(piece->m_cost + c.extra);
        g_soaringDigits.Clear();
        const SPurchase bought = piece->BuyPiece();
        EXPECT_EQ(bought.refusal, c.refusal);
        // The price is paid only when the purchase is done, and 0 otherwise.
        EXPECT_EQ(bought.paid, bought.Done() ? piece->m_cost : 0);
        EXPECT_EQ(Data().money, piece->m_cost + c.extra - bought.paid);
        EXPECT_EQ(Data().ownedClothes[2][0].itemId, bought.Done() ? 22001 : -1);
        // Unlike a cart checkout, buying one piece directly shows no digit.
        EXPECT_TRUE(g_soaringDigits.Digits().empty());
        DeleteMessageBoxes();
    }
}

TEST_F(CartTest, TheSliderWorksFromTheFourthCard) {
    const int ids[] = {21001, 22001, 23001, 20001};
    for (int n = 0; n < 4; ++n) {
        Add(ids[n]);
        // n + 1 is the number of cards after this Add: the slider is enabled at four cards, with
        // alpha 1.0, and disabled with alpha 0.7 below that.
        const bool enabled = n + 1 >= 4;
        EXPECT_EQ(g_pCart->Slider()->GetEnable(), enabled ? 1 : 0) << n + 1;
        EXPECT_FLOAT_EQ(g_pCart->Slider()->GetAlpha(), enabled ? 1.0f : 0.7f) << n + 1;
    }
}

// The slider's value v scrolls the list to 0.333 + 0.333 v.
TEST_F(CartTest, TheSliderValueScrollsTheList) {
    for (int id : {21001, 22001, 23001, 20001}) Add(id);
    Open();
    struct Case { float v, t; };
    // Worked case: v = 0.5 gives 0.333 + 0.333 × 0.5 = 0.4995.
    for (const Case c : {Case{0.0f, 0.333f}, Case{0.5f, 0.4995f}, Case{1.0f, 0.666f}}) {
        g_pCart->Slider()->SetValue(c.v);
        g_pCart->Update(0.02f, nullptr);
        EXPECT_NEAR(g_pCart->Scroller()->GetT(), c.t, 1e-5f) << c.v;
    }
}

TEST_F(CartTest, PricesShowOnlyInsideTheListWindow) {
    Add(21001);
    Open();
    struct Case { float z; int shown; };
    // Only strictly inside the window is a price drawn: -181 is below it, -180.5 is inside, and
    // -45 is already outside; 20 and -250 lie far out.
    const Case cases[] = {{-181.0f, 0}, {-180.5f, 1}, {-100.0f, 1}, {-45.5f, 1}, {-45.0f, 0}, {20.0f, 0}, {-250.0f, 0}};
    for (const Case& c : cases) {
        // Only the first entry's trigger is moved; its depth decides whether its price is drawn.
        g_pCart->Entries()[0]->trigger->SetPositionZ3D(c.z);
        g_pCart->Render();
        EXPECT_EQ(g_pCart->PricesDrawn(), c.shown) << c.z;
    }
}

TEST_F(CartTest, AClickOnACardTakesItOut) {
    Add(21001);
    Add(23002);
    Add(22003);
    Open();
    const SCartCard& second = *g_pCart->Entries()[1];
    const CItem* clicked = second.item;
    const int before = g_clothesCartTotal;
    const qelmath::Vec3 p = second.trigger->GetPosition3D();
    // The card must lie inside the list window or the click could not reach it.
    ASSERT_TRUE(p.z > CCart::kWindowLow && p.z < CCart::kWindowHigh);
    // Interface x and z are turned into cursor coordinates the same way ClickAt in the fixture
    // does.
    MoveTo(p.x + 512.0f, 384.0f - p.z);
    // Press, then release, each followed by a frame and a cart update that sees the cursor.
    for (bool down : {true, false}) {
        Button(down);
        NextFrame();
        g_pCart->Update(0.02f, cursor.get());
    }
    EXPECT_EQ(CartIds().size(), 2u);
    // The total drops by exactly the clicked piece's cost.
    EXPECT_EQ(g_clothesCartTotal, before - dynamic_cast<const CArticle*>(clicked)->m_cost);
    for (const auto& e : g_pCart->Entries()) EXPECT_NE(e->item, clicked);
}

TEST_F(CartTest, APieceWithoutAnIconStillCounts) {
    // A card with no icon is still added and counted.
    g_pCart->AddCard(nullptr, Piece(21004));
    ASSERT_EQ(CartIds(), std::vector<int>{21004});
    EXPECT_EQ(g_pCart->Entries()[0]->icon, nullptr);
    EXPECT_EQ(g_clothesCartTotal, Piece(21004)->m_cost);
    Open();
    // Render returns 1 for the one entry even though it has no icon.
    EXPECT_EQ(g_pCart->Render(), 1);
    // The cart is paid in full, so checkout must dress slot 1 in the piece.
    ASSERT_GE(Data().money, g_clothesCartTotal);
    g_pCart->Checkout();
    EXPECT_EQ(Data().lookColors[1].itemId, 21004);
}

} // namespace clothes_test
