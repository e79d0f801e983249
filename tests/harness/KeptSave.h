// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save the game wrote and tests/data keeps (the scripted player's saves,
// the first days' save), loaded as the main menu's Play loads it: the record
// read against the way graph, the HUD made, and the first still update.
#include <filesystem>

#include "Personage.h"

namespace rwtest {

inline std::filesystem::path KeptSavePath(const char* relative) {
    return std::filesystem::path(RW_SOURCE_DIR) / "tests" / "data" / relative;
}

// 1 when the save was read; the character then stands where the save left her.
inline int PlayKeptSave(CPersonage& personage, const char* relative, int wayPointCount) {
    if (personage.LoadFromFile(KeptSavePath(relative).wstring(), wayPointCount) != 1) return 0;
    personage.Load();
    personage.Update(0.0f, nullptr);
    return 1;
}

} // namespace rwtest
