// SPDX-License-Identifier: GPL-3.0-or-later
// The long load over the shipped data: the registry it fills, no error on the
// way, and a deletion that empties it and finds nothing the second time.
#include <algorithm>

#include "Blind.h"
#include "CityWayEditor.h"
#include "ColorWin.h"
#include "Console.h"
#include "Game.h"
#include "Hint.h"
#include "MainFrame.h"
#include "OptionsWin.h"
#include "Place.h"
#include "SharedTextures.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "VelmoFixture.h"
#include "Pacebook.h"
#include "TabFriends.h"
#include "VelmoRegistry.h"
#include "WayGraph.h"
#include "AppConfig.h"
#include "qelfile/FileSystem.h"
#include "Kitchen.h"
#include "qelgame/GUILabel.h"
#include "qelgame/TextManager.h"

namespace velmo_test {

class VelmoInit : public VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        CVelmo::DeleteGameObjects();
        VelmoTest::TearDown();
    }
};

TEST_F(VelmoInit, FillsTheRegistryFromTheShippedDataWithoutErrors)
{
    EXPECT_EQ(CVelmo::Init(core.get()), 1);
    EXPECT_EQ(g_pGameCore, core.get());
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);

    EXPECT_NE(g_blind, nullptr);
    EXPECT_NE(g_pOverlayBlind, nullptr);
    EXPECT_NE(g_blind, g_pOverlayBlind);
    EXPECT_NE(g_pHint, nullptr);
    ASSERT_NE(g_pUniHint, nullptr);
    ASSERT_NE(g_pPlaceUniHint, nullptr);
    EXPECT_NE(g_pUniHint, g_pPlaceUniHint);
    EXPECT_EQ(g_pPlaceUniHint->m_maxWidth, 300.0f);
    EXPECT_EQ(g_pPlaceUniHint->m_noBackground, 1);
    EXPECT_EQ(g_pUniHint->m_noBackground, 0);
    EXPECT_NE(g_pColorWin, nullptr);
    EXPECT_EQ(g_TutorialHints.Records().size(), 20u);   // the tutorial chain is ready
    EXPECT_EQ(g_Places.size(), 28u);
    // The places; the map's own objects come with its screen, when the curtain first opens it.
    EXPECT_EQ(g_MapObjects.size(), 28u);
    for (CPlace* place : g_Places) {
        EXPECT_NE(std::find(g_MapObjects.begin(), g_MapObjects.end(), place), g_MapObjects.end());
        // Its scene and screens wait for the curtain's first opening.
        EXPECT_EQ(place->ScreensDeferred(), 1) << qelcore::WideToUtf8(place->m_typeKey);
        EXPECT_TRUE(place->m_scene.m_objects.empty());
        EXPECT_EQ(place->m_pPlaceInterface, nullptr);
        EXPECT_EQ(place->m_pHomeInterface, nullptr);
        EXPECT_EQ(place->m_pClothesStore[0], nullptr);
    }
    ASSERT_NE(g_pMainFrame, nullptr);
    EXPECT_FALSE(g_pMainFrame->GetVisible());
    EXPECT_EQ(g_pMainFrame->ScreenDeferred(), 1);
    EXPECT_EQ(g_pWayGraph, &g_pMainFrame->Graph());
    EXPECT_NE(g_pConsole, nullptr);
    EXPECT_NE(g_pOptionsWin, nullptr);
    EXPECT_FALSE(g_pOptionsWin->GetVisible());
    EXPECT_EQ(g_CheatCommands.size(), 58u);
    EXPECT_EQ(g_RequirementIds.size(), 250u);
    EXPECT_EQ(g_sharedTextures.size(), 6u);   // three card faces and three map cars
    for (auto* fx : g_ModuleEffects) EXPECT_NE(fx, nullptr);
    // The way editor stays off without the cheat configuration.
    EXPECT_EQ(g_bWayEditorEnabled, 0);
    EXPECT_EQ(g_pCityWayEditor, nullptr);
    // The social network, loaded and closed; the friends' portraits come from its friends tab.
    ASSERT_NE(g_pPacebook, nullptr);
    EXPECT_EQ(g_pPacebook->IsClosed(), 1);
    EXPECT_FALSE(g_pPacebook->GetVisible());
    EXPECT_EQ(CVelmo::GetListEntryValue(-1), nullptr);
    EXPECT_NE(CVelmo::GetListEntryValue(0), nullptr);
    EXPECT_EQ(CVelmo::GetListEntryValue(0), g_FriendAvatars[0]);
    EXPECT_EQ(CVelmo::GetListEntryValue(21), nullptr);
}

TEST_F(VelmoInit, WithTheCheatConfigurationTheWayEditorCopiesTheMapsGraph)
{
    ASSERT_TRUE(flow.ReadCheatConfig());
    EXPECT_EQ(CVelmo::Init(core.get()), 1);
    EXPECT_EQ(g_bWayEditorEnabled, 1);
    ASSERT_NE(g_pCityWayEditor, nullptr);
    EXPECT_FALSE(g_pCityWayEditor->GetVisible());
    ASSERT_EQ(g_pCityWayEditor->m_points.size(), static_cast<size_t>(g_pMainFrame->Graph().Count()));
    CVelmo::DeleteGameObjects();
    EXPECT_EQ(g_pCityWayEditor, nullptr);
    EXPECT_EQ(g_pMainFrame, nullptr);
    EXPECT_EQ(g_pWayGraph, nullptr);
}

TEST_F(VelmoInit, TheLoadReadsTheDigitSeparator)
{
    CVelmo::ResetNumberSeparator();
    EXPECT_EQ(CVelmo::Init(core.get()), 1);
    // Read during the load: a text manager without the key changes nothing now.
    core->GetTextManager()->Release();
    EXPECT_EQ(CVelmo::FormatBigNumber(L"You win 1000000$"), L"You win 1 000 000$");
    CVelmo::ResetNumberSeparator();
}

TEST_F(VelmoInit, DeletingEmptiesTheRegistryAndTwiceIsHarmless)
{
    CVelmo::Init(core.get());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(CVelmo::DeleteGameObjects(), 1);
        EXPECT_EQ(g_blind, nullptr);
        EXPECT_EQ(g_pOverlayBlind, nullptr);
        EXPECT_EQ(g_pHint, nullptr);
        EXPECT_EQ(g_pUniHint, nullptr);
        EXPECT_EQ(g_pPlaceUniHint, nullptr);
        EXPECT_EQ(g_pColorWin, nullptr);
        EXPECT_EQ(g_pPacebook, nullptr);
        EXPECT_TRUE(g_FriendCards.empty()) << "the friends tab's cards went with the network";
        EXPECT_EQ(g_FriendAvatars[0], nullptr);
        EXPECT_TRUE(g_Places.empty());
        EXPECT_TRUE(g_MapObjects.empty());
        EXPECT_TRUE(g_sharedTextures.empty());
        for (auto* fx : g_ModuleEffects) EXPECT_EQ(fx, nullptr);
    }
}

TEST_F(VelmoInit, ReleaseAlsoForgetsTheSaveNames)
{
    CVelmo::Init(core.get());
    g_SaveNames = {L"first", L"second"};
    CVelmo::Release();
    EXPECT_TRUE(g_SaveNames.empty());
    EXPECT_TRUE(g_Places.empty());
}

TEST_F(VelmoInit, ReInitWindowsWithAndWithoutScreens)
{
    CVelmo::ReInitWindows();   // nothing created yet
    CVelmo::Init(core.get());
    CVelmo::ReInitWindows();
    EXPECT_NE(g_pUniHint, nullptr);
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

// The game's re-initialisation after the device was made again reaches the social network
// and the kitchen: their labels take their layout's fonts anew.
TEST_F(VelmoInit, ReInitWindowsReachesTheNetworkAndTheKitchen)
{
    CVelmo::Init(core.get());
    const std::pair<const char*, qelgame::CGUIForm*> screens[] = {{"network", g_pPacebook}, {"kitchen", g_pKitchen}};
    for (const auto& [name, form] : screens) {
        SCOPED_TRACE(name);
        ASSERT_NE(form, nullptr);
        qelgame::CGUILabel* label = nullptr;
        for (size_t i = 0; i < form->GetChildCount() && !label; ++i)
            if (auto* l = dynamic_cast<qelgame::CGUILabel*>(form->GetChildAt(i)); l && l->HasFont()) label = l;
        ASSERT_NE(label, nullptr);
        const float scale = label->GetFont().GetScaleX();
        label->GetFont().SetScaleX(scale + 3.0f);   // a font no longer the layout's
        CVelmo::ReInitWindows();
        EXPECT_FLOAT_EQ(label->GetFont().GetScaleX(), scale);
    }
}

TEST(VelmoReset, ResetGlobalsKeepsTheGameAndClearsTheFinalScreens)
{
    CGame* const fake = reinterpret_cast<CGame*>(0x10);
    g_FinalFrames[kFinalSport] = reinterpret_cast<CFinalFrame*>(0x20);
    EXPECT_EQ(CVelmo::ResetGlobals(fake), fake);
    EXPECT_EQ(g_pGame, fake);
    EXPECT_EQ(g_pFinalFrameSport, nullptr);
    EXPECT_EQ(g_TextSections.size(), 12u);
    g_pGame = nullptr;
}

} // namespace velmo_test
