// SPDX-License-Identifier: GPL-3.0-or-later
// The clothes store: its catalogues by gender, trying pieces on, the torso
// rules, the paint and undress buttons, the cart following the picks, the
// shoe form of the body and what leaving keeps.
#include "ClothesFixture.h"

#include <functional>

#include "CharacterImages.h"
#include "ColorObj.h"
#include "PlaceStatusBars.h"
#include "UniHint.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace clothes_test {

// A worker of the store is asked by the work popup and the visit still counts
// (the new-places and distinct-places trophies 9 and 27 move).
TEST_F(ClothesTest, AWorkersVisitShowsTheWorkPopupAndCountsTheVisit) {
    Fields().JobSlot(0) = kClothesStoreType;
    trophies.clear();
    ASSERT_NE(EnterStore(), nullptr);
    ASSERT_NE(store->m_workPopup, nullptr);
    EXPECT_EQ(store->m_workPopup->GetVisible(), 1);
    EXPECT_EQ(Fields().VisitState(kClothesStoreType), 11);
    EXPECT_EQ(Fields().NewLocations(), 1);
    EXPECT_EQ(Fields().DistinctVisits(), 1);
    ASSERT_EQ(trophies.size(), 2u);
    EXPECT_EQ(trophies[0].first, 27);
    EXPECT_FLOAT_EQ(trophies[0].second, 20.0f);
    EXPECT_EQ(trophies[1].first, 9);
    EXPECT_FLOAT_EQ(trophies[1].second, 100.0f / 28.0f);
}

TEST_F(ClothesTest, EachGenderGetsItsOwnCatalogues) {
    struct Case { int gender; int set; const wchar_t* firstTorsoName; };
    const Case cases[] = {{0, 0, L"n_clf_21001"}, {1, 1, L"n_clm_21001"}};
    for (const Case& c : cases) {
        Data().gender = c.gender;
        ASSERT_NE(EnterStore(), nullptr);
        EXPECT_EQ(store->Set(), c.set);
        for (int s = 0; s < 4; ++s) EXPECT_GE(store->Cards(s).size(), 8u) << s;
        EXPECT_EQ(ItemAt(1, 0)->m_name, core->GetTextManager()->GetText(L"k_clothesstore", c.firstTorsoName));
        EXPECT_TRUE(store->GetVisible());
    }
    EXPECT_TRUE(Errors().empty()) << qelcore::WideToUtf8(Errors().front());
}

} // namespace clothes_test

namespace clothes_test {

TEST_F(ClothesTest, APickedCardIsTriedOnAndInTheCartOnce) {
    ASSERT_NE(EnterStore(), nullptr);
    const int shirt = IndexOf(1, 21001), blouse = IndexOf(1, 21002);
    Pick(1, shirt);
    Pick(1, shirt);
    EXPECT_EQ(store->TryOn(1).itemId, 21001);
    EXPECT_EQ(CartIds(), std::vector<int>{21001});
    Pick(1, blouse);
    EXPECT_EQ(CartIds(), std::vector<int>{21002});
    EXPECT_EQ(g_clothesCartTotal, dynamic_cast<CArticle*>(ItemAt(1, blouse))->m_cost);
    EXPECT_TRUE(g_pCart->GetVisible());
}

// The figure wears a picked piece in its card's colour, and buying keeps that colour:
// the sage sweater, the blue ballet flats and the straw sun hat of the female cards.
TEST_F(ClothesTest, APickedPieceIsWornAndBoughtInItsCardsColour) {
    struct Case { int slot; int itemId; unsigned rgb; };
    const Case cases[] = {{0, 20001, 0xFADA80u}, {1, 21006, 0x90AB89u}, {3, 23007, 0x008DC8u}};
    ASSERT_NE(EnterStore(), nullptr);
    auto near = [](const SColorRGBA& c, unsigned rgb) {
        const float want[] = {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
                              static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgb & 0xFFu) / 255.0f};
        return std::fabs(c.r - want[0]) < 0.01f && std::fabs(c.g - want[1]) < 0.01f && std::fabs(c.b - want[2]) < 0.01f;
    };
    for (const Case& c : cases) {
        Pick(c.slot, IndexOf(c.slot, c.itemId));
        ASSERT_EQ(store->TryOn(c.slot).itemId, c.itemId);
        // The part the figure draws for that piece (shared by every showing of it).
        const CColorObj* part = CCharacterImages::GetBodyTypeCode(101 + c.slot, c.itemId);
        ASSERT_NE(part, nullptr) << c.itemId;
        EXPECT_TRUE(near(part->GetColor(0), c.rgb)) << c.itemId << ": " << part->GetColor(0).r << " "
                                                    << part->GetColor(0).g << " " << part->GetColor(0).b;
    }
    Data().money = 1000;
    g_pCart->Checkout();
    for (const Case& c : cases) {
        const SItemColors& worn = Data().lookColors[c.slot];
        EXPECT_EQ(worn.itemId, c.itemId);
        EXPECT_TRUE(near(SColorRGBA{worn.colors[0], worn.colors[1], worn.colors[2], 1.0f}, c.rgb)) << c.itemId;
    }
}

// A hovered card's hint leaves the money of the status bars readable, and the figure (head to
// shoes, in what it tries on), the cart and the card itself in view: the middle and the right card
// of every row.
TEST_F(ClothesTest, TheHintOfAHoveredCardLeavesTheMoneyTheFigureAndTheCartFree) {
    CPlaceStatusBars::Shared().Load(core.get());   // as the game's start-up does
    ASSERT_NE(EnterStore(), nullptr);
    const qelgame::CGUILabel* money = CPlaceStatusBars::Shared().Money();
    ASSERT_NE(money, nullptr);
    struct SBox { float l = 0, b = 0, r = 0, t = 0; };
    auto overlaps = [](const SBox& a, const SBox& o) { return o.l < a.r && a.l < o.r && o.b < a.t && a.b < o.t; };
    std::vector<std::pair<std::string, SBox>> keep;
    SBox m;
    ASSERT_TRUE(money->GetRect(m.l, m.b, m.r, m.t));
    keep.emplace_back("the money", m);
    SBox cart;
    ASSERT_TRUE(g_pCart->GetChild(L"CartBack") && g_pCart->GetChild(L"CartBack")->GetRect(cart.l, cart.b, cart.r, cart.t));
    keep.emplace_back("the cart", cart);
    const int worn[4] = {IndexOf(0, 20019), IndexOf(1, 21006), IndexOf(2, 22001), IndexOf(3, 23001)};
    for (int slot = 0; slot < 4; ++slot) Pick(slot, worn[slot]);
    Frames(5);
    store->Render();   // the figure's parts are those of the last drawn frame
    for (int slot = 0; slot < 4; ++slot) {
        const CColorObj* part = CClothesStoreInterface::FigurePart(slot);
        ASSERT_NE(part, nullptr) << slot;
        for (int p = 0; p < CColorObj::kPartCount; ++p)
            if (const auto& model = part->GetPart(static_cast<CColorObj::EPart>(p))) {
                qelmath::Vec3 lo, hi;
                model->GetAABBox(lo, hi, 1);
                keep.emplace_back("the figure's part " + std::to_string(slot), SBox{lo.x, lo.z, hi.x, hi.z});
            }
    }
    for (int slot = 0; slot < 4; ++slot)
        for (int step : {0, 2}) {
            const int i = std::min(worn[slot] + step, static_cast<int>(store->Cards(slot).size()) - 1);
            SCOPED_TRACE(slot * 100 + i);
            MoveTo(512, 10);
            Frames(10);
            const qelmath::Vec3 at = store->Cards(slot)[static_cast<size_t>(i)]->GetCardTrigger()->GetPosition3D();
            MoveTo(at.x + 512.0f, 384.0f - at.z);
            Frames(30);
            ASSERT_TRUE(g_pUniHint->m_shown);
            // As drawn: the frame's corners (32 units) are centred on the corners of its box.
            const float halfW = g_pUniHint->m_maxWidth / 2.0f + 16.0f, halfH = g_pUniHint->GetFrameHeight() / 2.0f + 16.0f;
            const SBox frame{g_pUniHint->m_x - halfW, g_pUniHint->m_y - halfH, g_pUniHint->m_x + halfW,
                             g_pUniHint->m_y + halfH};
            for (const auto& [what, box] : keep) EXPECT_FALSE(overlaps(frame, box)) << "the hint covers " << what;
            SBox hoveredCard;
            ASSERT_TRUE(store->Cards(slot)[static_cast<size_t>(i)]->GetPanelRect(hoveredCard.l, hoveredCard.b,
                                                                                 hoveredCard.r, hoveredCard.t));
            EXPECT_FALSE(overlaps(frame, hoveredCard)) << "the hint covers the card it tells of";
        }
    CPlaceStatusBars::Shared().Release();
}

TEST_F(ClothesTest, LongTopsClearWhatTheyCover) {
    struct Case { int top; int pants; int shoes; };
    const Case cases[] = {{21011, -1, 23001}, {21021, -1, -1}};
    for (const Case& c : cases) {
        ASSERT_NE(EnterStore(), nullptr);
        Pick(2, IndexOf(2, 22001));
        Pick(3, IndexOf(3, 23001));
        ASSERT_EQ(CartIds().size(), 2u);
        Pick(1, IndexOf(1, c.top));
        EXPECT_EQ(store->TryOn(2).itemId, c.pants) << c.top;
        EXPECT_EQ(store->TryOn(3).itemId, c.shoes) << c.top;
        const std::vector<int> ids = CartIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 22001), 0) << c.top;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), c.top), 1) << c.top;
        EXPECT_FLOAT_EQ(store->UndressButton(2)->GetAlpha(), 0.5f);
        g_pCart->ReleaseEntries();
        g_pCart->LoadForm();
    }
}

TEST_F(ClothesTest, ButtonsOfUnpickedRowsAndUnpaintablePiecesAreGrey) {
    ASSERT_NE(EnterStore(), nullptr);
    Frames(2);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FLOAT_EQ(store->PaintButton(s)->GetAlpha(), 0.5f) << s;
        EXPECT_FLOAT_EQ(store->UndressButton(s)->GetAlpha(), 0.5f) << s;
    }
    struct Case { int slot; int id; float paint; };
    // The pants before the longest tops, which take the pants off.
    const Case cases[] = {{0, 20001, 1.0f}, {0, 20011, 0.5f}, {0, 20019, 0.5f}, {2, 22003, 1.0f},
                          {1, 21001, 1.0f}, {1, 21021, 0.5f}, {1, 21022, 0.5f}};
    for (const Case& c : cases) {
        Pick(c.slot, IndexOf(c.slot, c.id));
        EXPECT_FLOAT_EQ(store->PaintButton(c.slot)->GetAlpha(), c.paint) << c.id;
        EXPECT_FLOAT_EQ(store->UndressButton(c.slot)->GetAlpha(), 1.0f) << c.id;
    }
}

// A row's undress button is lit and answers only while the row was touched and holds a piece:
// once undressed (back to the worn top) it greys, and a press on it changes nothing.
TEST_F(ClothesTest, TheUndressButtonAnswersOnlyForATouchedRowWithAPiece) {
    Data().lookColors[1].itemId = 21004;   // a top worn from her save
    ASSERT_NE(EnterStore(), nullptr);
    qelgame::CGUIButton* undress = store->UndressButton(1);
    struct SRow {
        const char* what;
        std::function<void()> reach;
        bool lit;
    };
    const SRow rows[] = {
        {"nothing picked", [&] { Frames(2); }, false},
        {"a top picked", [&] { Pick(1, IndexOf(1, 21001)); }, true},
        {"undressed by its button", [&] { Click(undress); Frames(2); }, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        EXPECT_FLOAT_EQ(undress->GetAlpha(), row.lit ? 1.0f : 0.5f);
        if (row.lit) continue;
        const int worn = store->TryOn(1).itemId;
        Click(undress);
        Frames(2);
        EXPECT_EQ(store->TryOn(1).itemId, worn) << "a greyed press changes nothing";
        EXPECT_EQ(store->Scroller(1)->GetTouched(), 0);
    }
}

TEST_F(ClothesTest, UndressingPutsBackWhatIsWornEvenWhereTheTryOnClearedIt) {
    Data().lookColors[2].itemId = 22004;
    Data().lookColors[3].itemId = 23008;
    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21021));
    ASSERT_EQ(store->TryOn(2).itemId, -1);
    Click(store->UndressButton(1));
    Frames(2);
    EXPECT_EQ(store->TryOn(1).itemId, 21000);
    EXPECT_EQ(store->TryOn(2).itemId, 22004);
    EXPECT_EQ(store->TryOn(3).itemId, 23008);
    EXPECT_TRUE(CartIds().empty());
    EXPECT_EQ(store->Scroller(1)->GetTouched(), 0);
}

TEST_F(ClothesTest, LeavingCountsTheCharmOfWhatIsWornNotOfTheTryOn) {
    Data().lookColors[0] = SItemColors{20003, 4, {}};
    Data().lookColors[1] = SItemColors{21004, 10, {}};
    Data().charmBonus = 0.0f;
    ASSERT_NE(EnterStore(), nullptr);
    Pick(0, IndexOf(0, 20019));
    Click(store->ExitButton());
    EXPECT_FLOAT_EQ(Data().charmBonus, 14.0f);
    for (int i = 0; i < 400 && store->GetVisible(); ++i) Frame();
    EXPECT_FALSE(store->GetVisible());
}

TEST_F(ClothesTest, HeelsChangeTheFormOfTheBodyAndLeavingKeepsTheFormOfTheWornShoes) {
    Data().lookColors[3].itemId = 23008;   // flat shoes worn
    ASSERT_NE(EnterStore(), nullptr);
    struct Case { int index; int code; int form; };
    const Case cases[] = {{0, 11, 1}, {5, 11, 1}, {6, 1, 0}, {2, 11, 1}};
    for (const Case& c : cases) {
        Pick(3, c.index);
        EXPECT_EQ(Fields().BodyTypeCode(), c.code) << c.index;
        EXPECT_EQ(Fields().ShoeForm(), c.form) << c.index;
    }
    Click(store->ExitButton());
    EXPECT_EQ(Fields().BodyTypeCode(), 1);
    EXPECT_EQ(Fields().ShoeForm(), 0);
    EXPECT_EQ(g_pPersImageLook->lookId, 1);
}

TEST_F(ClothesTest, UndressingTheHeelsGoesBackToTheWornShoesForm) {
    ASSERT_NE(EnterStore(), nullptr);
    Pick(3, 1);
    ASSERT_EQ(Fields().BodyTypeCode(), 11);
    Click(store->UndressButton(3));
    EXPECT_EQ(Fields().BodyTypeCode(), 1);
    EXPECT_EQ(store->TryOn(3).itemId, 23000);
}

} // namespace clothes_test

namespace clothes_test {

// A hint over the store takes the clicks, also the click that closes it (the hint
// closes earlier in that frame): the card under the hint's button is not picked.
TEST_F(ClothesTest, TheClickThatClosesAHintPicksNoCard) {
    bool busy = false;
    g_placeTutorial.isBusy = [&busy] { return busy; };
    ASSERT_NE(EnterStore(), nullptr);
    const qelmath::Vec3 card = store->Cards(2)[static_cast<size_t>(store->Scroller(2)->GetCurrentIndex())]
                                   ->GetCardTrigger()->GetPosition3D();
    busy = true;
    MoveTo(card.x + 512.0f, 384.0f - card.z);
    Frames(2);
    busy = false;   // closed by this click, before the store's update
    Button(true);
    Frame();
    Button(false);
    Frames(10);
    EXPECT_EQ(store->Scroller(2)->GetTouched(), 0);
    EXPECT_TRUE(CartIds().empty());
    ClickAt(card);
    EXPECT_EQ(store->Scroller(2)->GetTouched(), 1);
}

} // namespace clothes_test

namespace clothes_test {

// A long top with no current pants card (an empty row), and a touched row whose
// current card is gone: nothing is read outside the rows, the cart keeps its pieces.
TEST_F(ClothesTest, RowsWithoutACurrentCardAreLeftAlone) {
    ASSERT_NE(EnterStore(), nullptr);
    Pick(3, IndexOf(3, 23002));
    store->Scroller(2)->Clear();   // as after a catalogue that failed
    Pick(1, IndexOf(1, 21011));
    EXPECT_EQ(store->TryOn(2).itemId, -1);
    EXPECT_EQ(CartIds().size(), 2u);
    Pick(0, IndexOf(0, 20003));
    store->Scroller(0)->RemoveCard(store->Scroller(0)->GetCurrentIndex());
    ASSERT_EQ(store->Scroller(0)->GetTouched(), 1);
    Frames(20);
    EXPECT_EQ(CartIds().size(), 3u);
}

} // namespace clothes_test

namespace clothes_test {

// The cart is kept between visits of one character; after a change of user the
// next character (of either gender) finds it empty and fills it with her own picks.
TEST_F(ClothesTest, TheCartIsKeptForItsCharacterAndEmptyForTheNext) {
    struct Case { const char* who; bool sameCharacter; int gender; };
    const Case cases[] = {{"same", true, 0}, {"another woman", false, 0}, {"a man", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        ASSERT_NE(EnterStore(), nullptr);
        Pick(1, 0);
        const std::vector<int> picked = CartIds();
        ASSERT_EQ(picked.size(), 1u);
        if (!c.sameCharacter) {
            // As a change of user does: the old character goes before the new one comes.
            g_pPersonage = nullptr;
            personage.reset();
            personage = std::make_unique<CPersonage>(nullptr, nullptr);
            g_pPersonage = personage.get();
            Fields().OpenAllGates();
            Data().money = 1000;
            Data().gender = c.gender;
            for (int s = 1; s < 4; ++s) Data().lookColors[s].itemId = 20000 + 1000 * s;
        }
        ASSERT_NE(EnterStore(), nullptr);
        EXPECT_EQ(CartIds(), c.sameCharacter ? picked : std::vector<int>{});
        EXPECT_EQ(g_clothesCartTotal, c.sameCharacter ? dynamic_cast<CArticle*>(ItemAt(1, 0))->m_cost : 0);
        Pick(1, 1);
        EXPECT_EQ(CartIds(), std::vector<int>{ItemAt(1, 1)->m_itemId});
        g_pCart->Empty();
    }
}

} // namespace clothes_test
