// SPDX-License-Identifier: GPL-3.0-or-later
// The install configuration: every element, the presence rule of CheatOn,
// the order of the file-system insertions and the font rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppConfig.h"
#include "GameHarness.h"
#include "LogSourceLine.h"
#include "qelcore/Log.h"
#include "qelfile/FileSystem.h"
#include "qelgame/TextManager.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::wstring>;

namespace {

// Each test gets its own temporary folder, created in SetUp and removed with its contents in
// TearDown.
class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder = rwtest::MakeTempFolder("rw_config"); }
    void TearDown() override { fs::remove_all(m_folder); }
    // Loads a configuration from the given XML text.
    bool LoadText(const std::string& xml, CAppConfig& config) {
        fs::path file = m_folder / "config.xml";
        // The stream is a temporary destroyed at the end of this statement, so the file is flushed
        // and closed before Load reads it; binary mode writes the bytes unchanged.
        std::ofstream(file, std::ios::binary) << xml;
        return config.Load(file.wstring().c_str());
    }
    fs::path m_folder;
};

// The values a new configuration holds and a failed load or a reload must leave behind; the beta
// date defaults to 2010-1-1 and the logo times to 0.5, 2 and 0.5.
void ExpectDefaults(const CAppConfig& c) {
    EXPECT_EQ(c.GetCheatOn(), 0);
    EXPECT_TRUE(c.IsSaveDirEmpty());
    EXPECT_EQ(c.TimePlus, 0.5f);
    EXPECT_EQ(c.TimeVisible, 2.0f);
    EXPECT_EQ(c.TimeMinus, 0.5f);
    EXPECT_EQ(c.Skip, 0);
    EXPECT_EQ(c.BetaYear(), 2010);
    EXPECT_EQ(c.BetaMonth(), 1);
    EXPECT_EQ(c.BetaDay(), 1);
    EXPECT_TRUE(c.BetaTestUrl().empty());
    EXPECT_TRUE(c.PathCalls().empty());
    EXPECT_TRUE(c.Fonts().empty());
    EXPECT_TRUE(c.TextFiles().empty());
    EXPECT_TRUE(c.RenderSetingFiles().empty());
}

// One of every element, with element names in mixed case, a File without Name, a Path without
// Value, a lower-case path/value pair, two RenderSetings files and an unknown element, so skipping
// and case rules are all exercised together.
const char* kFull = R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <savedir value="Saves"/>
  <Data><File Name="PackA"/><File/><File Name="PackB"/></Data>
  <PATH>
    <Animations><Path Value="An1"/></Animations>
    <Xml><Path Value="X1"/><Path Value="X2"/></Xml>
    <Videos><Path Value="V1"/></Videos>
    <Sounds><Path Value="S1"/></Sounds>
    <Textures><Path Value="T1"/><Path/><path value="T2"/></Textures>
    <Models><Path Value="M1"/><Path Value="M2"/></Models>
  </PATH>
  <RenderSetings><File Name="First.xml"/><File Name="Second.xml"/></RenderSetings>
  <Text><File Name="Texts1.xml"/><File Name="Texts2.xml"/></Text>
  <Beta_Test URL="https://example.org/beta"><Date Year="2012" Month="7" Day="30"/></Beta_Test>
  <Logo TimePlus="0.25" TimeVisible="3.5" TimeMinus="0.75" Skip="1"/>
  <Unknown Anything="1"/>
</config>)";

TEST_F(AppConfigTest, MissingFileLeavesTheDefaults) {
    CAppConfig config;
    EXPECT_FALSE(config.Load((m_folder / "absent.xml").wstring().c_str()));
    ExpectDefaults(config);
}

// A wrong root and an unclosed Config both fail; the CheatOn inside the wrong root is not picked
// up, so the cheat flag stays 0.
TEST_F(AppConfigTest, NoConfigElementOrBrokenXmlFailsWithDefaults) {
    CAppConfig config;
    EXPECT_FALSE(LoadText("<Other><CheatOn/></Other>", config));
    ExpectDefaults(config);
    EXPECT_FALSE(LoadText("<Config><CheatOn/>", config));
    ExpectDefaults(config);
}

TEST_F(AppConfigTest, ReadsEveryElementIgnoringLetterCase) {
    CAppConfig c;
    ASSERT_TRUE(LoadText(kFull, c));
    EXPECT_EQ(std::wstring(c.GetSaveDir()), L"Saves");
    EXPECT_EQ(c.TextureFolders(), (Strings{L"T1", L"T2"}));   // a Path without Value is skipped
    EXPECT_EQ(c.ModelFolders(), (Strings{L"M1", L"M2"}));
    EXPECT_EQ(c.SoundFolders(), (Strings{L"S1"}));
    EXPECT_EQ(c.VideoFolders(), (Strings{L"V1"}));
    EXPECT_EQ(c.XmlFolders(), (Strings{L"X1", L"X2"}));
    EXPECT_EQ(c.AnimationFolders(), (Strings{L"An1"}));
    EXPECT_EQ(c.PackFiles(), (Strings{L"PackA", L"PackB"}));
    EXPECT_EQ(c.RenderSetingFiles(), (Strings{L"First.xml"}));   // the first File only
    EXPECT_EQ(c.TextFiles(), (Strings{L"Texts1.xml", L"Texts2.xml"}));
    EXPECT_EQ(c.BetaTestUrl(), L"https://example.org/beta");
    EXPECT_EQ(c.BetaYear(), 2012);
    EXPECT_EQ(c.BetaMonth(), 7);
    EXPECT_EQ(c.BetaDay(), 30);
    EXPECT_EQ(c.TimePlus, 0.25f);
    EXPECT_EQ(c.TimeVisible, 3.5f);
    EXPECT_EQ(c.TimeMinus, 0.75f);
    EXPECT_EQ(c.Skip, 1);
    EXPECT_EQ(c.GetCheatOn(), 0);

    // A second load starts from the defaults again.
    ASSERT_TRUE(LoadText("<Config/>", c));
    ExpectDefaults(c);
}

// Only the element's presence counts: content "0" or Value="0" still turns cheats on, while a
// differently named element does not.
TEST_F(AppConfigTest, CheatOnIsSetByPresenceAlone) {
    struct Case { const char* body; int cheat; } cases[] = {
        {"<CheatOn/>", 1},
        {"<CheatOn>0</CheatOn>", 1},
        {"<cheaton Value=\"0\"/>", 1},
        {"<Cheat/>", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        // A new configuration per case, so presence seen in one case cannot carry over to the
        // next.
        CAppConfig config;
        ASSERT_TRUE(LoadText(std::string("<Config>") + c.body + "</Config>", config));
        EXPECT_EQ(config.GetCheatOn(), c.cheat) << c.body;
    }
}

// Packs come first in document order, then folders grouped by kind as Models, Textures, Sounds,
// Xml, Videos, Animations, whatever order the file uses; in kFull Animations comes first yet its
// call is last.
TEST_F(AppConfigTest, PacksFirstThenFoldersByKindInFixedOrder) {
    CAppConfig c;
    ASSERT_TRUE(LoadText(kFull, c));
    // Each folder kind carries its own fixed flag value, listed per entry; packs carry 0.
    struct Expected { SConfigCall::EKind kind; const wchar_t* arg; unsigned flags; } expected[] = {
        {SConfigCall::Pack, L"PackA", 0}, {SConfigCall::Pack, L"PackB", 0},
        {SConfigCall::Path, L"M1", 4}, {SConfigCall::Path, L"M2", 4},
        {SConfigCall::Path, L"T1", 2}, {SConfigCall::Path, L"T2", 2},
        {SConfigCall::Path, L"S1", 8},
        {SConfigCall::Path, L"X1", 32}, {SConfigCall::Path, L"X2", 32},
        {SConfigCall::Path, L"V1", 16},
        {SConfigCall::Path, L"An1", 64},
    };
    auto calls = c.PathCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
        // Every call here has exactly one argument, the pack or folder name.
        EXPECT_EQ(calls[i].args, Strings{expected[i].arg}) << i;
        EXPECT_EQ(calls[i].flags, expected[i].flags) << i;
    }

    // The same reaches a real file system, list by list.
    qelfile::CFileSystem files;
    // InsertPaths reports success only when given a file system; with null it returns false.
    EXPECT_TRUE(c.InsertPaths(&files));
    EXPECT_EQ(files.GetPacks(), (Strings{L"PackA", L"PackB"}));
    EXPECT_EQ(files.GetPaths(qelfile::PATH_MODELS), (Strings{L"M1", L"M2"}));
    EXPECT_EQ(files.GetPaths(qelfile::PATH_XML), (Strings{L"X1", L"X2"}));
    EXPECT_FALSE(c.InsertPaths(nullptr));
}

struct FontCase {
    const char* name;
    const char* fonts;
    std::vector<SConfigCall> calls;
};

// Named fonts give one call per sub-font that has both FileFont and FileMetrik, using the
// four-argument form when an effect is known, inherited from an earlier sub-font, else the
// three-argument form. A named font without usable sub-fonts falls back to its own files, an empty
// FontName is read as a plain font, and FileMetrik is required throughout.
TEST_F(AppConfigTest, FontRules) {
    using K = SConfigCall;
    const FontCase cases[] = {
        {"named font, second sub-font inherits the effect",
         R"(<Font FontName="Big"><SubFont FileFont="a.ttf" FileEffect="e.xml" FileMetrik="a.m"/>
                                  <SubFont FileFont="b.ttf" FileMetrik="b.m"/></Font>)",
         {{K::FontEffect4, {L"Big", L"a.ttf", L"e.xml", L"a.m"}}, {K::FontEffect4, {L"Big", L"b.ttf", L"e.xml", L"b.m"}}}},
        {"named font without effects",
         R"(<Font FontName="Small"><SubFont FileFont="a.ttf" FileMetrik="a.m"/></Font>)",
         {{K::Font3, {L"Small", L"a.ttf", L"a.m"}}}},
        {"sub-fonts without FileFont or FileMetrik are not added",
         R"(<Font FontName="N"><SubFont FileMetrik="x.m"/><SubFont FileFont="y.ttf"/>
                                <SubFont FileFont="z.ttf" FileMetrik="z.m"/></Font>)",
         {{K::Font3, {L"N", L"z.ttf", L"z.m"}}}},
        {"named font without usable sub-fonts reads as a plain font",
         R"(<Font FontName="N" FileFont="p.ttf" FileEffect="pe.xml" FileMetrik="p.m"><SubFont FileFont="q.ttf"/></Font>)",
         {{K::FontEffect3, {L"p.ttf", L"pe.xml", L"p.m"}}}},
        {"... and with no own files adds nothing",
         R"(<Font FontName="N"><SubFont FileFont="q.ttf"/></Font>)", {}},
        {"an empty FontName discards the sub-fonts",
         R"(<Font FontName="" FileFont="p.ttf" FileMetrik="p.m"><SubFont FileFont="q.ttf" FileMetrik="q.m"/></Font>)",
         {{K::Font2, {L"p.ttf", L"p.m"}}}},
        {"plain font without FileMetrik adds nothing",
         R"(<Font FileFont="p.ttf" FileEffect="e.xml"/>)", {}},
        {"plain fonts in document order",
         R"(<Font FileFont="p.ttf" FileMetrik="p.m"/><font filefont="r.ttf" fileeffect="re.xml" filemetrik="r.m"/>)",
         {{K::Font2, {L"p.ttf", L"p.m"}}, {K::FontEffect3, {L"r.ttf", L"re.xml", L"r.m"}}}},
    };
    for (const auto& c : cases) {
        CAppConfig config;
        // The fragment is wrapped in Config and Fonts, so only the font rules differ between
        // cases.
        ASSERT_TRUE(LoadText(std::string("<Config><Fonts>") + c.fonts + "</Fonts></Config>", config)) << c.name;
        auto calls = config.FontCalls();
        ASSERT_EQ(calls.size(), c.calls.size()) << c.name;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].kind, c.calls[i].kind) << c.name << " #" << i;
            EXPECT_EQ(calls[i].args, c.calls[i].args) << c.name << " #" << i;
        }
    }
}

TEST_F(AppConfigTest, AFailingTextFileDoesNotStopTheNextOne) {
    // A missing text file is listed before a good one; the load must go on past the failure and
    // still report success.
    std::ofstream(m_folder / "good.xml", std::ios::binary)
        << "<Texts><Section Name=\"k_system\"><Text Key=\"window_app_name\">Risewell</Text></Section></Texts>";
    const std::wstring missing = (m_folder / "missing.xml").wstring();
    CAppConfig config;
    ASSERT_TRUE(LoadText("<Config><Text><File Name=\"" + (m_folder / "missing.xml").string() + "\"/><File Name=\"" +
                             (m_folder / "good.xml").string() + "\"/></Text></Config>",
                         config));
    // The debug system is started so the error entry is recorded; it is shut down at the end of
    // the test.
    qelcore::InitDebugSystem(m_folder.wstring(), L"log.html");
    qelgame::CTextManager text;
    EXPECT_TRUE(config.LoadText(&text));
    EXPECT_EQ(text.GetText(L"k_system", L"window_app_name"), L"Risewell");
    const qelcore::LogEntry* logged = nullptr;
    // Scans every entry and keeps the last error whose text names the missing file.
    for (const auto& e : qelcore::GetLogEntries())
        if (e.level == qelcore::LogLevel::Error && e.text == L"Load text from file " + missing) logged = &e;
    ASSERT_NE(logged, nullptr);
    // Placed at the failing load, not inside the helper that files it.
    EXPECT_EQ(logged->file, L"Source/AppConfig.cpp");
    // Reads the source line the entry points at and checks it is the LogConfigError call itself.
    EXPECT_NE(rwtest::SourceLineOf(*logged).find("LogConfigError("), std::string::npos)
        << "line " << logged->line << ": " << rwtest::SourceLineOf(*logged);
    // Without a text manager LoadText returns false.
    EXPECT_FALSE(config.LoadText(nullptr));
    qelcore::ShutdownDebugSystems();
}

} // namespace

namespace {

// The shipped configuration names only things that exist, and the cheat
// variant differs from it by CheatOn alone.
TEST(ShippedConfig, NamesExistingDataAndOnlyTheTestVariantHasCheats) {
    const fs::path root(RW_SOURCE_DIR);
    const fs::path oldCwd = fs::current_path();
    // The shipped configuration is loaded by a relative backslash path, so the working directory
    // is moved to the source root; it is put back before any ASSERT, because a failing ASSERT
    // returns at once and would leave it changed.
    fs::current_path(root);
    CAppConfig shipped, cheat;
    const bool shippedOk = shipped.Load(L"DataLoc\\config.xml");
    const bool cheatOk = cheat.Load((root / "tests/data/config_cheat.xml").wstring().c_str());
    fs::current_path(oldCwd);
    ASSERT_TRUE(shippedOk);
    ASSERT_TRUE(cheatOk);
    EXPECT_EQ(shipped.GetCheatOn(), 0);
    EXPECT_EQ(cheat.GetCheatOn(), 1);
    // The cheat variant must list the same number of path and font calls as the shipped one.
    EXPECT_EQ(shipped.PathCalls().size(), cheat.PathCalls().size());
    EXPECT_EQ(shipped.FontCalls().size(), cheat.FontCalls().size());

    // Paths in the configuration use backslashes; turning them into forward slashes lets them
    // resolve under the source root on any host.
    auto exists = [&](const std::wstring& p) {
        std::wstring s = p;
        for (auto& ch : s)
            if (ch == L'\\') ch = L'/';
        return fs::exists(root / fs::path(s));
    };
    for (const auto& call : shipped.PathCalls()) EXPECT_TRUE(exists(call.args[0])) << call.args[0];
    for (const auto& file : shipped.TextFiles()) EXPECT_TRUE(exists(file)) << file;
    // Exactly one render-settings file is expected, since only the first File is read.
    ASSERT_EQ(shipped.RenderSetingFiles().size(), 1u);
    EXPECT_TRUE(exists(shipped.RenderSetingFiles()[0]));
    ASSERT_FALSE(shipped.FontCalls().empty());
    for (const auto& call : shipped.FontCalls()) {
        // The font name (four- and three-argument named forms) is not a file.
        size_t first = call.kind == SConfigCall::FontEffect4 || call.kind == SConfigCall::Font3 ? 1 : 0;
        for (size_t i = first; i < call.args.size(); ++i) EXPECT_TRUE(exists(call.args[i])) << call.args[i];
    }
}

// Why a load failed is kept for the start-up to report: the parser's words
// with line and column, or the missing file; a good load clears it.
TEST_F(AppConfigTest, AFailedLoadKeepsItsReason) {
    CAppConfig config;
    EXPECT_FALSE(LoadText("<Config>\n  <Logo TimePlus=\"1\">\n</Config>\n", config));
    EXPECT_EQ(config.LoadError(), L"Error reading end tag. (line 3, column 1)");
    EXPECT_FALSE(config.Load((m_folder / "absent.xml").wstring().c_str()));
    EXPECT_EQ(config.LoadError(), L"file not found");
    EXPECT_FALSE(LoadText("<Other/>", config));
    EXPECT_EQ(config.LoadError(), L"no Config element");
    // A successful load clears the earlier reason to an empty string.
    EXPECT_TRUE(LoadText("<Config/>", config));
    EXPECT_EQ(config.LoadError(), L"");
}

} // namespace
