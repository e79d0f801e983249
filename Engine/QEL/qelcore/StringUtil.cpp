// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace qelcore {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A Unicode scalar value is at most U+10FFFF and outside the surrogate range U+D800..U+DFFF.
// Anything else is written as U+FFFD.
bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Length is chosen by value: U+00E9 needs 2 bytes, giving 0xC0|(0xE9>>6)=0xC3 and then
// 0x80|(0xE9&0x3F)=0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (!IsScalar(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Overlong forms, surrogates
// and truncated sequences give U+FFFD and consume only the lead byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int extra = 0;
    char32_t c = 0, min = 0;
    // min is the smallest value each length may carry, so the overlong C0 80 decodes to 0, fails
    // the check below, and gives U+FFFD.
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return kReplacement; }
    // The last continuation byte would sit at i+extra, so a sequence cut off by the end of the
    // text is rejected before any read past it.
    if (i + extra >= s.size()) { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return kReplacement; }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || !IsScalar(c)) { ++i; return kReplacement; }
    i += extra + 1;
    return c;
}

// Above U+FFFF a surrogate pair is written: U+1F600 minus 0x10000 is 0xF600, giving
// 0xD800+0x3D=0xD83D and then 0xDC00+0x200=0xDE00.
void AppendUtf16(std::u16string& out, char32_t c) {
    if (!IsScalar(c)) c = kReplacement;
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? c + 32 : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Maps each capital to its small letter, one unit in and one unit out, so folded strings keep
// their length.
wchar_t FoldChar(wchar_t c) {
    if (c < 0x80) return AsciiLower(c);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;           // Latin-1 capitals
    if (c >= 0x100 && c <= 0x17F) {                                      // Latin Extended-A pairs
        // These letters have no partner in this block, so they are left as they are. U+0178 pairs
        // with U+00FF in Latin-1 instead.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        if (c == 0x178) return 0xFF;
        // Inside these two runs the capitals sit at odd code points, and elsewhere in the block at
        // even ones. So U+0139 goes to U+013A, and U+0100 goes to U+0101.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c & 1) ? c + 1 : c;
        return (c & 1) ? c : c + 1;
    }
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;                     // Cyrillic А..Я
    // U+0400..U+040F fold to U+0450..U+045F, 0x50 higher, unlike the main alphabet's 0x20.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;                     // Cyrillic Ѐ..Џ
    return c;
}

std::string Narrow(std::wstring_view text) {
    std::string s;
    s.reserve(text.size());
    // NUL and every non-ASCII unit become 0x7F. from_chars stops at that byte, so a wide character
    // can never be read as a digit.
    for (wchar_t c : text) s += (c > 0 && c < 0x80) ? static_cast<char>(c) : '\x7F';
    return s;
}

} // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += static_cast<wchar_t>(DecodeUtf8(utf8, i));
    return out;
}

std::string WideToUtf8(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (wchar_t c : wide) AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::u16string WideToUtf16(std::wstring_view wide) {
    std::u16string out;
    out.reserve(wide.size());
    for (wchar_t c : wide) AppendUtf16(out, static_cast<char32_t>(c));
    return out;
}

std::wstring Utf16ToWide(std::u16string_view utf16) {
    std::wstring out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // A high surrogate joined to a following low one: D83D DE00 gives
            // 0x10000+(0x3D<<10)+0x200=0x1F600.
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += static_cast<wchar_t>(kReplacement);
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    return out;
}

void WriteUtf16Field(std::wstring_view text, char16_t* field, size_t units) {
    if (!field || units == 0) return;
    const std::u16string u = WideToUtf16(text);
    // One unit is kept back for the terminating 0. With units=4 and "ab" followed by D83D DE00, n
    // starts at 3, and since u[2] is a high surrogate n drops to 2, so the field holds a, b, 0, 0.
    size_t n = std::min(u.size(), units - 1);
    // Never keep half of a surrogate pair.
    if (n > 0 && n < u.size() && u[n - 1] >= 0xD800 && u[n - 1] <= 0xDBFF) --n;
    for (size_t i = 0; i < units; ++i) field[i] = i < n ? u[i] : u'\0';
}

std::wstring ReadUtf16Field(const char16_t* field, size_t units) {
    if (!field) return {};
    size_t n = 0;
    while (n < units && field[n] != 0) ++n;
    return Utf16ToWide(std::u16string_view(field, n));
}

// Lengths are compared first; folding maps one unit to one unit, so texts of different length
// never match.
bool EqualsNoCaseAscii(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::wstring ToLowerAscii(std::wstring_view s) {
    std::wstring out(s);
    for (auto& c : out) c = AsciiLower(c);
    return out;
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = AsciiLower(c);
    return out;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldChar(a[i]) != FoldChar(b[i])) return false;
    return true;
}

std::wstring FormatFloat(double value, int decimals) {
    // A negative count falls back to 6 decimals, as %f does.
    if (decimals < 0) decimals = 6;
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // A value whose fixed text would not fit in 512 characters makes to_chars fail, and "0" is
    // returned.
    if (r.ec != std::errc()) return L"0";
    return std::wstring(buf, r.ptr);
}

float ParseFloatC(std::wstring_view text, bool* ok) {
    // strtof in the C locale: leading blanks, an optional sign, the longest number.
    const std::string s = Narrow(text);
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    // The sign is taken here because from_chars does not accept a leading '+'.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    float value = 0.0f;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), value, std::chars_format::general);
    const bool parsed = r.ec == std::errc() || r.ec == std::errc::result_out_of_range;
    // ok is set only when at least one character formed a number. An out-of-range result still
    // counts as parsed.
    if (ok) *ok = parsed && r.ptr != s.data() + i;
    if (!parsed || r.ptr == s.data() + i) return 0.0f;
    return negative ? -value : value;
}

int ParseIntLeading(std::wstring_view text, int fallback) {
    // Only empty text gives the fallback; blanks alone, or text without digits, give 0.
    if (text.empty()) return fallback;
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long v = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        v = v * 10 + (text[i] - L'0');
        // Capping at INT_MAX+1 stops the long long from overflowing. It also lets "-2147483648"
        // come out as INT_MIN, while "99999999999" clamps to INT_MAX below.
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(v);
}

} // namespace qelcore
