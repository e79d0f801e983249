// SPDX-License-Identifier: GPL-3.0-or-later
// The log's own wide formatter: %s is a wide string, and numbers match the C
// library's printf in the C locale.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>
#include "qelcore/Log.h"

using qelcore::FormatWide;

namespace {

// Each row holds a label, printed when its check fails, with the formatter's output and the text
// expected; got is computed while the vector is built, so every call runs before any comparison.
struct Case {
    const char* what;
    std::wstring got;
    std::wstring want;
};

TEST(LogFormat, FormatsTheGamesWideFormats) {
    // A typed null pointer, so the variadic call receives a wide string pointer that is null,
    // which the formatter must print as (null).
    const wchar_t* nullText = nullptr;
    const std::vector<Case> cases = {
        {"%s is a wide string", FormatWide(L"%s don't loaded.", L"Data\\a.xml"), L"Data\\a.xml don't loaded."},
        {"%ls is a wide string", FormatWide(L"[%ls]", L"x"), L"[x]"},
        {"%S and %hs are narrow UTF-8", FormatWide(L"%S/%hs", "ab", "\xD0\x96"), L"ab/\u0416"},
        {"several strings", FormatWide(L"%s%s%s%s", L"a", L"b", L"c", L"d"), L"abcd"},
        {"string and int", FormatWide(L"%s +%i", L"Money", 25), L"Money +25"},
        {"mode text", FormatWide(L"%i x %i", 1024, 768), L"1024 x 768"},
        {"two-digit name", FormatWide(L"hint_fon_%.2d", 5), L"hint_fon_05"},
        {"two-digit keeps more digits", FormatWide(L"%.2d", 123), L"123"},
        {"ini float", FormatWide(L"%f", 0.5), L"0.500000"},
        {"two decimals", FormatWide(L"%s%.2f", L"v=", 3.14159), L"v=3.14"},
        {"percent sign", FormatWide(L"100%% sure"), L"100% sure"},
        {"wide char", FormatWide(L"%c%c", L'\u0416', L'z'), L"\u0416z"},
        {"Cyrillic string", FormatWide(L"<%s>", L"\u041F\u0440\u0438\u0432\u0435\u0442"), L"<\u041F\u0440\u0438\u0432\u0435\u0442>"},
        {"non-BMP string", FormatWide(L"%s", L"\U0001F600"), L"\U0001F600"},
        {"null string", FormatWide(L"%s", nullText), L"(null)"},
        {"string precision", FormatWide(L"%.3s|", L"abcdef"), L"abc|"},
        {"string width", FormatWide(L"%5s|%-5s|", L"ab", L"cd"), L"   ab|cd   |"},
        {"star width", FormatWide(L"%*d", 5, 42), L"   42"},
        {"hex", FormatWide(L"%x %X %08x", 255u, 255u, 0xBEEFu), L"ff FF 0000beef"},
        {"unsigned", FormatWide(L"%u", 4000000000u), L"4000000000"},
        {"long long", FormatWide(L"%lld", 1LL << 40), L"1099511627776"},
        {"size_t", FormatWide(L"%zu", size_t(7)), L"7"},
        {"zero pad negative", FormatWide(L"%05d", -42), L"-0042"},
        {"left justify", FormatWide(L"%-4d|", 7), L"7   |"},
        {"unknown conversion kept", FormatWide(L"%q and %y"), L"%q and %y"},
        {"cut-off conversion kept", FormatWide(L"50%"), L"50%"},
        {"no conversion", FormatWide(L"Init window [OK]."), L"Init window [OK]."},
        {"argument after a string", FormatWide(L"%s:%d", L"line", 245), L"line:245"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Numbers must come out as the C library prints them in the C locale, for every
// flag combination the game's formats might use.
TEST(LogFormat, NumbersMatchTheCLibrary) {
    // Width, left justify, zero pad, sign, space and precision on integers; with %.0d a zero value
    // prints nothing in the C library, and the formatter must match.
    const wchar_t* intFormats[] = {L"%d", L"%5d", L"%-5d|", L"%05d", L"%+d", L"% d", L"%.3d", L"%.0d",
                                   L"%8.3d", L"%i"};
    // INT_MIN and INT_MAX give the longest digit strings and test sign handling at both ends.
    const int ints[] = {0, 1, -1, 42, -42, 12345, INT_MAX, INT_MIN};
    // The # forms add a 0x or leading 0 prefix, which the C library leaves off for zero, a value
    // covered here.
    const wchar_t* uintFormats[] = {L"%u", L"%x", L"%X", L"%#x", L"%o", L"%#o", L"%08X", L"%.5x"};
    const unsigned uints[] = {0u, 1u, 255u, 0xDEADBEEFu, UINT_MAX};
    const wchar_t* floatFormats[] = {L"%f", L"%.2f", L"%10.3f", L"%-10.1f|", L"%e", L"%.3E", L"%g", L"%.10g",
                                     L"%G", L"%+f", L"%012.4f", L"%.0f", L"%a"};
    // Signed zero, NaN and both infinities test the special spellings; 2.5 and 3.5 under %.0f
    // print as 2 and 4 in the C library, and 123456789.125 under %.2f is an exact tie at the third
    // decimal.
    const double floats[] = {0.0, -0.0, 1.5, -2.345, 1e-5, 0.1, 123456789.125, 1e300, 2.5, 3.5,
                             std::nan(""), HUGE_VAL, -HUGE_VAL};
    // 512 wide characters hold the longest result: 1e300 under %f is 301 integer digits plus
    // .000000, 308 characters.
    wchar_t want[512];
    for (const wchar_t* f : intFormats)
        for (int v : ints) {
            // swprintf in the untouched C locale is the reference, so a difference in digits,
            // padding or rounding fails with the format and value named.
            std::swprintf(want, 512, f, v);
            EXPECT_EQ(FormatWide(f, v), want) << f << " value " << v;
        }
    for (const wchar_t* f : uintFormats)
        for (unsigned v : uints) {
            std::swprintf(want, 512, f, v);
            EXPECT_EQ(FormatWide(f, v), want) << f << " value " << v;
        }
    for (const wchar_t* f : floatFormats)
        for (double v : floats) {
            std::swprintf(want, 512, f, v);
            EXPECT_EQ(FormatWide(f, v), want) << f << " value " << v;
        }
}

} // namespace
