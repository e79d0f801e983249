/*
 * Turns a typed name into a file-name part: Dropped removes single characters, the loop keeps one
 * dot of each run, and Trim strips dots and spaces at both ends.
 */
#include "UserName.h"

#include "UserRecord.h"

namespace {

bool Dropped(wchar_t c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case L'\\': case L'/': case L':': case L'*': case L'?': case L'"': case L'<': case L'>': case L'|':
        return true;
    default:
        return false;
    }
}

std::wstring Trim(const std::wstring& s) {
    const size_t first = s.find_first_not_of(L". ");
    if (first == std::wstring::npos) return {};
    const size_t last = s.find_last_not_of(L". ");
    return s.substr(first, last - first + 1);
}

} // namespace

std::wstring CleanUserName(const std::wstring& name) {
    std::wstring out;
    for (wchar_t c : name) {
        if (Dropped(c)) continue;
        if (c == L'.' && !out.empty() && out.back() == L'.') continue;
        out.push_back(c);
    }
    out = Trim(out);
    // Trimmed again because the cut can end on a dot or space; "  ..Bob..  " cleans to "Bob".
    if (out.size() > kMaxUserNameLength) out = Trim(out.substr(0, kMaxUserNameLength));
    return out;
}
