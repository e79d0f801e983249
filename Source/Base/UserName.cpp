// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserName.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

// Unicode's format characters (category Cf): bidi controls, zero-width marks,
// tags. Invisible in a name, they would let it pose as another (a reversed
// "fdp.exe") or make two names that look alike two files.
constexpr std::pair<uint32_t, uint32_t> kFormatCharacters[] = {
    {0xAD, 0xAD},         {0x600, 0x605},       {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},       {0x8E2, 0x8E2},       {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},     {0x2066, 0x206F},     {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD},   {0x13430, 0x1343F},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Linear scan of the ranges, each inclusive at both ends; 0x200D, for example, falls in {0x200B,
// 0x200F}.
bool IsFormatCharacter(uint32_t code) {
    for (const auto& [first, last] : kFormatCharacters)
        if (code >= first && code <= last) return true;
    return false;
}

// True for every character CleanUserName removes: C0 controls and DEL, code points UTF-16 cannot
// hold, format characters and the nine characters reserved in file names, both path separators
// among them.
bool Dropped(wchar_t c) {
    if (c < 0x20 || c == 0x7F) return true;
    // Lone surrogates and values past U+10FFFF have no UTF-16 or UTF-8 form:
    // the file's name and the stored name would disagree.
    const auto code = static_cast<uint32_t>(c);
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return true;
    if (IsFormatCharacter(code)) return true;
    switch (c) {
    case L'\\': case L'/': case L':': case L'*': case L'?': case L'"': case L'<': case L'>': case L'|':
        return true;
    default:
        return false;
    }
}

// A value above U+FFFF takes a surrogate pair, two units, in the profile's UTF-16 name field; any
// other value takes one unit.
size_t UnitsOf(wchar_t c) { return static_cast<uint32_t>(c) > 0xFFFF ? 2 : 1; }

// Strips dots and spaces from both ends; a string made only of those becomes empty.
std::wstring Trim(const std::wstring& s) {
    const size_t first = s.find_first_not_of(L". ");
    if (first == std::wstring::npos) return {};
    const size_t last = s.find_last_not_of(L". ");
    return s.substr(first, last - first + 1);
}

// The longest prefix that fits in the given number of UTF-16 units.
std::wstring CutToUnits(const std::wstring& s, size_t units) {
    size_t used = 0, kept = 0;
    while (kept < s.size() && used + UnitsOf(s[kept]) <= units) used += UnitsOf(s[kept++]);
    return s.substr(0, kept);
}

} // namespace

size_t Utf16Units(std::wstring_view text) {
    size_t units = 0;
    for (wchar_t c : text) units += UnitsOf(c);
    return units;
}

std::wstring CleanUserName(const std::wstring& name) {
    std::wstring out;
    for (wchar_t c : name) {
        if (Dropped(c)) continue;
        // The test looks at out, not at the input, so dots separated only by dropped characters
        // merge too: "a.:.b" becomes "a.b".
        if (c == L'.' && !out.empty() && out.back() == L'.') continue;
        out.push_back(c);
    }
    out = Trim(out);
    // The cut can end on a dot or a space, hence the second Trim; the result can then be shorter
    // than 29 units.
    if (Utf16Units(out) > kMaxUserNameLength) out = Trim(CutToUnits(out, kMaxUserNameLength));
    return out;
}

std::wstring UserFileIn(const std::wstring& folder, std::wstring_view sub, const std::wstring& name,
                        std::wstring_view ext) {
    const std::wstring clean = CleanUserName(name);
    // base is built before the empty check so that the error rows can name it; an empty folder
    // stands for the current one.
    const std::wstring base = (folder.empty() ? L"." : folder) + L"\\" + std::wstring(sub);
    if (clean.empty()) {
        qelcore::LogError(qelcore::FormatWide(L"No file name can be made from the user name \"%s\".", name.c_str()));
        return {};
    }
    const std::filesystem::path dir = qelcore::NormalizePath(base);
    const std::filesystem::path file = dir / qelcore::FromWide(clean + std::wstring(ext));
    // Refused when qelcore::IsInsideFolder does not accept the joined file as lying within the
    // normalised dir.
    if (!qelcore::IsInsideFolder(dir, file)) {
        qelcore::LogError(qelcore::FormatWide(L"The file of user \"%s\" would lie outside %s; refused.", name.c_str(),
                                              base.c_str()));
        return {};
    }
    return qelcore::ToWide(file);
}

bool IsOwnFileName(const std::wstring& stem, std::wstring_view folderName) {
    // A stem counts as the game's own only when cleaning leaves it unchanged: "Bob." cleans to
    // "Bob" and is refused, as is an empty stem.
    if (!stem.empty() && CleanUserName(stem) == stem) return true;
    qelcore::LogError(qelcore::FormatWide(L"The file \"%s\" in %s is not named as the game names files; it is "
                                          L"left alone.", stem.c_str(), std::wstring(folderName).c_str()));
    return false;
}
