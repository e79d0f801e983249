// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers of the engine layer. In memory every text is std::wstring; on
// disk UTF-8 (text files, XML) or UTF-16LE (binary records).
#include <cstdint>
#include <string>
#include <string_view>

namespace qelcore {

std::wstring Utf8ToWide(std::string_view utf8);      // invalid bytes become U+FFFD
std::string WideToUtf8(std::wstring_view wide);
std::u16string WideToUtf16(std::wstring_view wide);  // surrogate pairs above U+FFFF
std::wstring Utf16ToWide(std::u16string_view utf16);

// Fixed-width UTF-16LE field: at most units-1 characters and a terminating 0, zero padded.
void WriteUtf16Field(std::wstring_view text, char16_t* field, size_t units);
std::wstring ReadUtf16Field(const char16_t* field, size_t units);

// ASCII-only folding (A..Z), as element, attribute and file-name matching need.
bool EqualsNoCaseAscii(std::wstring_view a, std::wstring_view b);
bool EqualsNoCaseAscii(std::string_view a, std::string_view b);
std::wstring ToLowerAscii(std::wstring_view s);
std::string ToLowerAscii(std::string_view s);
// Equal under a locale-independent fold over Latin and Cyrillic, for user-visible names.
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);

// Number text in the C locale, whatever LC_NUMERIC says.
std::wstring FormatFloat(double value, int decimals);  // "%.Nf"
float ParseFloatC(std::wstring_view text, bool* ok = nullptr); // strtof rules, leading number
// "12abc" -> 12, " -5" -> -5, "abc" -> 0 (as the Windows ini reader); only an empty
// text gives the fallback. Out-of-range values clamp to the int range.
int ParseIntLeading(std::wstring_view text, int fallback);

} // namespace qelcore
