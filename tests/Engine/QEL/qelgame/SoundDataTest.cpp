// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped data the sound system and the shell read: the sound list and
// its files, the text tables, the logo picture.
#include "SoundTestUtil.h"
#include "SourceNames.h"

#include "qelgame/SoundList.h"
#include "qelgame/TextManager.h"
#include "qelgame/WavInfo.h"

#include <fstream>
#include <iterator>
#include <set>

using namespace soundtest;

namespace {
// The source tree; tests read the shipped DataLoc files from it.
const std::filesystem::path kRoot = RW_SOURCE_DIR;

std::vector<qelgame::SSoundInfo> ShippedSounds() {
    std::vector<qelgame::SSoundInfo> out;
    // EXPECT rather than ASSERT, so a failed read still returns an empty list to the caller.
    EXPECT_GT(qelgame::ReadSoundList((kRoot / "DataLoc/Sounds/Sounds.xml").wstring(), out), 0);
    return out;
}

// Width and height from a JPEG's start-of-frame segment; false if none.
bool JpegSize(const std::vector<unsigned char>& b, int& w, int& h) {
    // A JPEG must open with its start-of-image marker.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t pos = 2;
    // The bound keeps pos + 8, the last byte read for the size, inside the buffer.
    while (pos + 9 < b.size()) {
        // Anything other than a marker, such as scan data, ends the search.
        if (b[pos] != 0xFF) return false;
        const unsigned marker = b[pos + 1];
        // The big-endian segment length counts its own two bytes, hence the step of 2 + len.
        const size_t len = size_t(b[pos + 2]) << 8 | b[pos + 3];
        if (marker >= 0xC0 && marker <= 0xC2) {
            // After the marker, the length and one precision byte come the height, then the width.
            h = b[pos + 5] << 8 | b[pos + 6];
            w = b[pos + 7] << 8 | b[pos + 8];
            return true;
        }
        pos += 2 + len;
    }
    return false;
}
} // namespace

TEST(SoundData, TheThreeMusicTracksAreRealLoopedMusic) {
    const auto sounds = ShippedSounds();
    for (const wchar_t* track : {L"track_menu", L"track_game01", L"track_game02"}) {
        SCOPED_TRACE(std::string(track, track + wcslen(track)));
        auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.name == track; });
        // Names are compared exactly, with case.
        ASSERT_NE(it, sounds.end()) << "named exactly as the code plays it";
        // Channel 1 is the music channel, the one the cue test below rules out.
        EXPECT_EQ(it->channel, 1);
        EXPECT_EQ(it->loop, 1);
        ASSERT_FALSE(it->path.empty()) << "file exists";
        qelgame::SWavInfo info;
        ASSERT_TRUE(qelgame::ReadWavInfo(it->path, info));
        // Format tag 1 is uncompressed PCM; the clip must be 16-bit mono at no more than 22050 Hz.
        EXPECT_EQ(info.formatTag, 1);
        EXPECT_EQ(info.bitsPerSample, 16);
        EXPECT_EQ(info.channels, 1);
        EXPECT_GT(info.sampleRate, 0);
        EXPECT_LE(info.sampleRate, 22050);
        EXPECT_GT(info.Seconds(), 1.0);
        // Each track must also stay under 300 KiB.
        EXPECT_LT(std::filesystem::file_size(it->path), 300u * 1024u);
    }
}

TEST(SoundData, EverySoundOfTheListHasAPlayableFile) {
    const auto sounds = ShippedSounds();
    ASSERT_GE(sounds.size(), 5u);
    for (const auto& s : sounds) {
        SCOPED_TRACE(std::string(s.name.begin(), s.name.end()));
        ASSERT_FALSE(s.path.empty());
        // The path must resolve into a folder named Sounds, beside the list.
        EXPECT_EQ(s.path.parent_path().filename(), "Sounds") << "files live beside the list";
        qelgame::SWavInfo info;
        ASSERT_TRUE(qelgame::ReadWavInfo(s.path, info));
        EXPECT_GT(info.Seconds(), 0.01);
        // The names' exact case is what the code asks for; the file name matches it.
        EXPECT_EQ(s.path.filename().string(), std::string(s.file.begin(), s.file.end()));
    }
}

TEST(SoundData, EverySoundTheCodePlaysIsListed) {
    std::set<std::wstring> listed;
    for (const auto& s : ShippedSounds()) listed.insert(s.name);
    // Collects the names passed to the play, fade and stop calls in the source; the count check
    // below guards against a pattern that finds nothing.
    const auto played = rwtest::NamesPassedTo(R"((?:PlaySound|->Play|FadeIn|FadeOut|Stop)\()");
    EXPECT_GT(played.size(), 10u) << "the search finds the calls";
    for (const std::wstring& name : played)
        EXPECT_TRUE(listed.count(name)) << std::string(name.begin(), name.end());
}

// The social network's short cues: a task done and a tab or friend turned; effects, not music.
TEST(SoundData, TheSocialNetworksCuesAreShortEffects) {
    const auto sounds = ShippedSounds();
    for (const wchar_t* cue : {L"Vm_radost_up", L"Obraz"}) {
        SCOPED_TRACE(std::string(cue, cue + wcslen(cue)));
        auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.name == cue; });
        ASSERT_NE(it, sounds.end());
        EXPECT_NE(it->channel, 1) << "not on the music channel";
        EXPECT_EQ(it->loop, 0);
        qelgame::SWavInfo info;
        ASSERT_TRUE(qelgame::ReadWavInfo(it->path, info));
        EXPECT_LT(info.Seconds(), 2.0);
    }
}

TEST(TextData, EveryMessageBoxTheCodeShowsHasATitleAndAText) {
    qelgame::CTextManager texts;
    ASSERT_EQ(texts.Load((kRoot / "DataLoc/Texts/Texts.xml").wstring()), 1);
    // Every key passed to ShowMessage needs both a t_title_ and a t_mess_ entry in k_messbox.
    const auto keys = rwtest::NamesPassedTo(R"(ShowMessage\()");
    EXPECT_GT(keys.size(), 20u) << "the search finds the calls";
    for (const std::wstring& key : keys) {
        SCOPED_TRACE(std::string(key.begin(), key.end()));
        EXPECT_FALSE(texts.GetText(L"k_messbox", L"t_title_" + key).empty());
        EXPECT_FALSE(texts.GetText(L"k_messbox", L"t_mess_" + key).empty());
    }
}

TEST(SoundData, TheShippedListLoadsIntoTheSoundSystemFromTheWorkingFolder) {
    const auto cwd = std::filesystem::current_path();
    // The list is given as a relative, backslash path, so the working folder must be the source
    // root.
    std::filesystem::current_path(kRoot);
    qelgame::CGameSoundSystem sys(std::make_unique<qelgame::CSilentSoundBackend>());
    ASSERT_EQ(sys.Init(4), 0);
    const int n = sys.LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml");
    // The folder is restored before any ASSERT can return early and leave it changed.
    std::filesystem::current_path(cwd);
    ASSERT_GT(n, 0);
    EXPECT_EQ(sys.GetChannel(L"track_menu"), 1);
    // A fade of 0 starts the track at once, so it is already playing.
    EXPECT_EQ(sys.Play(L"track_menu", 0.0f, 0), 0);
    EXPECT_TRUE(sys.IsPlaying(L"track_menu"));
    EXPECT_EQ(sys.Play(L"button_click"), 0);
}

TEST(TextData, TheShellsKeysHaveTheirTexts) {
    qelgame::CTextManager texts;
    ASSERT_EQ(texts.Load((kRoot / "DataLoc/Texts/Texts.xml").wstring()), 1);
    EXPECT_EQ(texts.GetText(L"window_app_name"), L"Risewell");
    // The key without a section gives the same text as the k_system section.
    EXPECT_EQ(texts.GetText(L"k_system", L"window_app_name"), L"Risewell");
    EXPECT_EQ(texts.GetText(L"char_for_deviding_big_numbers"), L" ") << "the digit-group separator is one space";
    const std::pair<const wchar_t*, const wchar_t*> keys[] = {
        {L"k_confirm_win", L"t_text1"}, {L"k_confirm_win", L"t_text2"},
        {L"k_messbox", L"t_title_NotEnoughMoney"}, {L"k_messbox", L"t_mess_NotEnoughMoney"},
        {L"k_messbox", L"t_title_DayTimeIsOver"}, {L"k_messbox", L"t_mess_DayTimeIsOver"},
    };
    for (const auto& [section, key] : keys)
        EXPECT_FALSE(texts.GetText(section, key).empty()) << std::string(key, key + wcslen(key));
}

TEST(LogoData, TheFirstLogoIsAJpegOfTheExpectedSize) {
    std::ifstream in(kRoot / "DataLoc/Logo/Logo001.jpg", std::ios::binary);
    ASSERT_TRUE(in) << "DataLoc/Logo/Logo001.jpg";
    // Reads the whole file as bytes.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0;
    ASSERT_TRUE(JpegSize(bytes, w, h));
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 256);
    // The last two bytes must be the end-of-image marker.
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9) << "ends with the end-of-image marker";
}
