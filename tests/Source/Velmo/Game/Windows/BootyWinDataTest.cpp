// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped trophy data: every catalogue entry's icon, title and
// description exist, the card layout names its three labels, and the texts,
// sounds and flag the trophies and the work shift name are there.
#include <set>

#include "TrophyFixture.h"
#include "YouWinScreen.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"

namespace trophy_test {
namespace {

// Looks a key up in a text section of the core's text manager.
bool HasText(qelgame::CGameCore& core, const std::wstring& section, const std::wstring& key) {
    return core.GetTextManager()->HasText(section, key);
}

// Walks every child of the Booty root. SCOPED_TRACE tags each failure with the entry's index, and
// a LoadModel result above 0 counts as loaded.
TEST_F(TrophyTest, EveryCatalogueEntryNamesAnIconAndTextsThatExist) {
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(CBootyWin::kCatalogueFile));
    ASSERT_EQ(qelxml::ElementName(doc.Root()), L"Booty");
    int entries = 0;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        SCOPED_TRACE(entries);
        ++entries;
        qelgame::CStaticObject3D icon(core.get());
        EXPECT_GT(icon.LoadModel(qelxml::AttrText(e, L"IcoFileName"), qelxml::AttrText(e, L"IcoModelName"), 9, 0), 0);
        for (const wchar_t* key : {L"TextName", L"Text"})
            EXPECT_TRUE(HasText(*core, L"k_bootywin", qelxml::AttrText(e, key))) << qelxml::AttrText(e, key);
        // An entry with a progress bar needs a positive digit size.
        if (qelxml::AttrInt(e, L"HaveProgressBar", 0)) { EXPECT_GT(qelxml::AttrFloat(e, L"SizeOfDigitProgress"), 0.0f); }
    }
    // At least 28 entries, since ids 0 to 27 are reported, and at most 100, the size of the
    // record.
    EXPECT_GE(entries, 28) << "ids 0..27 are reported";
    EXPECT_LE(entries, 100) << "the record holds 100 trophies";
}

// The popup shows the title of the id a reporter sets: a title must name what
// that reporter rewards (a won level once was titled as the first start).
TEST_F(TrophyTest, TheLevelEndTrophiesAreTitledForWhatTheyReward) {
    // Each case pairs a reporter's trophy id with the title the popup must show.
    const struct {
        int id;
        const wchar_t* title;
    } kCases[] = {{CYouWinScreen::kWonTrophy, L"Level winner"}, {CYouWinScreen::kStreakTrophy, L"Winning streak"}};
    for (const auto& c : kCases) EXPECT_EQ(CardTitle(c.id), c.title) << c.id;
}

// The layout must name exactly these three labels, and every card must have its progress and
// description labels.
TEST_F(TrophyTest, TheCardLayoutNamesItsThreeLabels) {
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(CBootyWin::kCardLayoutFile));
    std::set<std::wstring> names;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
        names.insert(qelxml::AttrText(e, L"Name"));
    EXPECT_EQ(names, (std::set<std::wstring>{L"LBootyName", L"LBootyText", L"LBootyProgress"}));
    for (const CBootyCard* card : Win().Cards()) {
        EXPECT_NE(card->Progress(), nullptr);
        EXPECT_NE(card->Description(), nullptr);
    }
}

TEST_F(TrophyTest, TheTextsSoundsAndFlagOfTrophiesAndWorkExist) {
    // The progress text must hold both placeholders.
    const std::wstring progress = core->GetTextManager()->GetText(L"k_bootywin", L"t_num_progress");
    EXPECT_NE(progress.find(L"TotNumProgress"), std::wstring::npos);
    // "NumProgress" also appears inside "TotNumProgress", three characters in. So if its first
    // match is that offset, the text has only the long key.
    EXPECT_NE(progress.find(L"NumProgress"), progress.find(L"TotNumProgress") + 3) << "both keys, not only the long one";
    for (const wchar_t* key : {L"t_title", L"t_trophy_won"}) EXPECT_TRUE(HasText(*core, L"k_bootywin", key)) << key;
    for (const wchar_t* key : {L"t_title_YouStayProfy", L"t_mess_YouStayProfy"})
        EXPECT_TRUE(HasText(*core, L"k_messbox", key)) << key;
    // The names must be loaded before GetRequirementId is asked.
    CVelmo::InitRequirementNames();
    EXPECT_NE(CVelmo::GetRequirementId(L"SubTaskStayProfyAtLeastIn20Jobs"), 0) << "a known requirement name";
    qelxml::CXmlDocument sounds;
    ASSERT_TRUE(sounds.Load(L"DataLoc\\Sounds\\Sounds.xml"));
    std::set<std::wstring> names;
    // Collects the Name of every sound entry, so the check below is a set lookup.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(sounds.Root()); e; e = qelxml::NextSiblingElementAny(e))
        names.insert(qelxml::AttrText(e, L"Name"));
    for (const wchar_t* sound : {L"Vm_Salyut", L"Pol_deneg"}) EXPECT_TRUE(names.count(sound)) << sound;
}

} // namespace
} // namespace trophy_test
