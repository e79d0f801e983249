#pragma once
// The video player: the game plays no video files; it is advanced, frozen and
// unfrozen with the application as the shell expects, and logs to videolog.html.
namespace qelcore { class CSound; }
namespace qelgame { class CGameSoundSystem; }

namespace qelvideo {

class CVideoPlayer {
public:
    int Init(qelgame::CGameSoundSystem* sound);
    void Update(float dt);
    void Frozen();
    void UnFrozen();
    bool IsFrozen() const { return m_frozen; }
    void Release();
private:
    bool m_frozen = false;
    bool m_init = false;
};

} // namespace qelvideo
