// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage that plays one effect folder the way the game plays an effect: a
// prototype loaded and idled, a clone cleared, started and drawn in the
// interface view, restarted when it ends. The effect viewer and the
// screenshot test use it.
#include <memory>
#include <string>

namespace qelgame { class CGameCore; }

namespace Embervane {

class CParticleEffect;

class CEffectStage {
public:
    explicit CEffectStage(qelgame::CGameCore* core);
    ~CEffectStage();
    CEffectStage(const CEffectStage&) = delete;
    CEffectStage& operator=(const CEffectStage&) = delete;

    // Opens the window and the render device and reads the game's render
    // settings (Data\Settings\BaseSetings.xml). False when any of it fails.
    bool Open(int width, int height);
    // Loads the folder (the game's path form) and starts a clone. False on failure.
    bool Load(const std::wstring& folder);
    // One frame: pump the window, update and draw the clone, present.
    // False once the window is closed.
    bool Frame(float dt);
    // The clone starts over when it has ended (on by default).
    void SetLoop(bool loop) { m_loop = loop; }

    CParticleEffect* Playing() const { return m_playing.get(); }
    int LiveParticles() const;

private:
    void Restart();

    qelgame::CGameCore* m_core;
    std::unique_ptr<CParticleEffect> m_prototype;
    std::unique_ptr<CParticleEffect> m_playing;
    bool m_loop = true;
};

} // namespace Embervane
