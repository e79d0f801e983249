// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateProfile.h"

#include <fstream>
#include <sstream>

#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

constexpr size_t npos = std::wstring::npos;

std::wstring Trim(const std::wstring& s) {
    size_t b = s.find_first_not_of(L" \t");
    if (b == npos) return {};
    size_t e = s.find_last_not_of(L" \t");
    return s.substr(b, e - b + 1);
}

// "[Name]" -> Name; false for any other line. A header whose bracket was
// never closed ("[Video") still names its section: read as junk, its keys
// would be lost and a second [Video] appended on the next write.
bool SectionName(const std::wstring& line, std::wstring& name) {
    std::wstring t = Trim(line);
    if (t.size() < 2 || t.front() != L'[') return false;
    size_t close = t.find(L']');
    name = Trim(t.substr(1, close == npos ? npos : close - 1));
    return !name.empty();
}

// A file an editor saved as UTF-16 (with its byte order mark) as UTF-8; any
// other text as it is.
std::string AsUtf8(const std::string& bytes) {
    const bool le = bytes.compare(0, 2, "\xFF\xFE") == 0, be = bytes.compare(0, 2, "\xFE\xFF") == 0;
    if (!le && !be) return bytes;
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
        units.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    return qelcore::WideToUtf8(qelcore::Utf16ToWide(units));
}

bool IsComment(const std::wstring& line) {
    std::wstring t = Trim(line);
    return !t.empty() && t.front() == L';';
}

} // namespace

bool ReadIniBytes(const std::filesystem::path& file, std::string& out) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxIniBytes) {
        qelcore::LogError(qelcore::ToWide(file) + L" is larger than its cap of " + std::to_wstring(kMaxIniBytes) +
                              L" bytes; it is not read.");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool CPrivateProfile::Load(const std::filesystem::path& file) {
    std::string bytes;
    const bool read = ReadIniBytes(file, bytes);
    ParseText(bytes);
    return read;
}

void CPrivateProfile::ParseText(const std::string& utf8) {
    m_lines.clear();
    m_crlf = false;
    std::string text = AsUtf8(utf8);
    // Editors that add a mark to a file that had one leave two: any number is one.
    size_t marks = 0;
    while (text.compare(marks, 3, "\xEF\xBB\xBF") == 0) marks += 3;
    text.erase(0, marks);
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        // A line ends at LF, CR LF, or a lone CR (old Mac files).
        size_t nl = text.find_first_of("\r\n", start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (nl != std::string::npos && text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') {
            if (first) m_crlf = true;
            ++nl;
        }
        first = false;
        m_lines.push_back(qelcore::Utf8ToWide(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

std::string CPrivateProfile::ToText() const {
    std::string out;
    for (const auto& line : m_lines) {
        out += qelcore::WideToUtf8(line);
        out += m_crlf ? "\r\n" : "\n";
    }
    return out;
}

bool CPrivateProfile::Save(const std::filesystem::path& file) const {
    std::string text = ToText();
    return qelcore::WriteFileAtomic(file, text.data(), text.size());
}

size_t CPrivateProfile::FindSection(const std::wstring& section) const {
    std::wstring name;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (SectionName(m_lines[i], name) && qelcore::EqualsNoCase(name, Trim(section))) return i;
    return npos;
}

size_t CPrivateProfile::FindKey(size_t header, const std::wstring& key) const {
    std::wstring name;
    for (size_t i = header + 1; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i], name)) break;
        if (IsComment(m_lines[i])) continue;
        size_t eq = m_lines[i].find(L'=');
        if (eq == npos) continue;
        if (qelcore::EqualsNoCase(Trim(m_lines[i].substr(0, eq)), Trim(key))) return i;
    }
    return npos;
}

size_t CPrivateProfile::SectionEnd(size_t header) const {
    size_t end = header + 1;
    std::wstring name;
    for (size_t i = header + 1; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i], name)) break;
        if (!Trim(m_lines[i]).empty()) end = i + 1;
    }
    return end;
}

std::optional<std::wstring> CPrivateProfile::Get(const std::wstring& section, const std::wstring& key) const {
    size_t header = FindSection(section);
    if (header == npos) return std::nullopt;
    size_t at = FindKey(header, key);
    if (at == npos) return std::nullopt;
    return Trim(m_lines[at].substr(m_lines[at].find(L'=') + 1));
}

void CPrivateProfile::Set(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    // A line break inside a value would start new lines (even a forged
    // section) when the file is read back: keep the value on its line.
    std::wstring flat = value;
    for (auto& c : flat)
        if (c == L'\r' || c == L'\n') c = L' ';
    std::wstring line = Trim(key) + L"=" + flat;
    size_t header = FindSection(section);
    if (header == npos) {
        m_lines.push_back(L"[" + Trim(section) + L"]");
        m_lines.push_back(line);
        return;
    }
    size_t at = FindKey(header, key);
    if (at != npos) {
        // The key keeps the spelling the file already has.
        m_lines[at] = Trim(m_lines[at].substr(0, m_lines[at].find(L'='))) + L"=" + flat;
        return;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)), line);
}
