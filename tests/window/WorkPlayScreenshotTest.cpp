// The work round under the real backend: the same path as the headless play
// test, with a picture of each new screen (kept with RW_KEEP_PLAY_FOLDERS=1):
// the popup with the car dealer's picture, the shift window during a shift,
// the expert message, the trophy-awarded popup over the dimmed map, the
// trophies window in "all" and in "won".
#include <gtest/gtest.h>

#include "../play/WorkScript.h"
#include "GameIni.h"
#include "PersonageFields.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "qelcore/Path.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(WorkPlayScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [](SPersonageData& d) {
        CPersonageFields fields(d);
        d.money = 9990;
        d.expert = 1;
        for (int type : {4, 19}) fields.PlaceHighlight(type) = fields.PlaceOpen(type) = fields.PlaceShown(type) = 1;
    }));
    // A 1024 x 768 window: the software renderer draws fewer pixels a frame.
    const std::wstring ini = qelcore::ToWide(run.Folder() / "game.ini");
    ASSERT_TRUE(IniWriteInt(ini, L"Video", L"Width", 1024) && IniWriteInt(ini, L"Video", L"Height", 768) &&
                IniWriteInt(ini, L"Video", L"FullScreen", 0));
    rwtest::SPlayOptions options;
    options.headless = false;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    options.timeout = std::chrono::seconds(280);
    ASSERT_EQ(run.Run(rwtest::WorkScript(true), options), 0) << run.Describe();
    for (const char* shot : {"01_work_popup", "02_expert_message", "03_work_shift", "04_trophy_awarded",
                             "05_trophies_all", "06_trophies_have"}) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (std::string(shot) + ".png"), image)) << shot;
    }
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
