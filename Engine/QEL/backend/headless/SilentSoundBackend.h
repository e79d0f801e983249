// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound backend without a device: it accepts every call, keeps the state a
// mixer would have (voices, music, pauses, fades, sounds ending after their
// length) and records the calls for tests. Lengths come from WAV headers
// (1 s when unreadable). Time is the steady clock, or a manual clock in tests.
#include "qelgame/SoundBackend.h"

#include <limits>
#include <string>
#include <vector>

namespace qelgame {

struct SSilentOptions {
    bool failOpen = false;     // Open fails, as with no audio device
    bool failLoads = false;    // every load fails
    int maxVoices = 0;         // 0: as many as Open asks for
};

class CSilentSoundBackend final : public ISoundBackend {
public:
    struct SCall {
        std::string op;        // "Open", "PlaySample", "StopMusic", ...
        int id = -1;           // sample, music or voice
        float value = 0.0f;    // fade time or volume
        float volume = 0.0f;
        bool loop = false;
    };

    explicit CSilentSoundBackend(SSilentOptions options = {});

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

    // Test access.
    void UseManualClock() { m_manual = true; }
    void Advance(double seconds);
    const std::vector<SCall>& Calls() const { return m_calls; }
    size_t Count(const std::string& op) const;
    void ClearCalls() { m_calls.clear(); }
    bool IsOpen() const { return m_open; }
    float VoiceVolume(int voice) const;
    int VoiceSample(int voice) const;
    int CurrentMusic() const { return m_music.playing ? m_music.id : -1; }
    float MusicVolume() const { return m_music.volume; }
    const std::vector<std::filesystem::path>& SampleFiles() const { return m_sampleFiles; }
    const std::vector<std::filesystem::path>& MusicFiles() const { return m_musicFiles; }

private:
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    struct SVoice {
        int id = -1;
        bool playing = false, paused = false;
        double remaining = 0;      // seconds of sound left (forever when looping)
        double fadeLeft = kForever;
        float volume = 0;
    };
    void Record(const char* op, int id = -1, float value = 0, float volume = 0, bool loop = false);
    void Tick() const;             // lets time pass since the last call
    double Now() const;
    static void Pass(SVoice& v, double dt);
    SVoice* Voice(int voice) const;

    SSilentOptions m_options;
    bool m_open = false;
    bool m_manual = false;
    double m_manualNow = 0;
    mutable double m_last = -1;
    std::wstring m_error;
    std::vector<std::filesystem::path> m_sampleFiles, m_musicFiles;
    std::vector<double> m_sampleSeconds, m_musicSeconds;
    mutable std::vector<SVoice> m_voices;
    mutable SVoice m_music;
    std::vector<SCall> m_calls;
};

} // namespace qelgame
