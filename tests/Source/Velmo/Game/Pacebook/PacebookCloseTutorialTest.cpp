// SPDX-License-Identifier: GPL-3.0-or-later
// The network's close puts up the tutorial's next hint at the map's work
// icon only at the tutorial's step 12, and not when the player asked for the
// menu: left by MAP past that step, or for the main menu through its MENU and
// the escape menu's Exit (which takes the step back to 12), the tutorial stays
// where it is. Over the world frame, the tutorial played by its hints' OKs.
#include "CityMapFixture.h"

#include <ostream>
#include <string>

#include "EscMenu.h"
#include "Pacebook.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "WorldInput.h"

namespace city_test {

class NetworkCloseTutorial : public CityMapOpen {
protected:
    void SetUp() override {
        CityMapOpen::SetUp();
        UseNetwork();
    }
    // The news opens the network over the map, as a task done opens it; frames until it is up.
    void OpenByTheNews() {
        CVelmo::ShowPacebookNews(nullptr);
        for (int i = 0; i < 200 && (!g_pPacebook->GetVisible() || g_blind->m_active); ++i) WorldFrame();
        ASSERT_TRUE(g_pPacebook->GetVisible());
    }
    // A frame of the hint box alone, so that only the row's own frames run the network.
    void HintFrame() {
        NextInput();
        g_TutorialHints.Update(0.02f, cursor.get());
    }
    // The tutorial played to the step over the hint box, each hint closed by its OK.
    void PlayTo(const rwtest::CTutorialPlay& tutorial, int step) {
        tutorial.PlayTo(step, [this] { HintFrame(); }, [this](const qelgame::CGUIBaseObject& ok) {
            ASSERT_NO_FATAL_FAILURE(rwtest::CWorldInput::Click(*core, &ok, [this] { HintFrame(); }));
            HintFrame();
        });
    }
};

// The ways out of the network at the tutorial's network steps, each from the network up at step 13
// with that step's hint up.
enum class ENetworkWayOut { MapPastTheHint, MenuThenExit };
struct SNetworkCloseRow {
    const char* name;
    ENetworkWayOut way;
    int stepAtClose;   // the step as the curtain closes the network
};
void PrintTo(const SNetworkCloseRow& row, std::ostream* os) { *os << row.name; }

class NetworkCloseTutorialRows : public NetworkCloseTutorial, public ::testing::WithParamInterface<SNetworkCloseRow> {};

TEST_P(NetworkCloseTutorialRows, TheCloseLeavesTheTutorialWhereItIs) {
    const SNetworkCloseRow& row = GetParam();
    const rwtest::CTutorialPlay tutorial(core.get());
    ASSERT_NE(map->GetHintAnchor(), nullptr) << "the map's work icon, where the hint would stand";
    ASSERT_NO_FATAL_FAILURE(OpenByTheNews());
    // At step 12 with no hint up, the network's frame shows the next one: step 13.
    PlayTo(tutorial, 12);
    WorldFrame();
    ASSERT_EQ(D().tutorialStep, 13);
    ASSERT_TRUE(g_TutorialHints.IsBusy());
    switch (row.way) {
    case ENetworkWayOut::MapPastTheHint:
        PlayTo(tutorial, 13);
        ClickInWorld(g_pPacebook->GetChild(L"BMap"));
        break;
    case ENetworkWayOut::MenuThenExit:
        ClickInWorld(g_pPacebook->GetChild(L"BMenu"));
        ASSERT_EQ(flow.next, GS_ESC) << "the network asked for the escape menu";
        flow.TakeRequest();   // the shell opens the menu it was asked for
        EscBCExit();              // its Exit button's command
        break;
    }
    for (int i = 0; i < 200 && g_pPacebook->GetVisible(); ++i) WorldFrame();
    ASSERT_FALSE(g_pPacebook->GetVisible()) << "the curtain closed the network";
    EXPECT_EQ(D().tutorialStep, row.stepAtClose) << "the close moved the tutorial on";
    EXPECT_FALSE(g_TutorialHints.IsBusy()) << "the close put up a hint";
}

INSTANTIATE_TEST_SUITE_P(Rows, NetworkCloseTutorialRows,
                         ::testing::Values(SNetworkCloseRow{"MapPastTheStep13Hint", ENetworkWayOut::MapPastTheHint, 13},
                                           SNetworkCloseRow{"MenuThenExitOverTheStep13Hint",
                                                            ENetworkWayOut::MenuThenExit, 12}),
                         [](const ::testing::TestParamInfo<SNetworkCloseRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace city_test
