#pragma once
// How many times the silent sound backend started a sound of a name, when the
// test's sound list gives every sound a file of its own name.
#include <cstddef>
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

} // namespace rwtest
