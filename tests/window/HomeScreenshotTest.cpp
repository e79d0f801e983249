// SPDX-License-Identifier: GPL-3.0-or-later
// The home's screens under the real backend, each from the save the scripted
// player kept at her home's door (rwtest::kHomeSave), walking to the place it
// needs: the home with its panel, the kitchen faded in with the fridge and
// the wardrobe opened from the home after it, the buy-a-home dialog, the furniture
// store in its goods, variants and colour modes and with a cart, and the hotel as the player buys and
// furnishes it (the store's cart paid, back home through the map). Kept with
// RW_KEEP_PLAY_FOLDERS=1 to look at them.
#include <gtest/gtest.h>

#include "../play/HomeScript.h"
#include "KeptPlayer.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "PersonageFields.h"
#include "qelcore/TextureLoader.h"

namespace {

struct SScene {
    const char* name;
    int atType;            // the place type she walks into: her home, the hotel or the furniture store
    const char* control;   // at rest once she is in
    // After entering the place; the map's buildings are found at the pixels given.
    std::vector<std::string> (*lines)(const rwtest::SHomePixels&);
    std::vector<std::string> shots;
    // The furnishing records (goods types) the player's purchases fill in the save the run leaves.
    std::vector<int> bought{};
};

class HomeScreens : public ::testing::TestWithParam<SScene> {};

TEST_P(HomeScreens, AreDrawn) {
    const SScene& scene = GetParam();
    rwtest::SHomePixels pixels{};
    ASSERT_TRUE(rwtest::HomePixels(pixels));
    const int* door = scene.atType == 1 ? pixels.home : scene.atType == 2 ? pixels.hotel : pixels.store;
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kHomeSave));
    std::string script = "1 wait-log Game state 16 -> 8.\n+40 click BPlay\n"
                         // the level's friend letter first
                         "+0 wait-control QuestText\n+5 click BOk\n+90 mouse " + std::to_string(door[0]) +
                         " " + std::to_string(door[1]) + "\n+1 button click 0\n+0 wait-control " + scene.control + "\n";
    for (const std::string& line : scene.lines(pixels)) script += line + "\n";
    script += "+1 close\n+60 click BYes\n";
    rwtest::SPlayOptions options;
    options.headless = false;
    options.fixedDt = "0.02";
    options.maxFrames = 8000;   // the furnished hotel walks to the store and back
    options.timeout = std::chrono::seconds(280);   // within the suite's limit
    ASSERT_EQ(run.Run(script, options), 0) << run.Describe();
    if (!scene.bought.empty()) {
        CPersonage ann(nullptr, nullptr);
        ASSERT_EQ(ann.LoadFromFile((run.Folder() / "VelmoSaves" / "Ann.vlm").wstring(), 0), 1);
        CPersonageFields f(ann.Data());
        EXPECT_EQ(ann.Data().homeType, scene.atType);
        for (int type : scene.bought) EXPECT_NE(f.HomeStuff(type).itemId, -1) << "goods type " << type;
    }
    for (const std::string& shot : scene.shots) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (shot + ".png"), image)) << shot;
    }
}

// The store opens on the group in the middle of its carousel (notes are off); its variants, then the
// colour step.
std::vector<std::string> StoreLines(const rwtest::SHomePixels&) {
    return {"+60 screenshot shots/04_store_goods.png", "+1 click BNext", "+120 screenshot shots/05_store_variants.png",
            "+1 click BNext", "+120 screenshot shots/06_store_colour.png"};
}

// From the store's first group, the flooring: a picture and a flower put into the cart (they take no colour).
std::vector<std::string> PictureAndFlowerLines() {
    std::vector<std::string> l;
    for (int i = 0; i < 16; ++i) l.push_back("+20 click BMinus");   // the flooring
    l.insert(l.end(), {"+20 click BPlus", "+20 click BPlus", "+60 click BNext", "+150 click BPlus", "+40 click BNext"});
    for (int i = 0; i < 12; ++i) l.push_back(i == 0 ? "+250 click BPlus" : "+20 click BPlus");   // the flowers
    l.insert(l.end(), {"+60 click BNext", "+150 click BPlus", "+40 click BNext"});
    return l;
}

// A picture and a flower in the cart, the pointer over the cart's first card: the cards' icons stand
// beside their names, the hint clear of the cart.
std::vector<std::string> StoreCartLines(const rwtest::SHomePixels&) {
    std::vector<std::string> l = {"+60 mouse 1 1"};
    for (const std::string& line : PictureAndFlowerLines()) l.push_back(line);
    l.insert(l.end(), {"+250 mouse 224 418", "+40 screenshot shots/09_store_cart.png"});
    return l;
}

// The lines of a walk into a building (rwtest::WalkInto), one a line.
std::vector<std::string> WalkLines(const int at[2]) {
    std::string walk;
    rwtest::WalkInto(walk, at, 500);
    std::vector<std::string> l;
    for (size_t from = 0, to; (to = walk.find('\n', from)) != std::string::npos; from = to + 1)
        l.push_back(walk.substr(from, to - from));
    return l;
}

// The hotel as the player furnishes it: bought at its door, then a picture and a flower bought in the
// furniture store and paid, and back in the hotel.
std::vector<std::string> HotelFurnishedLines(const rwtest::SHomePixels& p) {
    std::vector<std::string> l = {"+0 wait-control BBuyAppartment", "+5 click BBuyAppartment", "+30 click BOk",
                                  "+150 click BExit", "+150 mouse 1 1"};
    for (const std::string& line : WalkLines(p.store)) l.push_back(line);
    l.push_back("+200 mouse 1 1");
    for (const std::string& line : PictureAndFlowerLines()) l.push_back(line);
    l.insert(l.end(), {"+150 click BPay", "+60 click BExit", "+150 mouse 1 1"});
    // The walk ends at the door and goes in: one click, then the home's panel.
    l.insert(l.end(), {"+1 mouse " + std::to_string(p.hotel[0]) + " " + std::to_string(p.hotel[1]), "+1 button click 0",
                       "+5 mouse 1 1", "+0 wait-control BEat", "+30 screenshot shots/07_hotel_furnished.png"});
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeScreens,
    ::testing::Values(
        // The kitchen, then back in the home the wardrobe, once the panel has slid in again: one start for both.
        // The wardrobe's last row's OFF comes in last: its picture once that stands still.
        SScene{"home", 1, "BEat",
               [](const rwtest::SHomePixels&) -> std::vector<std::string> {
                   return {"+150 screenshot shots/01_home.png", "+1 click BEat", "+60 screenshot shots/02_kitchen.png",
                           "+30 click BBack", "+150 click BWear", "+0 wait-control BUndress3",
                           "+10 screenshot shots/08_wardrobe.png"};
               },
               {"01_home", "02_kitchen", "08_wardrobe"}},
        SScene{"buy", 2, "BBuyAppartment",
               [](const rwtest::SHomePixels&) -> std::vector<std::string> { return {"+150 screenshot shots/03_buy_home.png"}; },
               {"03_buy_home"}},
        SScene{"store", 18, "BMinus", StoreLines, {"04_store_goods", "05_store_variants", "06_store_colour"}},
        SScene{"store_cart", 18, "BMinus", StoreCartLines, {"09_store_cart"}},
        SScene{"hotel", 2, "BBuyAppartment", HotelFurnishedLines, {"07_hotel_furnished"}, {12, 40}}),
    [](const ::testing::TestParamInfo<SScene>& info) { return std::string(info.param.name); });

} // namespace
