// SPDX-License-Identifier: GPL-3.0-or-later
// The home's screens under the real backend, each from a save that stands at the
// door it needs: the home with its panel, the kitchen faded in with the fridge and
// the wardrobe opened from the home after it, the buy-a-home dialog, the furniture
// store in its goods, variants and colour modes and with a cart, and the hotel furnished. Kept with
// RW_KEEP_PLAY_FOLDERS=1 to look at them.
#include <gtest/gtest.h>

#include "../play/HomeScript.h"
#include "PlayRun.h"
#include "PersonageFields.h"
#include "qelcore/TextureLoader.h"

namespace {

struct SScene {
    const char* name;
    int atType;
    bool furnished;                       // the hotel bought and furnished
    std::vector<std::string> lines;       // after entering the place
    std::vector<std::string> shots;
};

void Furnish(CPersonage& ann) {
    CPersonageFields f(ann.Data());
    ann.Data().homeType = 2;
    struct SPiece { int record, id; float r, g, b; } const pieces[] = {
        {9, 3004, 0.55f, 0.7f, 0.6f},  {10, 3501, 0.9f, 0.9f, 0.9f}, {11, 2001, 0.5f, 0.3f, 0.2f},
        {16, 9002, 0.6f, 0.4f, 0.25f}, {22, 5005, 0.3f, 0.4f, 0.7f}, {23, 7002, 0.55f, 0.35f, 0.2f},
        {14, 14002, 0.7f, 0.3f, 0.3f}, {12, 12001, 0.8f, 0.7f, 0.3f}, {17, 17002, 0.3f, 0.3f, 0.3f},
        {13, 13003, 0.6f, 0.2f, 0.3f}, {20, 20002, 0.45f, 0.3f, 0.2f}, {27, 27001, 0.9f, 0.8f, 0.5f},
        {40, 40002, 0.9f, 0.9f, 0.9f}, {26, 26001, 0.2f, 0.2f, 0.2f}};
    for (const SPiece& p : pieces) {
        SFurnishing& slot = f.HomeStuff(p.record);
        slot.itemId = p.id;
        for (int c = 0; c < 2; ++c) {
            const float rgba[4] = {p.r, p.g, p.b, 1.0f};
            std::copy(rgba, rgba + 4, slot.colors + c * 4);
        }
    }
}

class HomeScreens : public ::testing::TestWithParam<SScene> {};

TEST_P(HomeScreens, AreDrawn) {
    const SScene& scene = GetParam();
    rwtest::SHomePixels pixels{};
    ASSERT_TRUE(rwtest::HomePixels(pixels));
    const int* door = scene.atType == 1 ? pixels.home : scene.atType == 2 ? pixels.hotel : pixels.store;
    rwtest::CPlayRun run;
    ASSERT_TRUE(scene.furnished ? rwtest::MakePreparedAnn(run, scene.atType, Furnish)
                                : rwtest::MakePreparedAnn(run, scene.atType));
    std::string script = "1 wait-log Game state 16 -> 8.\n+40 click BPlay\n"
                         // the level's friend letter first
                         "+0 wait-control QuestText\n+5 click BOk\n+90 mouse " + std::to_string(door[0]) +
                         " " + std::to_string(door[1]) + "\n+1 button click 0\n";
    for (const std::string& line : scene.lines) script += line + "\n";
    script += "+1 close\n+60 click BYes\n";
    rwtest::SPlayOptions options;
    options.headless = false;
    options.fixedDt = "0.02";
    options.timeout = std::chrono::seconds(280);   // within the suite's limit
    ASSERT_EQ(run.Run(script, options), 0) << run.Describe();
    for (const std::string& shot : scene.shots) {
        qelcore::SImageRGBA image;
        EXPECT_TRUE(qelcore::LoadImageFile(run.Folder() / "shots" / (shot + ".png"), image)) << shot;
    }
}

// The store opens on the group in the middle of its carousel, under the first visit's note, closed
// first; its variants, then the colour step.
std::vector<std::string> StoreLines() {
    return {"+150 click BOk", "+60 screenshot shots/04_store_goods.png", "+1 click BNext", "+120 screenshot shots/05_store_variants.png",
            "+1 click BNext", "+120 screenshot shots/06_store_colour.png"};
}

// Past the first visit's note: a picture and a flower put into the cart (they take no colour), the
// pointer over the cart's first card: the cards' icons stand beside their names, the hint clear of the cart.
std::vector<std::string> StoreCartLines() {
    std::vector<std::string> l = {"+150 click BOk"};
    for (int i = 0; i < 16; ++i) l.push_back("+20 click BMinus");   // the flooring
    l.insert(l.end(), {"+20 click BPlus", "+20 click BPlus", "+60 click BNext", "+150 click BPlus", "+40 click BNext"});
    for (int i = 0; i < 12; ++i) l.push_back(i == 0 ? "+250 click BPlus" : "+20 click BPlus");   // the flowers
    l.insert(l.end(), {"+60 click BNext", "+150 click BPlus", "+40 click BNext", "+250 mouse 224 418",
                       "+40 screenshot shots/09_store_cart.png"});
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeScreens,
    ::testing::Values(
        // The kitchen, then back in the home the wardrobe, once the panel has slid in again: one start for both.
        // The wardrobe's last row's OFF comes in last: its picture once that stands still.
        SScene{"home", 1, false,
               {"+150 screenshot shots/01_home.png", "+1 click BEat", "+60 screenshot shots/02_kitchen.png",
                "+30 click BBack", "+150 click BWear", "+0 wait-control BUndress3", "+10 screenshot shots/08_wardrobe.png"},
               {"01_home", "02_kitchen", "08_wardrobe"}},
        SScene{"buy", 2, false, {"+150 screenshot shots/03_buy_home.png"}, {"03_buy_home"}},
        SScene{"store", 18, false, StoreLines(), {"04_store_goods", "05_store_variants", "06_store_colour"}},
        SScene{"store_cart", 18, false, StoreCartLines(), {"09_store_cart"}},
        SScene{"hotel", 2, true, {"+150 screenshot shots/07_hotel_furnished.png"}, {"07_hotel_furnished"}}),
    [](const ::testing::TestParamInfo<SScene>& info) { return std::string(info.param.name); });

} // namespace
