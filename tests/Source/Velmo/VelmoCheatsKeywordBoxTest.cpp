// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword box over the map, typed into and run by Enter in the world
// frame: it opens only while the overlay curtain rests, and runs what was
// typed only once the overlay is dark; an Enter pressed too early only flips
// the box's state. Without the configuration's CheatOn, Enter is not the box's.
#include "CityMapFixture.h"

#include <functional>
#include <string>

#include "Game.h"
#include "qelgame/GUIEditBox.h"

namespace city_test {

class KeywordBoxFrame : public MapWithConsole {
protected:
    void SetUp() override {
        MapWithConsole::SetUp();
        CVelmo::InitCheatCommands();
    }
    void TearDown() override {
        g_CheatBoxOpen = 0;
        MapWithConsole::TearDown();
    }
};

TEST_F(KeywordBoxFrame, TheBoxOpensOnlyOverARestingOverlayAndRunsOnlyOnceItIsDark) {
    auto* box = dynamic_cast<qelgame::CGUIEditBox*>(map->m_cheats.m_pCheatBox);
    ASSERT_NE(box, nullptr);
    const auto enter = [&] { TapKey(qelcore::dik::RETURN); };
    struct SKeywordBoxRow {
        const char* what;
        std::function<void()> reach;   // from the row before, as the player goes
        int open;                      // the box's state after the Enter
        bool shown;                    // the box is up to be typed into
        const wchar_t* text;           // what the box holds then
        bool dims;                     // the overlay heads for the box's darkness
        bool ran;                      // the typed keyword ran (money)
    };
    const SKeywordBoxRow rows[] = {
        {"the console just closed: its overlay still opens",
         [&] {
             TapKey(qelcore::dik::GRAVE);
             SettleOverlay();
             TapKey(qelcore::dik::GRAVE);
             ASSERT_EQ(g_pOverlayBlind->m_active, 1);
             enter();
         },
         1, false, L"", false, false},
        {"Enter again while that overlay still opens: it is not dark, nothing runs",
         [&] { enter(); },
         0, false, L"", false, false},
        {"the overlay at rest: Enter opens the box, dims and empties it",
         [&] {
             for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
             enter();
         },
         1, true, L"", true, false},
        {"typed, Enter before the overlay is dark: the keyword waits",
         [&] {
             core->GetInput()->OnText(L"money");
             WorldFrame();
             ASSERT_LT(g_pOverlayBlind->m_alpha, g_pOverlayBlind->m_targetAlpha);
             enter();
         },
         0, false, L"money", true, false},
        {"Enter while the overlay holds dark: the box comes back as it was",
         [&] {
             SettleOverlay();
             enter();
         },
         1, false, L"money", true, false},
        {"Enter with the overlay dark: the keyword runs",
         [&] {
             SettleOverlay();
             enter();
         },
         0, false, L"money", false, true},
    };
    for (const SKeywordBoxRow& row : rows) {
        SCOPED_TRACE(row.what);
        const int money = D().money;
        row.reach();
        EXPECT_EQ(g_CheatBoxOpen, row.open);
        EXPECT_EQ(box->GetVisible() != 0, row.shown);
        EXPECT_EQ(box->GetText(), row.text);
        EXPECT_EQ(g_pOverlayBlind->m_targetAlpha == 0.85f && !g_pOverlayBlind->m_opening, row.dims);
        EXPECT_EQ(D().money, row.ran ? money + 1000000 : money);
    }
}


// Without the configuration's CheatOn, Enter over the map neither opens the box nor dims the map,
// and a keyword typed then Entered never runs; with it, the same keys open the box and run it.
TEST_F(KeywordBoxFrame, EnterOpensAndRunsTheBoxOnlyWithTheCheatConfiguration) {
    struct SCheatOnRow {
        const char* what;
        bool cheatOn;   // the install configuration's switch, read at the start
    };
    for (const SCheatOnRow& row : {SCheatOnRow{"CheatOn clear", false}, SCheatOnRow{"CheatOn set", true}}) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.cheatOn ? flow.ReadCheatConfig() : flow.ReadShippedConfig());
        const int money = D().money;
        TapKey(qelcore::dik::RETURN);
        EXPECT_EQ(g_CheatBoxOpen, row.cheatOn ? 1 : 0);
        EXPECT_EQ(g_pOverlayBlind->m_active != 0, row.cheatOn) << "the map dims under the box";
        SettleOverlay();
        core->GetInput()->OnText(L"money");
        WorldFrame();
        TapKey(qelcore::dik::RETURN);
        EXPECT_EQ(D().money, row.cheatOn ? money + 1000000 : money);
        for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
    }
}

} // namespace city_test
