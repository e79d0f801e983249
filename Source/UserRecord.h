// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's profile: name, volumes, options, display settings and the
// tables the profile file carries (Users\<name>.dat).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ProfileState.h"
#include "SaveInfo.h"
#include "UserName.h"

struct SUserRecord {
    std::wstring name;
    std::wstring textA;
    std::wstring textB;
    SProfileState state;
    std::map<std::wstring, SBackSaveInfo> keyedStores;
    std::vector<std::pair<std::wstring, uint32_t>> weightedNames;
    std::map<std::wstring, uint32_t> nameValues;
    std::vector<std::wstring> namesA;
    std::vector<std::wstring> namesB;
    uint32_t extraValue = 0;
    float soundVolume = 0.5f;
    float effectVolume = 0.5f;
    float musicVolume = 0.5f;
    uint32_t optionA = 1;
    uint32_t optionB = 0;   // 1: the system's mouse cursor instead of the game's
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t modeNumber = 0; // counted from 1
    uint32_t wide = 0;
    uint32_t fullScreen = 0;

    void Clear();             // back to the defaults
    // A record without a name writes nothing and succeeds.
    bool Save(CBinaryWriter& out) const;
    // False for a version other than 0 or a short read; the record is then unusable.
    bool Load(CBinaryReader& in);
    bool SaveState(CBinaryWriter& out) const { return state.Save(out); }
    bool LoadState(CBinaryReader& in) { return state.Load(in); }
};

constexpr uint32_t kProfileVersion = 0;
constexpr size_t kEmptyProfileBytes = 560;
