#pragma once
// game.ini access: integers, floats and texts by section and key, in the
// per-user folder. Every writer rewrites the file atomically.
#include <string>

// The full path of the settings file (per-user folder + settings name); a
// missing file is created empty.
std::wstring GetIniPath();

int IniReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int def);
float IniReadFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float def);
// At most kIniMaxText characters; def when the key is absent.
std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           const std::wstring& def);
bool IniWriteInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int value);
bool IniWriteFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float value);
bool IniWriteString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value);

constexpr size_t kIniMaxText = 199;
