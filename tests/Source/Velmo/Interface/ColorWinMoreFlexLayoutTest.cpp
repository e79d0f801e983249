// SPDX-License-Identifier: GPL-3.0-or-later
// What the flexible colour window shows, measured in screen units: every swatch
// of every card inside its card's panel, the cards of the row inside their tray,
// each slider named above its track, and in character mode a title over a screen
// whose upper half holds the window, with the buttons and the row of cards each right
// under the one above, on a backdrop over the whole screen.
#include <algorithm>

#include "FlexFixture.h"
#include "qelcore/DrawnControls.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace cwtest {
namespace {

struct SRect {
    float l = 0, b = 0, r = 0, t = 0;
    bool Inside(const SRect& o, float inset) const {
        return l >= o.l + inset && r <= o.r - inset && b >= o.b + inset && t <= o.t - inset;
    }
};
std::ostream& operator<<(std::ostream& os, const SRect& r) {
    return os << "[" << r.l << ", " << r.b << " .. " << r.r << ", " << r.t << "]";
}
template <class T> SRect Box(const T& model) {
    qelmath::Vec3 lo, hi;
    model.GetAABBox(lo, hi, 1);
    return {lo.x, lo.z, hi.x, hi.z};
}
SRect Rect(const qelgame::CGUIBaseObject& w) {
    SRect r;
    EXPECT_TRUE(w.GetRect(r.l, r.b, r.r, r.t));
    return r;
}

class LayoutTest : public FlexTest {};

// The card's border: a swatch keeps this far in from the panel's edge (at the card's scale).
constexpr float kBorder = 6.0f;

TEST_F(LayoutTest, SwatchesStayOnTheirCardsAndEverySliderIsNamed) {
    struct Case {
        const char* name;
        int fourSwatches;   // the second window's cards
        int colourParts;    // of the object coloured (0: character mode)
    };
    const Case cases[] = {
        {"OneColourObject", 0, 1}, {"TwoColourObject", 0, 2}, {"ThreeColourObject", 0, 3},
        {"CharacterGender1", 0, 0}, {"CharacterGender0", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(6, c.fourSwatches);
        CColorObj object;
        const bool character = c.colourParts == 0;
        if (character) {
            MakePersonage(c.fourSwatches ? 0 : 1);
            win->ShowForCharacter();
            Frames(2);
            WaitFlights();
        } else {
            object.SetColorParts(c.colourParts);
            win->ShowForObject(&object, 1, 1);
            SlideIn();
        }
        ASSERT_NE(Taken(), nullptr);
        win->Render();   // places the swatches of every card, the one on the stand and those in the row
        for (int p = 0; p < win->GetPresetCount(); ++p) {
            const CColorPreset* card = win->GetPreset(p);
            ASSERT_NE(card->GetPanel(), nullptr);
            const SRect panel = Box(*card->GetPanel());
            std::array<int, CColorPreset::kSlots> live{};
            const int count = card->LiveSwatches(live);
            ASSERT_GT(count, 0);
            for (int n = 0; n < count; ++n) {
                const SRect swatch = Box(*card->GetSwatchTrigger(live[static_cast<size_t>(n)]));
                EXPECT_TRUE(swatch.Inside(panel, kBorder * card->GetCardTrigger()->GetScaleX()))
                    << "card " << p << " swatch " << live[static_cast<size_t>(n)] << " " << swatch << " on " << panel;
            }
        }
        // The cards in the row lie in their tray, spread about its middle: none stands over its
        // edge and no side of it is left empty.
        const SRect tray = Rect(*win->GetChild(L"PanelDownCurved"));
        float rowL = 1e9f, rowR = -1e9f;
        for (int p = 0; p < win->GetPresetCount(); ++p) {
            const CColorPreset* card = win->GetPreset(p);
            if (card == Taken()) continue;
            const SRect drawn = Box(*card->GetPanel());
            EXPECT_TRUE(drawn.Inside(tray, 0.0f)) << "card " << p << " " << drawn << " in the tray " << tray;
            rowL = std::min(rowL, drawn.l);
            rowR = std::max(rowR, drawn.r);
        }
        EXPECT_NEAR((rowL + rowR) / 2, (tray.l + tray.r) / 2, 0.1f * (tray.r - tray.l))
            << "the row [" << rowL << " .. " << rowR << "] about the middle of " << tray;
        // Each slider has its name over the left end of its track, on the window's panel and
        // clear of the slider above it.
        const SRect back = Rect(*win->GetChild(L"Back"));
        const wchar_t* const sliders[3] = {L"SliderHue", L"SliderSaturation", L"SliderLight"};
        const wchar_t* const names[3] = {L"LHue", L"LSaturation", L"LLight"};
        for (int i = 0; i < 3; ++i) {
            auto* label = win->GetChildAs<qelgame::CGUILabel>(names[i]);
            ASSERT_NE(label, nullptr) << i;
            EXPECT_FALSE(label->GetText().empty()) << i;
            const SRect named = Rect(*label), track = Rect(*win->GetChild(sliders[i]));
            EXPECT_TRUE(named.Inside(back, 0.0f)) << i << " " << named << " on " << back;
            EXPECT_GE(named.b, track.t) << i;
            EXPECT_LE(named.t, track.t + 40.0f) << i << ": beside its own track";
            // The thumb of the track above reaches 14 below that track.
            if (i > 0) {
                EXPECT_LE(named.t, Rect(*win->GetChild(sliders[i - 1])).b - 14.0f) << i;
            }
        }
        if (character) {
            auto* title = win->GetChildAs<qelgame::CGUILabel>(L"LTitle");
            auto* help = win->GetChildAs<qelgame::CGUILabel>(L"LHelp");
            ASSERT_NE(title, nullptr);
            ASSERT_NE(help, nullptr);
            EXPECT_FALSE(title->GetText().empty());
            EXPECT_FALSE(help->GetText().empty());
            // The upper half of the screen holds the title, the sliders' panel and the figure's stand.
            EXPECT_GT(Rect(*title).b, back.t);
            EXPECT_GT(back.t, 150.0f) << back;
            EXPECT_GT(Rect(*win->GetChild(L"Stand")).t, 150.0f);
            // No empty band: the buttons stand right under the sliders' panel, the row of cards
            // right under the buttons, and the backdrop ends right under the row.
            constexpr float kBand = 40.0f;
            float buttonsTop = -1e9f, buttonsBottom = 1e9f;
            for (const wchar_t* name : {L"BOk", L"BGetPreset", L"BBack"}) {
                const SRect b = Rect(*win->GetChild(name));
                buttonsTop = std::max(buttonsTop, b.t);
                buttonsBottom = std::min(buttonsBottom, b.b);
            }
            EXPECT_LT(buttonsTop, back.b) << "under the panel";
            EXPECT_GT(buttonsTop, back.b - kBand) << "right under the panel " << back;
            float rowTop = -1e9f;
            for (int p = 0; p < win->GetPresetCount(); ++p)
                if (win->GetPreset(p) != Taken()) rowTop = std::max(rowTop, Box(*win->GetPreset(p)->GetPanel()).t);
            EXPECT_LE(rowTop, buttonsBottom + 4.0f) << "the row under the buttons";
            EXPECT_GT(rowTop, buttonsBottom - kBand) << "right under them";
            const SRect row = Rect(*win->GetChild(L"PanelDownCurved")), backdrop = Rect(*win->GetChild(L"Back0"));
            EXPECT_LT(backdrop.b, row.b) << "the backdrop holds the row";
            // and covers the whole 1024 x 768 interface: no black band at its foot or sides.
            EXPECT_LE(backdrop.l, -512.0f) << backdrop;
            EXPECT_GE(backdrop.r, 512.0f) << backdrop;
            EXPECT_LE(backdrop.b, -384.0f) << backdrop;
            EXPECT_GE(backdrop.t, 384.0f) << backdrop;
        }
        win->Close();
        win.reset();
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
}

// Over a store the title is drawn on its dark band, its words wholly on it; character mode's
// backdrop is dark already and needs none.
TEST_F(LayoutTest, OverAStoreTheTitleReadsOnItsDarkBand) {
    for (const bool character : {false, true}) {
        SCOPED_TRACE(character ? "character" : "store");
        Load(6, 0);
        CColorObj object;
        if (character) {
            MakePersonage(1);
            win->ShowForCharacter();
            Frames(2);
        } else {
            object.SetColorParts(1);
            win->ShowForObject(&object, 1, 1);
            SlideIn();
        }
        qelcore::CDrawnControls& drawn = core->GetRender()->GetDrawnControls();
        drawn.BeginFrame();
        win->Render();
        long band = -1, title = -1;
        for (size_t i = 0; i < drawn.Count(); ++i) {
            if (drawn.At(i).name == L"TitleBand") band = static_cast<long>(i);
            if (drawn.At(i).name == L"LTitle") title = static_cast<long>(i);
        }
        ASSERT_GE(title, 0) << "the title is drawn";
        if (character) {
            EXPECT_LT(band, 0);
            continue;
        }
        ASSERT_GE(band, 0) << "the band is drawn";
        EXPECT_LT(band, title) << "under the title";
        auto* label = win->GetChildAs<qelgame::CGUILabel>(L"LTitle");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(win->GetChild(L"TitleBand"), nullptr);
        const SRect bandRect = Rect(*win->GetChild(L"TitleBand"));
        const float w = label->GetTextWidth(), h = label->GetTextHeight();
        const qelmath::Vec3 at = label->GetPosition3D();
        const SRect words{at.x - w / 2, at.z - h / 2, at.x + w / 2, at.z + h / 2};
        EXPECT_GT(w, 0.0f);
        EXPECT_TRUE(words.Inside(bandRect, 4.0f)) << words << " on " << bandRect;
    }
}

} // namespace
} // namespace cwtest
