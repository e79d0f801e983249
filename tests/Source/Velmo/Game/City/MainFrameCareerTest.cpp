// SPDX-License-Identifier: GPL-3.0-or-later
// The map's ways to the end screens: a complete career starts its final screen
// once, one career a frame; the cheat shortcuts open the end screens.
#include "CityMapFixture.h"

#include "Game.h"

namespace city_test {

namespace {

SScreen g_screens[16];
bool g_haveScreens = true;

ICurtainTarget* StandIn(int slot, int career) {
    if (!g_haveScreens) return nullptr;
    return &g_screens[slot == CBlind::kSlotFinal ? career : slot];
}

const wchar_t* const kMovie[] = {L"ExpertArtistGallery", L"ExpertActressLeadRole", L"ExpertProducer"};
const wchar_t* const kSport[] = {L"ExpertSwimmingInstructorAquapark", L"ExpertTestPilot", L"ExpertDirectorOfStadium"};

} // namespace

class MapCareer : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        CVelmo::InitRequirementNames();
        MakeCurtains();
        saved = CMainFrame::s_endScreen;
        CMainFrame::s_endScreen = StandIn;
        g_haveScreens = true;
    }
    void TearDown() override {
        CMainFrame::s_endScreen = saved;
        CityMap::TearDown();
    }
    template <size_t N> void Reach(const wchar_t* const (&jobs)[N]) {
        for (const wchar_t* job : jobs) ASSERT_LT(person->SetFlagByName(job), kFlagSlots) << qelcore::WideToUtf8(job);
    }
    int32_t& Ending(ECareer c) { return Fields().CareerEnding(c); }
    // The screen curtain's frames until it has toggled its screens and is idle again.
    void RunScreenCurtain() {
        for (int i = 0; i < 500 && g_blind->m_active; ++i) g_blind->Update(0.02f);
        ASSERT_EQ(g_blind->m_active, 0);
    }
    ICurtainTarget* (*saved)(int, int) = nullptr;
};

TEST_F(MapCareer, ACompleteCareerStartsItsFinalScreenOnceAndTwoCompleteOnesAreBothShown) {
    Reach(kMovie);
    Reach(kSport);
    map->Update(0.0f, nullptr);
    // The first one in the order: the movie career, with the map in its slot.
    EXPECT_EQ(Ending(ECareer::Movie), 1);
    EXPECT_EQ(Ending(ECareer::Sport), 0) << "a second ending in the same frame would be lost";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], &g_screens[static_cast<int>(ECareer::Movie)]);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], map);
    EXPECT_GT(g_blind->m_alpha, 0.0f);
    // While the curtain moves nothing else starts.
    map->Update(0.0f, nullptr);
    EXPECT_EQ(Ending(ECareer::Sport), 0);
    // Once it has run, the sport career's screen comes in its turn; the movie's never again.
    RunScreenCurtain();
    EXPECT_EQ(g_screens[static_cast<int>(ECareer::Movie)].closed, 0);
    map->Update(0.0f, nullptr);
    EXPECT_EQ(Ending(ECareer::Sport), 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], &g_screens[static_cast<int>(ECareer::Sport)]);
    RunScreenCurtain();
    map->Update(0.0f, nullptr);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], nullptr);
    EXPECT_EQ(g_blind->m_alpha, 0.0f);
}

TEST_F(MapCareer, ACareerWaitsForTheOverlayAndWithoutItsScreenNothingIsSet) {
    UseConsole();
    TapKey(qelcore::dik::GRAVE);   // the console up over the map dims it
    ASSERT_TRUE(console->GetVisible());
    Reach(kMovie);
    WorldFrame();
    map->Update(0.0f, nullptr);
    EXPECT_EQ(Ending(ECareer::Movie), 0);
    g_haveScreens = false;
    TapKey(qelcore::dik::GRAVE);
    for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
    ASSERT_EQ(g_pOverlayBlind->m_active, 0);
    map->Update(0.0f, nullptr);
    EXPECT_EQ(Ending(ECareer::Movie), 0);
    EXPECT_EQ(g_blind->m_alpha, 0.0f);
    // Two of three jobs are not a career.
    g_haveScreens = true;
    person->RemoveFlagByName(kMovie[2]);
    map->Update(0.0f, nullptr);
    EXPECT_EQ(Ending(ECareer::Movie), 0);
}

TEST_F(MapCareer, CtrlShortcutsOpenTheEndScreensOnlyWithTheCheatConfigurationAndTheBoxClosed) {
    const struct { int key; int slot; } shortcuts[] = {
        {0x11, CBlind::kSlotYouWin}, {0x26, CBlind::kSlotYouLose}, {0x12, CBlind::kSlotEndOfGame}};
    const struct { const char* what; int cheat; int boxOpen; bool opens; } cases[] = {
        {"cheats on", 1, 0, true}, {"cheats off", 0, 0, false}, {"keyword box open", 1, 1, false}};
    for (const auto& c : cases) {
        for (const auto& s : shortcuts) {
            SCOPED_TRACE(std::string(c.what) + " key " + std::to_string(s.key));
            ASSERT_TRUE(c.cheat ? flow.ReadCheatConfig() : flow.ReadShippedConfig());
            if (c.boxOpen && !g_CheatBoxOpen) {
                // The cheat configuration's console and its keyword box, opened by Enter over the resting overlay.
                UseConsole();
                TapKey(qelcore::dik::RETURN);
                ASSERT_EQ(g_CheatBoxOpen, 1);
            }
            RunScreenCurtain();   // the row before's screens toggled and the curtain idle
            Key(0x1D, true);
            Key(s.key, true);
            NextInput();
            map->Update(0.0f, cursor.get());
            Key(s.key, false);
            Key(0x1D, false);
            NextInput();
            EXPECT_EQ(g_blind->m_slots[s.slot] != nullptr, c.opens);
            EXPECT_EQ(g_blind->m_alpha > 0.0f, c.opens);
        }
    }
    // Enter once the overlay is dark runs the empty keyword and closes the box.
    SettleOverlay();
    TapKey(qelcore::dik::RETURN);
    EXPECT_EQ(g_CheatBoxOpen, 0);
}

} // namespace city_test
