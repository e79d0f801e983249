// SPDX-License-Identifier: GPL-3.0-or-later
// The network's shipped data: every layout child, bar, model object, text key
// and sound the network's code names, and the friend tables of 21 entries.
#include <cstdio>
#include <filesystem>

#include "BarRubber.h"
#include "DoYouWantWorkWin.h"
#include "SocialFixture.h"
#include "qelcore/Xml.h"
#include "qelcore/TextureLoader.h"
#include "qelgame/ModelFile.h"

namespace social_test {
namespace {

// Builds one text key from a printf pattern and an index, e.g. "t_friend_name_%02d" with 7 gives
// "t_friend_name_07"; swprintf writes at most 64 wide characters, terminator included.
std::wstring Key(const wchar_t* format, int i) {
    wchar_t key[64];
    std::swprintf(key, 64, format, i);
    return key;
}

// Looks for one named object in a model file under the source tree's Data/Models. A file that
// fails to open counts the same as a missing object. The path is widened one char per wide char,
// which keeps plain ASCII paths unchanged.
bool HasObject(const char* model, const std::wstring& object) {
    const std::string path = std::string(RW_SOURCE_DIR) + "/Data/Models/" + model;
    const auto file = qelgame::CModelFile::Open(std::wstring(path.begin(), path.end()), nullptr);
    return file && file->Find(object) != nullptr;
}

// Each layout must load with result 0 and hold every child the code looks up by name. Afterwards
// the log must have no new errors or warnings; a label whose text key is missing shows up as a
// warning.
TEST_F(SocialTest, EveryLayoutHasTheChildrenTheCodeLooksUp) {
    const std::pair<const wchar_t*, std::vector<const wchar_t*>> layouts[] = {
        {CPacebook::kLayoutFile,
         {L"Furniture", L"Back", L"Head", L"TabBack", L"BMenu", L"BMap", L"BMenuCareer", L"BMenuTasks",
          L"BMenuFriends", L"BMenuStats", L"LUserName"}},
        {CTabTasks::kLayoutFile,
         {L"TaskProgressBack", L"TaskTextBack", L"Title", L"YourProgressName", L"RivalProgressName", L"TitleTask",
          L"YourStar", L"RivalStar", L"Tick", L"Cross", L"TaskString"}},
        {CTabFriends::kLayoutFile, {L"FriendAbout", L"FriendMess"}},
        {CTabStats::kLayoutFile,
         {L"ValueDayTime", L"ValueHappiness", L"ValueFatigue", L"ValueIntelligence", L"ValuePractice",
          L"ValueCharisma"}}};
    for (const auto& [file, children] : layouts) {
        // A fresh form for each layout, so that children left by one file can never satisfy the
        // lookups of another.
        qelgame::CGUIForm form(core.get());
        ASSERT_EQ(form.Load(std::wstring(file), 1), 0) << qelcore::WideToUtf8(file);
        for (const wchar_t* child : children) EXPECT_NE(form.GetChild(child), nullptr) << qelcore::WideToUtf8(child);
    }
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Warning).empty()) << "every label's text key is there";
}

// Every named bar in the bars file must load its background, fill and pruning parts and get a
// positive maximum.
TEST_F(SocialTest, EveryBarOfPaceBarsLoadsItsParts) {
    qelxml::CXmlDocument doc;
    ASSERT_TRUE(doc.Load(CPacebook::kBarsFile));
    for (const wchar_t* name : {L"DayTime", L"YourProgress", L"RivalProgress", L"DayTimeStats", L"Happiness",
                                L"Fatigue", L"Intelligence", L"Practice", L"Charisma"}) {
        TiXmlElement* e = qelxml::FirstChildElementExact(doc.Root(), name);
        ASSERT_NE(e, nullptr) << qelcore::WideToUtf8(name);
        // A prefix match: "DayTime" and "DayTimeStats" load into a rubber bar, every other name
        // into a plain bar.
        const bool rubber = std::wstring(name).find(L"DayTime") == 0;
        std::unique_ptr<CBar> made(rubber ? new CBarRubber(core.get()) : new CBar(core.get()));
        CBar& bar = *made;
        bar.LoadAndReset(e);
        EXPECT_NE(bar.m_background, nullptr) << qelcore::WideToUtf8(name);
        EXPECT_NE(bar.m_fill, nullptr) << qelcore::WideToUtf8(name);
        EXPECT_NE(bar.m_pruning, nullptr) << qelcore::WideToUtf8(name);
        EXPECT_GT(bar.m_maximum, 0.0f) << qelcore::WideToUtf8(name);
    }
    // The money pair has no bar; only its two elements must exist, and the network's money label
    // must have a font.
    for (const wchar_t* name : {L"MoneyBack", L"Money"})
        EXPECT_NE(qelxml::FirstChildElementExact(doc.Root(), name), nullptr);
    EXPECT_TRUE(Net().MoneyLabel()->HasFont());
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

TEST_F(SocialTest, EveryModelObjectNamedIsThere) {
    EXPECT_TRUE(HasObject("Vm_soc_menu_01.QELM", L"head_top_ico_alfa"));
    EXPECT_TRUE(HasObject("Vm_soc_menu_01.QELT", L"friends_pod_avatar_T"));
    EXPECT_TRUE(HasObject("Vm_soc_menu_kart_01.QELM", L"friends_kard_anim_nad"));
    // Each friend type needs both a large and a small avatar object, named after its type.
    for (int i = 0; i < CFriendCard::kTypeCount; ++i) {
        const std::wstring type = CFriendCard::TypeName(i);
        EXPECT_TRUE(HasObject("Vm_soc_menu_ava_01.QELM", L"soc_ava_" + type)) << i;
        EXPECT_TRUE(HasObject("Vm_soc_menu_ava_01.QELM", L"soc_ava_mini_" + type)) << i;
    }
    EXPECT_EQ(CFriendCard::TypeName(0), std::wstring(L"repper"));
    EXPECT_EQ(CFriendCard::TypeName(20), std::wstring(L"acter"));
    // Index 21 yields an empty name, one past the last type.
    EXPECT_EQ(CFriendCard::TypeName(21), std::wstring(L""));
    // The turning card: a pick shape for every frame, the middle frame facing the player.
    CFriendCard card(core.get());
    card.Load(3);
    ASSERT_NE(card.Animation(), nullptr);
    // An odd frame count of at least 3 gives a true middle frame, e.g. 5 frames put it at index 2.
    // There must be one hit model per frame.
    EXPECT_GE(card.Animation()->FrameCount(), 3);
    EXPECT_EQ(card.Animation()->FrameCount() % 2, 1);
    EXPECT_EQ(card.Animation()->HitModelCount(), card.Animation()->FrameCount());
}

TEST_F(SocialTest, EveryTextKeyIsThereAndTheFriendTablesHaveTwentyOneEntries) {
    qelgame::CTextManager& texts = *core->GetTextManager();
    for (const wchar_t* key : {L"t_hint_about_pacetab_career", L"t_hint_about_pacetab_tasks",
                               L"t_hint_about_pacetab_friends", L"t_hint_about_pacetab_stats",
                               L"t_hint_pacetab_career_locked", CDoYouWantWorkWin::kLockedReasonKey})
        EXPECT_TRUE(texts.HasText(L"k_hint", key)) << qelcore::WideToUtf8(key);
    // Friends 0 to 20, keyed with two digits. Both about texts must exist and hold the "User"
    // placeholder, while index 21 has no name.
    for (int i = 0; i < 21; ++i) {
        EXPECT_TRUE(texts.HasText(L"k_messfromfriend", Key(L"t_friend_name_%02d", i))) << i;
        for (const wchar_t* format : {L"t_friend_about_%02d", L"t_friend_about2_%02d"}) {
            ASSERT_TRUE(texts.HasText(L"k_messfromfriend", Key(format, i))) << i;
            EXPECT_NE(texts.GetText(L"k_messfromfriend", Key(format, i)).find(L"User"), std::wstring::npos) << i;
        }
    }
    EXPECT_FALSE(texts.HasText(L"k_messfromfriend", L"t_friend_name_21"));
    // The requirement texts must keep the placeholders that are filled in when they are shown.
    EXPECT_NE(texts.GetText(L"k_requirements", L"SubTaskStayProfyAtLeastIn20Jobs").find(L"NumJobs"), std::wstring::npos);
    EXPECT_NE(texts.GetText(L"k_requirements", L"SubTaskSpendToFood30").find(L"AmountMoneySpentToFood"),
              std::wstring::npos);
}

} // namespace
// Each friend's portrait, large and small, lies inside its round badge: nothing it wears reaches
// past the ring into the square's corners.
TEST(PacebookData, EveryFriendsPortraitStaysInsideItsRoundBadge) {
    // Counted so that a directory with no portraits cannot pass; at least 40 must be checked.
    int portraits = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RW_SOURCE_DIR) / "Data/Models")) {
        const std::string name = entry.path().filename().string();
        // rfind from 0 is a prefix test; only png files whose name starts with soc_ava_ are
        // checked.
        if (name.rfind("soc_ava_", 0) != 0 || entry.path().extension() != ".png") continue;
        qelcore::SImageRGBA image;
        ASSERT_TRUE(qelcore::LoadImageFile(entry.path(), image)) << name;
        ++portraits;
        // The circle is inscribed in the image's width, and one centre value serves both axes.
        const float centre = image.width / 2.0f, radius = image.width / 2.0f;
        int outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Pixel centres are measured. For a 64-wide image, pixel (0,0) has dx = dy =
                // -31.5, so 1984.5 exceeds 32² = 1024 and it lies outside.
                const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
                // RGBA layout with alpha at byte 3; any nonzero alpha counts as drawn. The size_t
                // cast keeps the index product out of int arithmetic.
                if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 0 &&
                    dx * dx + dy * dy > radius * radius)
                    ++outside;
            }
        EXPECT_EQ(outside, 0) << name;
    }
    EXPECT_GE(portraits, 40);
}

} // namespace social_test

