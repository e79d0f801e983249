// SPDX-License-Identifier: GPL-3.0-or-later
// Channel volumes scale every sound of the channel, playing or started later;
// suspending the application pauses everything and resumes only that.
#include "SoundTestUtil.h"

#include <limits>

using namespace soundtest;

TEST_F(SilentSoundTest, AChannelVolumeScalesItsSoundsOnly) {
    m_sys->SetVolume(qelgame::SND_EFFECT, 0.5f);
    ASSERT_EQ(m_sys->Play(L"Click"), 0);             // own volume 0.8
    EXPECT_FLOAT_EQ(Last("PlaySample").volume, 0.4f);
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);              // channel 0, own volume 1
    EXPECT_FLOAT_EQ(Last("PlaySample").volume, 1.0f);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);           // channel 1, own volume 0.5
    EXPECT_FLOAT_EQ(m_be->MusicVolume(), 0.5f);

    m_sys->SetVolume(qelgame::SND_EFFECT, 0.25f);    // reaches the playing click
    // The click's own 0.8 × 0.25 = 0.2.
    EXPECT_FLOAT_EQ(m_be->VoiceVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(m_be->VoiceVolume(1), 1.0f) << "the rain is on another channel";
    m_sys->SetVolume(qelgame::SND_MUSIC, 0.5f);
    // The music's own 0.5 × channel 0.5 = 0.25.
    EXPECT_FLOAT_EQ(m_be->MusicVolume(), 0.25f);
    // Muting SND_SOUND zeroes the rain on voice 1 and leaves the click at 0.2.
    m_sys->SetVolume(qelgame::SND_SOUND, 0.0f);
    EXPECT_FLOAT_EQ(m_be->VoiceVolume(1), 0.0f);
    EXPECT_FLOAT_EQ(m_be->VoiceVolume(0), 0.2f);
}

// The channel volume outlives the piece: after A's 0.5 s fade, B starts at its own 1 × 0.5.
TEST_F(SilentSoundTest, TheMusicVolumeHoldsForTheNextPiece) {
    m_sys->SetVolume(qelgame::SND_MUSIC, 0.5f);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    Advance(0.6);
    ASSERT_EQ(m_be->CurrentMusic(), 1);
    EXPECT_FLOAT_EQ(m_be->MusicVolume(), 0.5f);   // B's own volume is 1
}

// Channels 0 to 3 take values clamped to 0..1, with NaN becoming 0. Channels -1 and 4 are ignored,
// leave channel 0 at 0.7, and read back as 0.
TEST_F(SilentSoundTest, VolumesAreClampedAndUnknownChannelsIgnored) {
    struct Case { int channel; float set; float expect; };
    const Case cases[] = {
        {0, 0.3f, 0.3f}, {1, 1.5f, 1.0f}, {2, -0.2f, 0.0f},
        {3, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        m_sys->SetVolume(c.channel, c.set);
        EXPECT_FLOAT_EQ(m_sys->GetVolume(c.channel), c.expect) << "channel " << c.channel;
    }
    m_sys->SetVolume(0, 0.7f);
    m_sys->SetVolume(-1, 0.1f);
    m_sys->SetVolume(4, 0.1f);
    EXPECT_FLOAT_EQ(m_sys->GetVolume(0), 0.7f);
    EXPECT_EQ(m_sys->GetVolume(4), 0.0f);
    EXPECT_EQ(m_sys->GetVolume(-1), 0.0f);
}

// After PauseAll, 30 s of Advance do not end the 0.1 s click, because paused time does not count.
// A second PauseAll changes nothing, so one ResumeAll unpauses everything.
TEST_F(SilentSoundTest, SuspendPausesEverythingAndResumeBringsItBack) {
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    ASSERT_EQ(m_sys->Play(L"Fixed"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Click"), 0);

    m_sys->PauseAll();
    EXPECT_TRUE(m_sys->IsPaused(L"Rain"));
    EXPECT_TRUE(m_sys->IsPaused(L"Music_A"));
    EXPECT_TRUE(m_sys->IsPaused(L"Click"));
    Advance(30.0);                         // time passes while suspended
    EXPECT_TRUE(m_sys->IsPlaying(L"Click")) << "a paused one-shot must not run out";
    m_sys->PauseAll();                     // a second suspend changes nothing
    m_sys->ResumeAll();
    EXPECT_FALSE(m_sys->IsPaused(L"Rain"));
    EXPECT_FALSE(m_sys->IsPaused(L"Music_A"));
    EXPECT_FALSE(m_sys->IsPaused(L"Click"));
    EXPECT_FALSE(m_sys->IsPaused(L"Fixed"));
}

// Sounds started during a suspend begin paused and wait for ResumeAll.
TEST_F(SilentSoundTest, SoundsStartedWhileSuspendedWaitForTheResume) {
    m_sys->PauseAll();
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    EXPECT_TRUE(m_sys->IsPaused(L"Rain"));
    EXPECT_TRUE(m_sys->IsPaused(L"Music_A"));
    m_sys->ResumeAll();
    EXPECT_FALSE(m_sys->IsPaused(L"Rain"));
    EXPECT_FALSE(m_sys->IsPaused(L"Music_A"));
}

// While paused, a second of Advance neither finishes A's 0.5 s fade nor starts B. After ResumeAll
// the rest of the fade ends within 0.6 s, and B starts unpaused.
TEST_F(SilentSoundTest, QueuedMusicWaitsOutASuspendBeforeItStarts) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    m_sys->PauseAll();                     // A is paused half way through its fade
    Advance(1.0);
    EXPECT_EQ(m_be->CurrentMusic(), 0);
    EXPECT_EQ(m_be->Count("PlayMusic"), 1u) << "B must not start while the game is suspended";
    m_sys->ResumeAll();
    Advance(0.6);
    EXPECT_EQ(m_be->CurrentMusic(), 1);
    EXPECT_FALSE(m_sys->IsPaused(L"Music_B"));
}
