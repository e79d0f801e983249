// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped data of the won and lost screens and the letters: every layout
// with its children, every scene part on its keys, the fireworks, and every
// text the screens and letters ask for.
#include "OutcomeFixture.h"
#include "ContentsLetter.h"
#include "ManOfTheYearWin.h"
#include "MessFromAdvisor.h"
#include "MessFromFriend.h"
#include "SourceNames.h"
#include "qelgame/GUILabel.h"
#include "qelgame/SoundList.h"

namespace levelend_test {
namespace {

// NewEntries checks only the log entries written since the fixture's SetUp, so any error or
// warning from loading both screens fails here.
TEST_F(OutcomeTest, BothScreensLoadTheirLayoutsScenesAndFireworksWithoutAComplaint) {
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Warning).empty());
    for (const wchar_t* name : {L"Back", L"Sun0", L"Sun1", L"BNext"}) EXPECT_NE(win->GetChild(name), nullptr);
    for (const wchar_t* name : {L"Back", L"BNext"}) EXPECT_NE(lose->GetChild(name), nullptr);
    for (int i = 0; i < CYouWinScreen::kSceneParts; ++i) {
        ASSERT_NE(win->ScenePart(i), nullptr) << i;
        // A scene part's length over 0.5 is taken as an animation that actually runs.
        EXPECT_GT(win->ScenePart(i)->GetLength(), 0.5f) << "a scene that moves";
    }
    for (int i = 0; i < CYouLoseScreen::kSceneParts; ++i) ASSERT_NE(lose->ScenePart(i), nullptr) << i;
    for (int i = 0; i < CYouWinScreen::kFireworks; ++i) {
        ASSERT_NE(CYouWinScreen::Firework(i), nullptr);
        // Each firework must be a clone of a loaded effect, not an empty slot.
        EXPECT_NE(CYouWinScreen::Firework(i)->GetClone(), nullptr) << "cloned from the final-screen effect";
    }
    ASSERT_NE(g_ModuleEffects[kFxWinScreen], nullptr);
    ASSERT_NE(g_ModuleEffects[kFxLoseScreen], nullptr);
    for (const wchar_t* key : {L"t_hint_str_about_win", L"t_hint_str_about_last_win", L"t_hint_str_about_lose"})
        EXPECT_NE(Text(L"k_hint", key).find(L"FriendName"), std::wstring::npos);
    EXPECT_FALSE(Text(L"k_hint", L"t_hint_str_about_lose_need_to_complete").empty());
}

// All four letters loaded side by side must add no error or warning to the log, must find every
// named child, and must find a non-empty text for each of the 15 (level, branch) keys.
TEST_F(LevelEndTest, TheFourLettersLoadEveryChildAndEveryTextTheyAskFor) {
    CContentsLetter contents(core.get());
    contents.LoadForm();
    CMessFromAdvisor advisor(core.get());
    advisor.LoadForm();
    CManOfTheYearWin award(core.get());
    award.LoadForm();
    CMessFromFriend friendLetter(core.get());
    friendLetter.LoadForm();
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Warning).empty());
    struct SCase { qelgame::CGUIForm* form; std::vector<std::wstring> children; };
    std::vector<std::wstring> advisorChildren = {L"Back", L"BOk", L"Title", L"Name", L"AboutTitle", L"About"};
    // The advisor needs one avatar child for each of its 15 entries, on top of its fixed labels.
    for (int i = 0; i < 15; ++i) advisorChildren.push_back(CMessFromAdvisor::AvatarName(i));
    const SCase cases[] = {
        {&contents, {L"BOk", L"LText", L"Icon"}},
        {&award, {L"Back", L"BOk", L"LText"}},
        {&advisor, advisorChildren},
        {&friendLetter, {L"Back", L"BOk", L"Title", L"Name", L"AboutTitle", L"About", L"QuestName", L"QuestText"}},
    };
    for (const SCase& c : cases)
        for (const std::wstring& child : c.children) EXPECT_NE(c.form->GetChild(child), nullptr) << qelcore::WideToUtf8(child);
    // Entry 14 is level 2, branch 4, so the last name built is Ava_42.
    EXPECT_EQ(advisorChildren.back(), L"Ava_42") << "entry 14: level 2, branch 4";
    EXPECT_NE(contents.Plate(), nullptr);
    for (int i = 0; i < 15; ++i) {
        EXPECT_FALSE(Text(L"k_contentsletter", contents.Key(i)).empty()) << i;
        EXPECT_FALSE(Text(L"k_messfromadvisor", advisor.NameKey(i)).empty()) << i;
        EXPECT_FALSE(Text(L"k_messfromadvisor", advisor.AboutKey(i)).empty()) << i;
    }
    // Keys run from the first branch's level 0, movie_00, to the last branch's level 2,
    // science_02.
    EXPECT_EQ(advisor.NameKey(0), L"t_advisor_name_movie_00");
    EXPECT_EQ(advisor.AboutKey(14), L"t_advisor_about_science_02");
    // The letters' fixed titles and the award's own text.
    for (auto* label : {friendLetter.GetChildAs<qelgame::CGUILabel>(L"Title"),
                        friendLetter.GetChildAs<qelgame::CGUILabel>(L"AboutTitle"),
                        advisor.GetChildAs<qelgame::CGUILabel>(L"Title"),
                        advisor.GetChildAs<qelgame::CGUILabel>(L"AboutTitle"),
                        award.GetChildAs<qelgame::CGUILabel>(L"LText")}) {
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty());
    }
}

// The screens' cues go through their shared cue call, which the sound data test's search does not see.
TEST(LevelEndSoundData, EveryCueOfTheOutcomeScreensIsListed) {
    std::vector<qelgame::SSoundInfo> sounds;
    // The sound list is read from the source tree, so the check needs no running sound system; at
    // least one entry must come back.
    ASSERT_GT(qelgame::ReadSoundList((std::filesystem::path(RW_SOURCE_DIR) / "DataLoc/Sounds/Sounds.xml").wstring(), sounds), 0);
    std::set<std::wstring> listed;
    for (const auto& s : sounds) listed.insert(s.name);
    // NamesPassedTo gathers the names the code passes to PlayCue(m_core, ...); exactly the two
    // outcome cues must be found, so a new cue fails here until it is listed.
    const auto cues = rwtest::NamesPassedTo(R"(PlayCue\(m_core, )");
    EXPECT_EQ(cues, (std::set<std::wstring>{L"level_lose", L"level_win"}));
    for (const std::wstring& name : cues) EXPECT_TRUE(listed.count(name)) << qelcore::WideToUtf8(name);
    // These three further names must also be in the list, since the outcome screens' tests play
    // them.
    for (const wchar_t* name : {L"Feierverk", L"track_game01", L"track_game02"}) EXPECT_TRUE(listed.count(name));
}

} // namespace
} // namespace levelend_test
