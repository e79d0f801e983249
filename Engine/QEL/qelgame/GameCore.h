// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game core hands out the engine services. It owns them. Which backend
// they use (the real SDL/OpenGL/SDL_mixer one or the headless one) is chosen
// once, from QEL_BACKEND (see docs/engine.md).
#include <memory>

namespace qelcore { class CWindowSystem; class CInputSystem; class CRenderSystem; class CCore; }
namespace qelfile { class CFileSystem; }
namespace qelvideo { class CVideoPlayer; }

namespace qelgame {

class CGameSoundSystem;
class CTextManager;
class CScriptFunctions;
class CAnimModelManager;
class CParticleStateManager;

enum class EBackend { Real, Headless };
// QEL_BACKEND=headless selects the headless backend; anything else the real one.
EBackend BackendFromEnvironment();

class CGameCore {
public:
    CGameCore();                          // backend from the environment
    explicit CGameCore(EBackend backend);
    ~CGameCore();
    CGameCore(const CGameCore&) = delete;
    CGameCore& operator=(const CGameCore&) = delete;

    EBackend GetBackend() const { return m_backend; }
    qelcore::CWindowSystem* GetWindow() const { return m_window.get(); }
    qelcore::CInputSystem* GetInput() const { return m_input.get(); }
    qelcore::CRenderSystem* GetRender() const { return m_render.get(); }
    CGameSoundSystem* GetSound() const { return m_sound.get(); }
    CTextManager* GetTextManager() const { return m_text.get(); }
    CScriptFunctions* GetScript() const { return m_script.get(); }
    qelfile::CFileSystem* GetFileSystem() const { return m_files.get(); }
    qelvideo::CVideoPlayer* GetVideoPlayer() const { return m_video.get(); }
    qelcore::CCore* GetCore() const { return m_core.get(); }
    CAnimModelManager* GetAnimModelManager() const { return m_animModels; }
    CParticleStateManager* GetParticleStateManager() const { return m_particleStates; }
    void SetAnimModelManager(CAnimModelManager* m) { m_animModels = m; }
    void SetParticleStateManager(CParticleStateManager* m) { m_particleStates = m; }

    // The interface extents: the reference interface is 1024 x 768 units.
    float GetInterfaceW() const { return 1024.0f; }
    float GetInterfaceH() const { return 768.0f; }

private:
    EBackend m_backend;
    std::unique_ptr<qelfile::CFileSystem> m_files;
    std::unique_ptr<CTextManager> m_text;
    std::unique_ptr<qelcore::CInputSystem> m_input;
    std::unique_ptr<qelcore::CWindowSystem> m_window;
    std::unique_ptr<qelcore::CRenderSystem> m_render;
    std::unique_ptr<CGameSoundSystem> m_sound;
    std::unique_ptr<qelvideo::CVideoPlayer> m_video;
    std::unique_ptr<qelcore::CCore> m_core;
    std::unique_ptr<CScriptFunctions> m_script;
    std::unique_ptr<CAnimModelManager> m_ownAnimModels;  // the core's own library of vertex animations
    CAnimModelManager* m_animModels = nullptr;
    CParticleStateManager* m_particleStates = nullptr;
};

// Interface scale factors: window size over the 1024 x 768 reference
// (after letterboxing in full screen). Recomputed after render init and re-init.
void CalculateInterfaceKoef(CGameCore* core);
float GetKW();
float GetKH();

} // namespace qelgame

namespace qelcore {
// The engine core: what the video player and the sound need to share.
class CCore {
public:
    explicit CCore(qelgame::CGameSoundSystem* sound) : m_sound(sound) {}
    qelgame::CGameSoundSystem* GetSound() const { return m_sound; }
private:
    qelgame::CGameSoundSystem* m_sound;
};
} // namespace qelcore
