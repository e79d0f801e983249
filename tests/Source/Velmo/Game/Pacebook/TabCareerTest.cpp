// SPDX-License-Identifier: GPL-3.0-or-later
// The career tab inside the social network: branch states and draw order from
// clicks, the career trophy and the way to the end of the game, the chapter's
// cards, and the cards' saved states.
#include "CareersFixture.h"
#include "EndOfGameWin.h"
#include "KeptSave.h"
#include "Pacebook.h"
#include "TabCareer.h"
#include "UniHint.h"
#include "qelcore/StringUtil.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"
#include "VelmoEndings.h"

namespace careers_test {

class TabCareerTest : public CareersTest {
protected:
    void SetUp() override {
        CareersTest::SetUp();
        g_pPacebook = new CPacebook(core.get());
        g_pPacebook->LoadForm();
        LoadEndOfGameWin(core.get());
        ASSERT_NE(Tab(), nullptr);
    }
    void TearDown() override {
        DeleteEndings();
        delete g_pPacebook;
        g_pPacebook = nullptr;
        CareersTest::TearDown();
    }
    CTabCareer* Tab() { return g_pPacebook->CareerTab(); }
    // A save the scripted player kept, loaded as Play loads it, and the network set for her as the load does.
    void PlayKept(const char* save) {
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, save, 0), 1) << save;
        g_pPacebook->ResetForUser();
    }
    void Finish(int branch) {
        for (int r = 0; r < CTabCareer::kRows; ++r) Tab()->Card(r, branch).RestoreDone();
    }
};

TEST_F(TabCareerTest, AClickedCardSelectsItsBranchAndIsDrawnLast) {
    Tab()->Card(1, 0).m_clicked = 1;
    Tab()->Update(0.0f, nullptr);
    Tab()->Card(1, 0).m_clicked = 0;   // the frame's render clears it
    EXPECT_EQ(Tab()->BranchState(0), CTabCareer::kSelected);
    const struct { int row; int order[3]; } cases[] = {{0, {2, 1, 0}}, {1, {0, 2, 1}}, {2, {0, 1, 2}}};
    for (const auto& c : cases) {
        Tab()->Card(c.row, 2).m_clicked = 1;
        Tab()->Update(0.0f, nullptr);
        Tab()->Card(c.row, 2).m_clicked = 0;
        EXPECT_EQ(Tab()->BranchState(0), CTabCareer::kPlain);
        EXPECT_EQ(Tab()->BranchState(2), CTabCareer::kSelected);
        for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Tab()->DrawOrder(pass, 2), c.order[pass]) << c.row << pass;
    }
    Finish(0);
    Tab()->Card(0, 2).m_clicked = 1;
    Tab()->Update(0.0f, nullptr);
    Tab()->Card(0, 2).m_clicked = 0;
    EXPECT_EQ(Tab()->BranchState(0), CTabCareer::kFinished) << "a finished branch stays finished";
}

// A card reached after a shift opens the network on the career tab. Under a busy curtain it is not
// taken as reached: it stays open to the next check, which opens the network for it.
TEST_F(TabCareerTest, ACardReachedUnderABusyCurtainOpensTheNetworkAtTheNextCheck) {
    MakeCurtains();
    // The first chapter's cards revealed, none reached yet.
    ASSERT_NO_FATAL_FAILURE(PlayKept("playthrough/level05.vlm"));
    ASSERT_EQ(Data().careerChapters[0], 0);
    CCareerCard& card = Tab()->Card(0, 1);
    ASSERT_FALSE(card.JobName().empty());
    personage->SetFlagByName(card.JobName());
    ASSERT_NO_FATAL_FAILURE(BusyCurtain());
    EXPECT_FALSE(g_pPacebook->OnJobChanged(nullptr));
    EXPECT_EQ(card.m_done, 0) << "not taken as reached while the network cannot open";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
    RunCurtain();
    EXPECT_TRUE(g_pPacebook->OnJobChanged(nullptr));
    EXPECT_EQ(card.m_done, 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    RunCurtain();
    EXPECT_FALSE(g_pPacebook->OnJobChanged(nullptr)) << "a card opens the network once";
}

// From the save before the business branch's last shift: four branches finished, that one's last card to reach.
TEST_F(TabCareerTest, FiveFinishedBranchesEndTheGameThroughTheCurtainOnceItIsIdle) {
    MakeCurtains();
    ASSERT_NO_FATAL_FAILURE(PlayKept("playthrough/career-business.vlm"));
    g_pPacebook->Show();
    Tab()->Update(0.0f, nullptr);
    for (int b = 0; b < CTabCareer::kBranches; ++b)
        EXPECT_EQ(Tab()->BranchState(b) == CTabCareer::kFinished, b != 1) << b;
    EXPECT_NEAR(Trophy(26), 80.0f, 1e-3f);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], nullptr);
    // The shift's expert title, and the network's check that finds the card.
    personage->SetFlagByName(Tab()->Card(CTabCareer::kRows - 1, 1).JobName());
    g_pPacebook->Refresh();
    ASSERT_NO_FATAL_FAILURE(BusyCurtain());
    Tab()->Update(0.0f, nullptr);
    EXPECT_EQ(Trophy(26), 100.0f);
    EXPECT_EQ(Tab()->EndOfGamePending(), 1);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], nullptr) << "nothing filled under a busy curtain";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
    RunCurtain();
    Tab()->Update(0.0f, nullptr);
    EXPECT_EQ(Tab()->EndOfGamePending(), 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotEndOfGame], g_pEndOfGameWin);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    RunCurtain();
    EXPECT_TRUE(g_pEndOfGameWin->GetVisible());
    EXPECT_EQ(Fields().GameOver(), 1);
    EXPECT_TRUE(g_pPacebook->IsClosed());
}

TEST_F(TabCareerTest, TheChapterOpensItsRowsEachALevelLower) {
    Data().careerChapters[0] = 3;
    Tab()->OpenCardsUpToChapter();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Tab()->Card(r, 0).m_targetPosition, 0.0f);
    Data().careerChapters[0] = 2;
    Tab()->OpenCardsUpToChapter();
    const float expected[3] = {0.99f, 0.66f, 0.33f};
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 5; ++b) EXPECT_EQ(Tab()->Card(r, b).m_targetPosition, expected[r]) << r << b;
}

TEST_F(TabCareerTest, ANewPlayersCardsStandAtTheirChaptersPlacesAndSavedStatesComeBack) {
    const struct { int chapter; float target[3], current[3]; } cases[] = {
        {0, {0.33f, 0.0f, 0.0f}, {0.32f, 0.0f, 0.0f}},
        {2, {0.99f, 0.66f, 0.33f}, {0.98f, 0.65f, 0.32f}},
    };
    for (const auto& c : cases) {
        Data().careerChapters[0] = c.chapter;
        std::fill(std::begin(Data().careerCardValuesA), std::end(Data().careerCardValuesA), 0.0f);
        g_pPacebook->ResetForUser();
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(Tab()->Card(r, 4).m_targetPosition, c.target[r], 1e-5f) << c.chapter << r;
            EXPECT_NEAR(Tab()->Card(r, 4).m_currentPosition, c.current[r], 1e-5f) << c.chapter << r;
        }
    }
    // Saved: done flags and places go to the record and come back.
    Tab()->Card(1, 3).RestoreDone();
    Tab()->Card(1, 3).m_targetPosition = 0.66f;
    g_pPacebook->StoreCareerCards();
    EXPECT_EQ(Data().careerCards[8], 1);
    EXPECT_FLOAT_EQ(Data().careerCardValuesA[8], 0.66f);
    Tab()->ResetCards();
    g_pPacebook->ResetForUser();
    EXPECT_EQ(Tab()->Card(1, 3).m_done, 1);
    EXPECT_FLOAT_EQ(Tab()->Card(1, 3).m_targetPosition, 0.66f);
    EXPECT_EQ(Tab()->Card(0, 3).m_done, 0);
}

// A card reached while nothing looked (a keyword, a busy curtain) counts when the network opens.
TEST_F(TabCareerTest, AReachedCardCountsOnTheNextOpening) {
    Data().careerChapters[0] = 0;
    personage->SetFlagByName(L"ExpertTailor");
    EXPECT_EQ(Tab()->Card(0, 3).m_done, 0);
    g_pPacebook->Refresh();
    EXPECT_EQ(Tab()->Card(0, 3).m_done, 1);
    EXPECT_EQ(Trophy(25), 100.0f);
    personage->SetFlagByName(L"ExpertPhotoModel");   // row 1 is not revealed at chapter 0
    g_pPacebook->SelectTab(CPacebook::kTabCareer);
    EXPECT_EQ(Tab()->Card(1, 3).m_done, 0);
    Data().careerChapters[0] = 1;
    g_pPacebook->SelectTab(CPacebook::kTabCareer);
    EXPECT_EQ(Tab()->Card(1, 3).m_done, 1);
    EXPECT_EQ(Tab()->ReachedInBestBranch(), 2);
}

// The start of level 12 brings the second chapter, not yet shown.
TEST_F(TabCareerTest, ANewChapterOpensTheCareerTabWithItsCardsOnce) {
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level12.vlm", 0), 1);
    ASSERT_EQ(Data().careerChapters[0], 1);
    ASSERT_LT(Data().careerChapters[1], 1);
    EXPECT_TRUE(g_pPacebook->OpenNewCareerChapter());
    EXPECT_EQ(g_pPacebook->GetCurrentTab(), CPacebook::kTabCareer);
    EXPECT_EQ(Data().careerChapters[1], 1);
    EXPECT_EQ(Tab()->Card(0, 0).m_targetPosition, 0.66f);
    EXPECT_EQ(Tab()->Card(1, 0).m_targetPosition, 0.33f);
    EXPECT_FALSE(g_pPacebook->OpenNewCareerChapter());
}

// A hovered branch's hint stands clear of the tab buttons, the branch names, the
// cards and their envelopes, whichever branch it tells about.
TEST_F(TabCareerTest, TheBranchHintCoversNothingOfTheTab) {
    CUniHint hint(core.get());
    hint.Load();
    g_pUniHint = &hint;
    CTabCareer::s_hintedBranch = -1;
    ASSERT_NO_FATAL_FAILURE(PlayKept("playthrough/level18.vlm"));   // the last chapter: every row revealed
    ASSERT_EQ(Data().careerChapters[0], 2);
    g_pPacebook->SelectTab(CPacebook::kTabCareer);
    for (int i = 0; i < 300; ++i) Tab()->Update(0.02f, nullptr);
    struct SBox { float l, b, r, t; std::string name; };
    std::vector<SBox> parts;
    for (const wchar_t* name : {L"BMenuCareer", L"BMenuTasks", L"BMenuFriends", L"BMenuStats"}) {
        SBox box{0, 0, 0, 0, qelcore::WideToUtf8(name)};
        const qelgame::CGUIBaseObject* button = g_pPacebook->GetChild(name);
        ASSERT_TRUE(button && button->GetRect(box.l, box.b, box.r, box.t)) << box.name;
        parts.push_back(box);
    }
    auto add = [&parts](const qelgame::CTriangleObject3D* trigger, const std::string& name) {
        ASSERT_NE(trigger, nullptr) << name;
        qelmath::Vec3 lo, hi;
        trigger->GetAABBox(lo, hi);
        parts.push_back({lo.x, lo.z, hi.x, hi.z, name});
    };
    for (int b = 0; b < CTabCareer::kBranches; ++b) {
        add(Tab()->BranchTrigger(b), "branch " + std::to_string(b));
        for (int r = 0; r < CTabCareer::kRows; ++r) {
            add(Tab()->Card(r, b).CardTrigger(), "card " + std::to_string(r) + std::to_string(b));
            add(Tab()->Card(r, b).EnvelopeTrigger(), "envelope " + std::to_string(r) + std::to_string(b));
        }
    }
    for (int b = 0; b < CTabCareer::kBranches; ++b) {
        qelmath::Vec3 lo, hi;
        Tab()->BranchTrigger(b)->GetAABBox(lo, hi);
        MoveMouse((lo.x + hi.x) / 2, (lo.z + hi.z) / 2);
        Tab()->Update(0.02f, cursor.get());
        hint.Update(0.02f);
        ASSERT_EQ(hint.m_shown, 1) << "branch " << b;
        SBox shown{512, 384, -512, -384, ""};
        for (qelgame::CStaticObject3D* piece : hint.Frame().m_pieces) {
            ASSERT_NE(piece, nullptr);
            piece->Prepare();
            piece->GetAABBox(lo, hi);
            shown = {std::min(shown.l, lo.x), std::min(shown.b, lo.z), std::max(shown.r, hi.x), std::max(shown.t, hi.z), ""};
        }
        EXPECT_GE(shown.l, -512.0f);
        EXPECT_LE(shown.r, 512.0f);
        EXPECT_GE(shown.b, -384.0f);
        EXPECT_LE(shown.t, 384.0f);
        for (const SBox& part : parts) {
            const bool apart = shown.r <= part.l || part.r <= shown.l || shown.t <= part.b || part.t <= shown.b;
            EXPECT_TRUE(apart) << "the hint of branch " << b << " covers " << part.name;
        }
    }
    g_pUniHint = nullptr;
}

} // namespace careers_test
