// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameIni.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "GameApp.h"
#include "PrivateProfile.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace {

// game.ini is read for every key: the file's bytes are read each time (a
// change by hand is seen at once), but parsed only when they differ from the
// last parse.
struct SIniCache {
    std::wstring path;
    std::string bytes;
    CPrivateProfile profile;
    bool oversizedTold = false;   // the file at path is over its cap and the log said so
};

std::mutex g_iniMutex;
SIniCache g_ini;

bool Oversized(const std::filesystem::path& file) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    return !ec && size > kMaxIniBytes;
}

// The parsed file under g_iniMutex; an unreadable or oversized file is empty.
// An oversized file is told once, not at every key read from it.
const CPrivateProfile& Parsed(const std::wstring& path) {
    std::string bytes;
    const std::filesystem::path file = qelcore::FromWide(path);
    const bool oversized = Oversized(file);
    const bool told = oversized && g_ini.oversizedTold && g_ini.path == path;
    if (told || !ReadIniBytes(file, bytes)) bytes.clear();
    if (g_ini.path != path || g_ini.bytes != bytes) {
        g_ini.path = path;
        g_ini.profile.ParseText(bytes);
        g_ini.bytes = std::move(bytes);
    }
    g_ini.oversizedTold = oversized;
    return g_ini.profile;
}

std::optional<std::wstring> ReadKey(const std::wstring& path, const std::wstring& section, const std::wstring& key) {
    std::lock_guard<std::mutex> guard(g_iniMutex);
    return Parsed(path).Get(section, key);
}

bool WriteKey(const std::wstring& path, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) {
    return IniWriteValues(path, section, {{key, value}});
}

// The whole text as a number of type T; false for an empty text, trailing
// characters or a value T cannot hold.
template <typename T>
bool ParseWhole(const std::wstring& text, T& out) {
    const std::string narrow = qelcore::WideToUtf8(text);
    const char* begin = narrow.data();
    const char* end = begin + narrow.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [at, ec] = std::from_chars(begin, end, out);
    return begin != end && ec == std::errc() && at == end;
}

void WarnReplaced(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                  const std::wstring& why, const std::wstring& used) {
    qelcore::LogWarning(L"game.ini: [" + section + L"] " + key + L"=" + value + L" " + why + L"; " + used +
                            L" is used.");
}

} // namespace

int IniReadSetting(const std::wstring& path, const std::wstring& section, const std::wstring& key, int def, int low,
                   int high) {
    const auto value = ReadKey(path, section, key);
    if (!value) return def;
    int parsed = 0;
    if (!ParseWhole(*value, parsed)) {
        WarnReplaced(section, key, *value, L"is not a whole number", std::to_wstring(def));
        return def;
    }
    if (parsed < low || parsed > high) {
        WarnReplaced(section, key, *value,
                     L"is outside " + std::to_wstring(low) + L".." + std::to_wstring(high), std::to_wstring(def));
        return def;
    }
    return parsed;
}

float IniReadSetting(const std::wstring& path, const std::wstring& section, const std::wstring& key, float def,
                     float low, float high) {
    const auto value = ReadKey(path, section, key);
    if (!value) return def;
    double parsed = 0.0;
    if (!ParseWhole(*value, parsed) || std::isnan(parsed)) {
        WarnReplaced(section, key, *value, L"is not a number", qelcore::FormatFloat(def, 6));
        return def;
    }
    if (parsed < low || parsed > high) {
        const float clamped = parsed < low ? low : high;
        WarnReplaced(section, key, *value, L"is out of range", qelcore::FormatFloat(clamped, 6));
        return clamped;
    }
    return static_cast<float>(parsed);
}

std::wstring GetIniPath() {
    // No settings name yet: no file (readers give defaults, writers fail).
    if (g_IniName.empty()) return {};
    std::wstring path = g_UserFolder.empty() ? g_IniName : g_UserFolder + L"/" + g_IniName;
    // Creates a missing file empty, and leaves an existing one alone.
    if (FILE* f = std::fopen(qelcore::FromWide(path).c_str(), "a+")) std::fclose(f);
    return path;
}

int IniReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int def) {
    auto value = ReadKey(path, section, key);
    if (!value || value->empty()) return def;
    // Leading digits count ("12abc" is 12); text without any reads as 0.
    return qelcore::ParseIntLeading(*value, 0);
}

float IniReadFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float def) {
    auto value = ReadKey(path, section, key);
    if (!value || value->empty()) return def;
    bool ok = false;
    float f = qelcore::ParseFloatC(*value, &ok);
    return ok ? f : 0.0f;
}

std::wstring IniReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                           const std::wstring& def) {
    auto value = ReadKey(path, section, key);
    std::wstring text = value ? *value : def;
    if (text.size() > kIniMaxText) text.resize(kIniMaxText);
    return text;
}

bool IniWriteInt(const std::wstring& path, const std::wstring& section, const std::wstring& key, int value) {
    return WriteKey(path, section, key, SIniValue::Int(key, value).text);
}

bool IniWriteFloat(const std::wstring& path, const std::wstring& section, const std::wstring& key, float value) {
    return WriteKey(path, section, key, SIniValue::Float(key, value).text);
}

bool IniWriteString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value) {
    return WriteKey(path, section, key, value);
}

SIniValue SIniValue::Int(const std::wstring& key, int value) { return {key, std::to_wstring(value)}; }
SIniValue SIniValue::Float(const std::wstring& key, float value) { return {key, qelcore::FormatFloat(value, 6)}; }

bool IniWriteValues(const std::wstring& path, const std::wstring& section, const std::vector<SIniValue>& values) {
    if (path.empty()) return false;
    std::lock_guard<std::mutex> guard(g_iniMutex);
    CPrivateProfile profile = Parsed(path);
    for (const auto& v : values) profile.Set(section, v.key, v.text);
    std::string text = profile.ToText();
    // Unchanged settings are not written (nor synced) again.
    if (text == g_ini.bytes) return true;
    if (!profile.Save(qelcore::FromWide(path))) return false;
    g_ini.profile = std::move(profile);
    g_ini.bytes = std::move(text);
    return true;
}
