// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocationAnimNode.h"

#include "MaxAnim.h"
#include "qelcore/Random.h"
#include "qelgame/GameSoundSystem.h"

std::map<std::wstring, std::wstring> g_SceneObjectSounds;

SLocationAnimNode::SLocationAnimNode(CMaxAnim* a, float minPause, float maxPause, std::wstring objectName)
    : anim(a), pauseMin(minPause), pauseMax(maxPause), name(std::move(objectName))
{
    if (anim) anim->StopAtLastKey();
}

void SLocationAnimNode::Update(float dt, qelgame::CGameSoundSystem* sound)
{
    if (!anim) return;
    const int mode = anim->GetMode();
    // While the animation plays, the countdown does not run.
    if (mode != CMaxAnim::kStopped && mode != CMaxAnim::kFinished) return;
    countdown -= dt;
    // The countdown starts at 0, so the first stand plays at once.
    if (countdown > 0.0f) return;
    const float r = qel::Rand01();
    // The pause is uniform between pauseMin and pauseMax. For example, r=0.25 with pauses 2..6
    // gives 0.75*2+0.25*6=3 seconds.
    countdown = (1.0f - r) * pauseMin + r * pauseMax;
    anim->PlayOnceAndHold();
    const auto it = g_SceneObjectSounds.find(name);
    // A sound plays only when the object's name is registered in the map.
    if (it != g_SceneObjectSounds.end() && sound) sound->Play(it->second, 0.0f, 1);
}
