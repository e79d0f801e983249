// SPDX-License-Identifier: GPL-3.0-or-later
// Music streams one piece at a time: a new piece waits for the old one to
// fade out, the playing piece is not restarted, stops cancel what waits.
#include "SoundTestUtil.h"

using namespace soundtest;

// An unknown name returns exactly -1. Music goes through PlayMusic and never through PlaySample,
// so it takes no voice. The lower-case name shows that IsPlaying ignores case.
TEST_F(SilentSoundTest, MusicStreamsAndNeverUsesAVoice) {
    ASSERT_EQ(m_sys->Play(L"track_x_unknown"), -1);
    ASSERT_EQ(m_sys->Play(L"Music_A", 0.0f, 0), 0);
    EXPECT_EQ(m_be->Count("PlayMusic"), 1u);
    EXPECT_EQ(m_be->Count("PlaySample"), 0u);
    EXPECT_TRUE(Last("PlayMusic").loop) << "the list's loop flag holds even when the caller passes 0";
    EXPECT_TRUE(m_sys->IsPlaying(L"music_a"));
}

// With a 0.5 s fade, A fades out while B waits: 0.3 s later B has not started, and 0.6 s in all it
// has, with the same 0.5 s fade-in. In between, IsPlaying counts the queued piece and not the
// fading one.
TEST_F(SilentSoundTest, ANewPieceWaitsForTheOldOneToFadeOut) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    EXPECT_FLOAT_EQ(Last("StopMusic").value, 0.5f) << "the old piece fades over the new one's fade-in";
    EXPECT_EQ(m_be->CurrentMusic(), 0) << "A still fades out";
    EXPECT_TRUE(m_sys->IsPlaying(L"Music_B")) << "a queued piece counts as playing";
    EXPECT_FALSE(m_sys->IsPlaying(L"Music_A")) << "a fading piece no longer counts";
    Advance(0.3);
    EXPECT_EQ(m_be->Count("PlayMusic"), 1u) << "B must not start over A";
    Advance(0.3);
    EXPECT_EQ(m_be->CurrentMusic(), 1);
    EXPECT_FLOAT_EQ(Last("PlayMusic").value, 0.5f);
    EXPECT_TRUE(m_sys->IsPlaying(L"Music_B"));
}

// A fade of 0 stops A and starts B at once, with nothing queued.
TEST_F(SilentSoundTest, WithoutAFadeTheNewPieceCutsIn) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.0f, 1), 0);
    EXPECT_EQ(m_be->CurrentMusic(), 1);
    EXPECT_FALSE(m_sys->IsPlaying(L"Music_A"));
}

// Once its 1 s has passed, replaying the piece that plays sends no second PlayMusic. After FadeOut
// has begun, Play queues the same piece again, and it restarts 0.3 s later, past the 0.2 s fade.
TEST_F(SilentSoundTest, ThePlayingPieceIsNotRestartedButAFadingOneIs) {
    ASSERT_EQ(m_sys->Play(L"Music_A", 0.5f, 1), 0);
    Advance(1.0);
    ASSERT_EQ(m_sys->Play(L"Music_A", 0.5f, 1), 0);
    EXPECT_EQ(m_be->Count("PlayMusic"), 1u);
    // The lose screen's case: fade the piece out, then start it again.
    ASSERT_EQ(m_sys->FadeOut(L"Music_A", 0.2f), 0);
    ASSERT_EQ(m_sys->Play(L"Music_A", 0.2f, 1), 0);
    EXPECT_TRUE(m_sys->IsPlaying(L"Music_A"));
    Advance(0.3);
    EXPECT_EQ(m_be->Count("PlayMusic"), 2u);
    EXPECT_EQ(m_be->CurrentMusic(), 0);
}

// Stopping B while it waits drops it from the queue. A's fade then runs out and no music is
// current.
TEST_F(SilentSoundTest, StoppingAQueuedPieceCancelsIt) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    ASSERT_EQ(m_sys->Stop(L"Music_B"), 0);
    EXPECT_FALSE(m_sys->IsPlaying(L"Music_B"));
    Advance(1.0);
    EXPECT_EQ(m_be->Count("PlayMusic"), 1u);
    EXPECT_EQ(m_be->CurrentMusic(), -1);
}

// Stopping a piece that is not the one playing leaves the device alone, even with a fade.
TEST_F(SilentSoundTest, StoppingAnotherPieceLeavesThePlayingOne) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Stop(L"Music_B", 0.5f), 0);
    EXPECT_EQ(m_be->Count("StopMusic"), 0u);
    EXPECT_TRUE(m_sys->IsPlaying(L"Music_A"));
}

// Pausing marks only the current piece. A paused piece cannot fade, so a Stop with a 0.5 s fade
// ends it at once.
TEST_F(SilentSoundTest, SuspendedMusicStopsAtOnce) {
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    m_sys->PauseAll();
    EXPECT_TRUE(m_sys->IsPaused(L"Music_A"));
    EXPECT_FALSE(m_sys->IsPaused(L"Music_B")) << "only the piece that plays is paused";
    ASSERT_EQ(m_sys->Stop(L"Music_A", 0.5f), 0);
    EXPECT_EQ(m_be->CurrentMusic(), -1) << "a paused piece cannot fade: it stops at once";
}

// Jingle joins the music channel with Loop set to 0. After 2.5 s its 2 s file has ended on its
// own, so B starts straight away with no StopMusic.
TEST_F(SilentSoundTest, APieceThatWasNotLoopedEndsAndLetsTheNextOneIn) {
    // A second list adds a piece that plays once.
    WriteFile(m_dir.Path() / "once.xml",
              std::string(R"(<Sounds><Sound Name="Jingle" File="a.wav" Channel="1" Loop="0"/></Sounds>)"));
    ASSERT_EQ(m_sys->LoadSoundList(m_dir.File("once.xml")), 1);
    ASSERT_EQ(m_sys->Play(L"Jingle"), 0);
    Advance(2.5);   // a.wav is 2 s long
    EXPECT_FALSE(m_sys->IsPlaying(L"Jingle"));
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    EXPECT_EQ(m_be->Count("StopMusic"), 0u) << "nothing to fade out";
    EXPECT_EQ(m_be->CurrentMusic(), 1);
}
