// The places' play path under the real backend: the same round as the
// headless play test, with a picture of each new screen (kept with
// RW_KEEP_PLAY_FOLDERS=1 to look at them): the hovered cafe with its hint, the
// first-visit hint, the cafe, the refused purchase, the bank's withdrawal and
// its panel.
#include <gtest/gtest.h>

#include "../play/PlacesScript.h"
#include "GameIni.h"
#include "PersonageFields.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "qelcore/Path.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(PlacesPlayScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::WritePlayPlayer(run.Folder(), L"Ann", [](SPersonageData& d) {
        CPersonageFields fields(d);
        d.money = 10;
        d.satiety = 20.0f;
        d.deposit = 99.9f;
        d.depositRate = 2.5f;
        for (int type : {5, 26}) fields.PlaceHighlight(type) = fields.PlaceOpen(type) = fields.PlaceShown(type) = 1;
    }));
    // A 1024 x 768 window: the software renderer draws fewer pixels a frame.
    const std::wstring ini = qelcore::ToWide(run.Folder() / "game.ini");
    ASSERT_TRUE(IniWriteInt(ini, L"Video", L"Width", 1024) && IniWriteInt(ini, L"Video", L"Height", 768) &&
                IniWriteInt(ini, L"Video", L"FullScreen", 0));
    rwtest::SPlayOptions options;
    options.headless = false;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    options.timeout = std::chrono::seconds(280);
    ASSERT_EQ(run.Run(rwtest::PlacesScript(true), options), 0) << run.Describe();
    for (const char* shot : {"01_map_cafe_hovered", "02_cafe_first_visit", "03_cafe", "04_cafe_not_enough_money",
                             "05_bank_withdrawn", "06_bank_panel"}) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (std::string(shot) + ".png"), image)) << shot;
    }
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
