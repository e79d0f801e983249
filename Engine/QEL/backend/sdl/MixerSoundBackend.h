// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound backend: SDL2_mixer. Samples are Mix_Chunks on mixer
// channels (one voice each), music is Mix_Music streamed from its file.
#include "qelgame/SoundBackend.h"

#include <vector>

// Forward declarations that let this header avoid including SDL_mixer; the typedef matches the
// struct tag SDL_mixer itself gives Mix_Music.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qelgame {

class CMixerSoundBackend final : public ISoundBackend {
public:
    CMixerSoundBackend() = default;
    // The destructor overrides the one in ISoundBackend, so the backend can be deleted through an
    // ISoundBackend pointer.
    ~CMixerSoundBackend() override;

    bool Open(int voices) override;
    void Close() override;
    std::wstring LastError() const override { return m_error; }
    int LoadSample(const std::filesystem::path& file) override;
    int LoadMusic(const std::filesystem::path& file) override;
    void FreeAll() override;
    int PlaySample(int sample, bool loop, float fadeIn, float volume) override;
    void StopVoice(int voice, float fadeOut) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    bool IsVoicePaused(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    bool PlayMusic(int music, bool loop, float fadeIn, float volume) override;
    void StopMusic(float fadeOut) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    bool IsMusicPaused() const override;
    void SetMusicVolume(float volume) override;

private:
    // A voice index is usable only while the mixer is open and lies in 0..m_voices-1; with 8
    // voices, voice 8 and voice -1 are both rejected, and every voice is rejected before Open or
    // after Close.
    bool ValidVoice(int voice) const { return m_open && voice >= 0 && voice < m_voices; }
    int FreeVoice();
    void SetError(const char* what);

    // Read by ValidVoice together with m_voices, so a closed backend refuses every voice.
    bool m_open = false;
    int m_voices = 0;
    // Returned by LastError and written through SetError.
    std::wstring m_error;
    // Raw SDL_mixer handles, kept in vectors owned by this object.
    std::vector<Mix_Chunk*> m_samples;
    std::vector<Mix_Music*> m_music;
};

} // namespace qelgame
