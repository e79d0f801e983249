// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2_mixer backend against a real (or SDL's dummy) audio device. Without
// any device the tests are skipped: the silent fallback is tested elsewhere.
#include "SoundTestUtil.h"

#include "backend/sdl/MixerSoundBackend.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include "SkipOrFail.h"

using namespace soundtest;

namespace {
const std::filesystem::path kSounds = std::filesystem::path(RW_SOURCE_DIR) / "DataLoc/Sounds";

// Polls until the condition holds or the time is up (the device plays in real time).
template <class F> bool WaitFor(F done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound card in CI: SDL's dummy driver mixes without one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!m_mixer.Open(8)) RW_SKIP_OR_FAIL_IN_CI("no audio device: " << std::string(m_mixer.LastError().begin(), m_mixer.LastError().end()));
    }
    qelgame::CMixerSoundBackend m_mixer;
};
} // namespace

TEST_F(MixerTest, SamplesPlayPauseAndStopOnVoices) {
    const int rain = m_mixer.LoadSample(kSounds / "track_menu.wav");
    ASSERT_GE(rain, 0);
    const int v = m_mixer.PlaySample(rain, true, 0.0f, 0.5f);
    ASSERT_GE(v, 0);
    EXPECT_TRUE(m_mixer.IsVoicePlaying(v));
    m_mixer.PauseVoice(v);
    EXPECT_TRUE(m_mixer.IsVoicePaused(v));
    EXPECT_TRUE(m_mixer.IsVoicePlaying(v));
    m_mixer.ResumeVoice(v);
    EXPECT_FALSE(m_mixer.IsVoicePaused(v));
    const int other = m_mixer.PlaySample(rain, false, 0.0f, 1.0f);
    EXPECT_GE(other, 0);
    EXPECT_NE(other, v) << "a busy voice is not handed out again";
    m_mixer.StopVoice(v, 0.0f);
    EXPECT_FALSE(m_mixer.IsVoicePlaying(v));
    EXPECT_FALSE(m_mixer.IsVoicePlaying(99)) << "a voice outside the range is never playing";
}

TEST_F(MixerTest, AOneShotEndsByItselfAndAFadeOutEnds) {
    const int click = m_mixer.LoadSample(kSounds / "button_click.wav");
    ASSERT_GE(click, 0);
    const int v = m_mixer.PlaySample(click, false, 0.0f, 1.0f);
    ASSERT_GE(v, 0);
    EXPECT_TRUE(WaitFor([&] { return !m_mixer.IsVoicePlaying(v); }, 3.0)) << "a 0.07 s click must end";
    const int music = m_mixer.LoadSample(kSounds / "track_game01.wav");
    const int w = m_mixer.PlaySample(music, true, 0.0f, 1.0f);
    ASSERT_GE(w, 0);
    m_mixer.StopVoice(w, 0.1f);
    EXPECT_TRUE(WaitFor([&] { return !m_mixer.IsVoicePlaying(w); }, 3.0));
}

TEST_F(MixerTest, MusicStreamsPausesAndStops) {
    const int music = m_mixer.LoadMusic(kSounds / "track_menu.wav");
    ASSERT_GE(music, 0);
    ASSERT_TRUE(m_mixer.PlayMusic(music, true, 0.0f, 0.5f));
    EXPECT_TRUE(m_mixer.IsMusicPlaying());
    m_mixer.PauseMusic();
    EXPECT_TRUE(m_mixer.IsMusicPaused());
    m_mixer.ResumeMusic();
    EXPECT_FALSE(m_mixer.IsMusicPaused());
    m_mixer.StopMusic(0.1f);
    EXPECT_TRUE(WaitFor([&] { return !m_mixer.IsMusicPlaying(); }, 3.0));
}

TEST_F(MixerTest, FilesThatAreNotSoundFailWithAReason) {
    ScratchFolder dir;
    WriteFile(dir.Path() / "junk.wav", std::string("this is not a sound file at all"));
    EXPECT_LT(m_mixer.LoadSample(dir.Path() / "junk.wav"), 0);
    EXPECT_FALSE(m_mixer.LastError().empty());
    EXPECT_LT(m_mixer.LoadSample(dir.Path() / "missing.wav"), 0);
    EXPECT_LT(m_mixer.PlaySample(12345, false, 0.0f, 1.0f), 0);
    EXPECT_FALSE(m_mixer.PlayMusic(12345, false, 0.0f, 1.0f));
}

TEST_F(MixerTest, TheSoundSystemSwitchesMusicOnTheRealDevice) {
    m_mixer.Close();   // the system opens its own device
    qelgame::CGameSoundSystem sys(std::make_unique<qelgame::CMixerSoundBackend>());
    ASSERT_EQ(sys.Init(4), 0);
    ASSERT_GT(sys.LoadSoundList((kSounds / "Sounds.xml").wstring()), 0);
    ASSERT_EQ(sys.Play(L"track_menu", 0.0f, 0), 0);
    EXPECT_TRUE(sys.IsPlaying(L"track_menu"));
    // Switching must not wait inside the mixer for the old piece's fade: with a
    // fade far longer than any stall, the old piece is still fading once Play returns.
    ASSERT_EQ(sys.Play(L"track_game01", 60.0f, 1), 0);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT) << "Play waited for the old piece to fade";
    EXPECT_FALSE(sys.IsPlaying(L"track_menu")) << "a fading piece no longer counts";
    EXPECT_TRUE(sys.IsPlaying(L"track_game01")) << "the new piece waits for the old one";
    // Asked again without a fade, the new piece cuts the old one short at once.
    ASSERT_EQ(sys.Play(L"track_game01", 0.0f, 1), 0);
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_FadingMusic() == MIX_NO_FADING);
    // A short fade: the waiting piece comes on by itself once the old one has gone.
    ASSERT_EQ(sys.Play(L"track_menu", 0.1f, 1), 0);
    auto* be = static_cast<qelgame::CMixerSoundBackend*>(sys.GetBackend());
    EXPECT_TRUE(WaitFor([&] { sys.Update(0.01f); return be->IsMusicPlaying() && Mix_FadingMusic() != MIX_FADING_OUT; },
                        60.0));
    EXPECT_TRUE(sys.IsPlaying(L"track_menu"));
    ASSERT_EQ(sys.Play(L"button_click"), 0);
    sys.SetVolume(qelgame::SND_MUSIC, 0.3f);
    sys.PauseAll();
    EXPECT_TRUE(sys.IsPaused(L"track_menu"));
    sys.ResumeAll();
    EXPECT_FALSE(sys.IsPaused(L"track_menu"));
    sys.Release();
}
