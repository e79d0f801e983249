// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the game: showing it finishes the game (mark, trophy 1, the scene from
// its first key), a click hands over to the main menu, fireworks every 3-4 s on one
// of three paths.
#include "CareersFixture.h"
#include "CurveMan.h"
#include "CurveParticle.h"
#include "EndOfGameWin.h"
#include "MaxAnim.h"
#include "VelmoEndings.h"
#include "qelgame/GUIBaseObject.h"

namespace careers_test {

class EndOfGameTest : public CareersTest {
protected:
    // Particle effects are loaded before the window is built, and TearDown releases them only
    // after the endings are deleted.
    void SetUp() override {
        CareersTest::SetUp();
        ASSERT_EQ(CVelmo::LoadParticleEffects(), 1);
        LoadEndOfGameWin(core.get());
        // The window's static menu target points at this fixture's stub screen; the click test
        // expects it in the curtain's welcome slot.
        CEndOfGameWin::s_menuTarget = &menu;
    }
    void TearDown() override {
        DeleteEndings();
        CVelmo::ReleaseParticleEffects();
        CareersTest::TearDown();
    }
    CEndOfGameWin& Win() { return *g_pEndOfGameWin; }
    // Shows the window and then runs CurtainLoad(2), in that order.
    void Open() {
        Win().CurtainShow();
        Win().CurtainLoad(2);
    }
    SScreen menu;
};

TEST_F(EndOfGameTest, ShowingItFinishesTheGameAndStartsTheSceneOver) {
    for (int i = 0; i < CEndOfGameWin::kAnimCount; ++i) ASSERT_NE(Win().Anim(i), nullptr) << i;
    for (int i = 0; i < CEndOfGameWin::kCloudCount; ++i) ASSERT_NE(Win().Cloud(i), nullptr) << i;
    ASSERT_NE(Win().Sun(0), nullptr);
    EXPECT_EQ(Win().IsClosed(), 1);
    Open();
    EXPECT_EQ(Win().IsClosed(), 0);
    EXPECT_EQ(Fields().GameOver(), 1);
    EXPECT_EQ(Trophy(1), 100.0f);
    const float sun0 = Win().Sun(0)->GetAngleAxisY(), sun1 = Win().Sun(1)->GetAngleAxisY();
    // 100 updates of 0.02 s make 2 s. The suns turn 0.1 a second in opposite directions, giving
    // +0.2 and -0.2, and the scene advances 0.75 × 2 = 1.5.
    for (int i = 0; i < 100; ++i) Win().Update(0.02f, nullptr);
    EXPECT_NEAR(Win().Sun(0)->GetAngleAxisY() - sun0, 0.2f, 1e-4f);
    EXPECT_NEAR(Win().Sun(1)->GetAngleAxisY() - sun1, -0.2f, 1e-4f);
    EXPECT_NEAR(Win().Anim(0)->GetTime(), 1.5f, 1e-3f) << "the scene runs at three quarters of the time";
    Win().Hide();
    Open();
    EXPECT_EQ(Win().Anim(0)->GetTime(), 0.0f) << "shown again, the scene starts from its first key";
}

TEST_F(EndOfGameTest, AClickReturnsToTheMainMenuThroughTheCurtain) {
    MakeCurtains();
    Open();
    Win().Update(0.02f, cursor.get());
    // Before any click, nothing waits in the curtain's end-of-game slot.
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], nullptr);
    core->GetInput()->OnMouseButton(0, true);   // at once, during the intro
    Frame();
    Win().Update(0.02f, cursor.get());
    // After the click, the window waits to be closed and the stub menu waits to be shown; running
    // the curtain does both, with exactly one show.
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], &Win());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], &menu);
    RunCurtain();
    EXPECT_EQ(Win().IsClosed(), 1);
    EXPECT_FALSE(Win().GetVisible());
    EXPECT_EQ(menu.shows, 1);
}

TEST_F(EndOfGameTest, FireworksRiseThreeToFourSecondsApartOnOneOfThreePaths) {
    // Boundary draws for each path: 0–10922 give path 0, 10923–21844 give path 1, and 21845–32767
    // give path 2.
    const struct { int draw, path; } cases[] = {{0, 0}, {10922, 0}, {10923, 1}, {21844, 1}, {21845, 2}, {32767, 2}};
    for (const auto& c : cases) EXPECT_EQ(CEndOfGameWin::FireworkPath(c.draw), c.path) << c.draw;
    Open();
    for (int i = 0; i < 3; ++i) ASSERT_NE(CEndOfGameWin::Firework(i)->GetClone(), nullptr);
    std::vector<float> launches;
    std::vector<int> paths;
    float previousT[3] = {0, 0, 0};
    int previousState[3] = {0, 0, 0};
    // 2000 frames of 0.01 s make 20 s of fireworks.
    for (int frame = 1; frame <= 2000; ++frame) {
        Win().Update(0.01f, nullptr);
        for (int i = 0; i < 3; ++i) {
            CCurveMan* curve = CEndOfGameWin::Firework(i)->GetCurve();
            // A launch is counted when a curve starts moving forward from idle, or when it is
            // moving forward and its t has dropped below last frame's value (a restart).
            const bool started = (previousState[i] == CCurveMan::kIdle || curve->GetT() < previousT[i]) &&
                                 curve->GetState() == CCurveMan::kForward;
            if (started) {
                launches.push_back(frame * 0.01f);
                paths.push_back(i);
            }
            previousT[i] = curve->GetT();
            previousState[i] = curve->GetState();
        }
    }
    // Gaps of at most 4 s over 20 s, starting at once, give at least five launches.
    ASSERT_GE(launches.size(), 5u);
    EXPECT_LT(launches[0], 0.02f) << "the first at once";
    for (size_t i = 1; i < launches.size(); ++i) {
        // The 0.015 tolerance allows for launches being seen only at 0.01 s frame steps.
        EXPECT_GE(launches[i] - launches[i - 1], 3.0f - 0.015f);
        EXPECT_LE(launches[i] - launches[i - 1], 4.0f + 0.015f);
    }
}

} // namespace careers_test
