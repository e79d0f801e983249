// What the clothes store shows, as a player reads it: each card's name and price
// on that card with nothing over them, wherever the rows stand.
#include "ClothesFixture.h"

#include "UniCard.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"

namespace clothes_test {

namespace {

struct SRect {
    float l = 0, b = 0, r = 0, t = 0;
    bool Overlaps(const SRect& o) const { return o.l < r && l < o.r && o.b < t && b < o.t; }
    bool Inside(const SRect& o) const { return l >= o.l && r <= o.r && b >= o.b && t <= o.t; }
};

SRect PanelOf(const CUniCard& card)
{
    SRect p;
    EXPECT_TRUE(card.GetPanelRect(p.l, p.b, p.r, p.t));
    return p;
}

float DepthOf(const CUniCard& card) { return card.GetPanel() ? card.GetPanel()->GetPosition3D().y : 0.0f; }

} // namespace

// The three cards at the front of every row show their names and prices, long names
// wrapped; any card that shows them has them wholly on itself, under no card drawn
// in front of it and under no browse arrow. Rows stand in the middle, at their first
// and at their last card.
TEST_F(ClothesTest, CardNamesAndPricesAreReadableOnTheirCards) {
    ASSERT_NE(EnterStore(), nullptr);
    const wchar_t* const arrows[][2] = {{L"BLeftAccesories", L"BRightAccesories"}, {L"BLeftTorso", L"BRightTorso"},
                                        {L"BLeftPants", L"BRightPants"}, {L"BLeftShoes", L"BRightShoes"}};
    for (int round = 0; round < 3; ++round) {
        for (int s = 0; s < 4 && round > 0; ++s)
            store->Scroller(s)->SelectCard(round == 1 ? 0 : static_cast<int>(store->Cards(s).size()) - 1);
        Frames(200);
        store->Render();
        for (int s = 0; s < 4; ++s) {
            const auto& cards = store->Cards(s);
            const int front = store->Scroller(s)->GetCurrentIndex();
            ASSERT_GE(front, 0);
            for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
                const CUniCard& card = *cards[static_cast<size_t>(i)];
                const std::string where = "round " + std::to_string(round) + " row " + std::to_string(s) + " card " +
                                          std::to_string(i) + " " + qelcore::WideToUtf8(card.GetItem()->m_name);
                if (std::abs(i - front) <= 1) {
                    EXPECT_TRUE(store->CardTextsShown(s, i)) << where << " at the front";
                }
                if (!store->CardTextsShown(s, i)) continue;
                SRect texts;
                ASSERT_TRUE(card.GetTextsRect(texts.l, texts.b, texts.r, texts.t)) << where;
                EXPECT_TRUE(texts.Inside(PanelOf(card))) << where << " runs off its card";
                for (const auto& other : cards)
                    if (other.get() != &card && DepthOf(*other) > DepthOf(card)) {
                        EXPECT_FALSE(texts.Overlaps(PanelOf(*other))) << where << " under " << qelcore::WideToUtf8(other->GetItem()->m_name);
                    }
                for (const wchar_t* name : arrows[s]) {
                    SRect arrow;
                    ASSERT_TRUE(store->GetChild(name)->GetRect(arrow.l, arrow.b, arrow.r, arrow.t));
                    EXPECT_FALSE(texts.Overlaps(arrow)) << where << " under " << qelcore::WideToUtf8(name);
                }
            }
        }
    }
}

} // namespace clothes_test
