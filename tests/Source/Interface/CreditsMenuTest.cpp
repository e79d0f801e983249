// SPDX-License-Identifier: GPL-3.0-or-later
// The credits: page layout, pages and logos, fonts read from the layout,
// closing back to the options menu.
#include <array>
#include <fstream>
#include <utility>

#include "CreditsFont.h"
#include "CreditsMenu.h"
#include "GameApp.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUILabel.h"

namespace menutest {

namespace {

SCreditsLine Line(int kind) {
    SCreditsLine line;
    line.kind = kind;
    return line;
}

} // namespace

TEST(CreditsLayout, APageIsCentredWithWholeNumberEdges) {
    CreditsPage page = {Line(SCreditsLine::Title), Line(SCreditsLine::EmptyLine), Line(SCreditsLine::Text)};
    SCreditsMetrics m;
    m.titleHeight = 20;
    m.textHeight = 10;
    m.kh = 1.0f;
    // total = (20 + 15) + 20 + (10 + 15) = 80; first top = 100.5 + 100 - 40 = 160.5
    ASSERT_TRUE(LayoutCreditsPage(page, 10.5f, 100.5f, 300.5f, 200.0f, m));
    const float* t = page[0].rect;
    EXPECT_EQ(t[0], 10.0f);    // 10.5: the half goes toward zero
    EXPECT_EQ(t[2], 300.0f);
    EXPECT_EQ(t[1], 160.0f);
    EXPECT_EQ(t[3], 180.0f);   // 180.5
    EXPECT_EQ(t[4], 290.0f);
    EXPECT_EQ(t[5], 20.0f);
    const float* x = page[2].rect;   // 160.5 + 35 + the empty line's 20 = 215.5
    EXPECT_EQ(x[1], 215.0f);
    EXPECT_EQ(x[3], 225.0f);         // 225.5
}

TEST(CreditsLayout, APageWithALogoIsNotLaidOut) {
    CreditsPage page = {Line(SCreditsLine::Title), Line(SCreditsLine::Logo), Line(SCreditsLine::Title)};
    SCreditsMetrics m;
    m.titleHeight = 20;
    EXPECT_FALSE(LayoutCreditsPage(page, 0, 0, 100, 100, m));
    for (const auto& line : page)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(line.rect[i], 0.0f);
}

TEST(CreditsLayout, NegativeHalvesGoTowardZeroToo) {
    CreditsPage page = {Line(SCreditsLine::Title)};
    SCreditsMetrics m;
    m.titleHeight = 10;
    m.dyText = 0;
    ASSERT_TRUE(LayoutCreditsPage(page, -2.5f, -20.0f, -0.6f, 0.0f, m));
    EXPECT_EQ(page[0].rect[0], -2.0f);
    EXPECT_EQ(page[0].rect[2], -1.0f);
    EXPECT_EQ(page[0].rect[1], -25.0f);
}

class Credits : public MenusTest {
protected:
    CCreditsMenu& C() { return Menu<CCreditsMenu>(g_pCreditsMenu); }
    bool LogoVisible() { return C().GetChild(L"Logo")->GetVisible() != 0; }
};

TEST_F(Credits, PagesComeFromTheLayoutAndTheLogoFollowsThePage) {
    ASSERT_EQ(C().GetPages().size(), 3u);
    EXPECT_TRUE(C().GetTitleFont().IsCreated());
    EXPECT_FALSE(LogoVisible());
    EXPECT_EQ(C().GetChildAs<qelgame::CGUILabel>(L"LogoCaption")->GetText(), L"Thank you for playing!");
    const auto& title = C().GetPages()[0][0];
    EXPECT_EQ(title.text, L"Risewell");
    EXPECT_GT(title.rect[3], title.rect[1]);   // laid out
    EXPECT_EQ(title.rect[1], static_cast<float>(static_cast<int>(title.rect[1])));
    C().PrevPage();   // from the first to the last
    EXPECT_EQ(C().GetCurrentPage(), 2);
    EXPECT_TRUE(LogoVisible());
    C().NextPage();   // and round to the first
    EXPECT_EQ(C().GetCurrentPage(), 0);
    EXPECT_FALSE(LogoVisible());
}

// The lines are drawn through the form's transform: the place the form stood in while they were laid out
// must not move them (it was added twice, the credits' text stood a hundred pixels left of its panel).
TEST_F(Credits, TheLinesStayOnTheTextRectWhereverTheFormStoodWhileLaidOut) {
    auto lines = [this] {
        const float* r = C().GetPages()[0][0].rect;
        return std::array<float, 4>{r[0], r[1], r[2], r[3]};
    };
    C().SetPosition2D(512.0f, 384.0f, 0.0f, 1);   // the form on the screen's centre: local and screen agree
    C().LayoutPages();
    const std::array<float, 4> atCentre = lines();
    float box[8];
    C().GetChildAs<qelgame::CGUILabel>(L"TextRect")->GetTextRect(box);
    EXPECT_NEAR((atCentre[0] + atCentre[2]) * 0.5f, (box[0] + box[2]) * 0.5f, 1.0f);
    for (const auto& at : {std::pair(616.0f, 450.0f), std::pair(100.0f, 600.0f)}) {
        C().SetPosition2D(at.first, at.second, 0.0f, 1);
        C().LayoutPages();
        EXPECT_EQ(lines(), atCentre) << "form at " << at.first << ", " << at.second;
    }
}

TEST_F(Credits, OpeningAlwaysStartsAtTheFirstPage) {
    C().PrevPage();
    ASSERT_TRUE(LogoVisible());
    C().Show(0);
    EXPECT_EQ(C().GetCurrentPage(), 0);
    EXPECT_FALSE(LogoVisible());
}

TEST_F(Credits, EscapeClosesBackToTheOptionsMenuButNotWhileOpening) {
    g_OpenCreditsRequest = 1;
    Frames(2);
    ASSERT_EQ(g_GameState, GS_CREDITS);
    ASSERT_EQ(C().GetTransitionState(), 1);
    TapKey(kEscape);
    EXPECT_EQ(g_GameState, GS_CREDITS);
    Frames(30);
    TapKey(kEscape);
    EXPECT_EQ(C().GetTransitionState(), -1);
    Frame();
    EXPECT_EQ(g_GameState, GS_OPTIONS);
    EXPECT_EQ(g_ReturnState, GS_WORLD);
    EXPECT_EQ(Menu<COptionsMenu>(g_pOptionsMenu).GetTransitionState(), 1);   // the main menu's style
}

TEST_F(Credits, ThePageButtonsTurnAndOkClosesBackToTheOptions) {
    g_OpenCreditsRequest = 1;
    Frames(2);
    ASSERT_EQ(g_GameState, GS_CREDITS);
    for (int i = 0; i < 100 && C().GetTransitionState() != 0; ++i) Frame();
    ASSERT_EQ(C().GetTransitionState(), 0) << "open";
    ClickControl(C(), L"BPlus");
    EXPECT_EQ(C().GetCurrentPage(), 1);
    ClickControl(C(), L"BMinus");
    ClickControl(C(), L"BMinus");
    EXPECT_EQ(C().GetCurrentPage(), 2) << "back past the first page to the last";
    EXPECT_TRUE(LogoVisible());
    ClickControl(C(), L"BOk");
    EXPECT_EQ(C().GetTransitionState(), -1);
    // Through the world state, as Escape does, to the options menu.
    for (int i = 0; i < 100 && g_GameState != GS_OPTIONS; ++i) Frame();
    EXPECT_EQ(g_GameState, GS_OPTIONS);
    EXPECT_EQ(g_ReturnState, GS_WORLD);
}

// The main menu's own credits button (state 4, returning to 8) closes back to
// the main menu, also after the options were opened and cancelled before.
TEST_F(Credits, CreditsOpenedFromTheMainMenuCloseToTheMainMenu) {
    const auto waitFor = [&](int state) {
        for (int i = 0; i < 100 && g_GameState != state; ++i) Frame();
        ASSERT_EQ(g_GameState, state);
    };
    for (bool optionsFirst : {false, true}) {
        SCOPED_TRACE(optionsFirst);
        if (optionsFirst) {
            g_NextState = GS_OPTIONS;
            g_ReturnState = GS_WORLD;
            waitFor(GS_OPTIONS);
            Frames(40);
            TapKey(kEscape);   // cancel
            waitFor(GS_WORLD);
        }
        g_NextState = GS_CREDITS;   // as the main menu's BCredits asks
        g_ReturnState = GS_WORLD;
        waitFor(GS_CREDITS);
        for (int i = 0; i < 100 && C().GetTransitionState() != 0; ++i) Frame();
        ClickControl(C(), L"BOk");
        waitFor(GS_WORLD);
        Frames(60);
        EXPECT_EQ(g_GameState, GS_WORLD) << "nothing opens that the player did not ask for";
        EXPECT_EQ(g_OpenOptionsRequest, 0);
    }
}

TEST_F(Credits, WithoutPagesNextStaysAndPreviousLeavesNoPage) {
    std::ofstream(dir / "NoPages.xml") << "<Form Name=\"C\"><Label Name=\"TextRect\"/></Form>";
    CCreditsMenu menu(core.get());
    ASSERT_EQ(menu.Load(qelcore::ToWide(dir / "NoPages.xml"), 3), 0);
    EXPECT_TRUE(menu.GetPages().empty());
    menu.NextPage();
    EXPECT_EQ(menu.GetCurrentPage(), 0);
    menu.PrevPage();
    EXPECT_EQ(menu.GetCurrentPage(), -1);
    menu.Render();   // no page: nothing of its own to draw, and no index out of range
}

TEST_F(Credits, FontAttributesLeftOutComeFromTheDefaultFontButNotNameOrSize) {
    qelxml::CXmlDocument def;
    ASSERT_TRUE(def.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\" ScaleY=\"0.75\" MaxChar=\"300\"/>"));
    qelgame::LoadDefaultInitFont(def.Root());
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<F ScaleX=\"2\"/>"));
    qelgame::SInitInfoFont info;
    ReadInitInfoFont(info, doc.Root());
    EXPECT_FLOAT_EQ(info.ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(info.ScaleY, 0.75f);
    EXPECT_EQ(info.MaxChar, 300u);
    EXPECT_EQ(info.Name, L"");
    EXPECT_EQ(info.Height, 0);
    qelcore::CFont font;
    EXPECT_EQ(LoadFontFromXml(font, doc.Root(), core->GetRender()), 0);   // no name
    EXPECT_EQ(LoadFontFromXml(font, nullptr, core->GetRender()), 0);
    ASSERT_TRUE(doc.Parse("<F Name=\"DejaVuSans\" Height=\"24\"/>"));
    EXPECT_EQ(LoadFontFromXml(font, doc.Root(), nullptr), 0);
    EXPECT_EQ(LoadFontFromXml(font, doc.Root(), core->GetRender()), 1);
    EXPECT_FLOAT_EQ(font.GetScaleY(), 0.75f);
}

} // namespace menutest
