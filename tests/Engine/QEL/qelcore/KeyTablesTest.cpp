// SPDX-License-Identifier: GPL-3.0-or-later
// SDL scancodes -> DirectInput codes -> virtual keys, and key names.
#include <gtest/gtest.h>
#include <SDL2/SDL_scancode.h>

#include <map>
#include <string>

#include "qelcore/KeyTables.h"

using namespace qelcore;

namespace {
// The unsided virtual key whose DiksOfVk holds dik; 0 when none.
int VkOfDik(int dik) {
    // Tries every virtual key from 1 to 255 and returns the first whose list holds dik, so a dik
    // held by no list, such as 256 or -3 in the cases below, gives 0.
    for (int vk = 1; vk < 256; ++vk) {
        // The sided virtual keys are skipped, so the answer for a control, shift or alt code is
        // the unsided key whose list holds both sides.
        if (vk >= 0xA0 && vk <= 0xA5) continue;  // VK_LSHIFT .. VK_RMENU: one side each
        for (int d : DiksOfVk(vk))
            if (d == dik) return vk;
    }
    return 0;
}
} // namespace

TEST(KeyTables, SdlScancodesGiveTheDirectInputCodesTheGameTests) {
    const std::pair<int, int> cases[] = {
        {SDL_SCANCODE_GRAVE, 0x29},    {SDL_SCANCODE_LCTRL, 0x1D},    {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_S, 0x1F},        {SDL_SCANCODE_RETURN, 0x1C},   {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_PAGEUP, 0xC9},   {SDL_SCANCODE_PAGEDOWN, 0xD1}, {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_END, 0xCF},      {SDL_SCANCODE_UP, 0xC8},       {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},    {SDL_SCANCODE_DOWN, 0xD0},     {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_F1, 0x3B},       {SDL_SCANCODE_F11, 0x57},      {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_DELETE, 0xD3},   {SDL_SCANCODE_B, 0x30},        {SDL_SCANCODE_W, 0x11},
        {SDL_SCANCODE_L, 0x26},        {SDL_SCANCODE_E, 0x12},        {SDL_SCANCODE_M, 0x32},
        {SDL_SCANCODE_C, 0x2E},        {SDL_SCANCODE_A, 0x1E},        {SDL_SCANCODE_Z, 0x2C},
        {SDL_SCANCODE_1, 0x02},        {SDL_SCANCODE_0, 0x0B},        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},     {SDL_SCANCODE_KP_7, 0x47},
        {SDL_SCANCODE_UNKNOWN, 0},     {-1, 0},                       {SDL_NUM_SCANCODES, 0},
    };
    // A scancode with no DirectInput code, or one outside 0 to SDL_NUM_SCANCODES - 1 such as -1,
    // maps to 0.
    for (auto [sdl, dik] : cases) EXPECT_EQ(SdlScancodeToDik(sdl), dik) << "scancode " << sdl;
}

TEST(KeyTables, EveryKeyboardKeyGivesADistinctCodeWithAVirtualKey) {
    // Remembers the first scancode that produced each code, so a second scancode giving the same
    // code is reported with both numbers.
    std::map<int, int> firstScancodeOfDik;
    int mapped = 0;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        int dik = SdlScancodeToDik(sc);
        if (!dik) continue;
        ++mapped;
        // Each mapped code must also reach at least one virtual key through VkOfDik.
        EXPECT_NE(VkOfDik(dik), 0) << "dik " << dik << " has no virtual key";
        auto [it, fresh] = firstScancodeOfDik.emplace(dik, sc);
        // The two backslash positions of ISO and ANSI keyboards are one key.
        bool backslashPair = dik == 0x2B;
        EXPECT_TRUE(fresh || backslashPair) << "scancodes " << it->second << " and " << sc << " share " << dik;
    }
    // At least 100 scancodes must map to a nonzero code.
    EXPECT_GE(mapped, 100);  // the whole standard keyboard
}

TEST(KeyTables, VirtualKeysHoldTheirDirectInputCodes) {
    const std::pair<int, int> cases[] = {
        {0x01, 27},   {0x3B, 112},  {0x57, 122},  {0xD3, 0x2E}, {0x1D, 0x11}, {0x9D, 0x11},
        {0x1C, 0x0D}, {0x9C, 0x0D}, {0x0E, 0x08}, {0x0F, 0x09}, {0x39, 0x20}, {0xC8, 0x26},
        {0xCB, 0x25}, {0xCD, 0x27}, {0xD0, 0x28}, {0xC9, 0x21}, {0xD1, 0x22}, {0xC7, 0x24},
        {0xCF, 0x23}, {0x2A, 0x10}, {0x36, 0x10}, {0x0B, '0'},  {0x02, '1'},  {0x00, 0},
        {0x54, 0},    {256, 0},     {-3, 0},
    };
    // The pairs with 0 expected are codes that no virtual key holds.
    for (auto [dik, vk] : cases) EXPECT_EQ(VkOfDik(dik), vk) << "dik " << dik;
    // Letters: the named key's virtual key is the capital letter.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Looks the letter's key up by its one-character name, so this checks the name table and
        // the virtual-key table together.
        int dik = DikFromName(std::string(1, letter));
        ASSERT_GT(dik, 0) << letter;
        EXPECT_EQ(DiksOfVk(letter), std::vector<int>{dik});
    }
}

TEST(KeyTables, VirtualKeyToItsKeys) {
    // An unsided virtual key lists both sides, left code first, while a sided key such as 0xA3
    // lists only its own side.
    EXPECT_EQ(DiksOfVk(0x11), (std::vector<int>{0x1D, 0x9D}));
    EXPECT_EQ(DiksOfVk(0xA3), (std::vector<int>{0x9D}));
    EXPECT_EQ(DiksOfVk(0x0D), (std::vector<int>{0x1C, 0x9C}));
    EXPECT_EQ(DiksOfVk(0x2E), (std::vector<int>{0xD3}));
    // Virtual key 0 and numbers past the table, such as 999, give an empty list.
    EXPECT_TRUE(DiksOfVk(0x00).empty());
    EXPECT_TRUE(DiksOfVk(999).empty());
}

TEST(KeyTables, KeyNames) {
    const std::pair<const char*, int> cases[] = {
        {"LCONTROL", 0x1D}, {"dik_lcontrol", 0x1D}, {"0x1D", 0x1D}, {"0X1d", 0x1D}, {"29", 0x1D},
        {"1", 0x02},        {"0", 0x0B},            {"F11", 0x57},  {"PgUp", 0xC9}, {"NEXT", 0xD1},
        {"grave", 0x29},    {"Escape", 0x01},       {"ESC", 0x01},  {"DELETE", 0xD3},
        {"NUMPADENTER", 0x9C},
        {"", -1},           {"DIK_", -1},           {"nonsense", -1}, {"0x100", -1}, {"00", -1},
        {"0x", -1},         {"12abc", -1},          {"-1", -1},
    };
    // Names match in any case, with or without the dik_ prefix, and also as 0x hex or decimal
    // numbers; an empty name, the bare prefix, an unknown word, a number past 0xFF, a leading
    // zero, 0x with no digits, trailing letters or a minus sign all give -1.
    for (auto [name, dik] : cases) EXPECT_EQ(DikFromName(name), dik) << "'" << name << "'";
}
