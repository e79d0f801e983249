// SPDX-License-Identifier: GPL-3.0-or-later
// Keyed texts: sections, key-alone lookup, merging files, and failures.
#include <gtest/gtest.h>

#include "TempTree.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelgame/TextManager.h"

namespace {

using qelgame::CTextManager;

// Each test gets a fresh fixture, so a new empty manager and a new temporary tree holding four
// files: Main.xml and Extra.xml overlap on purpose, Broken.xml closes a Text with the Section end
// tag, and Wrong.xml has a Strings root; the failure test expects both of the last two to be
// refused.
class TextTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears cached path lookups before this test's new tree is searched, so each test
        // resolves its file names from scratch.
        qelcore::InvalidatePathCache();
        // The default text section is process-wide state; resetting it here and in TearDown stops
        // a default set by one test from steering key-alone lookups in the next.
        qelgame::LoadDefaultInitText(nullptr);
        // Tag and attribute names are spelled Text/text and Section/SECTION/NAME, and the lookups
        // below still find both, so names are matched regardless of letter case. Ten keyed texts
        // are defined; the Text without a Key is skipped, which gives the Count of 10 checked
        // later.
        tree.Write("DataLoc/Texts/Main.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<TEXTS>\n"
                   "  <Section Name=\"k_confirm_win\">\n"
                   "    <Text Key=\"t_text1\">Keep this mode?</Text>\n"
                   "    <text key=\"t_text2\">\n      First line\r\n  second line &amp; more\n    </text>\n"
                   "  </Section>\n"
                   "  <SECTION NAME=\"k_common\">\n"
                   "    <Text Key=\"window_app_name\">Risewell</Text>\n"
                   "    <Text Key=\"t_ru\">\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</Text>\n"
                   "    <Text Key=\"t_empty\"></Text>\n"
                   "    <Text Key=\"char_for_deviding_big_numbers\"> </Text>\n"
                   "    <Text Key=\"t_ref_space\">&#32;</Text><Text Key=\"t_tab\">\t</Text>\n"
                   "    <Text Key=\"t_padded\">  x  </Text><Text Key=\"t_blank_lines\">\n   \n</Text>\n"
                   "    <Text>no key: skipped</Text>\n"
                   "  </SECTION>\n"
                   "</TEXTS>\n");
        // Extra.xml repeats k_confirm_win/t_text1, adds t_text3 to that same section and puts
        // window_app_name in a new section k_other, so merging and first-wins can be told apart.
        tree.Write("DataLoc/Texts/Extra.xml",
                   "<Texts><Section Name=\"k_confirm_win\"><Text Key=\"t_text1\">Second file</Text>"
                   "<Text Key=\"t_text3\">Added</Text></Section>"
                   "<Section Name=\"k_other\"><Text Key=\"window_app_name\">Other name</Text></Section></Texts>");
        tree.Write("DataLoc/Texts/Broken.xml", "<Texts><Section Name=\"k_x\"><Text Key=\"a\">x</Section>");
        tree.Write("DataLoc/Texts/Wrong.xml", "<Strings><Section Name=\"k_x\"><Text Key=\"a\">x</Text></Section></Strings>");
    }
    void TearDown() override { qelgame::LoadDefaultInitText(nullptr); }
    // The loader is given backslash-separated paths under the temporary root, here and in the
    // letter-case test.
    std::wstring File(const wchar_t* name) const { return tree.RootW() + L"\\DataLoc\\Texts\\" + name; }
    coretest::TempTree tree;
    CTextManager texts;
};

TEST_F(TextTables, TextsBySectionAndKey) {
    ASSERT_EQ(texts.Load(File(L"Main.xml")), 1);
    EXPECT_EQ(texts.GetText(L"k_confirm_win", L"t_text1"), L"Keep this mode?");
    // The raw content is a newline, indented "First line", CRLF, "  second line &amp; more" and a
    // trailing indent: the outer white space is cut, CRLF becomes a plain newline, the inner
    // two-space indent stays and the entity is decoded.
    EXPECT_EQ(texts.GetText(L"k_confirm_win", L"t_text2"), L"First line\n  second line & more");
    EXPECT_EQ(texts.GetText(L"k_common", L"t_ru"), L"\u041F\u0440\u0438\u0432\u0435\u0442");
    EXPECT_TRUE(texts.HasText(L"k_common", L"t_empty"));
    EXPECT_EQ(texts.GetText(L"k_common", L"t_empty"), L"");
    EXPECT_EQ(texts.GetText(L"k_common", L"t_text1"), L"");      // key of another section
    EXPECT_EQ(texts.GetText(L"k_missing", L"t_text1"), L"");
    // Tag names ignore case, but the section name given to a lookup must match the stored name
    // exactly.
    EXPECT_FALSE(texts.HasText(L"K_CONFIRM_WIN", L"t_text1"));   // section names match exactly
    EXPECT_EQ(texts.Count(), 10u);
    // Sections come back in file order; sorted, k_common would come first because "com" sorts
    // before "con".
    EXPECT_EQ(texts.GetSections(), (std::vector<std::wstring>{L"k_confirm_win", L"k_common"}));
}

// A one-line text is kept exactly, even when it is only white space (the XML
// parser alone would drop it); a text over several lines loses the white space
// around it.
TEST_F(TextTables, WhiteSpaceRules) {
    ASSERT_EQ(texts.Load(File(L"Main.xml")), 1);
    // A single space survives as the whole text, as does a space written as the character
    // reference below.
    EXPECT_EQ(texts.GetText(L"char_for_deviding_big_numbers"), L" ");
    EXPECT_EQ(texts.GetText(L"t_ref_space"), L" ");
    EXPECT_EQ(texts.GetText(L"t_tab"), L"\t");
    EXPECT_EQ(texts.GetText(L"t_padded"), L"  x  ");
    // This text spans lines, so its white space is cut to nothing, yet the key is still recorded.
    EXPECT_EQ(texts.GetText(L"t_blank_lines"), L"");
    EXPECT_TRUE(texts.HasKey(L"t_blank_lines"));
    EXPECT_EQ(texts.GetText(L"t_text2"), L"First line\n  second line & more");
}

TEST_F(TextTables, KeyAloneFindsTheFirstLoadedDefinition) {
    ASSERT_EQ(texts.Load(File(L"Main.xml")), 1);
    ASSERT_EQ(texts.Load(File(L"Extra.xml")), 1);
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"Risewell");
    // Extra.xml's "Second file" never replaces the first definition, even under the same section
    // and key.
    EXPECT_EQ(texts.GetText(L"k_confirm_win", L"t_text1"), L"Keep this mode?");   // first file wins
    EXPECT_EQ(texts.GetText(L"k_confirm_win", L"t_text3"), L"Added");              // sections merge
    EXPECT_EQ(texts.GetText(L"k_other", L"window_app_name"), L"Other name");
    EXPECT_TRUE(texts.HasKey(L"t_text3"));
    EXPECT_FALSE(texts.HasKey(L"nothing"));
    EXPECT_EQ(texts.GetText(L"nothing"), L"");
}

// window_app_name lives in k_common (loaded first) and in k_other; naming k_other as the default
// makes key-alone lookups try it before the first definition.
TEST_F(TextTables, DefaultSectionIsConsultedFirstForKeyAlone) {
    texts.Load(File(L"Main.xml"));
    texts.Load(File(L"Extra.xml"));
    qelxml::CXmlDocument config;
    ASSERT_TRUE(config.Parse("<Text><DefaultInit SECTION=\"k_other\"/></Text>"));
    qelgame::LoadDefaultInitText(qelxml::FirstChildElementUpper(config.Root(), L"defaultinit"));
    EXPECT_EQ(qelgame::GetDefaultTextSection(), L"k_other");
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"Other name");
    EXPECT_EQ(texts.GetText(L"t_text1"), L"Keep this mode?");   // not in the default: first definition
    // A null element clears the default, and lookups go back to the first loaded definition.
    qelgame::LoadDefaultInitText(nullptr);
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"Risewell");
}

TEST_F(TextTables, FailedLoadsReturnZeroAndKeepWhatWasLoaded) {
    ASSERT_EQ(texts.Load(File(L"Main.xml")), 1);
    EXPECT_EQ(texts.Load(File(L"Missing.xml")), 0);
    EXPECT_EQ(texts.Load(File(L"Broken.xml")), 0);
    EXPECT_EQ(texts.Load(File(L"Wrong.xml")), 0);
    EXPECT_EQ(texts.Load(L""), 0);
    // Still 10: neither refused file added anything, not even the partly written k_x section.
    EXPECT_EQ(texts.Count(), 10u);
    EXPECT_FALSE(texts.HasText(L"k_x", L"a"));
    // Release empties every section, after which key-alone lookups also return an empty string.
    texts.Release();
    EXPECT_EQ(texts.Count(), 0u);
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"");
}

TEST_F(TextTables, FilesResolveWithoutRegardToCase) {
    // Folder and file names here differ in letter case from the files written in SetUp.
    EXPECT_EQ(texts.Load(tree.RootW() + L"\\dataloc\\TEXTS\\main.XML"), 1);
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"Risewell");
}

} // namespace
