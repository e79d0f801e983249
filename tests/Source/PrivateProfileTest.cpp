// SPDX-License-Identifier: GPL-3.0-or-later
// game.ini access: the private-profile semantics the settings rely on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameApp.h"
#include "GameHarness.h"
#include "GameIni.h"
#include "LogCount.h"
#include "PrivateProfile.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "SkipOrFail.h"

namespace fs = std::filesystem;

namespace {

// Returns the file's inode number, or 0 when stat fails, so callers assert a nonzero first value
// before comparing later ones against it.
ino_t InodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Each test gets a fresh temporary folder as the user folder and game.ini as the settings name, so
// GetIniPath resolves to m_path; TearDown resets the app globals before it deletes the folder.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = rwtest::MakeTempFolder("rw_ini");
        g_UserFolder = m_folder.wstring();
        g_IniName = L"game.ini";
        m_path = (m_folder / "game.ini").wstring();
    }
    void TearDown() override {
        ResetAppGlobals();
        fs::remove_all(m_folder);
    }
    // Both helpers use binary mode, so line endings and leading marks reach the code under test
    // exactly as written and come back unaltered.
    void Write(const std::string& text) { std::ofstream(m_folder / "game.ini", std::ios::binary) << text; }
    std::string Read() {
        std::ifstream in(m_folder / "game.ini", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path m_folder;
    std::wstring m_path;
};

TEST_F(IniTest, GetIniPathJoinsUserFolderAndCreatesMissingFileEmpty) {
    EXPECT_FALSE(fs::exists(m_folder / "game.ini"));
    // The first call both returns the joined path and creates an empty file at that path.
    EXPECT_EQ(GetIniPath(), m_path);
    ASSERT_TRUE(fs::exists(m_folder / "game.ini"));
    EXPECT_EQ(fs::file_size(m_folder / "game.ini"), 0u);
    Write("[Video]\nWidth=800\n");
    GetIniPath();
    EXPECT_EQ(Read(), "[Video]\nWidth=800\n");   // an existing file is left alone
}

TEST_F(IniTest, IntegersReadLikeTheProfileFunctions) {
    // The section is written in lower case and the key in upper case, so the first two cases check
    // case-insensitive matching in both directions; the Spaced line has blanks around both the key
    // and the value.
    Write("[video]\nWIDTH=800\nJunk=12abc\nWord=abc\nEmpty=\nNeg=-5\n  Spaced  =  42  \n");
    struct Case { const wchar_t* section; const wchar_t* key; int def; int expected; } cases[] = {
        {L"Video", L"Width", 1024, 800},     // section and key ignore letter case
        {L"VIDEO", L"width", 1024, 800},
        {L"Video", L"Junk", 7, 12},          // leading digits count
        {L"Video", L"Word", 7, 0},           // present without digits: 0, not the default
        {L"Video", L"Empty", 7, 7},          // present but empty: the default
        {L"Video", L"Neg", 7, -5},
        {L"Video", L"Spaced", 7, 42},
        {L"Video", L"Height", 768, 768},     // absent key
        {L"Game", L"Width", 33, 33},         // absent section
    };
    // The stream message names the section and key of any case that fails.
    for (const auto& c : cases)
        EXPECT_EQ(IniReadInt(m_path, c.section, c.key, c.def), c.expected) << c.section << L"/" << c.key;
}

TEST_F(IniTest, UpdateInPlaceKeepsEveryOtherLine) {
    Write("; settings\n[Video]\nWidth=800\nheight=600\n\n[Game]\nPlayerName=Ann\n");
    // The section is named in a different case than in the file; only the value changes, and the
    // header keeps the file's spelling.
    ASSERT_TRUE(IniWriteInt(m_path, L"VIDEO", L"Width", 1280));
    EXPECT_EQ(Read(), "; settings\n[Video]\nWidth=1280\nheight=600\n\n[Game]\nPlayerName=Ann\n");
    // A new key joins its section after the last entry, before the blank line.
    ASSERT_TRUE(IniWriteInt(m_path, L"Video", L"Wide", 1));
    EXPECT_EQ(Read(), "; settings\n[Video]\nWidth=1280\nheight=600\nWide=1\n\n[Game]\nPlayerName=Ann\n");
    // A new section goes to the end.
    ASSERT_TRUE(IniWriteInt(m_path, L"Extra", L"A", -3));
    // Extra goes after the last line, with no blank line added before its header.
    EXPECT_EQ(Read(), "; settings\n[Video]\nWidth=1280\nheight=600\nWide=1\n\n[Game]\nPlayerName=Ann\n[Extra]\nA=-3\n");
}

TEST_F(IniTest, AnyNumberOfLeadingByteOrderMarksCountsAsOne) {
    // Files with one, two and three marks are each read and then written; the expected text after
    // every write has no mark left, so a write drops all of them, not just one.
    for (int marks = 1; marks <= 3; ++marks) {
        std::string bom;
        for (int i = 0; i < marks; ++i) bom += "\xEF\xBB\xBF";
        Write(bom + "[Game]\nPlayerName=Ann\n");
        EXPECT_EQ(IniReadString(m_path, L"Game", L"PlayerName", L"?"), L"Ann") << marks;
        ASSERT_TRUE(IniWriteInt(m_path, L"Game", L"Level", marks));
        EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", -1), marks) << marks;
        EXPECT_EQ(Read(), "[Game]\nPlayerName=Ann\nLevel=" + std::to_string(marks) + "\n");
    }
}

TEST_F(IniTest, UnchangedSettingsAreNotWrittenAgain) {
    auto inode = [&] { return InodeOf(m_folder / "game.ini"); };
    // Writing the same two values again, and writing Level with only the letter case of section
    // and key changed, must both leave the file's inode unchanged.
    ASSERT_TRUE(IniWriteValues(m_path, L"Game", {SIniValue::Float(L"SoundVolume", 0.5f), SIniValue::Int(L"Level", 2)}));
    const auto first = inode();
    ASSERT_NE(first, 0u);
    // Every atomic write makes a new file: the same inode means no write.
    ASSERT_TRUE(IniWriteValues(m_path, L"Game", {SIniValue::Float(L"SoundVolume", 0.5f), SIniValue::Int(L"Level", 2)}));
    ASSERT_TRUE(IniWriteInt(m_path, L"game", L"level", 2));
    EXPECT_EQ(inode(), first);
    ASSERT_TRUE(IniWriteInt(m_path, L"Game", L"Level", 3));
    EXPECT_NE(inode(), first);
    // A change made by hand is seen by the next read.
    Write("[Game]\nLevel=7\n");
    EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", 0), 7);
    Write("[Game]\nLevel=8\n");
    EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", 0), 8);
}

TEST_F(IniTest, AnOversizedFileIsNotReadAndSaysSoOnce) {
    // The settings text is 15 bytes and is followed by kMaxIniBytes newlines, so the file exceeds
    // the cap by 15 bytes whatever the cap is.
    Write("[Game]\nLevel=4\n" + std::string(kMaxIniBytes, '\n'));
    // Log entries are counted only from this point, so rows left by earlier tests do not count.
    const size_t start = qelcore::GetLogEntries().size();
    const std::wstring row = qelcore::ToWide(m_folder / "game.ini") + L" is larger than its cap of " +
                             std::to_wstring(kMaxIniBytes) + L" bytes; it is not read.";
    // The start reads every setting from it, one key at a time.
    EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", -1), -1);
    // IniReadSetting gives back its default of 1024 here as well.
    EXPECT_EQ(IniReadSetting(m_path, L"Video", L"Width", 1024, 800, 8192), 1024);
    EXPECT_EQ(IniReadString(m_path, L"Game", L"PlayerName", L""), L"");
    // Three reads of the oversized file produce one error row, not three.
    EXPECT_EQ(rwtest::CountLogSince(start, qelcore::LogLevel::Error, row), 1u);
    // Mended by hand and grown again: told again.
    Write("[Game]\nLevel=4\n");
    // Once the file is under the cap it is read normally, and that rearms the message: the next
    // oversized read logs a second row.
    EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", -1), 4);
    Write("[Game]\nLevel=5\n" + std::string(kMaxIniBytes, '\n'));
    EXPECT_EQ(IniReadInt(m_path, L"Game", L"Level", -1), -1);
    EXPECT_EQ(rwtest::CountLogSince(start, qelcore::LogLevel::Error, row), 2u);
}

TEST_F(IniTest, WindowsLineEndingsStayWindowsLineEndings) {
    Write("[Video]\r\nWidth=800\r\nHeight=600\r\n");
    // The return value is not checked; only the resulting bytes matter.
    IniWriteInt(m_path, L"Video", L"Height", 768);
    // Only Height's value changes, and every line keeps its CRLF ending.
    EXPECT_EQ(Read(), "[Video]\r\nWidth=800\r\nHeight=768\r\n");
    EXPECT_EQ(IniReadInt(m_path, L"Video", L"Width", 0), 800);
}

TEST_F(IniTest, FloatsAreWrittenWithSixDecimalsAndReadBack) {
    ASSERT_TRUE(IniWriteFloat(m_path, L"Game", L"SoundVolume", 0.5f));
    // 0.5 is written with six decimals, as 0.500000.
    EXPECT_EQ(Read(), "[Game]\nSoundVolume=0.500000\n");
    EXPECT_EQ(IniReadFloat(m_path, L"Game", L"SoundVolume", 0.9f), 0.5f);
    IniWriteFloat(m_path, L"Game", L"MusikVolume", 0.25f);
    EXPECT_EQ(IniReadFloat(m_path, L"Game", L"MusikVolume", 0.9f), 0.25f);
}

TEST_F(IniTest, FloatTextCases) {
    // The values cover an empty text, a word, a number with trailing letters, and a decimal comma.
    Write("[Game]\nEmpty=\nWord=loud\nTail=1.25xyz\nComma=0,5\n");
    struct Case { const wchar_t* key; float expected; } cases[] = {
        {L"Empty", 0.5f},      // empty: the default
        {L"Word", 0.0f},       // not a number: 0.0, not the default
        {L"Tail", 1.25f},      // the leading number counts
        {L"Comma", 0.0f},      // a decimal comma is not ours: stops after 0
        {L"Absent", 0.5f},
    };
    for (const auto& c : cases) EXPECT_EQ(IniReadFloat(m_path, L"Game", c.key, 0.5f), c.expected) << c.key;
}

TEST_F(IniTest, FloatsIgnoreTheNumericLocale) {
    // Two spellings of a German locale are tried; when neither is installed, the helper either
    // skips or fails the test.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german) german = std::setlocale(LC_NUMERIC, "de_DE");
    if (!german) RW_SKIP_OR_FAIL_IN_CI("no locale with a decimal comma installed");
    IniWriteFloat(m_path, L"Game", L"EffectVolume", 0.75f);
    float back = IniReadFloat(m_path, L"Game", L"EffectVolume", 0.0f);
    // The C locale is restored right after the two calls and before the comparisons, so the rest
    // of the suite runs in the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    // A decimal point in the file, not a comma, shows that the write ignored LC_NUMERIC.
    EXPECT_EQ(Read(), "[Game]\nEffectVolume=0.750000\n");
    EXPECT_EQ(back, 0.75f);
}

TEST_F(IniTest, StringsTruncateAt199CharactersAndKeepUnicode) {
    const std::wstring longName(250, L'x');
    IniWriteString(m_path, L"Game", L"PlayerName", longName);
    // Of the 250 characters written, only the first 199 come back.
    EXPECT_EQ(IniReadString(m_path, L"Game", L"PlayerName", L""), std::wstring(199, L'x'));
    EXPECT_EQ(IniReadString(m_path, L"Game", L"Absent", L"dflt"), L"dflt");
    IniWriteString(m_path, L"Game", L"PlayerName", L"Алёна");
    EXPECT_EQ(IniReadString(m_path, L"Game", L"PlayerName", L""), L"Алёна");
    // The raw file holds the name as UTF-8 bytes, not as wide characters.
    EXPECT_NE(Read().find("PlayerName=\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0"), std::string::npos);  // UTF-8
}

TEST_F(IniTest, ALineBreakInATextCannotForgeKeys) {
    // The value embeds a section header and a key between line breaks.
    IniWriteString(m_path, L"Game", L"PlayerName", L"Bob\n[Video]\nWidth=1");
    EXPECT_EQ(IniReadInt(m_path, L"Video", L"Width", 1024), 1024);
    // Each line break becomes a space, so the text stays on one line and no Video section is
    // created.
    EXPECT_EQ(IniReadString(m_path, L"Game", L"PlayerName", L""), L"Bob [Video] Width=1");
}

} // namespace

namespace {

TEST_F(IniTest, SeveralKeysInOneWriteKeepTheFilesSpelling) {
    Write("[Video]\nWIDTH=800\nOther=1\n[Game]\n");
    // The section is matched without regard to case, and all three values go in one call.
    ASSERT_TRUE(IniWriteValues(m_path, L"video", {SIniValue::Int(L"Width", 1024), SIniValue::Int(L"Height", 768),
                                                  SIniValue::Float(L"Gamma", 1.5f)}));
    // Width updates the existing WIDTH line and keeps that spelling; Height and Gamma are appended
    // in call order after Other and before [Game], and Gamma gets six decimals.
    EXPECT_EQ(Read(), "[Video]\nWIDTH=1024\nOther=1\nHeight=768\nGamma=1.500000\n[Game]\n");
}

} // namespace

namespace {

TEST_F(IniTest, WithoutASettingsNameThereIsNoFile) {
    // With an empty settings name, GetIniPath returns an empty path and creates no file.
    g_IniName.clear();
    EXPECT_EQ(GetIniPath(), L"");
    // A write to the empty path fails and a read returns the default of 1024; the folder stays
    // empty.
    EXPECT_FALSE(IniWriteInt(GetIniPath(), L"Video", L"Width", 800));
    EXPECT_EQ(IniReadInt(GetIniPath(), L"Video", L"Width", 1024), 1024);
    EXPECT_TRUE(fs::is_empty(m_folder));
}

} // namespace
