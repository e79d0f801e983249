// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The video player: the game plays no video files; it is advanced, frozen and
// unfrozen with the application as the shell expects, and logs to videolog.html.
// While running it advances the sound system once a frame (queued music).
namespace qelcore { class CSound; }
namespace qelgame { class CGameSoundSystem; }

namespace qelvideo {

class CVideoPlayer {
public:
    int Init(qelgame::CGameSoundSystem* sound);   // 0; sound may be null
    void Update(float dt);                         // nothing while frozen
    void Frozen();
    void UnFrozen();
    bool IsFrozen() const { return m_frozen; }
    bool IsInit() const { return m_init; }
    double GetTime() const { return m_time; }      // seconds advanced while not frozen
private:
    qelgame::CGameSoundSystem* m_sound = nullptr;
    double m_time = 0.0;
    bool m_frozen = false;
    bool m_init = false;
};

} // namespace qelvideo
