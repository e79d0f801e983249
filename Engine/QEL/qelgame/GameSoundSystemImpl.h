// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inner state of CGameSoundSystem shared by its two source files.
#include "qelgame/GameSoundSystem.h"
#include "qelgame/SoundList.h"

#include <vector>

namespace qelgame {

struct CGameSoundSystem::SSound {
    SSoundInfo info;
    int handle = -1;          // the backend's sample or music id once loaded
    bool loadFailed = false;  // reported once; never retried
    std::vector<int> voices;  // sample voices started for this sound
    bool IsMusic() const { return info.channel == SND_MUSIC; }
};

} // namespace qelgame
