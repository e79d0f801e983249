// SPDX-License-Identifier: GPL-3.0-or-later
// Keyed texts over the section list, placeholder replacement into fixed
// fields, and digit grouping with the separator the texts choose.
#include "KeyedTexts.h"
#include "VelmoFixture.h"
#include "qelgame/TextManager.h"

namespace velmo_test {

namespace {
// Sets up lookup cases. "both" appears in two searched sections, "blank_first" is empty in the
// earlier one, "last_only" is only in k_hint, and "outside" is only in k_places, which is not in
// the section list.
std::string TextsXml(const std::string& separatorEntry) {
    return "<Texts>\n"
           "<Section Name=\"k_numbers\">" + separatorEntry + "</Section>\n"
           "<Section Name=\"k_requirements\"><Text Key=\"both\">from requirements</Text>"
           "<Text Key=\"blank_first\"></Text></Section>\n"
           "<Section Name=\"k_things\"><Text Key=\"both\">from things</Text>"
           "<Text Key=\"blank_first\">later section</Text></Section>\n"
           "<Section Name=\"k_hint\"><Text Key=\"last_only\">hint text</Text></Section>\n"
           "<Section Name=\"k_places\"><Text Key=\"outside\">not searched</Text></Section>\n"
           "</Texts>\n";
}
} // namespace

class VelmoTexts : public VelmoTest {
protected:
    // The section list is rebuilt before each test, so changes a test makes to it do not carry
    // over.
    void SetUp() override {
        VelmoTest::SetUp();
        CKeyedTexts::InitTextSections();
    }
    void LoadTexts(const std::string& separatorEntry) {
        Write("Texts.xml", TextsXml(separatorEntry));
        // The text manager's Load answers 1 on success.
        ASSERT_EQ(core->GetTextManager()->Load(Path("Texts.xml")), 1);
    }
    void LoadSeparator(const std::string& text) {
        LoadTexts("<Text Key=\"char_for_deviding_big_numbers\">" + text + "</Text>");
    }
};

// The stale entry pushed first shows that InitTextSections replaces the list rather than appending
// to it.
TEST_F(VelmoTexts, SectionListIsTheFixedTwelveInOrder) {
    const std::vector<std::wstring> expected = {
        L"k_clothesstore", L"k_requirements", L"k_jobpostings", L"k_fastdish", L"k_collegecourses",
        L"k_vehicles", L"k_movie", L"k_things", L"k_requirements_randomevents",
        L"k_requirements_jobexperts", L"k_stadium", L"k_hint"};
    g_TextSections.push_back(L"stale");
    CKeyedTexts::InitTextSections();
    EXPECT_EQ(g_TextSections, expected);
}

// Sections are searched in list order, so k_requirements answers before k_things, and an empty
// text falls through to a later section. An empty list finds nothing, and no error is logged for
// any of these lookups.
TEST_F(VelmoTexts, FirstNonEmptyTextWins) {
    LoadSeparator(" ");
    EXPECT_EQ(CKeyedTexts::GetText(L"both"), L"from requirements");
    EXPECT_EQ(CKeyedTexts::GetText(L"last_only"), L"hint text");
    EXPECT_EQ(CKeyedTexts::GetText(L"blank_first"), L"later section");
    EXPECT_EQ(CKeyedTexts::GetText(L"outside"), L"");
    EXPECT_EQ(CKeyedTexts::GetText(L"missing"), L"");
    g_TextSections.clear();
    EXPECT_EQ(CKeyedTexts::GetText(L"both"), L"");
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
}

TEST_F(VelmoTexts, GetTextWithoutCoreIsEmpty) {
    g_pGameCore = nullptr;
    EXPECT_EQ(CKeyedTexts::GetText(L"both"), L"");
}

// Each run of digits is grouped in threes from its right end, and runs of three or fewer are left
// alone. So "1234.5678" becomes "1 234.5 678", and in "a1b22c333d4444" only the four-digit run
// changes.
TEST_F(VelmoTexts, FormatBigNumberGroupsEachRun) {
    LoadSeparator(" ");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"$1000000", L"$1 000 000"},
        {L"1234", L"1 234"},
        {L"999", L"999"},
        {L"0", L"0"},
        {L"", L""},
        {L"-12345", L"-12 345"},
        {L"1234.5678", L"1 234.5 678"},
        {L"12345 and 2345", L"12 345 and 2 345"},
        {L"123456", L"123 456"},
        {L"Hello! You are 999999 visitor! You win 1000000$", L"Hello! You are 999 999 visitor! You win 1 000 000$"},
        {L"a1b22c333d4444", L"a1b22c333d4 444"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CKeyedTexts::FormatBigNumber(in), out) << qelcore::WideToUtf8(in);
}

// The separator is the first non-digit of its text: "7." gives '.' and "42'x" gives the
// apostrophe. Because the separator is kept once read, each case resets it and loads a fresh core.
TEST_F(VelmoTexts, SeparatorIsFirstNonDigitOfItsText) {
    const std::pair<const char*, const wchar_t*> cases[] = {
        {",", L"12,345"}, {"7.", L"12.345"}, {"42'x", L"12'345"}};
    for (const auto& [text, out] : cases) {
        CKeyedTexts::ResetNumberSeparator();
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        g_pGameCore = core.get();
        LoadSeparator(text);
        EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"12345"), out) << text;
    }
}

// An all-digit separator text logs its error only once over two calls, and numbers come back
// unchanged.
TEST_F(VelmoTexts, SeparatorWithoutNonDigitLogsOnceAndLeavesNumbers) {
    LoadSeparator("123");
    EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"1000000"), L"1000000");
    EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"-12345"), L"-12345");
    const auto errors = NewEntries(qelcore::LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), L"Char for deviding not found!"), 1);
}

// While there is no core, numbers pass through unchanged and the separator is not fixed yet, so it
// is read once a core exists.
TEST_F(VelmoTexts, SeparatorIsReadOnceTheCoreExists) {
    g_pGameCore = nullptr;
    EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"12345"), L"12345");
    g_pGameCore = core.get();
    LoadSeparator(" ");
    EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"12345"), L"12 345");
    // Kept for the run: a later text change is not read again.
    core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
    g_pGameCore = core.get();
    LoadSeparator(",");
    EXPECT_EQ(CKeyedTexts::FormatBigNumber(L"12345"), L"12 345");
}

// Only '0' to '9' count as digits, so the Arabic-Indic and fullwidth zeros are rejected.
TEST_F(VelmoTexts, DigitsAreOnlyAsciiDigits) {
    for (wchar_t c = L'0'; c <= L'9'; ++c) EXPECT_EQ(CKeyedTexts::IsDigit(c), 1);
    for (wchar_t c : {L' ', L'-', L'.', L',', L'/', L':', L'\u0660', L'\uFF10', L'\0'}) EXPECT_EQ(CKeyedTexts::IsDigit(c), 0) << int(c);
}

// Each call replaces only the leftmost occurrence and answers 1. That occurrence may sit inside a
// longer word, as in TotNumProgress. Once no occurrence is left, the call answers 0.
TEST_F(VelmoTexts, ReplaceFirstReplacesOneOccurrencePerCall) {
    std::wstring text = L"NumProgress of TotNumProgress, NumProgress";
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"NumProgress", L"3"), 1);
    EXPECT_EQ(text, L"3 of TotNumProgress, NumProgress");
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"NumProgress", L"3"), 1);
    EXPECT_EQ(text, L"3 of Tot3, NumProgress");
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"NumProgress", L"3"), 1);
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"NumProgress", L"3"), 0);
    EXPECT_EQ(text, L"3 of Tot3, 3");
}

// An empty pattern answers 0 and leaves the text as it was, just as a missing pattern does.
TEST_F(VelmoTexts, ReplaceFirstRefusesAnEmptyOrMissingPattern) {
    std::wstring text = L"abc";
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"", L"b"), 0);
    EXPECT_EQ(CKeyedTexts::ReplaceFirst(text, L"x", L"b"), 0);
    EXPECT_EQ(text, L"abc");
}

// A field of 4 holds at most 3 characters plus the terminator. Prefilling it with '?' shows that
// the terminator is written even for an empty input.
TEST_F(VelmoTexts, CopyToFieldCutsToSizeMinusOne) {
    wchar_t field[4];
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""}, {L"ab", L"ab"}, {L"abc", L"abc"}, {L"abcd", L"abc"}, {L"abcdefgh", L"abc"}};
    for (const auto& [in, out] : cases) {
        std::fill(std::begin(field), std::end(field), L'?');
        CopyToField(field, in);
        EXPECT_STREQ(field, out);
    }
}

} // namespace velmo_test
