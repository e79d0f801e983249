// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's letters: the shared fade, the advisor's and the
// contents letter's texts by (level, branch), the friend's letter with the
// level's tasks, and the man-of-the-year award over the map.
#include <algorithm>
#include <functional>
#include <vector>

#include "LevelEndFixture.h"
#include "ContentsLetter.h"
#include "KeptSave.h"
#include "ManOfTheYearWin.h"
#include "MessFromAdvisor.h"
#include "MessFromFriend.h"
#include "SoaringDigits.h"
#include "backend/headless/NullRenderDevice.h"
#include "TaskPlaceholders.h"
#include "TutorialHints.h"
#include "TutorialPlay.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace levelend_test {
namespace {

class Letters : public LevelEndTest {
protected:
    // Loads a one-section text file with the level-5 friend texts, because Compose(5, ...) below
    // reads t_friend_name_05 and t_friend_about_05; the load must report 1 before anything else
    // runs. The avatar starts at (100, 200, 50) with alpha 0.8 so the picture test can check that
    // both come back after a letter borrows it.
    void SetUp() override {
        LevelEndTest::SetUp();
        Write("friend_texts.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Texts><Section Name=\"k_messfromfriend\">"
              "<Text Key=\"t_friend_name_05\">Friend five</Text>"
              "<Text Key=\"t_friend_about_05\">Hi User! Good to see you, User.</Text>"
              "</Section></Texts>\n");
        ASSERT_EQ(core->GetTextManager()->Load(Path("friend_texts.xml")), 1);
        friendLetter = std::make_unique<CMessFromFriend>(core.get());
        friendLetter->LoadForm();
        // The global points at the fixture's letter for the whole test; the render probe swaps it
        // for its own letter and puts this one back at its end.
        g_pMessFromFriend = friendLetter.get();
        avatar = std::make_unique<qelgame::CStaticObject3D>(core.get());
        avatar->SetPosition3D(100.0f, 200.0f, 50.0f);
        avatar->SetAlpha(0.8f);
    }
    // The global is cleared before the letter is destroyed, so it never points at a freed letter
    // between tests.
    void TearDown() override {
        g_pMessFromFriend = nullptr;
        friendLetter.reset();
        avatar.reset();
        LevelEndTest::TearDown();
    }
    qelgame::CGUILabel* FriendLabel(const wchar_t* name) { return friendLetter->GetChildAs<qelgame::CGUILabel>(name); }
    // Every fixture letter uses the same avatar and task title; only the level and the task text
    // vary.
    void Compose(int level, const std::wstring& text = L"Earn money") {
        friendLetter->ComposeTaskMessage(level, avatar.get(), L"Tasks for the new level", text);
    }

    // The three letters the network makes, loaded; the friend's letter is the fixture's own.
    struct SLetterSet {
        // Each letter is loaded before use, in the members' declaration order: contents, advisor,
        // award.
        explicit SLetterSet(qelgame::CGameCore* core) : contents(core), advisor(core), award(core) {
            contents.LoadForm();
            advisor.LoadForm();
            award.LoadForm();
        }
        CContentsLetter contents;
        CMessFromAdvisor advisor;
        CManOfTheYearWin award;
    };
    // One letter reduced to what the shared fade tests need: its form, how to show it and how far
    // it has faded in.
    struct SLetterCase {
        const char* what;
        qelgame::CGUIForm* form;
        std::function<void()> show;
        std::function<float()> alpha;
    };
    // Each of the four letters with how it is shown and how far it has faded in.
    std::vector<SLetterCase> Cases(SLetterSet& l) {
        // The lambdas hold the set by reference, so the SLetterSet must outlive the returned
        // vector; each test keeps it on its own stack for the whole loop.
        return {
            {"contents", &l.contents, [&l] { l.contents.Show(0, 0); }, [&l] { return l.contents.GetLetterAlpha(); }},
            {"advisor", &l.advisor, [&l] { l.advisor.Show(0, 0); }, [&l] { return l.advisor.GetLetterAlpha(); }},
            {"award", &l.award, [&l] { l.award.Show(); }, [&l] { return l.award.GetLetterAlpha(); }},
            {"friend", friendLetter.get(), [this] { Compose(0); }, [this] { return friendLetter->GetLetterAlpha(); }},
        };
    }

    std::unique_ptr<CMessFromFriend> friendLetter;
    std::unique_ptr<qelgame::CStaticObject3D> avatar;
};

TEST_F(Letters, EveryLetterFadesInAtFourPerSecondAndOutOnOk) {
    SLetterSet letters(core.get());
    for (const SLetterCase& c : Cases(letters)) {
        SCOPED_TRACE(c.what);
        c.show();
        ASSERT_TRUE(c.form->GetVisible());
        EXPECT_FLOAT_EQ(c.alpha(), 0.0f);
        c.form->Update(0.125f, nullptr);
        EXPECT_NEAR(c.alpha(), 0.5f, 1e-5f);
        EXPECT_NEAR(c.form->GetAlpha(), 0.5f, 1e-5f) << "the form fades with the curve";
        Run(*c.form, 0.5f);
        EXPECT_FLOAT_EQ(c.alpha(), 1.0f);
        qelgame::CGUIBaseObject* ok = c.form->GetChild(L"BOk");
        ASSERT_NE(ok, nullptr);
        ClickControl(*c.form, *ok);
        EXPECT_LT(c.alpha(), 1.0f) << "fading out";
        Run(*c.form, 0.5f);
        EXPECT_FALSE(c.form->GetVisible());
    }
}

// One update of 0.05 s leaves alpha near 0.2, so OK is pressed halfway in. At 0.02 s a step, the
// rest of the fade in (0.8 at four per second, 0.2 s) takes about 10 steps and the fade out about
// 13. The 30-step cap leaves room for both, and the loop stops early once the form hides.
TEST_F(Letters, AnOkPressedWhileTheLetterFadesInClosesItOnceItIsIn) {
    SLetterSet letters(core.get());
    for (const SLetterCase& c : Cases(letters)) {
        SCOPED_TRACE(c.what);
        c.show();
        c.form->Update(0.05f, nullptr);
        ASSERT_LT(c.alpha(), 0.5f);
        qelgame::CGUIBaseObject* ok = c.form->GetChild(L"BOk");
        ASSERT_NE(ok, nullptr);
        ClickControl(*c.form, *ok);
        ASSERT_TRUE(c.form->GetVisible());
        // The highest alpha seen is kept, because the check is that the letter reached 1 before
        // closing, not where it stands at the end.
        float most = c.alpha();
        for (int i = 0; i < 30 && c.form->GetVisible(); ++i) {
            c.form->Update(0.02f, nullptr);
            most = std::max(most, c.alpha());
        }
        EXPECT_FLOAT_EQ(most, 1.0f) << "it comes in whole first";
        EXPECT_FALSE(c.form->GetVisible()) << "then it goes";
    }
}

// Each case pairs a (level, branch) with the avatar child Ava_<branch><level> and the key suffix,
// the branch's word plus the two-digit level. For example (2, 4) gives Ava_42 and science_02.
TEST_F(Letters, TheAdvisorShowsThePictureAndTextsOfItsLevelAndBranch) {
    CMessFromAdvisor advisor(core.get());
    advisor.LoadForm();
    struct SCase { int level, branch; const wchar_t* avatar; const wchar_t* suffix; };
    const SCase cases[] = {{2, 4, L"Ava_42", L"science_02"}, {0, 0, L"Ava_00", L"movie_00"},
                           {1, 2, L"Ava_21", L"sport_01"}, {0, 3, L"Ava_30", L"fashion_00"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "," + std::to_string(c.branch));
        advisor.Show(c.level, c.branch);
        ASSERT_NE(advisor.ShownAvatar(), nullptr);
        EXPECT_EQ(advisor.ShownAvatar(), advisor.GetChild(c.avatar));
        const std::wstring name = Text(L"k_messfromadvisor", std::wstring(L"t_advisor_name_") + c.suffix);
        const std::wstring about = Text(L"k_messfromadvisor", std::wstring(L"t_advisor_about_") + c.suffix);
        EXPECT_FALSE(name.empty());
        // The labels hold the text as FormatBigNumber returns it, so the expectation is built the
        // same way and not from the raw text.
        EXPECT_EQ(advisor.GetChildAs<qelgame::CGUILabel>(L"Name")->GetText(), CVelmo::FormatBigNumber(name));
        EXPECT_EQ(advisor.GetChildAs<qelgame::CGUILabel>(L"About")->GetText(), CVelmo::FormatBigNumber(about));
        advisor.Show(0, 1);   // ignored while shown
        EXPECT_EQ(advisor.ShownAvatar(), advisor.GetChild(c.avatar));
        // Hide comes before any update, with alpha still 0. After 0.2 s the alpha is about 0.8 and
        // the letter is still on; 0.6 s more finishes the fade in and the 0.25 s fade out.
        advisor.Hide();   // while it still fades in: it comes in whole, then goes
        Run(advisor, 0.2f);
        EXPECT_TRUE(advisor.GetVisible());
        Run(advisor, 0.6f);
        ASSERT_FALSE(advisor.GetVisible());
    }
    // Levels run 0 to 2 and branches 0 to 4, so level 3 and branch 5 each fall outside and neither
    // call shows anything.
    advisor.Show(3, 0);
    advisor.Show(0, 5);
    EXPECT_FALSE(advisor.GetVisible()) << "outside the grid nothing is shown";
}

// A letter loaded twice and a second instance must both map index 0 to 14 to the same keys.
// Show(1, 3) reads ContentsLetter_08, which is level × 5 + branch = 1 × 5 + 3.
TEST_F(Letters, TheContentsLetterReadsItsOwnFifteenKeysWhateverLettersWereMadeBefore) {
    auto first = std::make_unique<CContentsLetter>(core.get());
    first->LoadForm();
    first->LoadForm();   // the network loads its letters again
    CContentsLetter second(core.get());   // a later letter of the same run
    second.LoadForm();
    for (CContentsLetter* letter : {first.get(), &second}) {
        EXPECT_EQ(letter->Key(0), L"ContentsLetter_00");
        EXPECT_EQ(letter->Key(14), L"ContentsLetter_14");
        letter->Show(1, 3);
        ASSERT_NE(letter->Text(), nullptr);
        const std::wstring text = Text(L"k_contentsletter", L"ContentsLetter_08");
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(letter->Text()->GetText(), CVelmo::FormatBigNumber(text));
    }
}

TEST_F(Letters, TheContentsLettersPictureSitsOnItsPlateAndOkStandsUnderTheText) {
    CContentsLetter letter(core.get());
    letter.LoadForm();
    ASSERT_NE(letter.Plate(), nullptr);
    qelgame::CGUIBaseObject* icon = letter.GetChild(L"Icon");
    qelgame::CGUIBaseObject* ok = letter.GetChild(L"BOk");
    ASSERT_TRUE(icon && ok && letter.Text());
    // The icon and the plate share one exact 3D position.
    EXPECT_EQ(icon->GetPosition3D(), letter.Plate()->GetPosition3D());
    float l, b, r, t, tl, tb, tr, tt;
    ASSERT_TRUE(ok->GetRect(l, b, r, t));
    ASSERT_TRUE(letter.Text()->GetRect(tl, tb, tr, tt));
    // GetRect gives left, bottom, right, top with z growing upward. The button's top must sit
    // under the text's bottom. A bottom above -384 keeps it inside the screen, since Click maps z
    // to 384 - z.
    EXPECT_LT(t, tb) << "the lowered button is clear of the text";
    EXPECT_GT(b, -384.0f) << "and on screen";
}

TEST_F(Letters, TheFriendsLetterCarriesTheLevelsTasksWithTheirNumbersFilled) {
    // Ann's level 20 save: more jobs mastered than the twenty asked, 2016 spent on food.
    ASSERT_EQ(rwtest::PlayKeptSave(*personage, "playthrough/level20.vlm", 0), 1);
    // The save must have more than 20 jobs at or above 100 experience, so the 20 the task asks for
    // minus those mastered falls below zero and shows as 0.
    ASSERT_GT(std::count_if(std::begin(Data().jobExperience), std::end(Data().jobExperience),
                            [](float e) { return e >= 100.0f; }),
              20);
    ASSERT_FLOAT_EQ(Data().moneySpentOnFood, 2016.0f);
    // Only the first NumJobs is filled, so "(NumJobs)" stays as written. The 2016 spent on food
    // shows as "2 016".
    Compose(5, L"Master NumJobs jobs (NumJobs)\nSpend AmountMoneySpentToFood");
    ASSERT_TRUE(friendLetter->GetVisible());
    EXPECT_EQ(FriendLabel(L"QuestText")->GetText(), L"Master 0 jobs (NumJobs)\nSpend 2 016") << "the sum in groups of three";
    EXPECT_EQ(FriendLabel(L"QuestName")->GetText(), L"Tasks for the new level");
    EXPECT_EQ(FriendLabel(L"Name")->GetText(), Text(L"k_messfromfriend", L"t_friend_name_05"));
    std::wstring about = Text(L"k_messfromfriend", L"t_friend_about_05");
    ASSERT_NE(about.find(L"User"), std::wstring::npos);
    // Only the first "User" in the friend's text becomes the player's name, Ann; any later one
    // stays.
    CVelmo::ReplaceFirst(about, L"User", L"Ann");
    EXPECT_EQ(FriendLabel(L"About")->GetText(), about) << "the first User is the player";
}

TEST_F(Letters, ALetterArrivingWhileOneIsOpenAndALetterAfterTheLastLevelAreDropped) {
    // The second letter comes while the first is open and is dropped, so the first text stays.
    Compose(3, L"First");
    Compose(4, L"Second");
    EXPECT_EQ(FriendLabel(L"QuestText")->GetText(), L"First");
    // One 0.5 s update takes the fade past 1, so the OK that follows closes the letter at once.
    friendLetter->Update(0.5f, nullptr);
    ClickControl(*friendLetter, *friendLetter->GetChild(L"BOk"));
    Run(*friendLetter, 0.5f);
    ASSERT_FALSE(friendLetter->GetVisible());
    // Levels past the last and below zero have no friend, so no letter opens.
    for (int level : {21, 22, -1}) {
        SCOPED_TRACE(level);
        Compose(level, L"None");
        EXPECT_FALSE(friendLetter->GetVisible()) << "no friend, no letter";
    }
}

TEST_F(Letters, TheFriendsPictureComesIntoTheLetterAndGoesBackHomeAfterIt) {
    // The buttons start off, so their coming back on after OK shows the letter turns them on
    // itself.
    SetMapButtons(0);
    Compose(2);
    EXPECT_EQ(friendLetter->GetAvatar(), avatar.get());
    // While the letter is open, the avatar is moved to the letter's own spot.
    EXPECT_EQ(avatar->GetPosition3D(), qelmath::Vec3(-273.0f, 0.0f, 27.0f));
    friendLetter->Update(0.125f, nullptr);
    EXPECT_NEAR(avatar->GetAlpha(), 0.5f, 1e-5f) << "the picture fades with the letter";
    Run(*friendLetter, 0.5f);
    EXPECT_FALSE(MapButtonsEnabled()) << "the map waits while the letter is read";
    ClickControl(*friendLetter, *friendLetter->GetChild(L"BOk"));
    EXPECT_TRUE(MapButtonsEnabled()) << "OK gives the map its buttons back";
    Run(*friendLetter, 0.5f);
    EXPECT_FALSE(friendLetter->GetVisible());
    // Closing puts back the avatar's saved position and alpha and lets go of it.
    EXPECT_EQ(avatar->GetPosition3D(), qelmath::Vec3(100.0f, 200.0f, 50.0f));
    EXPECT_FLOAT_EQ(avatar->GetAlpha(), 0.8f) << "the friends tab draws it as before";
    EXPECT_EQ(friendLetter->GetAvatar(), nullptr);
}

// At tutorial step 9, OK on the letter clears both prompts; at step 12 it leaves them at 1.
TEST_F(Letters, OkOnTheFirstLetterGoesOnWithTheTutorialOnlyAtItsStep) {
    const rwtest::CTutorialPlay tutorial(core.get());
    for (int step : {9, 12}) {
        SCOPED_TRACE(step);
        tutorial.PlayTo(step, [] { g_TutorialHints.Update(kDt, nullptr); },
                        [this](const qelgame::CGUIBaseObject& ok) { ClickControl(g_TutorialHints, ok); });
        ASSERT_EQ(Data().tutorialStep, step);
        // No play sets the prompts (the game only clears them): set as an old save may bring them.
        Fields().TutorialPrompt(0) = Fields().TutorialPrompt(1) = 1;
        Compose(0);
        Run(*friendLetter, 0.5f);
        ClickControl(*friendLetter, *friendLetter->GetChild(L"BOk"));
        // Step 9 expects the prompts cleared to 0; any other step leaves them at 1.
        const int expected = step == 9 ? 0 : 1;
        EXPECT_EQ(Fields().TutorialPrompt(0), expected);
        EXPECT_EQ(Fields().TutorialPrompt(1), expected);
        Run(*friendLetter, 0.5f);
    }
}

// The award turns the map buttons off while shown and keeps them off through its fade out. Once it
// is gone they come back, unless a friend's letter opened meanwhile, which then holds the map
// until its own OK.
TEST_F(Letters, TheAwardGivesTheMapItsButtonsBackOnceGoneUnlessAFriendsLetterWaits) {
    CManOfTheYearWin award(core.get());
    award.LoadForm();
    for (bool friendOpen : {false, true}) {
        SCOPED_TRACE(friendOpen);
        SetMapButtons(1);
        award.Show();
        Run(award, 0.5f);
        award.Hide();
        EXPECT_FALSE(MapButtonsEnabled()) << "closing the award keeps the map waiting";
        if (friendOpen) Compose(1);
        Run(award, 0.5f);
        EXPECT_FALSE(award.GetVisible());
        EXPECT_EQ(MapButtonsEnabled(), !friendOpen);
        // The friend's letter is closed, so the next iteration starts with no letter open.
        if (friendOpen) {
            Run(*friendLetter, 0.5f);
            ClickControl(*friendLetter, *friendLetter->GetChild(L"BOk"));
            Run(*friendLetter, 0.5f);
        }
    }
}

// A letter over the map covers the map's floating numbers: a number drawn in
// the same frame comes before the letter, never over it.
TEST_F(Letters, AFloatingNumberNeverDrawsOverALetter) {
    // The probe records how many draws the null device held when the letter's Render began; draws
    // made after that belong to the letter.
    struct SProbe : CMessFromFriend {
        using CMessFromFriend::CMessFromFriend;
        int Render() override {
            drawsBefore = Device()->Draws().size();
            return CMessFromFriend::Render();
        }
        qelcore::CNullRenderDevice* Device() const {
            return static_cast<qelcore::CNullRenderDevice*>(m_core->GetRender()->GetDevice());
        }
        size_t drawsBefore = 0;
    };
    SProbe letter(core.get());
    letter.LoadForm();
    // The global points at the probe for this test and is set back to the fixture's letter at the
    // end.
    g_pMessFromFriend = &letter;
    letter.ComposeTaskMessage(0, avatar.get(), L"Tasks for the new level", L"Earn money");
    Run(letter, 0.5f);
    ASSERT_TRUE(letter.GetVisible());
    map->CurtainShow();   // the map opened through the curtain
    LoadSoaringDigitIcons(core.get());
    g_soaringDigits.SetCore(core.get());
    g_soaringDigits.Clear();
    // Draws of one frame: the total and how many came after the letter began.
    const auto frame = [&] {
        letter.Device()->ClearRecords();
        CVelmo::Render();
        const size_t total = letter.Device()->Draws().size();
        return std::pair{total, total - letter.drawsBefore};
    };
    const auto [alone, letterAlone] = frame();
    // One floating number is added to the same frame. It must add draws, but none after the letter
    // starts.
    g_soaringDigits.Add(qelmath::Vec3(0, 0, 0), qelmath::Vec3(0, 0, 0), 8, -6, qelmath::Vec3(0, -1, 0), 0.0f, 0.05f);
    const auto [withNumber, letterWithNumber] = frame();
    EXPECT_GT(withNumber, alone) << "the number is drawn";
    EXPECT_EQ(letterWithNumber, letterAlone) << "nothing of the number comes after the letter";
    g_soaringDigits.Clear();
    g_soaringDigits.SetCore(nullptr);
    ReleaseSoaringDigitIcons();
    g_pMessFromFriend = friendLetter.get();
}

// FillTaskPlaceholders fills only the first NumJobs with 20 minus the mastered jobs, never below 0
// (25 gives 0, 5 gives 15). It fills the first food amount truncated (30.99 gives 30). With no
// record, NumJobs becomes 20 and the food amount stays as written.
TEST_F(Letters, TaskPlaceholdersTakeTheRecordsNumbers) {
    struct SCase { const wchar_t* text; int mastered; float food; bool record; const wchar_t* expected; };
    const SCase cases[] = {
        {L"NumJobs left", 25, 0.0f, true, L"0 left"},
        {L"NumJobs left", 5, 0.0f, true, L"15 left"},
        {L"NumJobs and NumJobs", 0, 0.0f, true, L"20 and NumJobs"},
        {L"Spent AmountMoneySpentToFood, AmountMoneySpentToFood", 0, 30.99f, true, L"Spent 30, AmountMoneySpentToFood"},
        {L"NumJobs; AmountMoneySpentToFood", 0, 0.0f, false, L"20; AmountMoneySpentToFood"},
        {L"No numbers", 3, 3.0f, true, L"No numbers"},
    };
    // The function's own input: a record as a save would bring it, not the fixture's character.
    for (const SCase& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.text));
        SPersonageData record{};
        for (int i = 0; i < c.mastered; ++i) record.jobExperience[i] = 100.0f;
        // Slot 99 at 99.9 sits just under the 100 threshold, so it never counts as mastered.
        record.jobExperience[99] = 99.9f;   // not yet mastered
        record.moneySpentOnFood = c.food;
        std::wstring text = c.text;
        FillTaskPlaceholders(text, c.record ? &record : nullptr);
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace
} // namespace levelend_test
