// SPDX-License-Identifier: GPL-3.0-or-later
// The world update and render with the map shown: the map's own frame, the
// places and the character, the depth order; a front-end menu over the map
// stops its block; the way editor's block; the keyword box typed on the map.
#include "CityFixture.h"

#include "CityWayEditor.h"
#include "Console.h"
#include "Game.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class WorldBlock : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        MakeCurtains();
        map->Show();
    }
    void TearDown() override {
        g_GameState = GS_WORLD;
        g_CheatOn = 0;
        g_CheatBoxOpen = 0;
        g_pConsole = nullptr;
        CityMap::TearDown();
    }
};

TEST_F(WorldBlock, TheMapsFrameRunsWithThePlacesAndTheCharacterAndSortsTheMap) {
    qelgame::CStaticObject3D* cloud = map->m_clouds.front();
    const float x = cloud->GetPosition3D().x;
    Fields().PlaceHighlight(26) = 1;
    MoveTo(PlaceOfType(26)->GetPosition().x, PlaceOfType(26)->GetPosition().z);
    NextInput();
    EXPECT_EQ(CVelmo::Update(0.1f, cursor.get()), 1);
    EXPECT_NE(cloud->GetPosition3D().x, x);                       // the map's own frame
    EXPECT_EQ(PlaceOfType(26)->m_hovered, 1);                      // the places'
    EXPECT_EQ(g_MapDrawOrder.size(), g_MapObjects.size());         // the depth order
    EXPECT_EQ(CVelmo::Render(), 1);
}

TEST_F(WorldBlock, AFrontEndMenuOverTheMapHoldsItsFrame) {
    g_GameState = GS_ESC;
    qelgame::CStaticObject3D* cloud = map->m_clouds.front();
    const float x = cloud->GetPosition3D().x;
    CVelmo::Update(0.1f, cursor.get());
    EXPECT_EQ(cloud->GetPosition3D().x, x);
}

TEST_F(WorldBlock, TheWayEditorsBlockRunsTheEditorOverThePlaces) {
    map->Hide();
    CCityWayEditor editor(core.get());
    editor.LoadForm(map->Graph(), {});
    g_pCityWayEditor = &editor;
    editor.ShowWithMenuMusic();
    const size_t points = editor.m_points.size();
    MoveTo(300, 300);
    Button(1, true);
    NextInput();
    CVelmo::Update(0.02f, cursor.get());
    Button(1, false);
    NextInput();
    CVelmo::Update(0.02f, cursor.get());
    EXPECT_EQ(editor.m_points.size(), points + 1);   // a right click adds a point
    EXPECT_EQ(CVelmo::Render(), 1);
    g_pCityWayEditor = nullptr;
}

TEST_F(WorldBlock, EnterOpensTheKeywordBoxOverADimmedMapAndEnterAgainRunsIt) {
    CConsole console(core.get());
    console.LoadForm();
    g_pConsole = &console;
    g_CheatOn = 1;
    CVelmo::InitCheatCommands();
    auto* box = dynamic_cast<qelgame::CGUIEditBox*>(map->m_pCheatBox);
    ASSERT_NE(box, nullptr);
    const auto tapEnter = [&] {
        Key(0x1C, true);
        NextInput();
        CVelmo::Update(0.02f, cursor.get());
        Key(0x1C, false);
        NextInput();
    };
    tapEnter();
    ASSERT_EQ(g_CheatBoxOpen, 1);
    EXPECT_TRUE(box->GetVisible());
    EXPECT_EQ(g_pOverlayBlind->m_targetAlpha, 0.85f);
    for (int i = 0; i < 30; ++i) g_pOverlayBlind->Update(0.02f);   // dark: the box waits
    box->SetText(L"money");
    const int money = D().money;
    tapEnter();
    EXPECT_EQ(g_CheatBoxOpen, 0);
    EXPECT_FALSE(box->GetVisible());
    EXPECT_EQ(D().money, money + 1000000);
    EXPECT_EQ(g_pOverlayBlind->m_opening, 1);
    // While the console shows, Enter is not the box's.
    console.Show();
    tapEnter();
    EXPECT_EQ(g_CheatBoxOpen, 0);
}

} // namespace city_test
