// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving or quitting while a tutorial hint is on screen: the hint is ended
// and the character's tutorial step moves back so the hint comes again.
#include <gtest/gtest.h>

#include "Personage.h"
#include "TutorialRewind.h"
#include "VelmoRegistry.h"

namespace {

// One Quit case: the tutorial step on entry and the step the rewind must return.
struct SStepCase { int before, after; };

TEST(TutorialRewind, QuittingGoesBackToTheStartOfTheHintsGroup) {
    // The groups are by how far the step falls back: 4, 5 and 6 all land on 2, 15 and 16 both land
    // on 13, and 0 and 1 go to -1, the value before the first hint.
    const SStepCase cases[] = {
        {1, -1}, {4, 2}, {9, 7}, {11, 9}, {13, 11}, {15, 13},   // by 2
        {5, 2}, {16, 13},                                       // by 3
        {6, 2},                                                 // by 4
        {3, 2}, {7, 6}, {19, 18}, {0, -1},                      // by 1
    };
    for (const SStepCase& c : cases)
        EXPECT_EQ(RewoundTutorialStep(c.before, ETutorialRewind::Quit), c.after) << "step " << c.before;
}

// Unlike Quit, leaving to the main menu takes one off each step listed, so 6 gives 5 where Quit
// gives 2.
TEST(TutorialRewind, LeavingToTheMainMenuGoesBackOneStepOnly) {
    for (int step : {1, 4, 5, 6, 16, 19})
        EXPECT_EQ(RewoundTutorialStep(step, ETutorialRewind::LeaveToMainMenu), step - 1) << "step " << step;
}

// 20 marks a finished tutorial and comes back unchanged; -1 is the floor, reached from 0 and kept
// from -1.
TEST(TutorialRewind, AFinishedTutorialStaysFinishedAndNoStepGoesBeforeTheFirstHint) {
    for (ETutorialRewind kind : {ETutorialRewind::Quit, ETutorialRewind::LeaveToMainMenu}) {
        EXPECT_EQ(RewoundTutorialStep(20, kind), 20);
        EXPECT_EQ(RewoundTutorialStep(-1, kind), -1);   // a place hint shown before the first tutorial hint
        EXPECT_EQ(RewoundTutorialStep(0, kind), -1);
    }
}

// The callbacks are static functions with static counters because they are passed to
// RewindInterruptedHint as plain functions; SetUp zeroes the counters since static members outlive
// each test.
class TutorialRewindOfCharacter : public ::testing::Test {
protected:
    void SetUp() override {
        g_pPersonage = new CPersonage(nullptr, nullptr);
        s_finished = 0;
        s_stepAtFinish = 0;
    }
    void TearDown() override {
        delete g_pPersonage;
        g_pPersonage = nullptr;
    }
    static int& Step() { return g_pPersonage->Data().tutorialStep; }
    static void Finish() {
        ++s_finished;
        s_stepAtFinish = Step();
    }
    static void FinishWithTutorialOff() {
        ++s_finished;
        Step() = 20;   // the hint's "do not show tips" was ticked
    }
    static inline int s_finished = 0;
    static inline int s_stepAtFinish = 0;
};

// s_stepAtFinish is 6 because the callback runs before the step changes; only then does Quit move
// 6 to 2.
TEST_F(TutorialRewindOfCharacter, TheHintIsFinishedFirstThenTheStepMovesBack) {
    Step() = 6;
    // The 1 says a hint is on screen; the last test passes 0 for none.
    RewindInterruptedHint(ETutorialRewind::Quit, 1, Finish);
    EXPECT_EQ(s_finished, 1);
    EXPECT_EQ(s_stepAtFinish, 6);
    EXPECT_EQ(Step(), 2);
    Step() = 16;
    RewindInterruptedHint(ETutorialRewind::LeaveToMainMenu, 1, Finish);
    EXPECT_EQ(Step(), 15);
}

// The callback sets 20 and the rewind then reads that 20 and leaves it, rather than rewinding the
// 6 seen before.
TEST_F(TutorialRewindOfCharacter, TheStepIsReadAfterTheHintIsFinished) {
    Step() = 6;
    RewindInterruptedHint(ETutorialRewind::Quit, 1, FinishWithTutorialOff);
    EXPECT_EQ(s_finished, 1);
    EXPECT_EQ(Step(), 20);
}

TEST_F(TutorialRewindOfCharacter, NothingHappensWithoutAHintOrWithoutACharacter) {
    Step() = 6;
    RewindInterruptedHint(ETutorialRewind::Quit, 0, Finish);
    EXPECT_EQ(s_finished, 0);
    EXPECT_EQ(Step(), 6);
    // Without a character nothing is called; TearDown's delete of the null pointer does nothing.
    delete g_pPersonage;
    g_pPersonage = nullptr;
    RewindInterruptedHint(ETutorialRewind::Quit, 1, Finish);
    EXPECT_EQ(s_finished, 0);
}

} // namespace
