// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversions at the I/O boundary, fixed UTF-16 fields, case folding and
// the C-locale number readers.
#include <gtest/gtest.h>

#include <climits>
#include <vector>
#include "qelcore/StringUtil.h"

namespace {

using namespace qelcore;

// Tests the text helpers. They convert among wide strings, UTF-8 and UTF-16, and invalid input
// becomes U+FFFD without eating the characters that follow it. Fixed-width UTF-16 fields truncate
// at a whole code point, terminate with zero and pad with zeros. Comparison ignores case for Latin
// and Cyrillic, with a variant that folds only A..Z. Integer and float readers follow C-locale
// rules. Each test is driven by a table and streams the failing input, so a failure names its own
// case.
TEST(StringUtil, RoundTripsThroughUtf8AndUtf16) {
    // The texts cover empty text, plain ASCII, characters inside the Basic Multilingual Plane, and
    // characters above U+FFFF. Those above U+FFFF need a surrogate pair in UTF-16 and four bytes
    // in UTF-8.
    const std::wstring texts[] = {L"", L"plain", L"\u041F\u0440\u0438\u0432\u0435\u0442 \u0451\u0401",
                                  L"caf\u00E9 \u00DF \u0141\u00F3d\u017A", L"\U0001F600 and \U00010348",
                                  L"mixed \u0416\U0001F600z"};
    for (const auto& t : texts) {
        // Both round trips must return the input unchanged, so neither direction drops or changes
        // a code point.
        EXPECT_EQ(Utf8ToWide(WideToUtf8(t)), t);
        EXPECT_EQ(Utf16ToWide(WideToUtf16(t)), t);
    }
}

TEST(StringUtil, EncodesTheExpectedUnits) {
    EXPECT_EQ(WideToUtf8(L"\u0416"), "\xD0\x96");
    EXPECT_EQ(WideToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
    // A character above U+FFFF becomes two units, a high surrogate followed by a low one.
    EXPECT_EQ(WideToUtf16(L"\U0001F600"), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(WideToUtf16(L"\u0416a"), (std::u16string{0x0416, u'a'}));
}

TEST(StringUtil, InvalidInputBecomesReplacementWithoutSwallowingText) {
    EXPECT_EQ(Utf8ToWide("\xC3" "A"), L"\uFFFD" L"A");              // truncated sequence
    EXPECT_EQ(Utf8ToWide("\xC0\xAF"), L"\uFFFD\uFFFD");              // overlong '/'
    EXPECT_EQ(Utf8ToWide("x\xE2\x82"), L"x\uFFFD\uFFFD");            // cut at the end
    // Any number of replacements may come out, but UTF-8 decoding must never yield a surrogate
    // value.
    for (wchar_t c : Utf8ToWide("\xED\xA0\x80"))                      // an encoded surrogate
        EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF);
    EXPECT_EQ(Utf16ToWide(std::u16string{u'a', 0xD800, u'b'}), L"a\uFFFDb");  // lone high surrogate
    EXPECT_EQ(Utf16ToWide(std::u16string{0xDC00}), L"\uFFFD");
    // A lone surrogate in a wide string is encoded as the replacement character, never as a
    // surrogate sequence.
    EXPECT_EQ(WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

TEST(StringUtil, FixedFieldTruncatesTerminatesAndPads) {
    struct Case { std::wstring text; size_t units; std::u16string want; };
    // Worked cases. "abcdef" in 4 units keeps 3 letters and a terminator. "ab" plus a pair in 4
    // units has no room for the pair and a terminator, so the pair is dropped and units 2 and 3
    // become zero. With 5 units the pair fits, with the zero in unit 4. A width of 1 holds only
    // the terminator.
    const std::vector<Case> cases = {
        {L"abcdef", 4, {u'a', u'b', u'c', 0}},
        {L"ab", 6, {u'a', u'b', 0, 0, 0, 0}},
        {L"ab\U0001F600", 4, {u'a', u'b', 0, 0}},          // never half a surrogate pair
        {L"ab\U0001F600", 5, {u'a', u'b', 0xD83D, 0xDE00, 0}},
        {L"", 3, {0, 0, 0}},
        {L"x", 1, {0}},
    };
    for (const Case& c : cases) {
        // The 0xFFFF fill shows any unit the writer leaves untouched, and the extra unit catches
        // writes past the width.
        std::u16string field(c.units + 1, 0xFFFF);  // one guard unit after the field
        WriteUtf16Field(c.text, field.data(), c.units);
        EXPECT_EQ(field.substr(0, c.units), c.want);
        EXPECT_EQ(field[c.units], 0xFFFF) << "wrote past the field";
        // Reading stops at the first zero, so the expected text is want up to its first
        // terminator.
        EXPECT_EQ(ReadUtf16Field(field.data(), c.units), Utf16ToWide(c.want.substr(0, c.want.find(u'\0'))));
    }
    const char16_t full[3] = {u'a', u'b', u'c'};   // no terminator: stops at the width
    EXPECT_EQ(ReadUtf16Field(full, 3), L"abc");
}

TEST(StringUtil, EqualsNoCaseFoldsLatinAndCyrillic) {
    struct Case { wchar_t a, b; bool same; };
    // Each pair is compared in both orders below, so a mapping that works one way only fails. The
    // false rows check that neighbours of folding pairs are not merged.
    const Case cases[] = {{L'A', L'a', true},    {0xC0, 0xE0, true},   {0xDE, 0xFE, true},   {0xD7, 0xF7, false},
                          {0xDF, 0xFF, false},   {0x100, 0x101, true}, {0x101, 0x102, false}, {0x141, 0x142, true},
                          {0x178, 0xFF, true},   {0x17D, 0x17E, true}, {0x130, 0x131, false}, {0x416, 0x436, true},
                          {0x42F, 0x44F, true},  {0x401, 0x451, true}, {0x40F, 0x45F, true},  {L'1', L'Q', false}};
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsNoCase(std::wstring(1, c.a), std::wstring(1, c.b)), c.same) << int(c.a) << " " << int(c.b);
        EXPECT_EQ(EqualsNoCase(std::wstring(1, c.b), std::wstring(1, c.a)), c.same) << int(c.b) << " " << int(c.a);
    }
    EXPECT_TRUE(EqualsNoCase(L"\u041F\u0420\u0418\u0412\u0415\u0422 Bob", L"\u043F\u0440\u0438\u0432\u0435\u0442 bOB"));
    EXPECT_FALSE(EqualsNoCase(L"abc", L"abd"));
    // The ASCII variant folds A..Z only.
    EXPECT_TRUE(EqualsNoCaseAscii(L"Data\\XMLs", L"data\\xmls"));
    EXPECT_FALSE(EqualsNoCaseAscii(L"\u0416", L"\u0436"));
    // The ASCII variant also takes narrow string_views.
    EXPECT_TRUE(EqualsNoCaseAscii(std::string_view("CONFIG.xml"), std::string_view("config.XML")));
    // ToLowerAscii leaves every character above ASCII as it is.
    EXPECT_EQ(ToLowerAscii(L"ABC\u0416"), L"abc\u0416");
}

TEST(StringUtil, IntegersParseLikeTheIniReader) {
    struct Case { const wchar_t* text; int want; };
    // The reader skips leading spaces, takes an optional sign and the leading digits, and stops at
    // anything else. Overflow clamps to INT_MAX or INT_MIN. Text with no digits gives 0: "abc"
    // gives 0, and so does "0.5". Only empty text returns the fallback, -77.
    const Case cases[] = {{L"12abc", 12}, {L"-5", -5},  {L"  7", 7},        {L"+3", 3},
                          {L"abc", 0},    {L"1024", 1024}, {L"99999999999", INT_MAX},
                          {L"-99999999999", INT_MIN}, {L"0.5", 0}};
    for (const Case& c : cases) EXPECT_EQ(ParseIntLeading(c.text, -77), c.want) << c.text;
    EXPECT_EQ(ParseIntLeading(L"", -77), -77);
}

TEST(StringUtil, FloatsUseTheCLocaleRules) {
    struct Case { const wchar_t* text; float want; bool ok; };
    // Leading spaces and trailing junk are accepted. A lone "-" and empty text fail. "0,5" reads
    // as 0 with ok true, since only '.' is a decimal point.
    const Case cases[] = {{L"0.500000", 0.5f, true}, {L"1e3", 1000.0f, true}, {L" -2.5x", -2.5f, true},
                          {L"+.25", 0.25f, true},    {L"7", 7.0f, true},       {L"abc", 0.0f, false},
                          {L"", 0.0f, false},        {L"-", 0.0f, false},      {L"0,5", 0.0f, true}};
    for (const Case& c : cases) {
        // ok starts as the opposite of the expected value, which proves ParseFloatC sets it in
        // both cases.
        bool ok = !c.ok;
        EXPECT_EQ(ParseFloatC(c.text, &ok), c.want) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // The second argument is the number of decimals. 2/3 at 2 rounds to 0.67, and 0 decimals
    // prints no point.
    EXPECT_EQ(FormatFloat(0.5, 6), L"0.500000");
    EXPECT_EQ(FormatFloat(2.0 / 3.0, 2), L"0.67");
    EXPECT_EQ(FormatFloat(-1.0, 0), L"-1");
}

} // namespace
