// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelvideo/VideoPlayer.h"

#include "qelcore/Log.h"
#include "qelgame/GameSoundSystem.h"

namespace qelvideo {

int CVideoPlayer::Init(qelgame::CGameSoundSystem* sound) {
    m_sound = sound;
    m_init = true;
    m_frozen = false;
    m_time = 0.0;
    AddVideoLog(qelcore::LogLevel::Info, L"Video player init.");
    AddVideoLog(qelcore::LogLevel::Info, sound ? (sound->IsInit() ? L"Video player sound: ready."
                                                                  : L"Video player sound: silent.")
                                               : L"Video player sound: none.");
    return 0;
}

// The shell advances the player once a frame; it carries the sound system's
// timed work along (music queued behind a fade-out), so the sound needs no
// frame hook of its own.
void CVideoPlayer::Update(float dt) {
    if (!m_init || m_frozen) return;
    if (dt > 0.0f) m_time += dt;
    if (m_sound) m_sound->Update(dt);
}

void CVideoPlayer::Frozen() {
    if (m_init && !m_frozen) AddVideoLog(qelcore::LogLevel::Info, L"Video player frozen.");
    m_frozen = true;
}

void CVideoPlayer::UnFrozen() {
    if (m_init && m_frozen) AddVideoLog(qelcore::LogLevel::Info, L"Video player unfrozen.");
    m_frozen = false;
}

} // namespace qelvideo
