// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clothes store played as a player does: a prepared female character with
// $300 and the clothes store open on the map (ShopperSave below) presses Play,
// clicks the store on the map, tries on the front torso and shoes cards, paints
// the top with a preset, checks out, leaves to the map and quits through the
// menus, which saves. With shots, the store, the painting and the cart are saved
// as shots/<n>_<screen>.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Personage.h"
#include "PersonageFields.h"
#include "PlayRun.h"
#include "qelcore/StringUtil.h"

namespace rwtest {

// A new player Ann made at the main menu; quitting leaves her profile.
inline std::string MakeAnnScript() {
    return "1 wait-log Game state 16 -> 8.\n+40 text Ann\n+2 click BOk\n+0 wait-log Ann user was created!\n"
           "+40 close\n+60 click BYes\n";
}

// Ann's character, ready to shop: a woman past the tutorial with $300 and the clothes
// store (type 7) unlocked and clickable on the map, worn clothes bare.
inline void WriteShopperSave(const std::filesystem::path& file) {
    CPersonage ann(nullptr, nullptr);
    SPersonageData& d = ann.Data();
    CPersonageFields fields(d);
    fields.OpenAllGates();
    const char16_t name[] = u"Ann";
    std::memcpy(d.name, name, sizeof name);
    d.gender = 0;
    d.lookId = 1;
    for (int i = 0; i < 4; ++i) d.lookParts[i] = 1;
    for (float& c : d.bodyColors) c = 0.8f;
    d.money = 300;
    fields.PlaceHighlight(7) = fields.PlaceOpen(7) = 1;
    d.lookColors[0].itemId = -1;
    for (int s = 1; s < 4; ++s) d.lookColors[s].itemId = 20000 + 1000 * s;
    ann.SaveToFile(qelcore::Utf8ToWide(file.string()));
}
// The store at map (-40, 146): pixel (472, 238); the first visit's hint is closed first. The front cards of the torso and
// shoes rows stand at x -119 of the rows z 49 and -288.
inline std::string ClothesStoreScript(bool shots) {
    std::string s;
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    auto shot = [&](int n, const std::string& name) {
        line("+" + std::to_string(n) + (shots ? " screenshot shots/" + name + ".png" : " mouse 1 1"));
    };
    line("1 wait-log Game state 16 -> 8.");
    line("+40 click BPlay");
    // The level's friend letter over the map, closed.
    line("+0 wait-control QuestText");
    line("+5 click BOk");
    shot(90, "00_map");
    line("+1 mouse 472 238");
    line("+2 button click 0");
    shot(60, "00_map_walk");
    line("+0 wait-log Clothes store opened: female catalogues.");
    line("+60 click BOk");        // the first visit's hint
    line("+100 mouse 393 335");
    line("+1 button down 0");
    line("+2 button up 0");
    line("+40 mouse 393 672");
    line("+1 button down 0");
    line("+2 button up 0");
    if (shots) {   // the picture shows three pieces tried on: the front accessory too (row z 227)
        line("+40 mouse 393 157");
        line("+1 button down 0");
        line("+2 button up 0");
    }
    shot(80, "01_store_try_on");
    line("+1 click BPaint1");
    shot(150, "02_painting");
    line("+1 click BGetPreset");
    line("+60 click BOk");
    shot(200, "03_cart");
    line("+1 click BCheckout");
    line("+60 click BExit");
    shot(200, "04_map_after_store");
    line("+1 click BMenu");
    line("+60 click BExit");      // the escape menu's exit to the main menu saves
    line("+90 close");
    line("+60 click BYes");
    return s;
}

// Runs the shopper's script on a copy of Ann's prepared files.
inline int Shop(rwtest::CPlayRun& shop, bool shots, const rwtest::SPlayOptions& options) {
    namespace fs = std::filesystem;
    rwtest::CPlayRun make;
    if (make.Run(rwtest::MakeAnnScript()) != 0 || !make.Exists("VelmoSaves/Ann.vlm")) {
        ADD_FAILURE() << "making Ann: " << make.Describe();
        return -100;
    }
    for (const char* folder : {"VelmoSaves", "Users"}) fs::copy(make.Folder() / folder, shop.Folder() / folder);
    fs::copy(make.Folder() / "game.ini", shop.Folder() / "game.ini");
    WriteShopperSave(shop.Folder() / "VelmoSaves" / "Ann.vlm");
    return shop.Run(rwtest::ClothesStoreScript(shots), options);
}

} // namespace rwtest
