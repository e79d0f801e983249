// The long load over the shipped data: the registry it fills, no error on the
// way, and a deletion that empties it and finds nothing the second time.
#include "Blind.h"
#include "ColorWin.h"
#include "Hint.h"
#include "Place.h"
#include "SharedTextures.h"
#include "TutorialHints.h"
#include "UniHint.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"
#include "AppConfig.h"
#include "qelfile/FileSystem.h"
#include "qelgame/TextManager.h"

namespace velmo_test {

// Runs the module's full load over the shipped data. TearDown deletes the game objects before the
// base fixture drops the core and g_pGameCore.
class VelmoInit : public VelmoTest {
protected:
    void SetUp() override {
        VelmoTest::SetUp();
        UseShippedData();
        // Taken again after UseShippedData, so errors from loading the configuration are not
        // blamed on Init.
        logStart = qelcore::GetLogEntries().size();
    }
    void TearDown() override {
        // Repeating the deletion after a test already deleted still returns 1, as the deletion
        // test below checks.
        CVelmo::DeleteGameObjects();
        VelmoTest::TearDown();
    }
};

TEST_F(VelmoInit, FillsTheRegistryFromTheShippedDataWithoutErrors)
{
    // Init returns 1 on success and keeps the core it was given as g_pGameCore.
    EXPECT_EQ(CVelmo::Init(core.get()), 1);
    EXPECT_EQ(g_pGameCore, core.get());
    // Each error logged since setup becomes its own failure showing the message.
    for (const auto& text : NewEntries(qelcore::LogLevel::Error)) ADD_FAILURE() << qelcore::WideToUtf8(text);

    EXPECT_NE(g_blind, nullptr);
    EXPECT_NE(g_pOverlayBlind, nullptr);
    // The overlay curtain is a separate object from the main one, as is the place hint from the
    // general hint.
    EXPECT_NE(g_blind, g_pOverlayBlind);
    EXPECT_NE(g_pHint, nullptr);
    ASSERT_NE(g_pUniHint, nullptr);
    ASSERT_NE(g_pPlaceUniHint, nullptr);
    EXPECT_NE(g_pUniHint, g_pPlaceUniHint);
    EXPECT_EQ(g_pPlaceUniHint->m_maxWidth, 300.0f);
    EXPECT_EQ(g_pPlaceUniHint->m_noBackground, 1);
    EXPECT_EQ(g_pUniHint->m_noBackground, 0);
    EXPECT_NE(g_pColorWin, nullptr);
    // These counts come from the shipped data files, so editing those files changes them.
    EXPECT_EQ(g_TutorialHints.Records().size(), 20u);   // the tutorial chain is ready
    EXPECT_EQ(g_Places.size(), 28u);
    EXPECT_EQ(g_MapObjects.size(), 28u);
    EXPECT_EQ(g_CheatCommands.size(), 58u);
    EXPECT_EQ(g_RequirementIds.size(), 250u);
    EXPECT_EQ(g_sharedTextures.size(), 5u);
    for (auto* fx : g_ModuleEffects) EXPECT_NE(fx, nullptr);
    // The way editor stays off.
    EXPECT_EQ(g_pCityWayEditor, nullptr);
    // Negative and unused list indices both give null.
    EXPECT_EQ(CVelmo::GetListEntryValue(-1), nullptr);
    EXPECT_EQ(CVelmo::GetListEntryValue(0), nullptr);
}

TEST_F(VelmoInit, TheLoadReadsTheDigitSeparator)
{
    // Cleared first, so that the expectation below proves Init itself read the separator.
    CVelmo::ResetNumberSeparator();
    EXPECT_EQ(CVelmo::Init(core.get()), 1);
    // Read during the load: a text manager without the key changes nothing now.
    core->GetTextManager()->Release();
    EXPECT_EQ(CVelmo::FormatBigNumber(L"You win 1000000$"), L"You win 1 000 000$");
    // The separator is module-wide state, so it is reset for the tests that follow.
    CVelmo::ResetNumberSeparator();
}

TEST_F(VelmoInit, DeletingEmptiesTheRegistryAndTwiceIsHarmless)
{
    CVelmo::Init(core.get());
    // The second round runs over an already empty registry. It must still return 1 and leave every
    // pointer null.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(CVelmo::DeleteGameObjects(), 1);
        EXPECT_EQ(g_blind, nullptr);
        EXPECT_EQ(g_pOverlayBlind, nullptr);
        EXPECT_EQ(g_pHint, nullptr);
        EXPECT_EQ(g_pUniHint, nullptr);
        EXPECT_EQ(g_pPlaceUniHint, nullptr);
        EXPECT_EQ(g_pColorWin, nullptr);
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
    // Called with no screens at all; afterwards, with the screens in place, it must keep the hint
    // and log no error.
    CVelmo::ReInitWindows();   // nothing created yet
    CVelmo::Init(core.get());
    CVelmo::ReInitWindows();
    EXPECT_NE(g_pUniHint, nullptr);
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

// Runs without a fixture or core. The pointer values are only stored and compared.
TEST(VelmoReset, ResetGlobalsKeepsTheGameAndClearsTheFinalScreens)
{
    CGame* const fake = reinterpret_cast<CGame*>(0x10);
    g_FinalFrames[kFinalSport] = reinterpret_cast<CFinalFrame*>(0x20);
    EXPECT_EQ(CVelmo::ResetGlobals(fake), fake);
    EXPECT_EQ(g_pGame, fake);
    EXPECT_EQ(g_pFinalFrameSport, nullptr);
    // ResetGlobals refills the text section table with 12 entries.
    EXPECT_EQ(g_TextSections.size(), 12u);
    // Cleared so that no later test sees the placeholder game.
    g_pGame = nullptr;
}

} // namespace velmo_test
