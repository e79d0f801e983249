// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small private-profile ("ini") file: [Section] headers and key=value lines.
// Sections and keys match without regard to letter case; an update rewrites
// only the line it changes and keeps every other line as it was. The file is
// UTF-8 and is replaced atomically on save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// game.ini holds a handful of keys; a larger file is not a settings file.
constexpr size_t kMaxIniBytes = 256 * 1024;
// The file's bytes; false (with an error row when it is larger than
// kMaxIniBytes) when it cannot be read.
bool ReadIniBytes(const std::filesystem::path& file, std::string& out);

class CPrivateProfile {
public:
    // Reads the file; a missing or unreadable file gives an empty profile.
    bool Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
    void ParseText(const std::string& utf8);
    std::string ToText() const;

    // The value as written (surrounding blanks removed); nothing when the key is absent.
    std::optional<std::wstring> Get(const std::wstring& section, const std::wstring& key) const;
    // Replaces the key's line in place, or appends the key to its section
    // (after the section's last entry), or appends a new section at the end.
    void Set(const std::wstring& section, const std::wstring& key, const std::wstring& value);

private:
    // Index of the section header line; npos when absent.
    size_t FindSection(const std::wstring& section) const;
    // Index of the key line inside the section starting after header; npos when absent.
    size_t FindKey(size_t header, const std::wstring& key) const;
    size_t SectionEnd(size_t header) const;   // one past the section's last non-blank line

    std::vector<std::wstring> m_lines;
    bool m_crlf = false;
};
