// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One idle animation of a location scene: it stands on its last key, waits a
// random pause and plays once more, with the scene sound of its object.
#include <map>
#include <string>

namespace qelgame { class CGameSoundSystem; }
class CMaxAnim;

// Scene object name -> the sound its idle animation plays; built once.
extern std::map<std::wstring, std::wstring> g_SceneObjectSounds;

struct SLocationAnimNode {
    // Stops the animation at its last key; anim is the scene's, not owned.
    SLocationAnimNode(CMaxAnim* anim, float pauseMin, float pauseMax, std::wstring name);

    // Only while the animation stands (stopped or finished).
    void Update(float dt, qelgame::CGameSoundSystem* sound);

    float countdown = 0.0f;
    CMaxAnim* anim;
    float pauseMin;
    float pauseMax;
    std::wstring name;
};
