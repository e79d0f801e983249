// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/KeyTables.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <charconv>
#include <string>

namespace qelcore {
namespace {

// One row of kDikKeys, which links a DirectInput code to a virtual key and a name.
struct SDikKey {
    int dik;
    // Several rows share one virtual key, such as both Shift keys under 0x10 or both Enter keys
    // under 0x0D. DiksOfVk collects every row for a virtual key.
    int vk;
    // Matched by DikFromName without regard to letter case.
    const char* name;
};

// DirectInput codes with their virtual keys and names (the DIK_ names without prefix).
constexpr SDikKey kDikKeys[] = {
    {0x01, 0x1B, "ESCAPE"}, {0x02, '1', "1"}, {0x03, '2', "2"}, {0x04, '3', "3"}, {0x05, '4', "4"},
    {0x06, '5', "5"}, {0x07, '6', "6"}, {0x08, '7', "7"}, {0x09, '8', "8"}, {0x0A, '9', "9"},
    {0x0B, '0', "0"}, {0x0C, 0xBD, "MINUS"}, {0x0D, 0xBB, "EQUALS"}, {0x0E, 0x08, "BACK"},
    {0x0F, 0x09, "TAB"}, {0x10, 'Q', "Q"}, {0x11, 'W', "W"}, {0x12, 'E', "E"}, {0x13, 'R', "R"},
    {0x14, 'T', "T"}, {0x15, 'Y', "Y"}, {0x16, 'U', "U"}, {0x17, 'I', "I"}, {0x18, 'O', "O"},
    {0x19, 'P', "P"}, {0x1A, 0xDB, "LBRACKET"}, {0x1B, 0xDD, "RBRACKET"}, {0x1C, 0x0D, "RETURN"},
    {0x1D, 0x11, "LCONTROL"}, {0x1E, 'A', "A"}, {0x1F, 'S', "S"}, {0x20, 'D', "D"}, {0x21, 'F', "F"},
    {0x22, 'G', "G"}, {0x23, 'H', "H"}, {0x24, 'J', "J"}, {0x25, 'K', "K"}, {0x26, 'L', "L"},
    {0x27, 0xBA, "SEMICOLON"}, {0x28, 0xDE, "APOSTROPHE"}, {0x29, 0xC0, "GRAVE"},
    {0x2A, 0x10, "LSHIFT"}, {0x2B, 0xDC, "BACKSLASH"}, {0x2C, 'Z', "Z"}, {0x2D, 'X', "X"},
    {0x2E, 'C', "C"}, {0x2F, 'V', "V"}, {0x30, 'B', "B"}, {0x31, 'N', "N"}, {0x32, 'M', "M"},
    {0x33, 0xBC, "COMMA"}, {0x34, 0xBE, "PERIOD"}, {0x35, 0xBF, "SLASH"}, {0x36, 0x10, "RSHIFT"},
    {0x37, 0x6A, "MULTIPLY"}, {0x38, 0x12, "LMENU"}, {0x39, 0x20, "SPACE"}, {0x3A, 0x14, "CAPITAL"},
    {0x3B, 0x70, "F1"}, {0x3C, 0x71, "F2"}, {0x3D, 0x72, "F3"}, {0x3E, 0x73, "F4"}, {0x3F, 0x74, "F5"},
    {0x40, 0x75, "F6"}, {0x41, 0x76, "F7"}, {0x42, 0x77, "F8"}, {0x43, 0x78, "F9"}, {0x44, 0x79, "F10"},
    {0x45, 0x90, "NUMLOCK"}, {0x46, 0x91, "SCROLL"}, {0x47, 0x67, "NUMPAD7"}, {0x48, 0x68, "NUMPAD8"},
    {0x49, 0x69, "NUMPAD9"}, {0x4A, 0x6D, "SUBTRACT"}, {0x4B, 0x64, "NUMPAD4"}, {0x4C, 0x65, "NUMPAD5"},
    {0x4D, 0x66, "NUMPAD6"}, {0x4E, 0x6B, "ADD"}, {0x4F, 0x61, "NUMPAD1"}, {0x50, 0x62, "NUMPAD2"},
    {0x51, 0x63, "NUMPAD3"}, {0x52, 0x60, "NUMPAD0"}, {0x53, 0x6E, "DECIMAL"}, {0x56, 0xE2, "OEM_102"},
    {0x57, 0x7A, "F11"}, {0x58, 0x7B, "F12"}, {0x9C, 0x0D, "NUMPADENTER"}, {0x9D, 0x11, "RCONTROL"},
    {0xB5, 0x6F, "DIVIDE"}, {0xB7, 0x2C, "SYSRQ"}, {0xB8, 0x12, "RMENU"}, {0xC5, 0x13, "PAUSE"},
    {0xC7, 0x24, "HOME"}, {0xC8, 0x26, "UP"}, {0xC9, 0x21, "PRIOR"}, {0xCB, 0x25, "LEFT"},
    {0xCD, 0x27, "RIGHT"}, {0xCF, 0x23, "END"}, {0xD0, 0x28, "DOWN"}, {0xD1, 0x22, "NEXT"},
    {0xD2, 0x2D, "INSERT"}, {0xD3, 0x2E, "DELETE"}, {0xDB, 0x5B, "LWIN"}, {0xDC, 0x5C, "RWIN"},
    {0xDD, 0x5D, "APPS"},
};

// Names people type that DirectInput spells differently.
constexpr std::pair<const char*, int> kAliases[] = {
    {"ESC", 0x01}, {"BACKSPACE", 0x0E}, {"ENTER", 0x1C}, {"PGUP", 0xC9}, {"PGDN", 0xD1},
    {"PAGEUP", 0xC9}, {"PAGEDOWN", 0xD1}, {"LCTRL", 0x1D}, {"RCTRL", 0x9D}, {"LALT", 0x38},
    {"RALT", 0xB8}, {"KP_ENTER", 0x9C}, {"DEL", 0xD3}, {"CAPSLOCK", 0x3A},
};

// Side-specific virtual keys that name one key only.
constexpr std::pair<int, int> kSidedVk[] = {
    {0xA0, 0x2A}, {0xA1, 0x36}, {0xA2, 0x1D}, {0xA3, 0x9D}, {0xA4, 0x38}, {0xA5, 0xB8},
};

// Pairs of SDL scancode and DirectInput code. Two SDL codes may share one DirectInput code, as
// BACKSLASH and NONUSHASH both do with 0x2B. SdlScancodeToDik turns these pairs into a dense array
// on first use.
constexpr std::pair<int, int> kSdlToDik[] = {
    {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05}, {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B}, {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D}, {SDL_SCANCODE_BACKSPACE, 0x0E}, {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14}, {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18}, {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_D, 0x20}, {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23}, {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26}, {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_NONUSHASH, 0x2B}, {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E}, {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35}, {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C}, {SDL_SCANCODE_F3, 0x3D}, {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40}, {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_F10, 0x44}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46}, {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49}, {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_6, 0x4D}, {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F}, {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52}, {SDL_SCANCODE_KP_PERIOD, 0x53}, {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58}, {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D}, {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8}, {SDL_SCANCODE_PAUSE, 0xC5}, {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8}, {SDL_SCANCODE_PAGEUP, 0xC9}, {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD}, {SDL_SCANCODE_END, 0xCF}, {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1}, {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB}, {SDL_SCANCODE_RGUI, 0xDC}, {SDL_SCANCODE_APPLICATION, 0xDD},
};

// Compares two strings ignoring case for ASCII letters only: lowercase a..z are raised by 32 to
// A..Z, and every other byte must match exactly. For example, "lcontrol" equals "LCONTROL", but
// strings of different lengths are never equal.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Reads a whole string as a decimal number, or as hexadecimal after "0x" or "0X". For example,
// "0x1D" and "29" both give 29. The result is -1 when anything is left over or the number does not
// fit an int.
int ParseNumber(std::string_view text) {
    int base = 10;
    // The size test needs at least one digit after the prefix. A bare "0x" stays in base 10, where
    // parsing stops at 'x' and the call returns -1.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Rejecting a partial parse makes "12ab" give -1 instead of 12.
    if (ec != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

} // namespace

// Gives the DirectInput code for an SDL scancode, or 0 for any scancode outside the SDL range or
// not listed in kSdlToDik. The array is built once, on the first call.
int SdlScancodeToDik(int sdlScancode) {
    static const std::array<int, SDL_NUM_SCANCODES> table = [] {
        // Zero-initialised, so every scancode without a pair maps to 0.
        std::array<int, SDL_NUM_SCANCODES> t{};
        // Built as a function-local static, so the language initialises it once even if the first
        // calls come from several threads. For example, SDL_SCANCODE_A is stored as 0x1E.
        for (auto [sdl, dik] : kSdlToDik) t[size_t(sdl)] = dik;
        return t;
    }();
    // Checked before indexing, so negative or too-large scancodes give 0.
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return 0;
    return table[size_t(sdlScancode)];
}

// Every virtual key from 0 to 255 gets a list of DirectInput codes. The returned reference points
// into a static table and stays valid for the program's lifetime.
const std::vector<int>& DiksOfVk(int vk) {
    static const std::array<std::vector<int>, 256> table = [] {
        std::array<std::vector<int>, 256> t;
        // Codes are appended in kDikKeys order, so 0x11 lists 0x1D before 0x9D.
        for (const auto& k : kDikKeys) t[size_t(k.vk)].push_back(k.dik);
        // The side-specific keys add one code each. For example, 0xA2 lists only 0x1D, and 0xA5
        // lists only 0xB8.
        for (auto [sidedVk, dik] : kSidedVk) t[size_t(sidedVk)].push_back(dik);
        return t;
    }();
    // Out-of-range keys get this empty list, so callers can always iterate over the result.
    static const std::vector<int> none;
    if (vk < 0 || vk > 255) return none;
    return table[size_t(vk)];
}

// Tries, in order: a number, then a kDikKeys name, then an alias. The first match wins.
int DikFromName(std::string_view name) {
    // The prefix is dropped only when something follows it. "DIK_" alone stays as it is and
    // matches nothing, so the result is -1.
    if (name.size() > 4 && SameNoCase(name.substr(0, 4), "DIK_")) name.remove_prefix(4);
    if (name.empty()) return -1;
    // A single digit is the digit key, as in DIK_1; longer numbers are codes.
    if (name.size() > 1 && name[0] >= '0' && name[0] <= '9') {
        // Longer numbers go through ParseNumber. For example, "0x1D" and "29" both give 29, "300"
        // gives -1, and a single "1" falls through to the name lookup and gives 0x02.
        int code = ParseNumber(name);
        return (code >= 1 && code <= 255) ? code : -1;
    }
    for (const auto& k : kDikKeys)
        if (SameNoCase(name, k.name)) return k.dik;
    // Aliases are checked only after every DirectInput name fails to match.
    for (auto [alias, dik] : kAliases)
        if (SameNoCase(name, alias)) return dik;
    return -1;
}

} // namespace qelcore
