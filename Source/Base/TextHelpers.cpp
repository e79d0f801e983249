// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHelpers.h"

void SplitString(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& out) {
    out.clear();
    if (!text || !*text) return;
    const std::wstring s(text);
    // A null delimiters pointer becomes an empty set, so the whole text comes back as one token.
    const std::wstring delims(delimiters ? delimiters : L"");
    size_t pos = 0;
    while (true) {
        pos = s.find_first_not_of(delims, pos);
        // When only delimiters remain, pos jumps to the end and one empty token is pushed. For
        // example, "a,,b," split at "," traces to "a", "b" and an empty token.
        if (pos == std::wstring::npos) pos = s.size();
        size_t end = s.find_first_of(delims, pos);
        if (end == std::wstring::npos) end = s.size();
        out.push_back(s.substr(pos, end - pos));
        pos = end;
        if (pos >= s.size()) break;
    }
}
