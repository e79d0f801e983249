// SPDX-License-Identifier: GPL-3.0-or-later
// What the clothes store shows, as a player reads it: each card's name and price
// on that card with nothing over them, wherever the rows stand; while painting, the
// colour window, the figure, the presets and the money each in a place of their own.
#include "ClothesFixture.h"

#include "ColorObj.h"
#include "PlaceInterface.h"
#include "PlaceStatusBars.h"
#include "UniCard.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUISlider.h"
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

SRect RectOf(const qelgame::CGUIBaseObject* control)
{
    SRect r;
    EXPECT_TRUE(control && control->GetRect(r.l, r.b, r.r, r.t));
    return r;
}

SRect BoxOf(const qelgame::CBaseStaticObject& object)
{
    qelmath::Vec3 lo, hi;
    object.GetAABBox(lo, hi, 1);
    return {lo.x, lo.z, hi.x, hi.z};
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
                                          std::to_string(i) + " " + qelcore::WideToUtf8(card.GetSubject()->CardName());
                if (std::abs(i - front) <= 1) {
                    EXPECT_TRUE(store->CardTextsShown(s, i)) << where << " at the front";
                }
                if (!store->CardTextsShown(s, i)) continue;
                SRect texts;
                ASSERT_TRUE(card.GetTextsRect(texts.l, texts.b, texts.r, texts.t)) << where;
                EXPECT_TRUE(texts.Inside(PanelOf(card))) << where << " runs off its card";
                for (const auto& other : cards)
                    if (other.get() != &card && DepthOf(*other) > DepthOf(card)) {
                        EXPECT_FALSE(texts.Overlaps(PanelOf(*other))) << where << " under " << qelcore::WideToUtf8(other->GetSubject()->CardName());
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

// Painting the top: the figure stands clear of the colour window's sliders and their
// knobs, the presets clear of the money, and the store's paint and undress buttons,
// stepped aside, are either wholly on screen or not drawn at all.
TEST_F(ClothesTest, WhilePaintingNothingCoversAnythingAndAllIsOnScreen) {
    CPlaceInterface::LoadBars(core.get());
    ASSERT_NE(CPlaceStatusBars::Shared().MoneyBack(), nullptr);
    g_pColorWinMoreFlex = new CColorWinMoreFlex(core.get());
    g_pColorWinMoreFlex->LoadFromXml(core.get(), 0, L"Data\\Velmo\\XMLs\\ColorPresets\\ColorBody.xml");
    ASSERT_NE(EnterStore(), nullptr);
    Pick(1, IndexOf(1, 21001));
    Pick(2, IndexOf(2, 22001));
    Pick(3, IndexOf(3, 23001));
    Frames(5);
    store->Render();   // the figure's parts, the paint target, are those of the last drawn frame
    Click(store->PaintButton(1));
    for (int f = 0; f < 400 && !(g_pColorWinMoreFlex->GetVisible() &&
                                 AtEnd(g_pColorWinMoreFlex->GetCurve(CColorWinMoreFlex::kMain))); ++f) Frame();
    ASSERT_TRUE(g_pColorWinMoreFlex->GetVisible());
    Frames(120);   // the rows have stepped aside and the figure has come to the window
    qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
    drawn.BeginFrame();
    store->Render();

    std::vector<SRect> figure;
    for (int s = 0; s < 4; ++s)
        if (const CColorObj* part = CClothesStoreInterface::FigurePart(s))
            for (int p = 0; p < CColorObj::kPartCount; ++p)
                if (const auto& model = part->GetPart(static_cast<CColorObj::EPart>(p))) figure.push_back(BoxOf(*model));
    ASSERT_GE(figure.size(), 3u) << "top, legs and shoes";
    for (const wchar_t* name : {L"SliderHue", L"SliderSaturation", L"SliderLight"}) {
        const auto* slider = dynamic_cast<const qelgame::CGUISlider*>(g_pColorWinMoreFlex->GetChild(name));
        ASSERT_NE(slider, nullptr) << qelcore::WideToUtf8(name);
        std::vector<SRect> parts = {RectOf(slider)};
        if (slider->GetThumb()) parts.push_back(BoxOf(*slider->GetThumb()));
        for (const SRect& part : parts)
            for (const SRect& worn : figure) EXPECT_FALSE(part.Overlaps(worn)) << qelcore::WideToUtf8(name) << " under the figure";
    }

    const SRect presets = RectOf(g_pColorWinMoreFlex->GetChild(L"PresetsBack"));
    EXPECT_FALSE(presets.Overlaps(RectOf(CPlaceStatusBars::Shared().MoneyBack()))) << "the money over the presets";
    const SRect screen{-512.0f, -384.0f, 512.0f, 384.0f};
    EXPECT_TRUE(presets.Inside(screen));

    for (const wchar_t* name : {L"BPaint0", L"BPaint1", L"BPaint2", L"BPaint3", L"BUndress0", L"BUndress1",
                                L"BUndress2", L"BUndress3"}) {
        if (!drawn.FindTopMost(name)) continue;
        EXPECT_TRUE(RectOf(store->GetChild(name)).Inside(screen)) << qelcore::WideToUtf8(name) << " cut at the edge";
    }
    CPlaceInterface::ReleaseObjects();
}

} // namespace clothes_test
