// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyed texts of goods and activities: their sections are not known to the
// caller, so a key is searched over a fixed list of sections. Also the
// placeholder replacement and digit grouping applied to those texts.
#include <cstddef>
#include <string>
#include <vector>

// Sections searched by CKeyedTexts::GetText, in order.
extern std::vector<std::wstring> g_TextSections;

class CKeyedTexts {
public:
    // Empties g_TextSections and fills it with the fixed twelve.
    static void InitTextSections();
    // The first non-empty text of key over g_TextSections; empty when none or without a core.
    static const std::wstring& GetText(std::wstring key);
    // Replaces the first occurrence of pattern; 1 when replaced, else 0.
    static int ReplaceFirst(std::wstring& text, const std::wstring& pattern, const std::wstring& replacement);
    // Groups every run of more than three digits with the separator the texts choose.
    static std::wstring FormatBigNumber(const std::wstring& text);
    static int IsDigit(wchar_t c);
    // Forgets the separator so that the next formatting reads it again.
    static void ResetNumberSeparator();
};

// Copies text into a fixed field of `size` units: cut to size - 1 units and terminated.
void CopyToField(wchar_t* field, size_t size, const std::wstring& text);
template <size_t N> void CopyToField(wchar_t (&field)[N], const std::wstring& text) { CopyToField(field, N, text); }
