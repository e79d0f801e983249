// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's screen: loading, tabs and their buttons, the money
// and the day-time bar, the letters over it, the friend cards' states by the
// level, and the friends' portraits handed out by index.
#include "SocialFixture.h"
#include "ContentsLetter.h"
#include "MessFromAdvisor.h"
#include "Game.h"
#include "Place.h"
#include "UniHint.h"
#include "TabCareer.h"
#include "qelgame/TriangleObject3D.h"

namespace social_test {
namespace {

constexpr int kVisitedPlaceType = 7;   // a place her first level opens

// One of the network's two career letters as the game's start makes it, counting its updates.
template <class TLetter>
class CCountedLetter : public TLetter {
public:
    using TLetter::TLetter;
    int Update(float dt, qelgame::CMouseCursor* cursor) override {
        ++updates;
        return TLetter::Update(dt, cursor);
    }
    int updates = 0;
};

TEST_F(SocialTest, TheShippedScreenHasEveryPartAndOpensOnTheTasksTab) {
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    for (int i = 0; i < CPacebook::kTabCount; ++i) EXPECT_NE(Net().TabButton(i), nullptr) << i;
    EXPECT_NE(Net().MapButton(), nullptr);
    EXPECT_NE(Net().MenuButton(), nullptr);
    EXPECT_NE(Net().UserName(), nullptr);
    EXPECT_NE(Net().HeadIcon(), nullptr);
    EXPECT_NE(Net().CareerTab(), nullptr);
    EXPECT_EQ(Net().CareerTab(), Net().Tab(CPacebook::kTabCareer));
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabTasks);
    EXPECT_EQ(Net().TabButton(CPacebook::kTabTasks)->GetEnable(), 0);
    EXPECT_EQ(Net().IsClosed(), 1);
    EXPECT_FALSE(Net().GetVisible());
    EXPECT_EQ(g_FriendCards.size(), 21u);
    for (size_t i = 0; i < 21; ++i) {
        ASSERT_NE(g_FriendCards[i], nullptr);
        EXPECT_EQ(g_FriendAvatars[i], g_FriendCards[i]->LargeAvatar()) << i;
        EXPECT_NE(g_FriendCards[i]->SmallAvatar(), nullptr) << i;
        EXPECT_NE(g_FriendCards[i]->Overlay(), nullptr) << i;
        EXPECT_EQ(g_FriendCards[i]->Animation()->FrameCount(), g_FriendCards[i]->Animation()->HitModelCount());
    }
}

TEST_F(SocialTest, TheTabButtonsSwitchTabsAndTheCareerButtonWaitsForItsTab) {
    Open();
    for (int tab : {CPacebook::kTabFriends, CPacebook::kTabStats, CPacebook::kTabTasks}) {
        Click(Net().TabButton(tab));
        EXPECT_EQ(Net().GetCurrentTab(), tab);
        for (int i = 1; i < CPacebook::kTabCount; ++i) EXPECT_EQ(Net().TabButton(i)->GetEnable(), i == tab ? 0 : 1);
    }
    EXPECT_EQ(Played("Obraz") >= 3u, true);
    Click(Net().TabButton(CPacebook::kTabCareer));
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabTasks);
    EXPECT_EQ(Net().TabButton(CPacebook::kTabCareer)->GetEnable(), 0);
    EXPECT_EQ(Net().TabButton(CPacebook::kTabCareer)->GetAlpha(), 0.5f);
}

// The advisor's letter comes up with a click on a career card (from a save of level 3 on, the first
// chapter's cards are out) and goes with its OK.
TEST_F(SocialTest, WithALetterUpTheScreenIsInertWhileTheLettersUpdate) {
    const std::filesystem::path save = std::filesystem::path(RW_SOURCE_DIR) / "tests/data/playthrough/level03.vlm";
    ASSERT_EQ(personage->LoadFromFile(save.wstring(), 0), 1);
    personage->Load();
    CCountedLetter<CContentsLetter> contents(core.get());
    contents.LoadForm();
    CCountedLetter<CMessFromAdvisor> advisor(core.get());
    advisor.LoadForm();
    CPacebook::s_letters.window = [&](int which) -> qelgame::CGUIBaseObject* {
        return which == 0 ? static_cast<qelgame::CGUIBaseObject*>(&contents) : &advisor;
    };
    Net().ResetForUser();
    Open();
    Click(Net().TabButton(CPacebook::kTabCareer));
    ASSERT_EQ(Net().GetCurrentTab(), CPacebook::kTabCareer);
    // Drawn frames (a draw frees the cards' hover): the chapter's cards come in, then a card's click.
    const auto drawnFrame = [&] {
        Net().Render();
        core->GetInput()->Update();
        cursor->Update(0.02f);
        Net().Update(0.02f, cursor.get());
    };
    for (int i = 0; i < 100; ++i) drawnFrame();
    const qelgame::CTriangleObject3D* card = Net().CareerTab()->Card(0, 0).CardTrigger();
    ASSERT_NE(card, nullptr);
    qelmath::Vec3 lo, hi;
    card->GetAABBox(lo, hi, 1);
    MoveMouse((lo.x + hi.x) / 2, (lo.z + hi.z) / 2);
    for (bool down : {true, false}) {
        core->GetInput()->OnMouseButton(0, down);
        drawnFrame();
    }
    ASSERT_TRUE(advisor.GetVisible()) << "the card's click brings the advisor's letter";
    ASSERT_FALSE(contents.GetVisible());
    contents.updates = advisor.updates = 0;

    Click(Net().TabButton(CPacebook::kTabStats));
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabCareer);
    Click(Net().MapButton());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
    EXPECT_EQ(contents.updates, 6) << "three frames a click";
    EXPECT_EQ(advisor.updates, 6);
    Click(advisor.GetChild(L"BOk"));
    for (int i = 0; i < 100 && advisor.GetVisible(); ++i) drawnFrame();
    ASSERT_FALSE(advisor.GetVisible()) << "OK closes the letter";
    drawnFrame();
    Click(Net().TabButton(CPacebook::kTabStats));
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabStats);
    CPacebook::s_letters = {};
}

TEST_F(SocialTest, HoveringATabButtonShowsItsHintAndLeavingHidesIt) {
    auto hint = std::make_unique<CUniHint>(core.get());
    hint->Load();
    g_pUniHint = hint.get();
    Open();
    qelgame::CGUIBaseObject* friends = Net().TabButton(CPacebook::kTabFriends);
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(friends->GetRect(l, b, r, t));
    MoveMouse((l + r) / 2, (b + t) / 2);
    Net().Update(0.02f, cursor.get());
    ASSERT_EQ(hint->m_shown, 1);
    ASSERT_EQ(hint->Lines().size(), 1u);
    EXPECT_EQ(hint->Lines()[0]->label->GetText(),
              core->GetTextManager()->GetText(L"k_hint", L"t_hint_about_pacetab_friends"));
    EXPECT_EQ(hint->m_maxWidth, 300.0f);
    EXPECT_LT(hint->m_y, b) << "under the button";
    MoveMouse(0.0f, 0.0f);
    Net().Update(0.02f, cursor.get());
    EXPECT_EQ(hint->m_hiding, 1);
    g_pUniHint = nullptr;
}

// The greyed career tab of the first levels says when it opens; once a chapter is open it tells
// what the tab holds. A player's hover, as the running network sees it (no enabled hover at all).
TEST_F(SocialTest, TheLockedCareerTabSaysWhenItOpens) {
    auto hint = std::make_unique<CUniHint>(core.get());
    hint->Load();
    g_pUniHint = hint.get();
    // Level 2 has no chapter open yet; level 3 opened the first.
    struct SCareerLockRow { const char* save; int chapter; const wchar_t* key; };
    for (const SCareerLockRow& c : {SCareerLockRow{"playthrough/level02.vlm", -1, L"t_hint_pacetab_career_locked"},
                                    SCareerLockRow{"playthrough/level03.vlm", 0, L"t_hint_about_pacetab_career"}}) {
        SCOPED_TRACE(c.save);
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
        ASSERT_EQ(personage->Data().careerChapters[0], c.chapter);
        Open();
        Net().Update(0.02f, cursor.get());
        qelgame::CGUIBaseObject* career = Net().TabButton(CPacebook::kTabCareer);
        EXPECT_EQ(career->GetEnable() == 0, c.chapter < 0);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(career->GetRect(l, b, r, t));
        MoveMouse((l + r) / 2, (b + t) / 2);
        Net().Update(0.02f, cursor.get());
        ASSERT_EQ(hint->m_shown, 1);
        ASSERT_EQ(hint->Lines().size(), 1u);
        EXPECT_EQ(hint->Lines()[0]->label->GetText(), core->GetTextManager()->GetText(L"k_hint", c.key));
        MoveMouse(0.0f, 0.0f);
        Net().Update(0.02f, cursor.get());
        EXPECT_EQ(hint->m_hiding, 1);
    }
    g_pUniHint = nullptr;
}

// The network opening again hides the shared panel; a cursor still on the locked career brings its
// reason back at the next frame.
TEST_F(SocialTest, TheLockedCareerReasonComesBackAfterTheNetworkReopens) {
    auto hint = std::make_unique<CUniHint>(core.get());
    hint->Load();
    g_pUniHint = hint.get();
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level02.vlm"));   // no career chapter open yet
    ASSERT_LT(personage->Data().careerChapters[0], 0);
    Open();
    Net().Update(0.02f, cursor.get());
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(Net().TabButton(CPacebook::kTabCareer)->GetRect(l, b, r, t));
    MoveMouse((l + r) / 2, (b + t) / 2);
    Net().Update(0.02f, cursor.get());
    ASSERT_EQ(hint->m_shown, 1);
    Open();
    ASSERT_EQ(hint->m_hiding, 1);
    Net().Update(0.02f, cursor.get());
    EXPECT_EQ(hint->m_hiding, 0);
    ASSERT_EQ(hint->Lines().size(), 1u);
    EXPECT_EQ(hint->Lines()[0]->label->GetText(), core->GetTextManager()->GetText(L"k_hint", L"t_hint_pacetab_career_locked"));
    g_pUniHint = nullptr;
}

// Her money at the start of level 20, then earned and paid through her wallet as shifts and offers do.
TEST_F(SocialTest, TheMoneyShowsUpToSevenNines) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level20.vlm"));
    const int32_t saved = Data().money;
    ASSERT_GT(saved, 0);
    Open();
    Frames(1);
    EXPECT_EQ(Net().MoneyLabel()->GetText(), L"$" + std::to_wstring(saved));
    struct SMoneyRow { int64_t earned; const wchar_t* shown; };
    for (const SMoneyRow& row : {SMoneyRow{9999999 - saved, L"$9999999"}, SMoneyRow{12345678 - 9999999, L"$9999999"},
                                 SMoneyRow{9999999 - 12345678, L"$9999999"}, SMoneyRow{-9999999, L"$0"}}) {
        if (row.earned >= 0) personage->Wallet().Earn(row.earned);
        else ASSERT_TRUE(personage->Wallet().Pay(static_cast<int32_t>(-row.earned)).Done());
        Frames(1);
        EXPECT_EQ(Net().MoneyLabel()->GetText(), row.shown) << Data().money;
    }
}

// Her day time from her save, on the HUD as the shown map puts it there. The capacity differs from the
// layout's only after a sport course has lengthened her day: it is the test's.
TEST_F(SocialTest, TheDayTimeBarMirrorsTheHudBar) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level05.vlm"));
    ASSERT_NE(personage->m_pDayTimeBar, nullptr);
    personage->m_pDayTimeBar->SetCapacity(20.0f);
    {
        CNightMap map;
        personage->Update(0.05f, nullptr);
    }
    ASSERT_LT(Data().dayTimeLeft, 20.0f) << "her day time fits the capacity";
    ASSERT_NEAR(personage->m_pDayTimeBar->GetProgress(), Data().dayTimeLeft, 1e-3f);
    Open();
    Frames(2);
    EXPECT_EQ(Net().DayTimeBar()->GetProgress(), personage->m_pDayTimeBar->GetProgress());
    EXPECT_EQ(Net().DayTimeBar()->GetCapacity(), 20.0f);
}

TEST_F(SocialTest, TheNewsClosesThePlaceAndOpensTheNetworkOnTheTasksTab) {
    auto place = std::make_unique<CPlace>(core.get(), nullptr);
    place->m_buildingType = kVisitedPlaceType;
    Open();
    Click(Net().TabButton(CPacebook::kTabStats));
    Click(Net().MapButton());   // back to the map: the curtain runs and the news waits for its next check
    ASSERT_EQ(g_blind->m_active, 1);
    place->CurtainShow();   // she is in the place the curtain opened
    ASSERT_EQ(Data().dayState, CPersonage::kDayInPlace);
    Net().SetReturnMode(CPacebook::kReturnToHome);
    CVelmo::ShowPacebookNews(place.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], nullptr);
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabStats);
    EXPECT_EQ(Net().GetReturnMode(), CPacebook::kReturnToHome);
    EXPECT_EQ(Data().dayState, CPersonage::kDayInPlace);
    for (int i = 0; i < 500 && g_blind->m_active; ++i) g_blind->Update(0.02f);
    ASSERT_EQ(Net().IsClosed(), 1);
    CVelmo::ShowPacebookNews(place.get());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], g_pPacebook);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], place.get());
    EXPECT_EQ(Net().GetCurrentTab(), CPacebook::kTabTasks);
    EXPECT_EQ(Net().TabButton(CPacebook::kTabTasks)->GetEnable(), 0);
    EXPECT_EQ(Net().GetReturnMode(), CPacebook::kReturnToMap);
    EXPECT_EQ(Data().dayState, CPersonage::kDayIdle);
}

// The news needs the network, its tasks button and the curtain; without any one the
// curtain is not started and the place stays open.
TEST_F(SocialTest, TheNewsDoesNothingWithoutTheNetworkItsTasksButtonOrTheCurtain) {
    auto place = std::make_unique<CPlace>(core.get(), nullptr);
    place->m_buildingType = kVisitedPlaceType;
    place->CurtainShow();   // she is in the place the curtain opened
    CPacebook* const loaded = g_pPacebook;
    CBlind* const curtain = g_blind;
    CPacebook unloaded(core.get());   // a network whose layout gave no tasks button
    struct SRow {
        const char* missing;
        CPacebook* network;
        CBlind* blind;
    };
    for (const SRow& row : {SRow{"network", nullptr, curtain}, SRow{"tasks button", &unloaded, curtain},
                            SRow{"curtain", loaded, nullptr}}) {
        g_pPacebook = row.network;
        g_blind = row.blind;
        ASSERT_EQ(Data().dayState, CPersonage::kDayInPlace) << row.missing;
        CVelmo::ShowPacebookNews(place.get());
        EXPECT_EQ(curtain->m_active, 0) << row.missing;
        EXPECT_EQ(curtain->m_slots[CBlind::kSlotPacebook], nullptr) << row.missing;
        EXPECT_EQ(Data().dayState, CPersonage::kDayInPlace) << row.missing;
    }
    g_pPacebook = loaded;
    g_blind = curtain;
    CVelmo::ShowPacebookNews(place.get());
    EXPECT_EQ(curtain->m_slots[CBlind::kSlotPacebook], g_pPacebook);
}

struct SStatesCase {
    const char* save;
    int level;
    int met, current;   // cards below `met` are met; card `current` (if within 0..20) is current
};

class FriendStates : public SocialTest, public ::testing::WithParamInterface<SStatesCase> {};

TEST_P(FriendStates, FollowTheLevel) {
    const SStatesCase& c = GetParam();
    if (c.save) {
        ASSERT_NO_FATAL_FAILURE(PlaySave(c.save));
    } else {
        // Past the levels there are: only a damaged record holds one, the game stops at 21.
        ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level21.vlm"));
        Data().level = c.level;
    }
    ASSERT_EQ(Data().level, c.level);
    Open();
    for (int i = 0; i < 21; ++i) {
        const int want = i < c.met ? CFriendCard::kMet : i == c.current ? CFriendCard::kCurrent : CFriendCard::kUnknown;
        EXPECT_EQ(g_FriendCards[static_cast<size_t>(i)]->GetState(), want) << i;
    }
    // Past the last level nothing indexes past the tables.
    Frames(5);
    Net().Render();
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, FriendStates,
                         ::testing::Values(SStatesCase{"playthrough/tutorial01.vlm", 0, 0, 0},
                                           SStatesCase{"playthrough/level05.vlm", 5, 5, 5},
                                           SStatesCase{"playthrough/level20.vlm", 20, 20, 20},
                                           SStatesCase{"playthrough/level21.vlm", 21, 21, -1},
                                           SStatesCase{nullptr, 22, 21, -1}));

TEST_F(SocialTest, TheFriendsPortraitsAreHandedOutByLevelAndNothingOutsideTheTable) {
    for (int i : {0, 5, 20}) EXPECT_EQ(CVelmo::GetListEntryValue(i), g_FriendCards[static_cast<size_t>(i)]->LargeAvatar());
    for (int i : {-1, 21, 22}) EXPECT_EQ(CVelmo::GetListEntryValue(i), nullptr) << i;
}

TEST_F(SocialTest, LoadingTwiceKeepsOneSetOfCardsAndPortraits) {
    Net().LoadForm();
    EXPECT_EQ(g_FriendCards.size(), 21u);
    EXPECT_EQ(g_FriendAvatars[7], g_FriendCards[7]->LargeAvatar());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

} // namespace
} // namespace social_test
