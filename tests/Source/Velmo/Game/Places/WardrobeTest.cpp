// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe on its own: rows from the owned clothes (the empty card first,
// none for a full row), undressing and accepting, the charm labels and bonus
// while browsing, going back, and the paint of owned pieces left alone.
#include "ClothesFixture.h"
#include "DrawnBoxes.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "qelcore/StringUtil.h"

#include "Bar.h"
#include "ColorObj.h"
#include "Velmo.h"
#include "Wardrobe.h"
#include "qelcore/Texture.h"
#include "qelgame/StaticObject3D.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/TextManager.h"

namespace clothes_test {

class WardrobeTest : public ClothesTest {
protected:
    void SetUp() override
    {
        ClothesTest::SetUp();
        wardrobe = std::make_unique<CWardrobe>(core.get(), [this] { ++closed; });
        ASSERT_EQ(wardrobe->LoadForm(), 0);
    }
    void TearDown() override
    {
        wardrobe.reset();
        ClothesTest::TearDown();
    }
    // Bought as a player buys them, one checkout each, in order: the clothes store's card brought to the
    // front and clicked, then the cart's checkout pressed. She wears each piece from then on.
    void Buy(int slot, std::initializer_list<int> ids)
    {
        if (!store) {
            personage->Wallet().Earn(100000);
            ASSERT_NE(EnterStore(), nullptr);
        }
        for (int id : ids) {
            const int owned = OwnedIn(slot);
            Pick(slot, IndexOf(slot, id));
            ASSERT_TRUE(g_pCart->GetVisible());
            Click(g_pCart->CheckoutButton());
            Frames(5);
            ASSERT_EQ(OwnedIn(slot), std::min(owned + 1, static_cast<int>(CWardrobe::kMaxOwned))) << id;
        }
    }
    int OwnedIn(int slot)
    {
        int n = 0;
        while (n < kClothesSlots && Data().ownedClothes[slot][n].itemId != -1) ++n;
        return n;
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            NextFrame();
            wardrobe->Update(0.02f, cursor.get());
        }
    }
    // Shown and slid in, every row settled.
    void Open()
    {
        wardrobe->Show();
        for (int i = 0; i < 600 && !AtEnd(wardrobe->Curve(CWardrobe::kLabel3)); ++i) Step();
        Step(60);
    }
    void Press(const qelgame::CGUIBaseObject* control)
    {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        MoveTo((l + r) / 2 + 512, 384 - (b + t) / 2);
        Step();
        Button(true);
        Step();
        Button(false);
        Step();
        MoveTo(512, 10);
    }
    // Selects card i of a row and waits for it to settle in front.
    void Choose(int slot, int i)
    {
        wardrobe->Scroller(slot)->SelectCard(i);
        for (int f = 0; f < 300 && wardrobe->Scroller(slot)->GetCurrentIndex() != i; ++f) Step();
        Step(40);
    }
    std::unique_ptr<CWardrobe> wardrobe;
    int closed = 0;
};

// Her first trousers are worn, not owned: their card ends the row.
TEST_F(WardrobeTest, RowsHoldTheOwnedClothesWithTheEmptyCardFirstUnlessTheRowIsFull) {
    Buy(1, {21001, 21004});
    for (int k = 0; k < CWardrobe::kMaxOwned; ++k) Buy(3, {23001 + k % 12});
    Open();
    struct Case { int slot; size_t cards; int firstId; };
    const Case cases[] = {{0, 1, -1}, {1, 3, -1}, {2, 2, -1}, {3, 100, 23001 + 99 % 12}};
    for (const Case& c : cases) {
        ASSERT_EQ(wardrobe->Entries(c.slot).size(), c.cards) << c.slot;
        EXPECT_EQ(wardrobe->Scroller(c.slot)->GetCardCount(), static_cast<int>(c.cards)) << c.slot;
        EXPECT_EQ(wardrobe->Entries(c.slot)[0].record.itemId, c.firstId) << c.slot;
        EXPECT_EQ(wardrobe->Entries(c.slot)[0].preview == nullptr, c.firstId == -1) << c.slot;
    }
    EXPECT_EQ(wardrobe->Entries(1)[2].record.itemId, 21001);
}

// A new character wears her first clothes, owned by nobody, and two tops she bought, the second
// on her: each row opens on the piece she wears, and the arrows step through what she owns.
TEST_F(WardrobeTest, TheWornPiecesShowAsWornAndTheOwnedOnesCanBeSteppedThrough) {
    Buy(1, {21004, 21001});
    Open();
    struct Case { int slot; int worn; std::vector<int> cards; };
    const Case cases[] = {
        {0, -1, {-1}}, {1, 21001, {-1, 21001, 21004}}, {2, 22000, {-1, 22000}}, {3, 23000, {-1, 23000}}};
    for (const Case& c : cases) {
        std::vector<int> cards;
        for (const SWardrobeEntry& e : wardrobe->Entries(c.slot)) cards.push_back(e.record.itemId);
        EXPECT_EQ(cards, c.cards) << c.slot;
        ASSERT_NE(wardrobe->CurrentRecord(c.slot), nullptr) << c.slot;
        EXPECT_EQ(wardrobe->CurrentRecord(c.slot)->itemId, c.worn) << c.slot << ": the figure wears the front cards";
    }
    Press(wardrobe->Button(L"BRight01"));
    Step(60);
    EXPECT_EQ(wardrobe->CurrentRecord(1)->itemId, 21004);
    Press(wardrobe->Button(L"BAccept"));
    const int worn[] = {Data().lookColors[0].itemId, Data().lookColors[1].itemId, Data().lookColors[2].itemId,
                        Data().lookColors[3].itemId};
    EXPECT_EQ(std::vector<int>(std::begin(worn), std::end(worn)), (std::vector<int>{-1, 21004, 22000, 23000}));
}

TEST_F(WardrobeTest, UndressingTheLegsAndAcceptingWearsNothingThere) {
    Buy(2, {22001});
    ASSERT_EQ(Data().lookColors[2].itemId, 22001);
    Open();
    Choose(2, 1);
    ASSERT_EQ(wardrobe->CurrentRecord(2)->itemId, 22001);
    Press(wardrobe->Button(L"BUndress2"));
    Step(60);
    Press(wardrobe->Button(L"BAccept"));
    EXPECT_EQ(Data().lookColors[2].itemId, -1);
    for (int i = 0; i < 600 && wardrobe->GetVisible(); ++i) Step();
    EXPECT_FALSE(wardrobe->GetVisible());
    EXPECT_EQ(closed, 1);
}

// BAccept arrives while the rest still slides in: a press then does nothing, and the
// wardrobe stays usable; once it has come in, BAccept and BBack each take it out.
TEST_F(WardrobeTest, APressBeforeTheWardrobeHasComeInIsIgnored) {
    Buy(1, {21004, 21001});   // the row: none, 21001, 21004
    for (const wchar_t* name : {L"BAccept", L"BBack"}) {
        SCOPED_TRACE(qelcore::WideToUtf8(name));
        const int was = Data().lookColors[1].itemId;
        const int card = was == 21001 ? 2 : 1, other = was == 21001 ? 21004 : 21001;
        closed = 0;
        wardrobe->Show();
        wardrobe->Scroller(1)->SelectCard(card);   // the other top: a press taken now would wear it
        for (int i = 0; i < 600 && !AtEnd(wardrobe->Curve(CWardrobe::kAccept)); ++i) Step();
        ASSERT_FALSE(AtEnd(wardrobe->Curve(CWardrobe::kClosing)));
        Press(wardrobe->Button(name));
        EXPECT_EQ(Data().lookColors[1].itemId, was) << "nothing written";
        for (int i = 0; i < 600 && !AtEnd(wardrobe->Curve(CWardrobe::kLabel3)); ++i) Step();
        Step(60);
        EXPECT_TRUE(wardrobe->GetVisible());
        Choose(1, card);
        Press(wardrobe->Button(name));
        EXPECT_EQ(Data().lookColors[1].itemId, std::wstring(name) == L"BAccept" ? other : was);
        for (int i = 0; i < 600 && wardrobe->GetVisible(); ++i) Step();
        EXPECT_FALSE(wardrobe->GetVisible());
        EXPECT_EQ(closed, 1);
    }
}

// She wears the hat (charm 4) and the second top (2) she bought; the first top has charm 10.
TEST_F(WardrobeTest, BrowsingShowsTheCharmAtOnceAndGoingBackPutsItBack) {
    Buy(0, {20003});
    Buy(1, {21004, 21001});
    const float bonus = Data().charmBonus;
    Open();
    const std::wstring top = core->GetTextManager()->GetText(L"k_wardrobe", L"t_wear_torso");
    struct Case { int slot; int card; float bonus; int charm; };
    const Case cases[] = {{1, 2, 14.0f, 10}, {0, 0, 10.0f, 0}, {1, 1, 2.0f, 2}};
    for (const Case& c : cases) {
        Choose(c.slot, c.card);
        EXPECT_FLOAT_EQ(Data().charmBonus, c.bonus) << c.slot << " " << c.card;
        if (c.slot == 1) {
            EXPECT_EQ(wardrobe->CharmLabel(1)->GetText(), top + L" +" + std::to_wstring(c.charm));
        }
    }
    Data().charm = 100.0f;
    Step(200);
    EXPECT_NEAR(wardrobe->CharismaBar()->GetProgress(), 102.0f, 0.5f) << "charm and the clothes' charm";
    Press(wardrobe->Button(L"BBack"));
    Step(5);
    EXPECT_FLOAT_EQ(Data().charmBonus, bonus);
    EXPECT_EQ(Data().lookColors[1].itemId, 21001);
    EXPECT_EQ(Data().lookColors[0].itemId, 20003);
}

// Bought in its card's colour and put aside for another top; the shared piece is then painted another way
// (as the store's paint does).
TEST_F(WardrobeTest, OwnedPiecesKeepTheirPaintAndTheSharedPieceIsNotRepainted) {
    Buy(1, {21001, 21004});   // the row: none, 21004, 21001
    const float paint = Data().ownedClothes[1][0].colors[0];
    ASSERT_GT(std::fabs(paint - 0.9f), 0.05f);
    CColorObj* shared = CVelmo::GetBodyTypeCode(102, 21001);
    ASSERT_NE(shared, nullptr);
    shared->SetColor(0.9f, 0.8f, 0.7f, 1.0f);
    Open();
    wardrobe->Render();
    const SWardrobeEntry& entry = wardrobe->Entries(1)[2];
    ASSERT_EQ(entry.record.itemId, 21001);
    ASSERT_NE(entry.preview, nullptr);
    EXPECT_FLOAT_EQ(entry.preview->GetColor(0).r, paint);
    EXPECT_FLOAT_EQ(shared->GetColor(0).r, 0.9f);
    EXPECT_FLOAT_EQ(Data().ownedClothes[1][0].colors[0], paint);
}

// The pink line and the Charisma bar on it stay clear of the status bars at the top left:
// the line below each bar's background, the Charisma bar resting on the line.
TEST_F(WardrobeTest, ThePinkLineAndItsBarStayBelowTheStatusBars) {
    Open();
    float l = 0, lineBottom = 0, r = 0, lineTop = 0;
    ASSERT_NE(wardrobe->GetChild(L"PinkLine"), nullptr);
    ASSERT_TRUE(wardrobe->GetChild(L"PinkLine")->GetRect(l, lineBottom, r, lineTop));
    const float barZ = wardrobe->CharismaBar()->GetPosition().z;
    EXPECT_GT(barZ, lineBottom) << "the Charisma bar rides on the line";
    EXPECT_LT(barZ, lineTop + 30.0f) << "the Charisma bar rides on the line";

    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(L"Data\\Velmo\\XMLs\\PlaceInterfaceBars.xml") && doc.Root());
    int checked = 0;
    for (const wchar_t* name : {L"DayTime", L"Happiness", L"Fatigue", L"Satiety"}) {
        TiXmlElement* description = qelxml::FirstChildElementUpper(doc.Root(), name);
        ASSERT_NE(description, nullptr) << name;
        CBar bar(core.get());
        bar.LoadAndReset(description);
        ASSERT_NE(bar.m_background, nullptr) << name;
        bar.m_background->Prepare();
        qelmath::Vec3 lo, hi;
        bar.m_background->GetAABBox(lo, hi);
        EXPECT_GT(lo.z, lineTop) << name << " is crossed by the pink line";
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

// Under "Charm" one bar shows: the Charisma bar lies inside the pink line, its frame, not above a
// second bar-like stripe. The rows stand evenly apart, and each OFF shows its own caption (what it takes off).
TEST_F(WardrobeTest, OneBarUnderCharmEvenRowsAndEachOffItsOwnCaption) {
    Open();
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_NE(wardrobe->GetChild(L"PinkLine"), nullptr);
    ASSERT_TRUE(wardrobe->GetChild(L"PinkLine")->GetRect(l, b, r, t));
    const CBar* bar = wardrobe->CharismaBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->m_background, nullptr);
    qelmath::Vec3 lo, hi;
    bar->m_background->GetAABBox(lo, hi, 1);
    EXPECT_TRUE(lo.x >= l && hi.x <= r && lo.z >= b && hi.z <= t)
        << "the bar [" << lo.x << ", " << lo.z << " .. " << hi.x << ", " << hi.z << "] outside its frame [" << l << ", " << b
        << " .. " << r << ", " << t << "]";

    std::vector<float> rows;
    std::vector<std::wstring> captions;
    for (int s = 0; s < CWardrobe::kSlots; ++s) {
        const qelgame::CGUIBaseObject* left = wardrobe->GetChild(L"BLeft0" + std::to_wstring(s));
        ASSERT_NE(left, nullptr);
        ASSERT_TRUE(left->GetRect(l, b, r, t));
        rows.push_back((b + t) / 2.0f);
        const qelgame::CGUIBaseObject* off = wardrobe->GetChild(L"BUndress" + std::to_wstring(s));
        ASSERT_NE(off, nullptr);
        ASSERT_NE(off->GetModel(), nullptr);
        ASSERT_NE(off->GetModel()->GetTexture(), nullptr);
        captions.push_back(off->GetModel()->GetTexture()->name);
    }
    for (size_t i = 1; i + 1 < rows.size(); ++i)
        EXPECT_NEAR(rows[i - 1] - rows[i], rows[i] - rows[i + 1], 1.0f) << "rows " << i - 1 << ".." << i + 1;
    for (size_t i = 0; i < captions.size(); ++i)
        for (size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_NE(captions[i], captions[j]) << "OFF of rows " << i << " and " << j << " read alike";
}

// Neighbouring rows keep apart: no strip or arrow of one row reaches into the next.
TEST_F(WardrobeTest, RowsAndTheirArrowsDoNotOverlap) {
    Open();
    auto rect = [this](const std::wstring& name) {
        std::array<float, 4> r{};
        const qelgame::CGUIBaseObject* control = wardrobe->GetChild(name);
        EXPECT_TRUE(control && control->GetRect(r[0], r[1], r[2], r[3])) << qelcore::WideToUtf8(name);
        return r;
    };
    for (int s = 0; s + 1 < CWardrobe::kSlots; ++s)
        for (const std::wstring& kind : {std::wstring(L"UnderBody"), std::wstring(L"BLeft0"), std::wstring(L"BRight0")}) {
            const auto upper = rect(kind + std::to_wstring(s));
            const auto lower = rect(kind + std::to_wstring(s + 1));
            EXPECT_LE(lower[3], upper[1]) << qelcore::WideToUtf8(kind) << " of rows " << s << " and " << s + 1;
        }
}

// The pieces beside the figure stay between their row's arrows: the neighbours
// show, the ones further out are gone before they reach an arrow, on either side.
TEST_F(WardrobeTest, PiecesBesideTheFigureStayBetweenTheArrows) {
    // The long tops leave no trousers or shoes to try on: bought after those, and a short one last.
    Buy(0, {20001, 20006, 20011, 20019, 20003});
    Buy(2, {22001, 22003, 22007, 22010, 22004});
    Buy(3, {23002, 23008, 23010, 23012, 23001});
    Buy(1, {21011, 21012, 21021, 21002, 21004});
    Open();
    for (int card : {1, 3, 5}) {
        for (int s = 0; s < CWardrobe::kSlots; ++s) Choose(s, card);
        for (int s = 0; s < CWardrobe::kSlots; ++s) {
            float l = 0, b = 0, leftArrow = 0, t = 0, rightArrow = 0, r = 0;
            ASSERT_TRUE(wardrobe->Button((L"BLeft0" + std::to_wstring(s)).c_str())->GetRect(l, b, leftArrow, t));
            ASSERT_TRUE(wardrobe->Button((L"BRight0" + std::to_wstring(s)).c_str())->GetRect(rightArrow, b, r, t));
            int shown = 0;
            for (int i = 0; i < static_cast<int>(wardrobe->Entries(s).size()); ++i) {
                const SWardrobePreview p = wardrobe->Preview(s, i);
                if (p.alpha <= 0.0f) continue;
                ++shown;
                EXPECT_GE(p.left, leftArrow) << "row " << s << " card " << i << " over its left arrow";
                EXPECT_LE(p.right, rightArrow) << "row " << s << " card " << i << " over its right arrow";
            }
            EXPECT_GE(shown, 1) << "row " << s << " around card " << card;
        }
    }
}

// The figure is drawn large enough to see the garment: the worn top comes out
// at least 1.3 times the size it has drawn plainly, and the shared piece is
// back at its own size afterwards.
TEST_F(WardrobeTest, TheFigureIsDrawnLargeEnoughToSeeTheGarment) {
    Open();
    const SItemColors* top = wardrobe->CurrentRecord(1);
    ASSERT_NE(top, nullptr);
    CColorObj* piece = CVelmo::GetBodyTypeCode(102, top->itemId);
    ASSERT_TRUE(piece && piece->GetModel() && piece->GetModel()->GetTexture(0));
    const uint32_t texture = piece->GetModel()->GetTexture(0)->Handle();
    // How far one unit up the piece's model reaches up the screen, as drawn.
    auto drawnHeightOfAUnit = [&](const std::function<void()>& draw) {
        const size_t start = dev->Draws().size();
        draw();
        for (size_t i = start; i < dev->Draws().size(); ++i)
            if (dev->Draws()[i].state.texture == texture)
                return std::hypot(dev->Draws()[i].state.mvp[2][0], dev->Draws()[i].state.mvp[2][1]);
        return 0.0f;
    };
    const float inWardrobe = drawnHeightOfAUnit([&] { wardrobe->Render(); });
    SImageOutfit outfit{};
    std::memcpy(&outfit, Data().lookColors, sizeof outfit);
    const float plain = drawnHeightOfAUnit([&] { CVelmo::ApplyImageItems(qelmath::Vec3(0, 0, 0), outfit, 0, 0, 0.0f, 0); });
    ASSERT_GT(plain, 0.0f);
    EXPECT_GE(inWardrobe / plain, 1.3f);
    EXPECT_EQ(piece->GetModel()->GetScale().z, 1.0f);
}

// Each row is as tall as what it holds and no wider: its strip spans from the charm
// plate to the OFF button and no further; the pink line is a rail under the Charisma
// bar, not a stripe across the screen.
TEST_F(WardrobeTest, RowsAreSizedToWhatTheyHoldAndNoBarCrossesTheScreen) {
    Open();
    auto rect = [this](const std::wstring& name) {
        std::array<float, 4> r{};   // left, bottom, right, top
        const qelgame::CGUIBaseObject* control = wardrobe->GetChild(name);
        EXPECT_TRUE(control && control->GetRect(r[0], r[1], r[2], r[3])) << qelcore::WideToUtf8(name);
        return r;
    };
    for (int s = 0; s < CWardrobe::kSlots; ++s) {
        const std::wstring n = std::to_wstring(s);
        const auto strip = rect(L"UnderBody" + n), plate = rect(L"UnderTextCharmVal" + n), off = rect(L"BUndress" + n);
        float contentTop = plate[3], contentBottom = plate[1];
        for (const std::wstring& held : {L"BLeft0" + n, L"BRight0" + n, L"BUndress" + n}) {
            const auto r = rect(held);
            contentTop = std::max(contentTop, r[3]);
            contentBottom = std::min(contentBottom, r[1]);
        }
        SCOPED_TRACE(s);
        EXPECT_GE(strip[3], contentTop);
        EXPECT_LE(strip[1], contentBottom);
        EXPECT_LE(strip[3] - strip[1], contentTop - contentBottom + 12.0f) << "as tall as what it holds";
        EXPECT_LE(strip[0], plate[0]);
        EXPECT_GE(strip[2], off[2]);
        EXPECT_LE(strip[2] - strip[0], off[2] - plate[0] + 30.0f) << "as wide as what it holds";
    }
    const auto line = rect(L"PinkLine");
    qelmath::Vec3 lo, hi;
    ASSERT_NE(wardrobe->CharismaBar()->m_background, nullptr);
    wardrobe->CharismaBar()->m_background->GetAABBox(lo, hi);
    EXPECT_LE(line[2] - line[0], hi.x - lo.x + 60.0f);
}

// At rest the figure stands on her base, every row says what it dresses, every control
// of it is on screen, and none of them, the strips included, is drawn over the figure (measured from what is drawn,
// in interface units, triangle by triangle: a strip may be in pieces).
TEST_F(WardrobeTest, AtRestSheStandsOnHerBaseAndEveryRowIsNamedOnScreenAndClearOfHer) {
    Open();
    using rwtest::SDrawnBox;
    auto drawn = [this](const std::function<void()>& draw) { return rwtest::DrawnTriangles(*dev, draw); };
    const SDrawnBox figure = rwtest::DrawnBox(*dev, [&] { wardrobe->RenderFigure(); });
    ASSERT_FALSE(figure.Empty()) << "the figure is drawn";
    // She stands on her base, whatever her body: her soles on the oval's middle line, over its middle.
    qelgame::CGUIBaseObject* base = wardrobe->GetChild(L"BaseUnderPers");
    ASSERT_NE(base, nullptr);
    const SDrawnBox oval = rwtest::DrawnBox(*dev, [&] { base->Render(); });
    for (int g : {0, 1})
        for (int body = 1; body <= 6; ++body) {
            SCOPED_TRACE(::testing::Message() << "gender " << g << " body " << body);
            Data().gender = g;
            Data().lookId = body;
            personage->SyncImageLook();
            const SDrawnBox she = rwtest::DrawnBox(*dev, [&] { wardrobe->RenderFigure(); });
            ASSERT_FALSE(she.Empty());
            EXPECT_NEAR(she.b, (oval.b + oval.t) / 2, 8.0f) << she << " on " << oval;
            // Over the oval's middle (the fifth man's models stand right of their point, as everywhere).
            EXPECT_LT(she.l, (oval.l + oval.r) / 2) << she << " on " << oval;
            EXPECT_GT(she.r, (oval.l + oval.r) / 2) << she << " on " << oval;
        }
    Data().gender = 0;
    Data().lookId = 1;
    personage->SyncImageLook();
    qelgame::CTextManager* texts = core->GetTextManager();
    const wchar_t* const names[CWardrobe::kSlots] = {L"t_wear_acccess", L"t_wear_torso", L"t_wear_legs", L"t_wear_shoes"};
    // The Charisma bar says what it measures, right above it and no wider.
    const auto* barName = wardrobe->GetChildAs<qelgame::CGUILabel>(L"LCharisma");
    ASSERT_NE(barName, nullptr);
    EXPECT_EQ(barName->GetText(), texts->GetText(L"k_wardrobe", L"t_bar_charm"));
    EXPECT_FALSE(barName->GetText().empty());
    EXPECT_TRUE(barName->GetVisible());
    SDrawnBox nameBox;
    ASSERT_TRUE(barName->GetRect(nameBox.l, nameBox.b, nameBox.r, nameBox.t));
    qelmath::Vec3 lo, hi;
    ASSERT_NE(wardrobe->CharismaBar()->m_background, nullptr);
    wardrobe->CharismaBar()->m_background->GetAABBox(lo, hi);
    EXPECT_GE(nameBox.b, hi.z) << nameBox;
    EXPECT_LE(nameBox.b, hi.z + 8.0f) << nameBox;
    EXPECT_GE(nameBox.l, lo.x) << nameBox;
    EXPECT_LE(nameBox.r, hi.x) << nameBox;
    EXPECT_TRUE(nameBox.OnScreen()) << nameBox;
    for (int s = 0; s < CWardrobe::kSlots; ++s) {
        SCOPED_TRACE(s);
        const std::wstring n = std::to_wstring(s);
        const qelgame::CGUILabel* label = wardrobe->CharmLabel(s);
        ASSERT_NE(label, nullptr);
        const std::wstring name = texts->GetText(L"k_wardrobe", names[s]);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(label->GetText().rfind(name, 0), 0u) << "the row is named";
        SDrawnBox named;
        ASSERT_TRUE(label->GetRect(named.l, named.b, named.r, named.t));
        EXPECT_TRUE(named.OnScreen()) << named;
        EXPECT_FALSE(named.Overlaps(figure)) << named << " over the figure " << figure;
        for (const std::wstring& control : {L"UnderBody" + n, L"UnderTextCharmVal" + n, L"BLeft0" + n, L"BRight0" + n,
                                            L"BUndress" + n}) {
            qelgame::CGUIBaseObject* widget = wardrobe->GetChild(control);
            ASSERT_NE(widget, nullptr) << qelcore::WideToUtf8(control);
            const std::vector<SDrawnBox> tris = drawn([&] { widget->Render(); });
            EXPECT_FALSE(tris.empty()) << qelcore::WideToUtf8(control) << " is drawn";
            for (const SDrawnBox& tri : tris) {
                EXPECT_TRUE(tri.OnScreen()) << qelcore::WideToUtf8(control) << " " << tri;
                EXPECT_FALSE(tri.Overlaps(figure)) << qelcore::WideToUtf8(control) << " " << tri << " over the figure "
                                                   << figure;
            }
        }
    }
}

// While the wardrobe comes in, a control that is drawn and stands still stands where it
// rests: none waits on screen at the start of its slide among those already in (a player,
// a picture or a click on still controls sees the layout at rest).
TEST_F(WardrobeTest, WhileComingInAControlStandingStillIsAtItsRestPlace) {
    std::vector<std::wstring> names = {L"PinkLine", L"LCharisma", L"BaseUnderPers", L"BAccept", L"BBack"};
    for (int s = 0; s < CWardrobe::kSlots; ++s)
        for (const wchar_t* kind : {L"UnderBody", L"UnderTextCharmVal", L"LCharmVal", L"BLeft0", L"BRight0", L"BUndress"})
            names.push_back(kind + std::to_wstring(s));
    struct SSeen { bool drawn; qelmath::Vec3 at; };
    std::vector<std::vector<SSeen>> frames;
    auto look = [&] {
        std::vector<SSeen> now;
        for (const std::wstring& name : names) {
            const qelgame::CGUIBaseObject* c = wardrobe->GetChild(name);
            now.push_back(c ? SSeen{c->GetVisible() != 0, c->GetPosition3D()} : SSeen{false, {}});
        }
        frames.push_back(now);
    };
    wardrobe->Show();
    look();
    for (int i = 0; i < 600 && !AtEnd(wardrobe->Curve(CWardrobe::kLabel3)); ++i) {
        Step();
        look();
    }
    ASSERT_TRUE(AtEnd(wardrobe->Curve(CWardrobe::kLabel3)));
    const std::vector<SSeen>& rest = frames.back();
    for (size_t c = 0; c < names.size(); ++c) {
        EXPECT_TRUE(rest[c].drawn) << qelcore::WideToUtf8(names[c]) << " at rest";
        for (size_t f = 1; f < frames.size(); ++f) {
            const SSeen &was = frames[f - 1][c], &is = frames[f][c];
            if (!was.drawn || !is.drawn || !(was.at == is.at)) continue;
            EXPECT_TRUE(is.at == rest[c].at) << qelcore::WideToUtf8(names[c]) << " stands still at frame " << f << " at "
                                             << is.at.x << ", " << is.at.z << " before its place";
            break;
        }
    }
}

} // namespace clothes_test

namespace clothes_test {

// A player waits for the wardrobe each time she opens it: 0.6 s after it is asked for, in
// frames of the game's fixed step, every control stands at its place and takes a press.
TEST_F(WardrobeTest, ItIsAtRestAndAnswersEveryButtonWithinASecondsFraction) {
    constexpr float kFixedStep = 0.016f;
    constexpr int kRestFrames = 38;   // 0.6 s
    const int pieces[CWardrobe::kSlots][2] = {{20001, 20003}, {21001, 21004}, {22001, 22010}, {23001, 23012}};
    struct SCase { std::wstring button; int slot; const char* effect; };
    std::vector<SCase> cases = {{L"BAccept", -1, "closes"}, {L"BBack", -1, "closes"}};
    for (int s = 0; s < CWardrobe::kSlots; ++s) {
        const std::wstring n = std::to_wstring(s);
        cases.push_back({L"BLeft0" + n, s, "steps"});
        cases.push_back({L"BRight0" + n, s, "steps"});
        cases.push_back({L"BUndress" + n, s, "undresses"});
    }
    for (int s = 0; s < CWardrobe::kSlots; ++s) Buy(s, {pieces[s][0], pieces[s][1]});   // the second worn: the middle card of three
    for (const SCase& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.button));
        wardrobe = std::make_unique<CWardrobe>(core.get());
        ASSERT_EQ(wardrobe->LoadForm(), 0);
        wardrobe->Show();
        for (int f = 0; f < kRestFrames; ++f) {
            NextFrame(kFixedStep);
            wardrobe->Update(kFixedStep, cursor.get());
        }
        for (int k = 0; k < CWardrobe::kCurveCount; ++k) EXPECT_TRUE(AtEnd(wardrobe->Curve(k))) << "curve " << k;
        const qelgame::CGUIButton* button = wardrobe->Button(c.button.c_str());
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetVisible());
        const qelmath::Vec3 at = button->GetPosition3D();
        const int before = c.slot >= 0 ? wardrobe->CurrentRecord(c.slot)->itemId : 0;
        Press(button);
        if (c.slot < 0) {
            EXPECT_EQ(wardrobe->Curve(CWardrobe::kClosing)->GetState(), CCurveMan::kBackward) << c.effect;
            continue;
        }
        EXPECT_TRUE(button->GetPosition3D() == at) << "it stood at its place";
        Step(60);
        const int after = wardrobe->CurrentRecord(c.slot)->itemId;
        if (std::string(c.effect) == "undresses") EXPECT_EQ(after, -1);
        else EXPECT_NE(after, before) << c.effect;
    }
}

} // namespace clothes_test
