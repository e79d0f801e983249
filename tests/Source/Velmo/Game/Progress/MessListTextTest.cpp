// SPDX-License-Identifier: GPL-3.0-or-later
// Building a feed line from its template: placeholders, types, the shipped templates.
#include "FeedFixture.h"

namespace {

using feed_test::FeedTest;

// Adds three templates to the texts. Every other message type has no template here.
class FeedTextTest : public FeedTest {
protected:
    void SetUp() override {
        FeedTest::SetUp();
        // The three templates are for types 0, 3 and 22. Two of them repeat a placeholder, so the
        // cases below can show that a second occurrence stays.
        LoadTemplates(R"(<Text Key="messType_gotJob">UserName took ItemName at LocationName; UserName is happy.</Text>
<Text Key="messType_graduated">StatsName +AddStatsValue for UserName (ItemName, ItemName)</Text>
<Text Key="messType_hadCompletePhDThesis">UserName: ItemName</Text>)");
    }
};

// Only the first occurrence of each placeholder is replaced. A null text leaves its placeholder as
// typed, and an empty text removes it. For example, type 22 with an empty user name gives ":
// Optics".
TEST_F(FeedTextTest, PlaceholdersAreReplacedAtTheirFirstOccurrenceOnly) {
    struct Case {
        int type;
        const wchar_t *user, *item, *location, *stats, *value;
        std::wstring expected;
    };
    const Case cases[] = {
        {0, L"Ann", L"a waiter's job", L"the restaurant", nullptr, nullptr,
         L"Ann took a waiter's job at the restaurant; UserName is happy."},
        // A text not given leaves its placeholder as it stands.
        {0, L"Ann", nullptr, nullptr, nullptr, nullptr, L"Ann took ItemName at LocationName; UserName is happy."},
        {0, nullptr, nullptr, nullptr, nullptr, nullptr, L"UserName took ItemName at LocationName; UserName is happy."},
        {3, L"Bo", L"Arts", nullptr, L"Charm", L"15", L"Charm +15 for Bo (Arts, ItemName)"},
        // An empty text is given: the placeholder goes.
        {22, L"", L"Optics", nullptr, nullptr, nullptr, L": Optics"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMessList::BuildMessageText(c.type, c.user, c.item, c.location, c.stats, c.value), c.expected)
            << "type " << c.type;
}

// A placeholder is found in the template, not in the text built so far. So a user named ItemName
// does not take the item's slot, and "LocationName Inc." is never replaced.
TEST_F(FeedTextTest, PlaceholderWordsInsideInsertedTextsStayAsTyped) {
    // A player may well be called "ItemName": the item goes where the template asks for it.
    EXPECT_EQ(CMessList::BuildMessageText(0, L"ItemName", L"LocationName Inc.", L"the bank", nullptr, nullptr),
              L"ItemName took LocationName Inc. at the bank; UserName is happy.");
}

// Types outside 0 to 22 give an empty text and a null key. So does type 1, whose key has no
// template in these texts.
TEST_F(FeedTextTest, TypesOutsideTheTableAndMissingTemplatesGiveNoText) {
    for (int type : {-1, -23, 23, 24, 1000})
        EXPECT_EQ(CMessList::BuildMessageText(type, L"Ann", L"x", L"y", L"z", L"1"), L"") << type;
    // Type 1 is a known type whose template this texts file lacks.
    EXPECT_EQ(CMessList::BuildMessageText(1, L"Ann", L"x", nullptr, nullptr, nullptr), L"");
    EXPECT_EQ(CMessList::TemplateKey(-1), nullptr);
    EXPECT_EQ(CMessList::TemplateKey(23), nullptr);
}

// Switches to the source directory so the relative texts path resolves. It then loads the shipped
// texts into a headless core and points g_pMessListCore at it for BuildMessageText.
TEST(FeedTemplates, EveryMessageTypeHasAShippedTemplate) {
    const auto oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(RW_SOURCE_DIR);
    qelgame::CGameCore core(qelgame::EBackend::Headless);
    ASSERT_EQ(core.GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 1);
    g_pMessListCore = &core;
    std::set<std::wstring> keys;
    for (int type = 0; type < CMessList::kTypeCount; ++type) {
        ASSERT_NE(CMessList::TemplateKey(type), nullptr);
        keys.insert(CMessList::TemplateKey(type));
        const std::wstring text = CMessList::BuildMessageText(type, L"Ann", L"the thing", L"the place", L"Charm", L"5");
        EXPECT_FALSE(text.empty()) << CMessList::TemplateKey(type);
        EXPECT_NE(text.find(L"Ann"), std::wstring::npos) << CMessList::TemplateKey(type);
        // Only first occurrences are replaced, so this check also requires each shipped template
        // to use each placeholder at most once.
        for (const wchar_t* word : {L"UserName", L"ItemName", L"LocationName", L"StatsName", L"AddStatsValue"})
            EXPECT_EQ(text.find(word), std::wstring::npos) << CMessList::TemplateKey(type) << " keeps a placeholder";
    }
    // The set collapses repeated keys, so its size equals kTypeCount only if no two types share a
    // template.
    EXPECT_EQ(keys.size(), static_cast<size_t>(CMessList::kTypeCount)) << "each type has its own template";
    EXPECT_STREQ(CMessList::TemplateKey(0), L"messType_gotJob");
    EXPECT_STREQ(CMessList::TemplateKey(16), L"messType_testedSomeImaginaryDishAtRestaurant");
    EXPECT_STREQ(CMessList::TemplateKey(22), L"messType_hadCompletePhDThesis");
    g_pMessListCore = nullptr;
    std::filesystem::current_path(oldCwd);
}

} // namespace
