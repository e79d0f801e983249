// SPDX-License-Identifier: GPL-3.0-or-later
// The level-won and level-lost screens: the streak and its trophy, the
// friend's hint panel, the scene, the fireworks, BNext and the music.
#include "OutcomeFixture.h"

#include <algorithm>
#include <memory>

#include "EscMenu.h"
#include "Game.h"
#include "HintAim.h"
#include "HintMenuSlot.h"
#include "SoundCalls.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "qelcore/Random.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace levelend_test {
namespace {

using SHintPlan = CParentForYouWinScreenAndYouLoseScreen::SHintPlan;

// Her record as a kept save holds it; the screen opened by the curtain and left by NEXT.
struct SStreakCase {
    const char* what;
    const char* save;
    bool won;
    int streak, keep;
    float trophy3, trophy0;
    int streakAfter, keepAfter;
    float trophy3After, trophy0After;
};

const SStreakCase kStreakCases[] = {
    {"a loss before any win awards nothing", "playthrough/tutorial09.vlm", false, 0, 0, 0.0f, 0.0f, 0, 0, 0.0f, 0.0f},
    {"first win", "playthrough/tutorial09.vlm", true, 0, 0, 0.0f, 0.0f, 1, 0, 20.0f, 100.0f},
    {"third win in a row", "playthrough/level02.vlm", true, 2, 0, 40.0f, 100.0f, 3, 0, 60.0f, 100.0f},
    {"fifth win in a row wins the trophy", "playthrough/level03.vlm", true, 4, 0, 80.0f, 100.0f, 5, 1, 100.0f,
     100.0f},
    {"a win after the trophy counts no more", "playthrough/level04.vlm", true, 5, 1, 100.0f, 100.0f, 5, 1, 100.0f,
     100.0f},
    {"a loss at streak 4 breaks it", "playthrough/level03.vlm", false, 4, 0, 80.0f, 100.0f, 0, 0, 0.0f, 100.0f},
    {"a loss after the trophy changes nothing", "playthrough/level05.vlm", false, 5, 1, 100.0f, 100.0f, 5, 1, 100.0f,
     100.0f},
};

TEST_F(OutcomeTest, TheStreakAndItsTrophyFollowWinsAndLosses) {
    for (const SStreakCase& c : kStreakCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
        ASSERT_EQ(Data().winStreak, c.streak);
        ASSERT_EQ(Data().keepStreak, c.keep);
        ASSERT_FLOAT_EQ(Data().trophies[3], c.trophy3);
        ASSERT_FLOAT_EQ(Data().trophies[0], c.trophy0);
        ASSERT_NO_FATAL_FAILURE(OpenByDecision(c.won));
        ASSERT_NO_FATAL_FAILURE(LeaveByNext(c.won));
        EXPECT_EQ(Data().winStreak, c.streakAfter);
        EXPECT_EQ(Data().keepStreak, c.keepAfter);
        EXPECT_FLOAT_EQ(Data().trophies[3], c.trophy3After);
        EXPECT_FLOAT_EQ(Data().trophies[0], c.trophy0After);
    }
}

TEST_F(OutcomeTest, ALossListsExactlyTheOpenTasksMarkedNotMet) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level02.vlm"));   // three tasks: her food spending did the third
    ASSERT_EQ(Data().level, 2);
    ASSERT_EQ(g_pLevelTasks->Level(2)->tasks[2]->done, 1);
    const SHintPlan plan{L"t_hint_str_about_lose", L"t_hint_str_about_lose_need_to_complete",
                         g_pLevelTasks->Level(2), true, 2};
    const auto lines = CParentForYouWinScreenAndYouLoseScreen::HintLines(core.get(), plan, 2);
    ASSERT_EQ(lines.size(), 15u);
    std::wstring opening = Text(L"k_hint", L"t_hint_str_about_lose");
    ASSERT_NE(opening.find(L"FriendName"), std::wstring::npos);
    CVelmo::ReplaceFirst(opening, L"FriendName", FriendName(2));
    EXPECT_EQ(lines[0].text, opening);
    EXPECT_EQ(lines[1].text, Text(L"k_hint", L"t_hint_str_about_lose_need_to_complete"));
    // The open tasks as the player reads them.
    const std::wstring open[] = {L"Watch a film at the film studio", L"Buy some new clothes"};
    struct SExpect { size_t at; std::wstring text; int a, b, c, d; float width; };
    const SExpect expected[] = {
        {0, opening, 2, 0, 0, 1, 600.0f}, {1, lines[1].text, 2, 1, 0, 1, 600.0f}, {2, L"", 0, 0, 0, 1, 200.0f},
        {3, L"", 0, 0, 0, 1, 200.0f},      {4, open[0], 1, 1, 2, 1, 600.0f},      {5, open[1], 1, 1, 2, 1, 600.0f},
        {6, L"", 0, 0, 0, 1, 200.0f},      {14, L"", 0, 0, 0, 1, 200.0f},
    };
    for (const SExpect& e : expected) {
        SCOPED_TRACE(e.at);
        const SHintRecord& r = lines[e.at];
        EXPECT_EQ(r.text, e.text);
        EXPECT_EQ(r.alignment, e.a);
        EXPECT_EQ(r.style, e.b);
        EXPECT_EQ(r.mark, e.c);
        EXPECT_EQ(r.advance, e.d);
        EXPECT_FLOAT_EQ(r.width, e.width);
    }

    // The screen shows the same fifteen lines and puts its button under the panel.
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(false));
    const auto shown = HintTexts();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown[4], open[0]);
    EXPECT_EQ(shown[5], open[1]);
    // Read from the left as on the won screen, each cross clear of its words.
    g_pUniHint->Update(0.1f);
    g_pUniHint->Render();   // the crosses stand in one column at the panel's right edge
    ASSERT_NE(g_pUniHint->Frame().m_cross, nullptr);
    qelmath::Vec3 low, high;
    g_pUniHint->Frame().m_cross->GetAABBox(low, high, 1);
    for (size_t i : {4u, 5u}) {
        SCOPED_TRACE(i);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(g_pUniHint->LineRect(i, l, b, r, t));
        EXPECT_NEAR(l, g_pUniHint->GetPosition3D().x - g_pUniHint->m_maxWidth / 2.0f, 0.01f) << "flush left";
        EXPECT_GE(low.x - r, CUniHint::kMarkGap - 0.5f);
    }
    EXPECT_FLOAT_EQ(g_pUniHint->m_maxWidth, 600.0f);
    const qelmath::Vec3 panel = g_pUniHint->GetPosition3D();
    EXPECT_FLOAT_EQ(panel.x, 0.0f);
    EXPECT_FLOAT_EQ(lose->NextButton()->GetPosition3D().z,
                    panel.z + 20.0f * qelgame::GetKH() - g_pUniHint->GetFrameHeight() / 2.0f);
}

// The next level's tasks are still to do: a tick only on one already done, and the list reads from the
// left. The last level has no next one: no task lines, and the friend announces none.
TEST_F(OutcomeTest, AWinListsTheNextLevelsTasksToDoAndNoneAfterTheLastLevel) {
    struct SWinListRow { const char* save; int level; size_t tasks; const wchar_t* opening; std::vector<std::wstring> texts; };
    const SWinListRow cases[] = {
        {"playthrough/tutorial11.vlm", 0, 2, L"t_hint_str_about_win",
         {L"Take a job paying $14 or more", L"Buy a photo camera"}},
        // Her first days' save: the food task with what she has spent so far.
        {"saves/first-day/VelmoSaves/Ann.vlm", 1, 3, L"t_hint_str_about_win",
         {L"Watch a film at the film studio", L"Buy some new clothes", L"Spend $30 on food (spent so far: $8)"}},
        {"playthrough/level19.vlm", 19, 3, L"t_hint_str_about_win",
         {L"Keep $100,000 on deposit", L"Take a job paying $200 or more", L"Practicality 500"}},
        {"playthrough/level20.vlm", 20, 0u, L"t_hint_str_about_last_win", {}}};
    for (const SWinListRow& c : cases) {
        SCOPED_TRACE(c.save);
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
        ASSERT_EQ(Data().level, c.level);
        // A task of level 1 already done when level 0 is won: the level tasks only mark the current
        // level's, so no save holds one; the mark is the test's.
        if (c.level == 0) SetTaskDone(1, 1, 1);
        ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
        const auto shown = HintTexts();
        ASSERT_EQ(shown.size(), 15u);
        std::wstring opening = Text(L"k_hint", c.opening);
        ASSERT_NE(opening.find(L"FriendName"), std::wstring::npos);
        CVelmo::ReplaceFirst(opening, L"FriendName", FriendName(c.level));
        EXPECT_EQ(shown[0], opening) << "the friend of the level just won speaks";
        EXPECT_NE(FriendName(c.level), L"");
        const float panelLeft = -g_pUniHint->m_maxWidth / 2.0f;
        for (size_t i = 0; i < 15; ++i) {
            SCOPED_TRACE(i);
            const bool task = i >= 3 && i < 3 + c.tasks;
            const CUniHint::SLine* line = g_pUniHint->Lines()[i];
            if (!task) {
                EXPECT_EQ(line->mark, 0);
                continue;
            }
            const SLevelTask& t = *g_pLevelTasks->Level(c.level + 1)->tasks[i - 3];
            EXPECT_EQ(line->mark, t.done ? 1 : 0) << "ticks only on done tasks";
            EXPECT_EQ(shown[i], c.texts[i - 3]);
            EXPECT_NEAR(line->offsetX - line->label->GetTextWidth() / 2.0f, panelLeft, 0.01f) << "flush left";
        }
        if (c.level == 0) {
            EXPECT_EQ(g_pUniHint->Lines()[3]->mark, 0) << "level 1's first task is still to do";
            EXPECT_EQ(g_pUniHint->Lines()[4]->mark, 1) << "its second is done";
        }
        ASSERT_NO_FATAL_FAILURE(LeaveByNext(true));
    }
    EXPECT_EQ(Text(L"k_hint", L"t_hint_str_about_last_win").find(L"next level"), std::wstring::npos);
}

// Before her last sport shift she has mastered more than twenty jobs, at level 19.
TEST_F(OutcomeTest, PlaceholdersAreFilledOnceAndTasksBeyondTheFifteenthLineAreCut) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/career-sport.vlm"));
    const int next = Data().level + 1;
    ASSERT_GT(std::count_if(std::begin(Data().jobExperience), std::end(Data().jobExperience),
                            [](float e) { return e >= 100.0f; }),
              20);
    AddTask(next, L"TestTaskJobs");
    AddTask(next, L"TestTaskFood");
    for (int i = 0; i < 12; ++i) AddTask(next, L"TestTaskFood");
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    const std::wstring food = std::to_wstring(static_cast<int>(Data().moneySpentOnFood));
    const auto shown = HintTexts();
    ASSERT_EQ(shown.size(), 15u) << "no more than fifteen lines";
    const size_t first = 3 + g_pLevelTasks->Level(next)->tasks.size() - 14;
    EXPECT_EQ(shown[first], L"0 jobs still to master, NumJobs at most") << "never negative, the first one only";
    EXPECT_EQ(shown[first + 1], L"Spend more than " + food + L" on food");
    EXPECT_EQ(shown[14], L"Spend more than " + food + L" on food");
    ASSERT_NO_FATAL_FAILURE(LeaveByNext(true));
    // The game spends whole dollars on food; a fraction comes only from a damaged record, and is cut.
    Data().moneySpentOnFood = 31.9f;
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    EXPECT_EQ(HintTexts().at(14), L"Spend more than 31 on food");
}

TEST_F(OutcomeTest, AfterTheLastLevelTheFriendHasNoName) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level21.vlm"));
    ASSERT_EQ(Data().level, 21);
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    std::wstring opening = Text(L"k_hint", L"t_hint_str_about_last_win");
    CVelmo::ReplaceFirst(opening, L"FriendName", L"");
    EXPECT_EQ(HintTexts().at(0), opening);
    EXPECT_EQ(HintTexts().size(), 15u);
    win->Update(kDt, nullptr);
    win->Render();   // ASan: no table is read past its end
}

TEST_F(OutcomeTest, ADrawOfTheLargestNumberStillPicksOneOfTheThreeFireworks) {
    struct SCase { uint32_t seed; int firstDraw; int firework; };
    const SCase cases[] = {{30091, 32767, 2}, {0, 38, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.seed);
        qel::SRand(c.seed);
        ASSERT_EQ(qel::Rand(), c.firstDraw);
        qel::SRand(c.seed);
        EXPECT_EQ(CYouWinScreen::PlayRandomEffect(), c.firework);
        CCurveParticle* fw = CYouWinScreen::Firework(c.firework);
        ASSERT_NE(fw, nullptr);
        ASSERT_NE(fw->GetClone(), nullptr);
        EXPECT_EQ(fw->GetCurve()->GetState(), CCurveMan::kForward) << "launched";
    }
}

TEST_F(OutcomeTest, TheWonScreenRunsItsSceneSunsFireworksAndSlidesAtTheirPaces) {
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    for (int i = 0; i < CYouWinScreen::kSceneParts; ++i) ASSERT_NE(win->ScenePart(i), nullptr) << i;
    qelgame::CGUIBaseObject* sun0 = win->GetChild(L"Sun0");
    qelgame::CGUIBaseObject* sun1 = win->GetChild(L"Sun1");
    ASSERT_TRUE(sun0 && sun1);
    qel::SRand(7);
    const size_t before = rwtest::SamplesPlayed(*core, "Feierverk");
    for (int frame = 0; frame < 200; ++frame) win->Update(kDt, nullptr);   // ten seconds
    const size_t launches = rwtest::SamplesPlayed(*core, "Feierverk") - before;
    EXPECT_GE(launches, 3u) << "one at once, then every three to four seconds";
    EXPECT_LE(launches, 4u);
    for (int i = 0; i < CYouWinScreen::kSceneParts; ++i)
        EXPECT_EQ(win->ScenePart(i)->GetMode(), CMaxAnim::kStopped) << "played once, held at its last key";
    EXPECT_NEAR(sun0->GetAngleAxisY(), 1.0f, 1e-3f);
    EXPECT_NEAR(sun1->GetAngleAxisY(), -1.0f, 1e-3f);
    EXPECT_EQ(win->FigurePoint(), qelmath::Vec3(410.0f, 200.0f, CYouWinScreen::kFigureZ));
    EXPECT_EQ(win->CardPoint(), qelmath::Vec3(-410.0f, 200.0f, -210.0f));

    // The scene's first second runs at three quarters of it.
    ASSERT_NO_FATAL_FAILURE(LeaveByNext(true));
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    win->Update(0.4f, nullptr);
    EXPECT_NEAR(win->ScenePart(0)->GetTime(), 0.3f, 1e-4f);
}

TEST_F(OutcomeTest, BothScreensDrawTheFigureAndTheLevelsFriendCardWhereTheirCurvesStand) {
    static std::vector<std::pair<int, qelmath::Vec3>> drawn;
    drawn.clear();
    CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = [](int i, const qelmath::Vec3& at) {
        drawn.emplace_back(i, at);
    };
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level06.vlm"));
    const int level = Data().level;
    for (CParentForYouWinScreenAndYouLoseScreen* screen :
         {static_cast<CParentForYouWinScreenAndYouLoseScreen*>(win.get()),
          static_cast<CParentForYouWinScreenAndYouLoseScreen*>(lose.get())}) {
        drawn.clear();
        if (screen == win.get()) {
            ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
            win->Update(0.3f, nullptr);
            win->Render();
        } else {
            ASSERT_NO_FATAL_FAILURE(OpenByDecision(false));
            lose->Update(0.3f, nullptr);
            lose->Render();
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].first, level);
        EXPECT_EQ(drawn[0].second, screen->CardPoint());
        EXPECT_LT(drawn[0].second.x, -410.0f) << "still sliding in from the left";
        EXPECT_GT(screen->FigurePoint().x, 410.0f) << "the figure from the right";
    }
}

// The curtain runs until it is idle again (at most 5 s).
void RunOutcomeCurtain() {
    for (int i = 0; i < 100 && g_blind->m_active; ++i) g_blind->Update(0.05f);
    ASSERT_EQ(g_blind->m_active, 0);
}

// NEXT under a busy curtain (the player left for the main menu just before) does nothing; once
// that curtain is idle it closes the screen and opens the map through the curtain.
TEST_F(OutcomeTest, BNextClosesTheScreenIntoTheCityMapOnlyThroughAnIdleCurtain) {
    struct SCase { const char* what; bool won; int slot; };
    for (SCase c : {SCase{"won", true, CBlind::kSlotYouWin}, SCase{"lost", false, CBlind::kSlotYouLose}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(g_blind->m_active, 0);
        ASSERT_EQ(map->GetCurtainClosed(), 1) << "the map is closed behind the screen";
        ICurtainTarget* screen = c.won ? static_cast<ICurtainTarget*>(win.get()) : lose.get();
        qelgame::CGUIBaseObject* next = c.won ? win->NextButton() : lose->NextButton();
        ASSERT_NE(next, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenByDecision(c.won));

        EscBCExit();
        ASSERT_EQ(g_blind->m_active, 1);
        if (c.won) ClickControl(*win, *next); else ClickControl(*lose, *next);
        EXPECT_EQ(g_blind->m_slots[c.slot], nullptr) << "a busy curtain keeps no slot";
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], nullptr);

        ASSERT_NO_FATAL_FAILURE(RunOutcomeCurtain());
        if (c.won) ClickControl(*win, *next); else ClickControl(*lose, *next);
        EXPECT_EQ(g_blind->m_slots[c.slot], screen);
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], static_cast<ICurtainTarget*>(map));
        EXPECT_EQ(g_blind->m_active, 1);
        ASSERT_NO_FATAL_FAILURE(RunOutcomeCurtain());
        EXPECT_EQ(screen->GetCurtainClosed(), 1);
        EXPECT_EQ(map->GetCurtainClosed(), 0) << "the map opened";
        map->Hide();   // behind the next screen the map is closed again
    }
}

TEST_F(OutcomeTest, EachScreenPlaysItsCueAndTheLostScreenGivesTheLevelItsMusicBack) {
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    EXPECT_TRUE(Playing(L"level_win"));
    struct SLevelMusicRow { const char* save; const wchar_t* track; };
    for (SLevelMusicRow c : {SLevelMusicRow{"playthrough/level03.vlm", L"track_game01"},
                             SLevelMusicRow{"playthrough/level04.vlm", L"track_game02"}}) {
        SCOPED_TRACE(c.save);
        core->GetSound()->StopAll();
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
        ASSERT_NO_FATAL_FAILURE(OpenByDecision(false));
        EXPECT_TRUE(Playing(L"level_lose"));
        EXPECT_FALSE(Playing(c.track));
        ASSERT_NO_FATAL_FAILURE(LeaveByNext(false));
        EXPECT_TRUE(Playing(c.track));
        EXPECT_EQ(lose->IsClosed(), 1);
        EXPECT_FALSE(lose->GetVisible());
    }
}

} // namespace
} // namespace levelend_test

namespace levelend_test {

// A new character whose tutorial is played by its hints' OK up to the level's tasks hint.
class OutcomeTutorialTest : public OutcomeTest {
protected:
    void PlayToTheTasksHint(const rwtest::CTutorialPlay& tutorial) {
        tutorial.PlayTo(CYouWinScreen::kTutorialTasksStep, [] { g_TutorialHints.Update(kDt, nullptr); },
                        [this](const qelgame::CGUIBaseObject& ok) { ClickControl(g_TutorialHints, ok); });
        ASSERT_EQ(Data().tutorialStep, CYouWinScreen::kTutorialTasksStep);
    }
};

// A curtain still running (the player left for the main menu) while the banner drops in and
// comes to rest: the tasks hint waits for the curtain, and comes once it has gone.
TEST_F(OutcomeTutorialTest, TheTutorialsTasksHintWaitsForTheCurtain) {
    const rwtest::CTutorialPlay tutorial(core.get());
    ASSERT_NO_FATAL_FAILURE(PlayToTheTasksHint(tutorial));
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    EscBCExit();
    ASSERT_EQ(g_blind->m_active, 1);
    Run(*win, 5.0f);
    EXPECT_FALSE(g_TutorialHints.IsBusy()) << "not under the curtain";
    ASSERT_NO_FATAL_FAILURE(RunOutcomeCurtain());
    win->Update(kDt, nullptr);
    EXPECT_TRUE(g_TutorialHints.IsBusy()) << "once the curtain has gone";
    ASSERT_NO_FATAL_FAILURE(LeaveByNext(true));
}

// The first won level brings the tutorial's hint about a level's tasks: on this
// screen, once the curtain has gone, it names the next level's tasks with a text
// of this screen (no tick is on it), once the LEVEL COMPLETE banner is at rest,
// its box off NEXT, the friend's opening row and the banner; it ends with the screen.
TEST_F(OutcomeTutorialTest, TheTutorialsTasksHintNamesTheNextLevelsTasksAndEndsWithTheScreen) {
    const rwtest::CTutorialPlay tutorial(core.get());
    CHintMenu* hints = tutorial.Menu();
    ASSERT_EQ(Data().level, 0) << "a new character";
    ASSERT_NO_FATAL_FAILURE(PlayToTheTasksHint(tutorial));
    ASSERT_NO_FATAL_FAILURE(OpenByDecision(true));
    win->Update(0.05f, nullptr);
    EXPECT_FALSE(g_TutorialHints.IsBusy()) << "not while the LEVEL COMPLETE banner drops in";
    for (int i = 0; i < 100 && !g_TutorialHints.IsBusy(); ++i) win->Update(0.05f, nullptr);
    ASSERT_TRUE(g_TutorialHints.IsBusy());
    EXPECT_EQ(Data().tutorialStep, CYouWinScreen::kTutorialTasksStep + 1);
    EXPECT_EQ(hints->GetSelectedHint(), CYouWinScreen::kTutorialTasksKey);
    const std::wstring text = Text(L"k_hints", CYouWinScreen::kTutorialTasksKey);
    EXPECT_NE(text.find(L"next level"), std::wstring::npos) << "it speaks of the list shown";
    EXPECT_EQ(text.find(L"tick"), std::wstring::npos);
    // The two task rows of level 1 (after the opening and two empty rows).
    rwtest::SRect first{}, second{};
    ASSERT_TRUE(g_pUniHint->LineRect(3, first[0], first[1], first[2], first[3]));
    ASSERT_TRUE(g_pUniHint->LineRect(4, second[0], second[1], second[2], second[3]));
    EXPECT_FALSE(g_pUniHint->LineRect(5, second[0], second[1], second[2], second[3])) << "an empty row";
    const rwtest::SRect tasks = {std::min(first[0], second[0]), std::min(first[1], second[1]),
                                 std::max(first[2], second[2]), std::max(first[3], second[3])};
    rwtest::SRect opening{};
    ASSERT_TRUE(g_pUniHint->LineRect(0, opening[0], opening[1], opening[2], opening[3]));
    hintplace::SRect banner{};
    ASSERT_TRUE(win->BannerRect(banner));
    EXPECT_TRUE(rwtest::HintAimsAt(*hints, tasks,
                                   {rwtest::RectOf(win->NextButton()), opening,
                                    rwtest::SRect{banner.left, banner.bottom, banner.right, banner.top}}))
        << "the box hides neither NEXT, nor the friend's opening, nor the banner";
    ASSERT_NO_FATAL_FAILURE(LeaveByNext(true));
    EXPECT_FALSE(g_TutorialHints.IsBusy()) << "the hint ends with the screen";
}

} // namespace levelend_test
