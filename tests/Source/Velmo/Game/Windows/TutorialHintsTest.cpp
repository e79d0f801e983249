// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial chain over the real hint menu: one hint at a time, the step
// advanced once per shown hint and never past the last one, the hint's own
// place for a zero position, the "do not show tips" box ending the tutorial,
// and the completion callback run once.
#include "HintMenuFixture.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TutorialHints.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIMessageBox.h"

namespace menutest {

class TutorialHintsTest : public HintMenuTest {
protected:
    void SetUp() override {
        HintMenuTest::SetUp();
        g_pPersonage = new CPersonage(nullptr, nullptr);
        hints.SetOwner(&g_pHintMenu, &g_pPersonage);
        hints.InitHints();
        s_finished = 0;
    }
    void TearDown() override {
        delete g_pPersonage;
        g_pPersonage = nullptr;
        HintMenuTest::TearDown();
    }
    static int Step() { return g_pPersonage->Data().tutorialStep; }
    // A new character (step -1) played on to `step`: each hint of the chain shown by the game's call
    // and closed by its OK.
    void PlayTo(int step) {
        g_pPersonage->ResetData();
        ASSERT_EQ(Step(), -1);
        for (int i = 0; i < 25 && Step() < step; ++i) {
            hints.ShowNextHint(0, 0, 0, 0, 0, 0);
            ASSERT_EQ(hints.IsBusy(), 1) << "at step " << Step();
            FadeIn();
            Click(L"BOk");
            ASSERT_EQ(hints.IsBusy(), 0);
        }
        ASSERT_EQ(Step(), step);
    }
    // Lets the shown hint fade in until it takes clicks.
    void FadeIn() {
        for (int i = 0; i < 10; ++i) hints.Update(0.1f, cursor.get());
        ASSERT_FALSE(Hint().GetQueue().empty());
        ASSERT_EQ(Hint().GetQueue().front().state, HINT_SHOWN);
    }
    // A click on a control of the box, the tutorial updating the hint menu.
    void Click(const std::wstring& name) {
        ClickInBox(name, 0.02f, [&] {
            hints.Update(0.02f, cursor.get());
            return 0;
        });
    }
    static void CountFinished() { ++s_finished; }

    CTutorialHints hints;
    static inline int s_finished = 0;
};

TEST_F(TutorialHintsTest, TheChainHoldsTwentyHintsOfTheHintMenuInOrder) {
    hints.InitHints();   // a second call starts over, it does not append
    ASSERT_EQ(hints.Records().size(), 20u);
    struct SPlace { int index; const wchar_t* key; float x, z; };
    const SPlace samples[] = {{0, L"t_hint_ifdaytimeoverpersruntohome", 451, -307},
                              {5, L"t_hint_hereyouworkingnow", 0, 0},
                              {12, L"t_hint_yourdaytimeisover", -426, 334},
                              {19, L"t_hint_ifindhomeforyou", 221, -29}};
    for (const SPlace& s : samples) {
        const CTutorialHints::SRecord& r = hints.Records()[static_cast<size_t>(s.index)];
        EXPECT_EQ(r.key, s.key) << s.index;
        EXPECT_EQ(r.position, qelmath::Vec3(s.x, 200.0f, s.z)) << s.index;
    }
    for (const CTutorialHints::SRecord& r : hints.Records()) {
        const SHintMenuEntry* entry = Hint().GetEntry(r.key);
        ASSERT_NE(entry, nullptr) << qelcore::WideToUtf8(r.key);
        EXPECT_FALSE(entry->text.empty());
        EXPECT_NE(entry->text, r.key) << "no text for " << qelcore::WideToUtf8(r.key);
    }
}

TEST_F(TutorialHintsTest, TwoRequestsInOneFrameAdvanceTheStepOnceAndShowOneHint) {
    ASSERT_EQ(Step(), -1);   // a new character has seen no hint
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(hints.IsBusy(), 1);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    EXPECT_EQ(Hint().GetQueue()[0].name, L"t_hint_ifdaytimeoverpersruntohome");
    EXPECT_FALSE(hints.ShowHintByKey(L"t_hint_kafe", 10, 0, 10));   // busy: ignored too, and said so
    EXPECT_EQ(Hint().GetQueue().size(), 1u);
}

TEST_F(TutorialHintsTest, AZeroPositionTakesTheHintsOwnPlaceAndPlacement) {
    struct SCase { qelmath::Vec3 given; int a, b, c; qelmath::Vec3 target; unsigned autoPlace, h, v; };
    const SCase cases[] = {
        {{0, 0, 0}, 0, 2, 8, {451, 200, -307}, 1, 1, 4},         // the record's place, auto-placed
        {{0.005f, 0, 0}, 0, 2, 8, {451, 200, -307}, 1, 1, 4},    // too short to count as a place
        {{-100, 200, 50}, 0, 2, 8, {-100, 200, 50}, 0, 2, 8},    // the caller's place and alignment
    };
    for (const SCase& c : cases) {
        PlayTo(-1);
        hints.ShowNextHint(c.given.x, c.given.y, c.given.z, c.a, c.b, c.c);
        ASSERT_EQ(Hint().GetQueue().size(), 1u);
        const SHintRequest& r = Hint().GetQueue()[0];
        EXPECT_EQ(r.target, c.target);
        EXPECT_EQ(r.autoPlace, c.autoPlace);
        EXPECT_EQ(r.useArrow, 1u);
        EXPECT_FLOAT_EQ(r.distance, 30.0f);
        EXPECT_FLOAT_EQ(r.fadeSpeed, 3.0f);
        if (!c.autoPlace) {
            EXPECT_EQ(std::pair(r.horizontal, r.vertical), std::pair(c.h, c.v));
        }
        hints.FinishHint();
        EXPECT_EQ(hints.IsBusy(), 0);
        EXPECT_TRUE(Hint().GetQueue().empty());
    }
}

TEST_F(TutorialHintsTest, ThereIsNoHintAfterTheLastOne) {
    struct SCase { int step; int shown; int stepAfter; };
    // 20: the tutorial ended by the box; -5: no save holds it (the loader puts such a step to 20), so
    // it is the one step written.
    const SCase cases[] = {{-1, 0, 0}, {18, 19, 19}, {19, -1, 19}, {20, -1, 20}, {-5, -1, -5}};
    for (const SCase& c : cases) {
        if (c.step == 20) {
            PlayTo(5);
            hints.ShowNextHint(0, 0, 0, 0, 0, 0);
            FadeIn();
            Click(L"Check");
            Click(L"BOk");
        } else if (c.step < -1) {
            g_pPersonage->Data().tutorialStep = c.step;
        } else {
            PlayTo(c.step);
        }
        ASSERT_EQ(Step(), c.step);
        const size_t logged = qelcore::GetLogEntries().size();
        hints.ShowNextHint(0, 0, 0, 0, 0, 0);
        EXPECT_EQ(Step(), c.stepAfter) << "step " << c.step;
        if (c.shown < 0) {
            EXPECT_EQ(qelcore::GetLogEntries().size(), logged) << "ignored without a row";
        }
        EXPECT_EQ(hints.IsBusy(), c.shown >= 0 ? 1 : 0) << "step " << c.step;
        if (c.shown >= 0) {
            ASSERT_EQ(Hint().GetQueue().size(), 1u);
            EXPECT_EQ(Hint().GetQueue()[0].name, hints.Records()[static_cast<size_t>(c.shown)].key);
        } else {
            EXPECT_TRUE(Hint().GetQueue().empty()) << "step " << c.step;
        }
        hints.FinishHint();
    }
}

// A new player can reach only the home: the hint that sends her to the cafe
// opens it, and so does the one that sends her to the city hall for a job.
TEST_F(TutorialHintsTest, TheHintsThatSendThePlayerToABuildingOpenIt) {
    struct SCase { int stepBefore; int cafe; int cityHall; };
    const SCase cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {8, 0, 0}, {9, 0, 1}, {10, 0, 0}};
    for (const SCase& c : cases) {
        PlayTo(c.stepBefore);
        CPersonageFields fields(g_pPersonage->Data());
        // The hint before may have opened a building already: this hint opens its own or leaves it be.
        const int cafeBefore = fields.PlaceOpen(5), cityHallBefore = fields.PlaceOpen(4);
        const int cafeLitBefore = fields.PlaceHighlight(5), cityHallLitBefore = fields.PlaceHighlight(4);
        EXPECT_EQ(cafeBefore + cityHallBefore, c.stepBefore > 9 ? 2 : c.stepBefore > 2 ? 1 : 0)
            << "as the hints before left them";
        hints.ShowNextHint(0, 0, 0, 0, 0, 0);
        ASSERT_EQ(hints.IsBusy(), 1) << "step " << c.stepBefore;
        EXPECT_EQ(fields.PlaceOpen(5), c.cafe ? 1 : cafeBefore) << "step " << c.stepBefore;
        EXPECT_EQ(fields.PlaceHighlight(5), c.cafe ? 1 : cafeLitBefore) << "step " << c.stepBefore;
        EXPECT_EQ(fields.PlaceOpen(4), c.cityHall ? 1 : cityHallBefore) << "step " << c.stepBefore;
        EXPECT_EQ(fields.PlaceHighlight(4), c.cityHall ? 1 : cityHallLitBefore) << "step " << c.stepBefore;
        EXPECT_EQ(fields.PlaceOpen(26), 0) << "no other building";
        hints.FinishHint();
    }
}

TEST_F(TutorialHintsTest, ClosingWithTheBoxTickedEndsTheTutorialUntickedKeepsTheStep) {
    for (bool ticked : {false, true}) {
        PlayTo(5);
        CPersonageFields fields(g_pPersonage->Data());
        int gatesBefore[CPersonageFields::kGateWords] = {};
        for (int i = 0; i < CPersonageFields::kGateWords; ++i) gatesBefore[i] = fields.GateWord(i);
        const int gender = g_pPersonage->Data().gender, lookId = g_pPersonage->Data().lookId;
        const int openBefore[] = {fields.PlaceOpen(4), fields.PlaceOpen(5)};
        const int litBefore[] = {fields.PlaceHighlight(4), fields.PlaceHighlight(5)};
        hints.ShowNextHint(0, 0, 0, 0, 0, 0);
        FadeIn();
        if (ticked) Click(L"Check");
        Click(L"BOk");
        EXPECT_EQ(hints.IsBusy(), 0);
        EXPECT_EQ(Step(), ticked ? 20 : 6);
        for (int i = 0; i < CPersonageFields::kGateWords; ++i)
            EXPECT_EQ(fields.GateWord(i), ticked ? 1 : gatesBefore[i]) << "gate " << i << (ticked ? " ticked" : " unticked");
        // The gates are the words before the step: the gender and the look behind it are untouched.
        EXPECT_EQ(g_pPersonage->Data().gender, gender);
        EXPECT_EQ(g_pPersonage->Data().lookId, lookId);
        // Without the tips the first level's buildings must still be reachable.
        for (int type : {4, 5}) {
            EXPECT_EQ(fields.PlaceOpen(type), ticked ? 1 : openBefore[type - 4]) << "type " << type;
            EXPECT_EQ(fields.PlaceHighlight(type), ticked ? 1 : litBefore[type - 4]) << "type " << type;
        }
        hints.Update(1.0f, cursor.get());   // the fade-out is over
    }
}

TEST_F(TutorialHintsTest, TheCallbackRunsOnceInTheFrameTheHintCloses) {
    hints.SetOnFinished(CountFinished);
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    FadeIn();
    EXPECT_EQ(s_finished, 0);
    Click(L"BOk");
    EXPECT_EQ(s_finished, 1);
    EXPECT_EQ(hints.OnFinished(), nullptr);
    for (int i = 0; i < 5; ++i) hints.Update(0.1f, cursor.get());
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    FadeIn();
    Click(L"BOk");
    EXPECT_EQ(s_finished, 1);   // it belonged to the first hint
    EXPECT_EQ(Step(), 1);
}

TEST_F(TutorialHintsTest, AHintByKeyKeepsTheStepAndStandsAtTheHintDepth) {
    PlayTo(3);
    EXPECT_TRUE(hints.ShowHintByKey(L"t_hint_kafe", -120, 7, 80));
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(hints.IsBusy(), 1);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    const SHintRequest& r = Hint().GetQueue()[0];
    EXPECT_EQ(r.target, qelmath::Vec3(-120, 200, 80));
    EXPECT_EQ(r.useArrow + r.autoPlace, 0u);
    EXPECT_EQ(std::pair(r.horizontal, r.vertical), std::pair(1u, 4u));
    EXPECT_EQ(r.state, HINT_SHOWN);   // no fading
}

TEST_F(TutorialHintsTest, RequestsWithoutMenuCharacterOrKnownNameAreIgnored) {
    // A name the hint menu lacks would leave the tutorial busy for ever.
    EXPECT_FALSE(hints.ShowHintByKey(L"t_hint_nosuchhint", 0, 0, 0));
    EXPECT_EQ(hints.IsBusy(), 0);
    EXPECT_TRUE(qelcore::LogHasText(L"Tutorial hint t_hint_nosuchhint is not in the hint menu."));
    PlayTo(19);
    hints.AddHint(L"t_hint_nosuchhint", 0, 200, 0);   // the next record is the unknown one
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(hints.IsBusy(), 0);
    EXPECT_EQ(Step(), 19);
    EXPECT_FALSE(hints.ShowHintByKey(nullptr, 0, 0, 0));
    EXPECT_EQ(hints.IsBusy(), 0);

    delete g_pPersonage;
    g_pPersonage = nullptr;
    hints.ShowNextHint(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(hints.IsBusy(), 0);

    CTutorialHints unowned;
    unowned.InitHints();
    EXPECT_FALSE(unowned.ShowHintByKey(L"t_hint_kafe", 0, 0, 0));   // no hint menu
    unowned.FinishHint();
    unowned.Update(0.1f, nullptr);
    EXPECT_EQ(unowned.IsBusy(), 0);
    EXPECT_TRUE(Hint().GetQueue().empty());
}

TEST_F(TutorialHintsTest, TheWorldUpdateDrivesTheGlobalChainExceptInTheEscMenu) {
    g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
    g_TutorialHints.InitHints();
    g_TutorialHints.ShowNextHint(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(g_TutorialHints.IsBusy(), 1);
    const auto alpha = [&] { return Hint().GetQueue().front().alpha; };
    Frame(0.1f);
    const float faded = alpha();
    EXPECT_GT(faded, 0.0f) << "the game's frame fades the hint in";
    g_GameState = g_NextState = GS_ESC;
    Frame(0.1f);
    EXPECT_EQ(alpha(), faded) << "the Esc menu freezes it";
    g_GameState = g_NextState = GS_WORLD;
    Frame(0.1f);
    EXPECT_GT(alpha(), faded);
    g_TutorialHints.FinishHint();
    g_TutorialHints.Clear();
    g_TutorialHints.SetOwner(nullptr, nullptr);
}

} // namespace menutest
