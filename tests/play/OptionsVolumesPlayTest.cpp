// SPDX-License-Identifier: GPL-3.0-or-later
// The volumes the player sets in the main menu's options, on the real program:
// Apply keeps them in game.ini and in the player's profile, and the next start
// plays at them, once the player's own options are loaded with Play.
#include <gtest/gtest.h>

#include <cmath>

#include "../e2e/FirstDayScript.h"
#include "GameIni.h"
#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"
#include "UserList.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

// The three sliders' tracks in the options menu at rest: 320 pixels wide, from x 442.
constexpr int kTrackLeft = 442, kTrackWidth = 320;
constexpr int kMusicY = 214, kSoundY = 274, kEffectsY = 334;

struct SVolumes {
    float sound, music, effect;
};

// A press on a track at a share of its width sets that volume.
std::string SetSlider(int y, float share) {
    const int x = kTrackLeft + static_cast<int>(std::lround(share * kTrackWidth));
    return "+10 mouse " + std::to_string(x) + " " + std::to_string(y) + "\n+2 button click 0\n";
}

SVolumes IniVolumes(const rwtest::CPlayRun& run) {
    const std::wstring ini = qelcore::ToWide(run.Folder() / "game.ini");
    return {IniReadFloat(ini, L"Game", L"SoundVolume", -1.0f), IniReadFloat(ini, L"Game", L"MusikVolume", -1.0f),
            IniReadFloat(ini, L"Game", L"EffectVolume", -1.0f)};
}

SVolumes ProfileVolumes(const rwtest::CPlayRun& run) {
    qelcore::InvalidatePathCache();
    CUserList users(qelcore::ToWide(run.Folder()));
    users.LoadAll();
    SUserRecord ann;
    if (users.Find(L"Ann", ann) < 0) return {-1.0f, -1.0f, -1.0f};
    return {ann.soundVolume, ann.musicVolume, ann.effectVolume};
}

void ExpectVolumes(const SVolumes& got, const SVolumes& want, const char* where) {
    EXPECT_NEAR(got.sound, want.sound, 0.01f) << where;
    EXPECT_NEAR(got.music, want.music, 0.01f) << where;
    EXPECT_NEAR(got.effect, want.effect, 0.01f) << where;
}

TEST(OptionsVolumesPlay, TheVolumesAppliedInTheOptionsAreKeptForTheNextStart) {
    const SVolumes chosen{0.125f, 0.75f, 0.25f};
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    std::string options = "1 wait-log Game state 16 -> 8.\n+40 click BOptions\n+0 wait-control BApply\n";
    options += SetSlider(kSoundY, chosen.sound) + SetSlider(kMusicY, chosen.music) + SetSlider(kEffectsY, chosen.effect);
    options += "+10 click BApply\n+0 wait-log Game state 2 -> 8.\n+20 close\n+40 click BYes\n";
    ASSERT_EQ(run.Run(options), 0) << run.Describe();
    ExpectVolumes(IniVolumes(run), chosen, "game.ini after Apply and the quit");
    ExpectVolumes(ProfileVolumes(run), chosen, "the profile after Apply and the quit");

    // A plain restart: Play loads Ann's options, her volumes among them; the quit writes them back.
    rwtest::CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    rwtest::SaveAndQuit(s);
    rwtest::SPlayOptions slow;
    slow.fixedDt = "0.05";
    ASSERT_EQ(run.Run(s.Text(), slow), 0) << run.Describe();
    ExpectVolumes(IniVolumes(run), chosen, "game.ini after the restart");
    ExpectVolumes(ProfileVolumes(run), chosen, "the profile after the restart");
}

} // namespace
