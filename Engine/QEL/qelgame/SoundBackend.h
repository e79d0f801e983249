// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound system needs from an audio device. Two kinds of sound:
// samples, decoded whole and played on voices (several at once), and music,
// streamed, one piece at a time. Volumes are 0..1, fades in seconds.
// Ids and voices are >= 0; a negative result means failure.
#include <filesystem>
#include <string>

namespace qelgame {

class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;

    // Opens the device with at least `voices` sample voices.
    virtual bool Open(int voices) = 0;
    virtual void Close() = 0;
    virtual std::wstring LastError() const = 0;

    virtual int LoadSample(const std::filesystem::path& file) = 0;
    virtual int LoadMusic(const std::filesystem::path& file) = 0;
    // Frees every sample and music piece (stopping what plays).
    virtual void FreeAll() = 0;

    // Starts a sample on a free voice; the voice, or < 0.
    virtual int PlaySample(int sample, bool loop, float fadeIn, float volume) = 0;
    virtual void StopVoice(int voice, float fadeOut) = 0;
    virtual void PauseVoice(int voice) = 0;
    virtual void ResumeVoice(int voice) = 0;
    // True while the voice holds a sound that has not ended (paused counts).
    virtual bool IsVoicePlaying(int voice) const = 0;
    virtual bool IsVoicePaused(int voice) const = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;

    // Replaces whatever music plays at once.
    virtual bool PlayMusic(int music, bool loop, float fadeIn, float volume) = 0;
    virtual void StopMusic(float fadeOut) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;   // paused counts
    virtual bool IsMusicPaused() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

} // namespace qelgame
