// SPDX-License-Identifier: GPL-3.0-or-later
// A game.ini edited by hand: each bad value is replaced by its default (a
// volume out of range is clamped) with one warning naming the key, and the
// file is written back with one [Video] section. A good start says nothing on
// standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "qelcore/StringUtil.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct SCase {
    const char* name;
    std::string ini;
    std::wstring section, key;
    std::wstring written;     // the value game.ini holds after the run
    std::string warning;      // the warning row's text on standard error; empty: none
};

TEST(BadSettings, EachBadValueIsReplacedWithOneWarningNamingItsKey) {
    const SCase cases[] = {
        {"text width", "[Video]\nWidth=abc\nHeight=768\n", L"Video", L"Width", L"1024",
         "game.ini: [Video] Width=abc is not a whole number; 1024 is used."},
        {"trailing junk", "[Video]\nHeight=768px\n", L"Video", L"Height", L"768",
         "game.ini: [Video] Height=768px is not a whole number; 768 is used."},
        {"full screen out of range", "[Video]\nFullScreen=7\n", L"Video", L"FullScreen", L"1",
         "game.ini: [Video] FullScreen=7 is outside 0..1; 1 is used."},
        {"negative size", "[Video]\nWidth=-1024\n", L"Video", L"Width", L"1024",
         "game.ini: [Video] Width=-1024 is outside 640..16384; 1024 is used."},
        {"huge volume", "[Game]\nSoundVolume=1e300\n", L"Game", L"SoundVolume", L"1.000000",
         "game.ini: [Game] SoundVolume=1e300 is out of range; 1.000000 is used."},
        {"negative volume", "[Game]\nEffectVolume=-0.5\n", L"Game", L"EffectVolume", L"0.000000",
         "game.ini: [Game] EffectVolume=-0.5 is out of range; 0.000000 is used."},
        {"nan volume", "[Game]\nMusikVolume=nan\n", L"Game", L"MusikVolume", L"0.500000",
         "game.ini: [Game] MusikVolume=nan is not a number; 0.500000 is used."},
        {"good values", "[Video]\nFullScreen=0\nWidth=800\nHeight=600\n[Game]\nMusikVolume=0.25\n", L"Game",
         L"MusikVolume", L"0.250000", ""},
        // An editor's old Mac line ends, a header whose bracket was never closed, UTF-16: the keys are still seen.
        {"lone CR line ends", "[Video]\rWidth=abc\rHeight=768\r", L"Video", L"Width", L"1024",
         "game.ini: [Video] Width=abc is not a whole number; 1024 is used."},
        {"unclosed header", "[Video\nWidth=800\nHeight=600\n", L"Video", L"Width", L"800", ""},
        {"UTF-16",
         std::string("\xFF\xFE[\0V\0i\0d\0e\0o\0]\0\n\0W\0i\0d\0t\0h\0=\0" "8\0" "0\0" "0\0\n\0"
                     "H\0e\0i\0g\0h\0t\0=\0" "6\0" "0\0" "0\0\n\0", 60),
         L"Video", L"Width", L"800", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        rwtest::CGameHarness h;
        h.WriteFile("game.ini", c.ini);
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(h.Run({.maxFrames = 40}), 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.Ini(c.section, c.key).value_or(L"?"), c.written);
        if (c.warning.empty()) {
            EXPECT_EQ(Count(err, "[log] warning: "), 0u) << err;
        } else {
            EXPECT_EQ(Count(err, "[log] warning: "), 1u) << err;
            EXPECT_EQ(Count(err, "[log] warning: " + c.warning + " ("), 1u) << err;
        }
        EXPECT_EQ(Count(err, "[log] error: "), 0u) << err;
        const std::string text = h.ReadFile("game.ini");
        EXPECT_EQ(Count(text, "[Video"), 1u) << text;
        EXPECT_EQ(Count(text, "[Game"), 1u) << text;
    }
}

// A normal start with a sound device and the shipped data: nothing on
// standard error, so that a player sees a row there only when it matters.
TEST(BadSettings, AGoodStartIsSilentOnStandardError) {
    rwtest::CGameHarness h;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(h.Run({.maxFrames = 300}), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    for (const qelcore::LogEntry& e : h.Entries())
        EXPECT_EQ(e.level, qelcore::LogLevel::Info) << qelcore::WideToUtf8(e.text);
    // And the second start, which reads the game.ini the first wrote.
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(h.Run({.maxFrames = 300}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
