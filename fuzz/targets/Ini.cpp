// SPDX-License-Identifier: GPL-3.0-or-later
// game.ini: the profile text in memory, then the readers and a batch write
// through the file as the game uses them.
#include "FuzzTargets.h"

#include "GameIni.h"
#include "PrivateProfile.h"

namespace rwfuzz {

int FuzzIni(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPrivateProfile profile;
    profile.ParseText(text);
    profile.Get(L"Video", L"Width");
    profile.Set(L"Game", L"PlayerName", L"Fuzz");
    CPrivateProfile again;
    again.ParseText(profile.ToText());
    if (again.Get(L"Game", L"PlayerName").value_or(L"") != L"Fuzz") Broken("a written key does not read back");

    const std::wstring path = WriteScratch("game.ini", text);
    IniReadInt(path, L"Video", L"Width", 1024);
    IniReadFloat(path, L"Game", L"SoundVolume", 0.5f);
    IniReadString(path, L"Game", L"PlayerName", L"");
    IniWriteValues(path, L"Video", {SIniValue::Int(L"Width", 800), SIniValue::Float(L"Gamma", 1.5f)});
    if (IniReadInt(path, L"Video", L"Width", 0) != 800 && size < kMaxIniBytes / 2) Broken("a written int does not read back");
    return 0;
}

} // namespace rwfuzz
