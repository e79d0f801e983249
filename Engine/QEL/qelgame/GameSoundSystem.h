#pragma once
// Sounds and music by name from the sound list (DataLoc\Sounds\Sounds.xml,
// docs/formats.md). Channels: 0 sounds, 1 music, 2 effects, 3 fixed.
// After a failed Init the system stays silent and accepts every call.
#include <map>
#include <memory>
#include <string>

namespace qelgame {

class ISoundBackend;

enum ESoundChannel : int { SND_SOUND = 0, SND_MUSIC = 1, SND_EFFECT = 2, SND_FIXED = 3 };

class CGameSoundSystem {
public:
    explicit CGameSoundSystem(std::unique_ptr<ISoundBackend> backend);
    ~CGameSoundSystem();

    int Init(int arg);                 // < 0 on failure; the system is then silent
    bool IsInit() const { return m_init; }
    int LoadSoundList(const std::wstring& file);   // < 0 on failure
    bool HasSound(const std::wstring& name) const;
    void Release();

    // volume scales the sound's own volume (0 means its default); loop 1 repeats.
    int Play(const std::wstring& name, float fadeIn = 0.0f, int loop = 1);
    int Stop(const std::wstring& name, float fadeOut = 0.0f);
    int FadeIn(const std::wstring& name, float seconds, int loop = 1);
    int FadeOut(const std::wstring& name, float seconds);
    bool IsPlaying(const std::wstring& name) const;
    bool IsPaused(const std::wstring& name) const;
    void Pause(const std::wstring& name);
    void Resume(const std::wstring& name);
    void PauseAll();    // application suspended
    void ResumeAll();
    void StopAll();
    void SetVolume(int channel, float volume);   // 0..1
    float GetVolume(int channel) const;
    void Update(float dt);

    ISoundBackend* GetBackend() { return m_backend.get(); }

private:
    struct SSound;
    std::unique_ptr<ISoundBackend> m_backend;
    std::map<std::wstring, std::unique_ptr<SSound>> m_sounds;  // keyed by folded name
    float m_volumes[4] = {1, 1, 1, 1};
    bool m_init = false;
};

} // namespace qelgame
