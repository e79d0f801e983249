// SPDX-License-Identifier: GPL-3.0-or-later
// A sound system whose device did not open stays a silent object: it accepts
// every call and never reaches the device again.
#include "SoundTestUtil.h"

#include <functional>

using namespace soundtest;
using qelcore::LogLevel;

TEST_F(SilentSoundTest, FailedInitLeavesASilentSystemThatAcceptsEveryCall) {
    // The device is set to fail on open, and the second argument is false, so the test makes the
    // one Init call itself and can check its negative result.
    Make({.failOpen = true}, /*init=*/false);
    EXPECT_LT(m_sys->Init(4), 0);
    EXPECT_FALSE(m_sys->IsInit());
    // The reason stays in the sound log as information: the shell tells the player, once, as a warning.
    EXPECT_GE(CountSoundLog(LogLevel::Info, L"silent backend set to fail"), 1);
    EXPECT_EQ(CountSoundLog(LogLevel::Error, L"silent backend set to fail"), 0);
    // The seven entries of the test list load although Init failed, so the known names used below
    // still resolve.
    EXPECT_EQ(m_sys->Count(), 7u) << "the list must load even without a device";

    // Each entry pairs a label with a call. Every call that returns a status must give 0, so
    // callers need no special path for a silent system, and the queries must report nothing
    // playing or paused.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Play", [&] { EXPECT_EQ(m_sys->Play(L"Click", 0.0f, 1), 0); }},
        {"Play music", [&] { EXPECT_EQ(m_sys->Play(L"Music_A", 0.5f, 1), 0); }},
        {"FadeIn", [&] { EXPECT_EQ(m_sys->FadeIn(L"Rain", 0.5f, 1), 0); }},
        {"Stop", [&] { EXPECT_EQ(m_sys->Stop(L"Music_A", 0.5f), 0); }},
        {"FadeOut", [&] { EXPECT_EQ(m_sys->FadeOut(L"Rain", 0.5f), 0); }},
        {"Resume", [&] { m_sys->Resume(L"Rain"); }},
        {"PauseAll", [&] { m_sys->PauseAll(); }},
        {"ResumeAll", [&] { m_sys->ResumeAll(); }},
        {"SetVolume", [&] { m_sys->SetVolume(1, 0.25f); }},
        {"Update", [&] { m_sys->Update(0.05f); }},
        {"IsPlaying", [&] { EXPECT_FALSE(m_sys->IsPlaying(L"Music_A")); }},
        {"IsPaused", [&] { EXPECT_FALSE(m_sys->IsPaused(L"Rain")); }},
        {"StopAll", [&] { m_sys->StopAll(); }},
    };
    // SCOPED_TRACE tags any failure with the entry's label.
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        call();
        call();   // twice: repeated calls must be as harmless
    }
    // The SetVolume(1, 0.25) call from the table is stored even though nothing reaches the device.
    EXPECT_FLOAT_EQ(m_sys->GetVolume(1), 0.25f) << "volumes are kept for the options screen";
    m_sys->Release();
    // The backend records each call it receives. A single entry, the Open from Init, shows that
    // none of the calls above, and not Release either, touched the device.
    ASSERT_EQ(m_be->Calls().size(), 1u) << "only the failed Open may reach the device";
    EXPECT_EQ(m_be->Calls()[0].op, "Open");
}

// Play and Stop use two spellings of one unknown name, so lookups ignore case. Counting against
// the earlier total shows a single warning for both calls.
TEST_F(SilentSoundTest, UnknownNamesFailAndWarnOnceEvenWhenSilent) {
    Make({.failOpen = true}, /*init=*/false);
    ASSERT_LT(m_sys->Init(4), 0);
    const int before = CountSoundLog(LogLevel::Warning, L"Unknown sound: no_such_sound_1");
    EXPECT_LT(m_sys->Play(L"no_such_sound_1"), 0);
    EXPECT_LT(m_sys->Stop(L"NO_SUCH_SOUND_1"), 0);
    EXPECT_FALSE(m_sys->IsPlaying(L"no_such_sound_1"));
    EXPECT_EQ(CountSoundLog(LogLevel::Warning, L"Unknown sound: no_such_sound_1") - before, 1);
}

// With no backend at all, Init fails, LoadSoundList still returns its seven entries, and the same
// calls succeed as they do in the silent system.
TEST(SoundWithoutBackend, InitFailsAndEveryCallIsAccepted) {
    ScratchFolder dir;
    WriteFile(dir.Path() / "Sounds.xml", std::string(kTestList));
    qelgame::CGameSoundSystem sys(nullptr);
    EXPECT_LT(sys.Init(4), 0);
    EXPECT_EQ(sys.LoadSoundList(dir.File("Sounds.xml")), 7);
    EXPECT_EQ(sys.Play(L"Music_A", 0.5f, 1), 0);
    EXPECT_EQ(sys.Stop(L"Music_A", 0.5f), 0);
    sys.PauseAll();
    sys.ResumeAll();
    sys.SetVolume(0, 0.5f);
    sys.Update(0.1f);
    EXPECT_FALSE(sys.IsPlaying(L"Music_A"));
    sys.Release();
}

// After Release a known name fails to play, because the list is gone. A second Release sends
// nothing more to the backend, as the unchanged call count shows.
TEST_F(SilentSoundTest, ReleaseClosesTheDeviceAndForgetsTheList) {
    ASSERT_EQ(m_sys->Play(L"Rain"), 0);
    m_sys->Release();
    EXPECT_EQ(m_be->Count("Close"), 1u);
    EXPECT_FALSE(m_be->IsOpen());
    EXPECT_FALSE(m_sys->IsInit());
    EXPECT_FALSE(m_sys->HasSound(L"Rain"));
    const size_t calls = m_be->Calls().size();
    EXPECT_LT(m_sys->Play(L"Rain"), 0);
    m_sys->Release();   // twice is harmless
    EXPECT_EQ(m_be->Calls().size(), calls);
}
