// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store played as a player does, from the save the scripted player
// kept at the start of level 2 (kShopperSave: a woman in her first clothes,
// the clothes store open, $35): a first run works shifts at her job in the
// gallery and goes out to the main menu, which saves; the second presses Play,
// clicks the store on the map, tries on the front torso and shoes cards, paints
// the top with a preset, checks out, leaves to the map and quits through the
// menus, which saves. With shots, the store, the painting and the cart are
// saved as shots/<n>_<screen>.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "KeptPlayer.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "qelcore/StringUtil.h"

namespace rwtest {

// One level-2 task is done at its start: Play brings the news, the network over the map, then the map.
inline constexpr const char* kShopperSave = "level02.vlm";
// Shifts at the gallery, her job, that pay for the pieces.
inline constexpr int kShopperShifts = 5;

inline void CloseTheNews(CScriptWriter& s) {
    s.Line(0, "wait-control BMap");
    s.Line(10, "click BMap");
    s.WaitForMap();
}

inline void LeaveToTheMainMenu(CScriptWriter& s) {
    s.Line(1, "click BMenu");
    s.Line(60, "click BExit");   // the escape menu's exit to the main menu saves
}

// The first run: Play, the shifts at the gallery, out to the main menu and quit.
inline std::string EarnForClothesScript() {
    CScriptWriter s(false);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    CloseTheNews(s);
    s.EnterPlace(L"galereya", "BWork", false);   // her workplace asks whether to work
    s.Line(10, "click BWork");
    s.Line(0, "wait-control BBack");
    for (int i = 0; i < kShopperShifts; ++i) s.Line(25, "click BWork");
    s.Line(40, "click BBack");
    s.Line(0, "wait-control BExit");
    s.Line(10, "click BExit");
    s.WaitForMap();
    LeaveToTheMainMenu(s);
    s.Line(90, "close");
    s.Line(60, "click BYes");
    return s.Text();
}

// The store at map (-40, 146): pixel (472, 238). The front cards of the torso and shoes rows stand at x -119 of
// the rows z 49 and -288. The purchase does a second level task: the news comes again, then the map.
inline std::string ClothesStoreScript(bool shots) {
    CScriptWriter s(shots);
    s.First("1 wait-log Game state 16 -> 8.");
    s.Line(40, "click BPlay");
    s.CloseLevelLetter();
    CloseTheNews(s);
    s.Shot(1, "00_map");
    s.Line(1, "mouse 472 238");
    s.Line(2, "button click 0");
    s.Shot(60, "00_map_walk");
    s.Line(0, "wait-log Clothes store opened: female catalogues.");
    s.Line(100, "mouse 393 335");
    s.Line(1, "button down 0");
    s.Line(2, "button up 0");
    s.Line(40, "mouse 393 672");
    s.Line(1, "button down 0");
    s.Line(2, "button up 0");
    if (shots) {   // the picture shows three pieces tried on: the front accessory too (row z 227)
        s.Line(40, "mouse 393 157");
        s.Line(1, "button down 0");
        s.Line(2, "button up 0");
    }
    s.Shot(80, "01_store_try_on");
    s.Line(1, "click BPaint1");
    s.Shot(150, "02_painting");
    s.Line(1, "click BGetPreset");
    s.Line(60, "click BOk");
    s.Shot(200, "03_cart");
    s.Line(1, "click BCheckout");
    CloseTheNews(s);   // the task done takes her from the store to the news
    s.Shot(200, "04_map_after_store");
    LeaveToTheMainMenu(s);
    s.Line(90, "close");
    s.Line(60, "click BYes");
    return s.Text();
}

// Ann's kept save installed and the shifts worked (a first run): 0, or the first run's exit code.
inline int EarnForClothes(rwtest::CPlayRun& shop, const rwtest::SPlayOptions& options) {
    if (!InstallKeptPlayer(shop.Folder(), L"Ann", kShopperSave)) {
        ADD_FAILURE() << "no kept save";
        return -100;
    }
    SPlayOptions work = options;
    work.maxFrames = 4000;
    const int code = shop.Run(EarnForClothesScript(), work);
    if (code != 0) ADD_FAILURE() << "the shifts: " << shop.Describe();
    return code;
}

// The shifts, then the shopper's script.
inline int Shop(rwtest::CPlayRun& shop, bool shots, const rwtest::SPlayOptions& options) {
    const int code = EarnForClothes(shop, options);
    return code != 0 ? code : shop.Run(rwtest::ClothesStoreScript(shots), options);
}

} // namespace rwtest
