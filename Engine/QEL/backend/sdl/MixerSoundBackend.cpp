// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/sdl/MixerSoundBackend.h"

#include "qelcore/Backends.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace qelgame {
namespace {
// This caps both the count asked for in Open and the growth in FreeVoice.
constexpr int kMaxVoices = 256;

// ALSA prints its configuration errors (no card, no default device: eight
// lines on a machine without sound) to standard error, and SDL then reports
// the failure itself. They go to the sound log instead.
extern "C" void AlsaToSoundLog(const char* /*file*/, int /*line*/, const char* function, int /*err*/,
                               const char* format, ...) {
    // Longer messages are cut to 511 characters.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qelsound::AddSoundLog(qelcore::LogLevel::Info,
                          qelcore::Utf8ToWide(std::string("ALSA ") + (function ? function : "") + ": " + text));
}

void RouteAlsaMessagesToTheSoundLog() {
    // The guard runs once per process, even if ALSA could not be loaded.
    static bool routed = false;
    if (routed) return;
    routed = true;
    // Loaded here before SDL loads it: SDL's own dlopen finds this instance, the
    // handler set. The handle stays open for the program's life.
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;   // no ALSA: nothing of it to quiet
    using FHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using FSetHandler = int (*)(FHandler);
    // If ALSA lacks the handler setter, its messages still go to standard error.
    if (auto set = reinterpret_cast<FSetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaToSoundLog);
}

// Values outside 0 to 1 are clamped. With MIX_MAX_VOLUME at 128, 0.5 becomes 64.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// For example, 0.25 s becomes 250 ms. Zero and negative times give 0, which callers treat as no
// fade.
int Millis(float seconds) { return seconds > 0.0f ? int(std::lround(seconds * 1000.0f)) : 0; }
} // namespace

std::unique_ptr<ISoundBackend> CreateMixerSoundBackend() { return std::make_unique<CMixerSoundBackend>(); }

// Close does nothing if the backend was never opened.
CMixerSoundBackend::~CMixerSoundBackend() { Close(); }

void CMixerSoundBackend::SetError(const char* what) {
    m_error = qelcore::Utf8ToWide(std::string(what) + ": " + Mix_GetError());
}

bool CMixerSoundBackend::Open(int voices) {
    // Opening again returns true and keeps the first voice count.
    if (m_open) return true;
    RouteAlsaMessagesToTheSoundLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        SetError("SDL audio");
        return false;
    }
    // 44100 Hz stereo with 1024-sample chunks. On failure the audio subsystem reference taken
    // above is given back, so a later Open can try again.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        SetError("Mix_OpenAudio");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Mix_AllocateChannels returns the number of channels actually allocated, and that number is
    // stored.
    m_voices = Mix_AllocateChannels(std::clamp(voices, 1, kMaxVoices));
    m_open = true;
    return true;
}

void CMixerSoundBackend::Close() {
    if (!m_open) return;
    // Everything is halted and freed while the mixer is still open, before the device closes.
    FreeAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_voices = 0;
}

int CMixerSoundBackend::LoadSample(const std::filesystem::path& file) {
    // When the backend is closed, no load is attempted, and the error is built from the path and
    // SDL's current error text.
    Mix_Chunk* chunk = m_open ? Mix_LoadWAV(file.string().c_str()) : nullptr;
    if (!chunk) {
        SetError(file.string().c_str());
        return -1;
    }
    m_samples.push_back(chunk);
    return int(m_samples.size()) - 1;
}

int CMixerSoundBackend::LoadMusic(const std::filesystem::path& file) {
    Mix_Music* music = m_open ? Mix_LoadMUS(file.string().c_str()) : nullptr;
    if (!music) {
        SetError(file.string().c_str());
        return -1;
    }
    m_music.push_back(music);
    return int(m_music.size()) - 1;
}

void CMixerSoundBackend::FreeAll() {
    if (!m_open) return;
    // Halting first means no channel or music is still playing when its data is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* c : m_samples) Mix_FreeChunk(c);
    for (Mix_Music* m : m_music) Mix_FreeMusic(m);
    m_samples.clear();
    m_music.clear();
}

int CMixerSoundBackend::FreeVoice() {
    // A channel that is busy but paused is not free. If all 8 channels are busy, the count doubles
    // to 16 and channel 8 is returned. The final test gives -1 when allocation did not grow.
    for (int i = 0; i < m_voices; ++i)
        if (!Mix_Playing(i)) return i;
    if (m_voices >= kMaxVoices) return -1;
    const int first = m_voices;
    m_voices = Mix_AllocateChannels(std::min(m_voices * 2, kMaxVoices));
    return first < m_voices ? first : -1;
}

int CMixerSoundBackend::PlaySample(int sample, bool loop, float fadeIn, float volume) {
    if (!m_open || sample < 0 || size_t(sample) >= m_samples.size()) return -1;
    const int voice = FreeVoice();
    if (voice < 0) return -1;
    // The voice's volume is what a fade-in rises to, so it is set first.
    Mix_Volume(voice, MixVolume(volume));
    // -1 loops forever and 0 plays the sample once. The return value is the channel that was used,
    // or -1.
    const int loops = loop ? -1 : 0;
    const int ms = Millis(fadeIn);
    const int got = ms > 0 ? Mix_FadeInChannel(voice, m_samples[size_t(sample)], loops, ms)
                           : Mix_PlayChannel(voice, m_samples[size_t(sample)], loops);
    if (got < 0) SetError("Mix_PlayChannel");
    return got;
}

void CMixerSoundBackend::StopVoice(int voice, float fadeOut) {
    if (!ValidVoice(voice)) return;
    // A paused channel would not advance a fade, so it is halted at once.
    const int ms = Mix_Paused(voice) ? 0 : Millis(fadeOut);
    if (ms > 0) Mix_FadeOutChannel(voice, ms);
    else Mix_HaltChannel(voice);
}

void CMixerSoundBackend::PauseVoice(int voice) { if (ValidVoice(voice)) Mix_Pause(voice); }
void CMixerSoundBackend::ResumeVoice(int voice) { if (ValidVoice(voice)) Mix_Resume(voice); }
bool CMixerSoundBackend::IsVoicePlaying(int voice) const { return ValidVoice(voice) && Mix_Playing(voice) != 0; }
bool CMixerSoundBackend::IsVoicePaused(int voice) const {
    return IsVoicePlaying(voice) && Mix_Paused(voice) != 0;
}
void CMixerSoundBackend::SetVoiceVolume(int voice, float volume) {
    if (ValidVoice(voice)) Mix_Volume(voice, MixVolume(volume));
}

bool CMixerSoundBackend::PlayMusic(int music, bool loop, float fadeIn, float volume) {
    if (!m_open || music < 0 || size_t(music) >= m_music.size()) return false;
    // Starting music while another fades out would wait for that fade inside SDL_mixer.
    if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
    Mix_VolumeMusic(MixVolume(volume));
    // -1 loops forever and 1 plays the music once. Success is a return value of exactly 0.
    const int loops = loop ? -1 : 1;
    const int ms = Millis(fadeIn);
    const int rc = ms > 0 ? Mix_FadeInMusic(m_music[size_t(music)], loops, ms)
                          : Mix_PlayMusic(m_music[size_t(music)], loops);
    if (rc < 0) SetError("Mix_PlayMusic");
    return rc == 0;
}

void CMixerSoundBackend::StopMusic(float fadeOut) {
    if (!m_open) return;
    const int ms = Mix_PausedMusic() ? 0 : Millis(fadeOut);
    // If the fade cannot be started, the music is halted instead, so StopMusic always ends it.
    if (ms <= 0 || Mix_FadeOutMusic(ms) == 0) Mix_HaltMusic();
}

void CMixerSoundBackend::PauseMusic() { if (m_open) Mix_PauseMusic(); }
void CMixerSoundBackend::ResumeMusic() { if (m_open) Mix_ResumeMusic(); }
bool CMixerSoundBackend::IsMusicPlaying() const { return m_open && Mix_PlayingMusic() != 0; }
// A paused track still counts as playing to the mixer, so this returns true only for music that is
// both loaded into playback and paused.
bool CMixerSoundBackend::IsMusicPaused() const { return IsMusicPlaying() && Mix_PausedMusic() != 0; }
void CMixerSoundBackend::SetMusicVolume(float volume) { if (m_open) Mix_VolumeMusic(MixVolume(volume)); }

} // namespace qelgame
