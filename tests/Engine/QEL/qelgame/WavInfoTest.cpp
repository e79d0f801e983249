// SPDX-License-Identifier: GPL-3.0-or-later
// WAV header facts: format, rate and length, also for odd layouts and cut files.
#include "SoundTestUtil.h"

#include "qelgame/WavInfo.h"

using namespace soundtest;

TEST(WavInfo, ReadsFormatAndLength) {
    struct Case { int rate, channels, bits; double seconds; bool extra; };
    const Case cases[] = {
        {22050, 1, 16, 1.5, false}, {8000, 2, 16, 0.25, false}, {44100, 1, 8, 0.1, true}, {11025, 2, 8, 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz " << c.channels << " ch " << c.bits << " bit");
        const auto bytes = MakeWav(c.rate, c.channels, c.bits, c.seconds, c.extra);
        qelgame::SWavInfo info;
        ASSERT_TRUE(qelgame::ParseWavInfo(bytes.data(), bytes.size(), info));
        EXPECT_EQ(info.formatTag, 1);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.bitsPerSample, c.bits);
        EXPECT_NEAR(info.Seconds(), c.seconds, 1.0 / c.rate);
    }
}

TEST(WavInfo, ACutFileCountsOnlyTheDataItHolds) {
    // The header promises 8000 bytes more than the file holds.
    const auto bytes = MakeWav(8000, 1, 16, 0.5, false, 8000);
    qelgame::SWavInfo info;
    ASSERT_TRUE(qelgame::ParseWavInfo(bytes.data(), bytes.size(), info));
    EXPECT_NEAR(info.Seconds(), 0.5, 1e-3);

    ScratchFolder dir;   // the same from a file, whose data lies past the header buffer
    const auto big = MakeWav(8000, 1, 16, 3.0, true, 1000);
    WriteFile(dir.Path() / "cut.wav", big);
    ASSERT_TRUE(qelgame::ReadWavInfo(dir.Path() / "cut.wav", info));
    EXPECT_NEAR(info.Seconds(), 3.0, 1e-3);
}

TEST(WavInfo, RefusesWhatIsNotAUsableWave) {
    auto good = MakeWav(8000, 1, 16, 0.1);
    auto notRiff = good;
    notRiff[0] = 'X';
    auto notWave = good;
    notWave[8] = 'A';
    auto noChannels = good;
    noChannels[22] = 0;   // fmt channels = 0
    auto shortFmt = good;
    shortFmt[16] = 8;     // fmt length 8
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 36);   // no data chunk
    auto dataFirst = good;   // a data chunk before any fmt
    std::copy(good.begin() + 36, good.begin() + 44, dataFirst.begin() + 12);
    const std::pair<const char*, std::vector<unsigned char>> bad[] = {
        {"empty", {}}, {"not RIFF", notRiff}, {"not WAVE", notWave}, {"no channels", noChannels},
        {"short fmt", shortFmt}, {"no data", headerOnly}, {"data before fmt", dataFirst},
    };
    for (const auto& [what, bytes] : bad) {
        qelgame::SWavInfo info;
        EXPECT_FALSE(qelgame::ParseWavInfo(bytes.data(), bytes.size(), info)) << what;
    }
    qelgame::SWavInfo info;
    EXPECT_FALSE(qelgame::ReadWavInfo("/nonexistent/file.wav", info));
}
