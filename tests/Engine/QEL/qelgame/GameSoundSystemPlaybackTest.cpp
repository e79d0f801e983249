// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds on voices: loading on first play, loop flags, one-shots ending,
// stopping, voice reuse, names without regard to case.
#include "SoundTestUtil.h"

#include <cwchar>
#include <limits>

using namespace soundtest;
using qelcore::LogLevel;

// Start-up loads no files. The first Play of a name loads its file and later plays reuse it, so
// two clicks give one LoadSample, and the music gives one LoadMusic.
TEST_F(SilentSoundTest, FilesLoadOnFirstPlayOnly) {
    EXPECT_EQ(m_be->Count("LoadSample") + m_be->Count("LoadMusic"), 0u) << "start-up must not load sound files";
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    EXPECT_EQ(m_be->Count("LoadSample"), 1u);
    EXPECT_EQ(m_be->Count("LoadMusic"), 1u);
    ASSERT_EQ(m_be->SampleFiles().size(), 1u);
    EXPECT_EQ(m_be->SampleFiles()[0].filename(), "click.wav");
    EXPECT_EQ(m_be->MusicFiles()[0].filename(), "a.wav");
}

// A Loop value in the list overrides the caller's argument. Free leaves it unset, so the argument
// decides. StopAll before each case keeps the still-playing Rain from being refused as already
// playing.
TEST_F(SilentSoundTest, TheListsLoopFlagWinsAndAnOpenOneFollowsTheCaller) {
    struct Case { const wchar_t* name; int loopArg; bool loops; };
    const Case cases[] = {
        {L"Rain", 0, true},    // list says loop
        {L"Click", 1, false},  // list says once
        {L"Free", 1, true},    // list leaves it open
        {L"Free", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)) << " arg " << c.loopArg);
        m_sys->StopAll();
        ASSERT_EQ(m_sys->Play(c.name, 0.0f, c.loopArg), 0);
        EXPECT_EQ(Last("PlaySample").loop, c.loops);
    }
}

// The click is 0.1 s long and has ended after 0.25 s of Advance, while the looping rain still
// plays after five of its lengths.
TEST_F(SilentSoundTest, AOneShotEndsByItselfALoopDoesNot) {
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    EXPECT_TRUE(m_sys->IsPlaying(L"Click"));
    Advance(0.25);   // the click is 0.1 s long
    EXPECT_FALSE(m_sys->IsPlaying(L"Click"));
    Advance(5.0);    // five times the rain's length
    EXPECT_TRUE(m_sys->IsPlaying(L"Rain"));
}

// Two clicks overlap on two voices. The second Rain, spelled in capitals, finds the loop already
// playing and starts nothing, which leaves three PlaySample calls. Stop then ends both click
// voices, giving two StopVoice calls.
TEST_F(SilentSoundTest, OneShotsOverlapButAPlayingLoopIsNotStartedTwice) {
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    ASSERT_EQ(m_sys->Play(L"RAIN"), 0);
    EXPECT_EQ(m_be->Count("PlaySample"), 3u);
    m_sys->Stop(L"Click");
    EXPECT_FALSE(m_sys->IsPlaying(L"Click")) << "Stop ends every instance";
    EXPECT_EQ(m_be->Count("StopVoice"), 2u);
}

// VoiceSample reports which loaded sample a voice holds, numbered in load order. Once the click
// ends, voice 0 goes to the rain, and a Stop of the click must not follow the voice to its new
// sound.
TEST_F(SilentSoundTest, AReusedVoiceBelongsToItsNewSoundOnly) {
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    ASSERT_EQ(m_be->VoiceSample(0), 0) << "the click (first sample loaded) sits on voice 0";
    Advance(0.25);                      // the click ends; its voice is free again
    ASSERT_EQ(m_sys->Play(L"Rain"), 0); // and the rain takes it
    ASSERT_EQ(m_be->VoiceSample(0), 1) << "the rain (second sample loaded) must sit on voice 0";
    EXPECT_FALSE(m_sys->IsPlaying(L"Click"));
    EXPECT_TRUE(m_sys->IsPlaying(L"Rain"));
    m_sys->Stop(L"Click");
    EXPECT_TRUE(m_sys->IsPlaying(L"Rain")) << "stopping the old owner must not stop the rain";
}

// The fade time reaches the device both when starting and when stopping. After a fading Stop the
// sound stops counting as playing at once, while voice 0 keeps sounding until its 0.5 s fade is
// over, by 0.6 s.
TEST_F(SilentSoundTest, StopWithAFadeEndsTheSoundForCallersAndFadesOnTheDevice) {
    ASSERT_EQ(m_sys->Play(L"Rain", 0.5f, 1), 0);
    EXPECT_FLOAT_EQ(Last("PlaySample").value, 0.5f) << "fade-in time reaches the device";
    ASSERT_EQ(m_sys->Stop(L"Rain", 0.5f), 0);
    EXPECT_FLOAT_EQ(Last("StopVoice").value, 0.5f);
    EXPECT_FALSE(m_sys->IsPlaying(L"Rain"));
    EXPECT_TRUE(m_be->IsVoicePlaying(0)) << "the device is still fading out";
    Advance(0.6);
    EXPECT_FALSE(m_be->IsVoicePlaying(0));
}

// Negative, NaN and infinite fades all reach the device as 0.
TEST_F(SilentSoundTest, BadFadeTimesMeanNoFade) {
    for (float fade : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        m_sys->StopAll();
        ASSERT_EQ(m_sys->Play(L"Rain", fade, 1), 0);
        EXPECT_EQ(Last("PlaySample").value, 0.0f) << fade;
    }
}

// PauseAll pauses both sounds. Resume by name, in any case, unpauses only Rain, and ResumeAll
// unpauses the rest. Ten seconds of Advance while paused leave the click still paused.
TEST_F(SilentSoundTest, ASuspendedSoundResumesByName) {
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    ASSERT_EQ(m_sys->Play(L"Click"), 0);
    m_sys->PauseAll();
    EXPECT_TRUE(m_sys->IsPaused(L"rain"));
    EXPECT_TRUE(m_sys->IsPlaying(L"Rain")) << "a paused sound still counts as playing";
    Advance(10.0);
    m_sys->Resume(L"Rain");
    EXPECT_FALSE(m_sys->IsPaused(L"Rain"));
    EXPECT_TRUE(m_sys->IsPlaying(L"Rain"));
    EXPECT_TRUE(m_sys->IsPaused(L"Click")) << "resuming one sound leaves the others paused";
    m_sys->ResumeAll();
    EXPECT_FALSE(m_sys->IsPaused(L"Click"));
    EXPECT_FALSE(m_sys->IsPaused(L"Rain"));
}

// Ghost's file is missing, so both plays fail before anything reaches the device. The error is
// logged once, counted against the earlier total.
TEST_F(SilentSoundTest, AMissingFileFailsOnceWithoutReachingTheDevice) {
    const int before = CountSoundLog(LogLevel::Error, L"Sound Ghost: file not found");
    EXPECT_LT(m_sys->Play(L"Ghost"), 0);
    EXPECT_LT(m_sys->Play(L"Ghost"), 0);
    EXPECT_EQ(m_be->Count("LoadSample"), 0u);
    EXPECT_EQ(CountSoundLog(LogLevel::Error, L"Sound Ghost: file not found") - before, 1);
}

// With failLoads the device rejects loads. The one failed LoadSample is remembered, so the second
// Play fails without trying again.
TEST_F(SilentSoundTest, AFileTheDeviceCannotLoadIsNotRetried) {
    Make({.failLoads = true});
    EXPECT_LT(m_sys->Play(L"Click"), 0);
    EXPECT_LT(m_sys->Play(L"Click"), 0);
    EXPECT_EQ(m_be->Count("LoadSample"), 1u);
    EXPECT_GE(CountSoundLog(LogLevel::Error, L"Sound Click not loaded"), 1);
}

// Two voices are both taken by clicks, so only the Rain play fails. 0.25 s later the 0.1 s clicks
// have ended and freed their voices.
TEST_F(SilentSoundTest, RunningOutOfVoicesFailsThatPlayOnly) {
    Make({.maxVoices = 2});
    EXPECT_EQ(m_sys->Play(L"Click"), 0);
    EXPECT_EQ(m_sys->Play(L"Click"), 0);
    EXPECT_LT(m_sys->Play(L"Rain"), 0);
    Advance(0.25);
    EXPECT_EQ(m_sys->Play(L"Rain"), 0) << "voices free again once the clicks end";
}
