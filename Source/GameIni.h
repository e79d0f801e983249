// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// game.ini access: integers, floats and texts by section and key, in the
// per-user folder. Every writer rewrites the file atomically.
#include <string>
#include <vector>

// The full path of the settings file (per-user folder + settings name); a
// missing file is created empty.
std::wstring GetIniPath();

int IniReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int def);
float IniReadFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float def);
// At most kIniMaxText characters; def when the key is absent.
std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           const std::wstring& def);
// Settings with a range, for values a person may have edited by hand. A value
// that is not a whole number (or, for floats, NaN) gives the default; an int
// outside [low, high] gives the default, a float outside it is clamped. Each
// replaced value files one warning naming the key. An absent key is the
// default without a word.
int IniReadSetting(const std::wstring& path, const std::wstring& section, const std::wstring& key, int def, int low,
                   int high);
float IniReadSetting(const std::wstring& path, const std::wstring& section, const std::wstring& key, float def,
                     float low, float high);

bool IniWriteInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int value);
bool IniWriteFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float value);
bool IniWriteString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);

// Several keys of one section in one update of the file (one atomic write
// instead of one per key); values as the single writers format them.
struct SIniValue {
    std::wstring key;
    std::wstring text;
    static SIniValue Int(const std::wstring& key, int value);
    static SIniValue Float(const std::wstring& key, float value);
};
bool IniWriteValues(const std::wstring& path, const std::wstring& section, const std::vector<SIniValue>& values);

constexpr size_t kIniMaxText = 199;
