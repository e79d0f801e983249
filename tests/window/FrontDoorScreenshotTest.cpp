// The front door under the real backend: the same path as the headless play
// test, with a picture of each new screen (kept with RW_KEEP_PLAY_FOLDERS=1
// to look at them).
#include <gtest/gtest.h>

#include "../play/FrontDoorScript.h"
#include "PlayRun.h"
#include "qelcore/TextureLoader.h"

namespace {

TEST(FrontDoorScreens, EachNewScreenIsDrawn) {
    rwtest::CPlayRun run;
    rwtest::SPlayOptions options;
    options.headless = false;
    options.timeout = std::chrono::seconds(280);   // software GL on a shared machine draws slowly
    ASSERT_EQ(run.Run(rwtest::FrontDoorScript(true), options), 0) << run.Describe();
    for (const char* shot : {"01_menu_new_player", "02_new_player_typed", "03_gender", "04_body_chooser",
                             "05_colour_window", "06_city_map", "07_escape_menu", "08_menu_with_ann",
                             "09_change_player", "10_confirm_delete", "11_exit_question"}) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (std::string(shot) + ".png"), image)) << shot;
    }
    EXPECT_TRUE(run.Exists("VelmoSaves/Ann.vlm"));
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
