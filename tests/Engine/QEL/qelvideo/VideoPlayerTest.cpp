// SPDX-License-Identifier: GPL-3.0-or-later
// The video player: logs, advances with the frame unless frozen, and carries
// the sound system's queued music along.
#include "SoundTestUtil.h"

#include "qelvideo/VideoPlayer.h"

using namespace soundtest;

namespace {
int CountVideoLog(const std::wstring& text) {
    int n = 0;
    for (const auto& e : qelvideo::GetVideoLogEntries()) n += e.text == text;
    return n;
}
} // namespace

TEST_F(SilentSoundTest, TheVideoPlayerAdvancesOnlyWhileNotFrozen) {
    qelvideo::CVideoPlayer video;
    const int inits = CountVideoLog(L"Video player init.");
    ASSERT_EQ(video.Init(m_sys.get()), 0);
    EXPECT_EQ(CountVideoLog(L"Video player init.") - inits, 1);
    video.Update(0.25f);
    EXPECT_DOUBLE_EQ(video.GetTime(), 0.25);
    video.Frozen();
    EXPECT_TRUE(video.IsFrozen());
    video.Update(1.0f);
    EXPECT_DOUBLE_EQ(video.GetTime(), 0.25);
    video.UnFrozen();
    video.Update(0.5f);
    EXPECT_DOUBLE_EQ(video.GetTime(), 0.75);
}

TEST_F(SilentSoundTest, TheVideoPlayersFrameStartsQueuedMusic) {
    qelvideo::CVideoPlayer video;
    ASSERT_EQ(video.Init(m_sys.get()), 0);
    ASSERT_EQ(m_sys->Play(L"Music_A"), 0);
    ASSERT_EQ(m_sys->Play(L"Music_B", 0.5f, 1), 0);
    m_be->Advance(0.6);   // A has faded out; no sound call has been made since
    ASSERT_EQ(m_be->Count("PlayMusic"), 1u);
    video.Update(0.05f);
    EXPECT_EQ(m_be->CurrentMusic(), 1);
}

TEST(VideoPlayer, WorksWithoutASoundSystem) {
    qelvideo::CVideoPlayer video;
    EXPECT_EQ(video.Init(nullptr), 0);
    video.Update(0.1f);
    EXPECT_NEAR(video.GetTime(), 0.1, 1e-6);
    video.Frozen();
    video.UnFrozen();
}
