// SPDX-License-Identifier: GPL-3.0-or-later
// The wide printf formatter of the log. Formats keep the Windows meaning: %s
// (and %ls, %ws) takes a wide string, %S and %hs a narrow UTF-8 one. Numbers are
// written in the C locale whatever the process locale is.
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cstdarg>
#include <cstdint>
#include <cstddef>
#include <string>
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

// One parsed conversion: the flags, then width and precision with -1 meaning not given, then the
// length modifier that decides which type va_arg reads.
struct SConversion {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = -1;
    int precision = -1;
    enum Length { None, Char, Short, Long, LongLong, Size, IntMax, PtrDiff, LongDouble } length = None;
};

// Reads the decimal digits at p into out and returns the first non-digit. Once out reaches 100000
// digits are still consumed but no longer added, so "1234567" yields 123456 and the int cannot
// overflow.
const wchar_t* ParseNumber(const wchar_t* p, int& out) {
    out = 0;
    while (*p >= L'0' && *p <= L'9') {
        if (out < 100000) out = out * 10 + (*p - L'0');
        ++p;
    }
    return p;
}

// Writes body padded to the field width; zero padding goes after the sign/prefix.
void Pad(std::wstring& out, const SConversion& s, std::wstring_view prefix, std::wstring_view body, bool zeroOk) {
    const int len = static_cast<int>(prefix.size() + body.size());
    // Example: width 8, prefix "-", body "42" gives len 3 and fill 5, so the zero flag yields
    // "-0000042" and no flag yields "     -42".
    const int fill = s.width > len ? s.width - len : 0;
    if (s.left) {
        out += prefix; out += body; out.append(fill, L' ');
    } else if (s.zero && zeroOk) {
        out += prefix; out.append(fill, L'0'); out += body;
    } else {
        out.append(fill, L' '); out += prefix; out += body;
    }
}

void FormatInteger(std::wstring& out, const SConversion& s, wchar_t conv, uintmax_t magnitude, bool negative) {
    int base = 10;
    if (conv == L'x' || conv == L'X' || conv == L'p') base = 16;
    else if (conv == L'o') base = 8;
    char buf[80];
    // to_chars writes the digits with lowercase letters, no base prefix and no dependence on the
    // process locale.
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::wstring digits(buf, r.ptr);
    if (conv == L'X') for (auto& c : digits) if (c >= L'a' && c <= L'f') c -= 32;
    // As in C, an explicit precision of 0 prints nothing for the value 0, and a larger precision
    // left-fills with zeros: "%.5d" of 42 gives "00042".
    if (s.precision == 0 && magnitude == 0) digits.clear();
    if (s.precision > static_cast<int>(digits.size())) digits.insert(0, s.precision - digits.size(), L'0');
    std::wstring prefix;
    if (negative) prefix = L"-";
    else if (s.plus && (conv == L'd' || conv == L'i')) prefix = L"+";
    else if (s.space && (conv == L'd' || conv == L'i')) prefix = L" ";
    // Hex gets "0x", or "0X" for %X, only with # and a nonzero value, while %p always gets "0x".
    if ((s.alt && magnitude != 0 && base == 16) || conv == L'p') prefix += conv == L'X' ? L"0X" : L"0x";
    // For %#o a 0 is added only when the digits do not already start with one, so 8 becomes "010"
    // and 0 stays "0".
    if (s.alt && base == 8 && (digits.empty() || digits[0] != L'0')) digits.insert(0, 1, L'0');
    // As in C, zero padding applies only when no precision was given.
    Pad(out, s, prefix, digits, s.precision < 0);
}

void FormatFloating(std::wstring& out, const SConversion& s, wchar_t conv, long double value) {
    const bool upper = conv == L'F' || conv == L'E' || conv == L'G' || conv == L'A';
    // Adding 32 turns an uppercase conversion letter into its lowercase one, so each style below
    // is tested once for both cases.
    const wchar_t lower = static_cast<wchar_t>(upper ? conv + 32 : conv);
    const int precision = s.precision < 0 ? 6 : s.precision;
    const bool negative = value < 0 || (value == 0 && std::signbit(value));
    // The value is formatted as a double, so a long double argument loses any precision beyond
    // that.
    const double magnitude = static_cast<double>(negative ? -value : value);
    char buf[400];
    std::to_chars_result r{};
    // For %g a precision of 0 counts as 1, and %a without a precision takes the shortest exact hex
    // form.
    if (lower == L'e') r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
    else if (lower == L'g') r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::general, precision == 0 ? 1 : precision);
    else if (lower == L'a') r = s.precision < 0 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::hex)
                                               : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::hex, precision);
    else r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, precision);
    // A number that does not fit the buffer prints as "?".
    std::wstring body = r.ec == std::errc() ? std::wstring(buf, r.ptr) : std::wstring(L"?");
    // Uppercase styles also turn "inf" and "nan" into "INF" and "NAN".
    if (upper) for (auto& c : body) if (c >= L'a' && c <= L'z') c -= 32;
    std::wstring prefix = negative ? L"-" : s.plus ? L"+" : s.space ? L" " : L"";
    // to_chars gives hex digits without a base prefix, so it is added here, for finite values
    // only.
    if (lower == L'a' && std::isfinite(magnitude)) prefix += upper || conv == L'A' ? L"0X" : L"0x";
    const bool finite = std::isfinite(magnitude);
    // Infinity and NaN are never zero-padded.
    Pad(out, s, prefix, body, finite);
}

void FormatText(std::wstring& out, const SConversion& s, std::wstring text) {
    // Precision cuts the text to that many wide characters; the 0 flag never applies to text.
    if (s.precision >= 0 && static_cast<int>(text.size()) > s.precision) text.resize(s.precision);
    Pad(out, s, L"", text, false);
}

} // namespace

std::wstring FormatWideV(const wchar_t* format, va_list ap) {
    std::wstring out;
    // A null format gives an empty string and reads no arguments.
    if (!format) return out;
    va_list args;
    // Arguments are read from a copy, so the caller's ap is not advanced.
    va_copy(args, ap);
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') { out += *p; continue; }
        // start keeps the position of '%' so that an unknown conversion can be copied out as
        // written.
        const wchar_t* start = p++;
        if (*p == L'%') { out += L'%'; continue; }
        SConversion s;
        for (;; ++p) {
            if (*p == L'-') s.left = true;
            else if (*p == L'+') s.plus = true;
            else if (*p == L' ') s.space = true;
            else if (*p == L'0') s.zero = true;
            else if (*p == L'#') s.alt = true;
            else break;
        }
        if (*p == L'*') {
            s.width = va_arg(args, int);
            // As in C, a negative '*' width means left-justify with its absolute value.
            if (s.width < 0) { s.left = true; s.width = -s.width; }
            ++p;
        } else if (*p >= L'0' && *p <= L'9') {
            p = ParseNumber(p, s.width);
        }
        if (*p == L'.') {
            ++p;
            // A negative '*' precision counts as no precision at all.
            if (*p == L'*') { s.precision = va_arg(args, int); ++p; if (s.precision < 0) s.precision = -1; }
            else p = ParseNumber(p, s.precision);
        }
        // These two flags matter only for %c and %s: h picks narrow text, l and w pick wide text.
        // I64 reads long long and I32 reads int.
        bool narrowText = false, wideText = false;
        if (*p == L'h') { ++p; s.length = SConversion::Short; if (*p == L'h') { ++p; s.length = SConversion::Char; } narrowText = true; }
        else if (*p == L'l') { ++p; s.length = SConversion::Long; if (*p == L'l') { ++p; s.length = SConversion::LongLong; } wideText = true; }
        else if (*p == L'w') { ++p; wideText = true; }
        else if (*p == L'z') { ++p; s.length = SConversion::Size; }
        else if (*p == L'j') { ++p; s.length = SConversion::IntMax; }
        else if (*p == L't') { ++p; s.length = SConversion::PtrDiff; }
        else if (*p == L'L') { ++p; s.length = SConversion::LongDouble; }
        else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { p += 3; s.length = SConversion::LongLong; }
        else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { p += 3; }
        // conv is 0 when the format ends inside a conversion; the default branch handles that.
        const wchar_t conv = *p;
        switch (conv) {
        case L'd': case L'i': {
            intmax_t v;
            switch (s.length) {
            // Char and short arguments arrive promoted to int, so they are read as int and
            // narrowed back.
            case SConversion::Char: v = static_cast<signed char>(va_arg(args, int)); break;
            case SConversion::Short: v = static_cast<short>(va_arg(args, int)); break;
            case SConversion::Long: v = va_arg(args, long); break;
            case SConversion::LongLong: v = va_arg(args, long long); break;
            case SConversion::Size: v = static_cast<intmax_t>(va_arg(args, size_t)); break;
            case SConversion::IntMax: v = va_arg(args, intmax_t); break;
            case SConversion::PtrDiff: v = va_arg(args, ptrdiff_t); break;
            default: v = va_arg(args, int); break;
            }
            // The negation is done in unsigned arithmetic, so -5 gives 5 and the most negative
            // value also gives its exact magnitude without overflow.
            const uintmax_t mag = v < 0 ? uintmax_t(0) - static_cast<uintmax_t>(v) : static_cast<uintmax_t>(v);
            FormatInteger(out, s, conv, mag, v < 0);
            break;
        }
        case L'u': case L'x': case L'X': case L'o': {
            uintmax_t v;
            switch (s.length) {
            case SConversion::Char: v = static_cast<unsigned char>(va_arg(args, unsigned)); break;
            case SConversion::Short: v = static_cast<unsigned short>(va_arg(args, unsigned)); break;
            case SConversion::Long: v = va_arg(args, unsigned long); break;
            case SConversion::LongLong: v = va_arg(args, unsigned long long); break;
            case SConversion::Size: v = va_arg(args, size_t); break;
            case SConversion::IntMax: v = va_arg(args, uintmax_t); break;
            case SConversion::PtrDiff: v = static_cast<uintmax_t>(va_arg(args, ptrdiff_t)); break;
            default: v = va_arg(args, unsigned); break;
            }
            FormatInteger(out, s, conv, v, false);
            break;
        }
        case L'p':
            FormatInteger(out, s, conv, reinterpret_cast<uintptr_t>(va_arg(args, void*)), false);
            break;
        case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A': {
            // A float argument arrives promoted to double; only L reads a long double.
            const long double v = s.length == SConversion::LongDouble ? va_arg(args, long double)
                                                                : static_cast<long double>(va_arg(args, double));
            FormatFloating(out, s, conv, v);
            break;
        }
        case L'c': case L'C': {
            wchar_t c;
            // %c takes a wide character unless h is given; %C takes a narrow one unless l or w is
            // given. A narrow byte becomes the wide character of the same value.
            if (narrowText || (conv == L'C' && !wideText)) c = static_cast<unsigned char>(va_arg(args, int));
            else c = static_cast<wchar_t>(va_arg(args, wint_t));
            FormatText(out, s, std::wstring(1, c));
            break;
        }
        case L's': case L'S': {
            std::wstring text;
            // Narrow text is decoded from UTF-8; a null pointer of either width prints "(null)".
            if (narrowText || (conv == L'S' && !wideText)) {
                const char* t = va_arg(args, const char*);
                text = t ? Utf8ToWide(t) : L"(null)";
            } else {
                const wchar_t* t = va_arg(args, const wchar_t*);
                text = t ? t : L"(null)";
            }
            FormatText(out, s, std::move(text));
            break;
        }
        default:
            // Unknown or cut-off conversion: keep the text as written.
            out.append(start, conv ? p + 1 : p);
            if (!conv) --p;
            break;
        }
    }
    va_end(args);
    return out;
}

std::wstring FormatWide(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring out = FormatWideV(format, args);
    va_end(args);
    return out;
}

} // namespace qelcore
