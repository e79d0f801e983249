// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many times the silent sound backend started a sound of a name, when the
// test's sound list gives every sound a file of its own name.
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/headless/SilentSoundBackend.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace rwtest {

inline size_t SamplesPlayed(const qelgame::CGameCore& core, const std::string& name) {
    auto* backend = static_cast<qelgame::CSilentSoundBackend*>(core.GetSound()->GetBackend());
    size_t n = 0;
    for (const auto& call : backend->Calls())
        if (call.op == "PlaySample" && call.id >= 0 && call.id < static_cast<int>(backend->SampleFiles().size()) &&
            backend->SampleFiles()[call.id].stem().string() == name)
            ++n;
    return n;
}

// The sound log's line for the shipped list, with the number of sounds it holds.
inline std::string ShippedSoundListLine() {
    std::ifstream in(RW_SOURCE_DIR "/DataLoc/Sounds/Sounds.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    int n = 0;
    for (size_t at = all.find("<Sound "); at != std::string::npos; at = all.find("<Sound ", at + 1)) ++n;
    return "Sound list DataLoc\\Sounds\\Sounds.xml: " + std::to_string(n) + " sounds.";
}

} // namespace rwtest
