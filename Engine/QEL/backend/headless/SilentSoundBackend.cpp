// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/headless/SilentSoundBackend.h"

#include "qelcore/Backends.h"
#include "qelcore/Path.h"
#include "qelgame/WavInfo.h"

#include <algorithm>
#include <chrono>

namespace qelgame {
namespace {
// When the call log reaches this size, Record drops its oldest half.
constexpr size_t kMaxCalls = 100000;   // a long headless run must not grow without end
double LengthOf(const std::filesystem::path& file) {
    SWavInfo info;
    // A file whose header cannot be read, or that reports zero or negative seconds, counts as
    // lasting one second.
    return ReadWavInfo(file, info) && info.Seconds() > 0 ? info.Seconds() : 1.0;
}
} // namespace

// Default options: Open and loads succeed, and the voice count comes from Open.
std::unique_ptr<ISoundBackend> CreateSilentSoundBackend() { return std::make_unique<CSilentSoundBackend>(); }

CSilentSoundBackend::CSilentSoundBackend(SSilentOptions options) : m_options(options) {}

void CSilentSoundBackend::Record(const char* op, int id, float value, float volume, bool loop) {
    // After trimming, Calls and Count only see the most recent 50000 to 100000 calls.
    if (m_calls.size() >= kMaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + kMaxCalls / 2);
    m_calls.push_back({op, id, value, volume, loop});
}

size_t CSilentSoundBackend::Count(const std::string& op) const {
    return size_t(std::count_if(m_calls.begin(), m_calls.end(), [&](const SCall& c) { return c.op == op; }));
}

double CSilentSoundBackend::Now() const {
    // The manual clock starts at 0 and only moves through Advance.
    if (m_manual) return m_manualNow;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void CSilentSoundBackend::Advance(double seconds) {
    // m_last is reset so the first Tick on the manual clock sees no elapsed time, instead of
    // subtracting a steady-clock reading. The second Tick then passes exactly the given seconds to
    // every voice.
    if (!m_manual) {
        m_manual = true;
        m_last = -1;
    }
    Tick();
    m_manualNow += seconds;
    Tick();
}

void CSilentSoundBackend::Pass(SVoice& v, double dt) {
    // A paused voice loses no time. A voice is reset to idle as soon as its sound or its fade runs
    // out. Example: a 2 s sample advanced by 1.5 s keeps 0.5 s, and another 0.5 s frees its voice.
    // A looping voice has infinite time left, so only a fade can end it.
    if (!v.playing || v.paused) return;
    v.remaining -= dt;
    v.fadeLeft -= dt;
    if (v.remaining <= 0 || v.fadeLeft <= 0) v = SVoice{};
}

// Tick is const so that the const queries can let time pass; the state it changes is declared
// mutable. Negative clock steps count as 0.
void CSilentSoundBackend::Tick() const {
    const double now = Now();
    const double dt = m_last < 0 ? 0.0 : std::max(0.0, now - m_last);
    m_last = now;
    for (SVoice& v : m_voices) Pass(v, dt);
    Pass(m_music, dt);
}

CSilentSoundBackend::SVoice* CSilentSoundBackend::Voice(int voice) const {
    return voice >= 0 && size_t(voice) < m_voices.size() ? &m_voices[size_t(voice)] : nullptr;
}

// The call is recorded even when Open fails. maxVoices, when positive, overrides the number asked
// for, and a request of 0 or less gives one voice. Opening again resets every voice but keeps the
// loaded files.
bool CSilentSoundBackend::Open(int voices) {
    Record("Open", voices);
    if (m_options.failOpen) {
        m_error = L"no audio device (silent backend set to fail)";
        return false;
    }
    m_voices.assign(size_t(m_options.maxVoices > 0 ? m_options.maxVoices : std::max(voices, 1)), SVoice{});
    m_open = true;
    return true;
}

void CSilentSoundBackend::Close() {
    // FreeAll records its own call, so Close adds both "Close" and "FreeAll" to the log.
    Record("Close");
    FreeAll();
    m_voices.clear();
    m_open = false;
}

int CSilentSoundBackend::LoadSample(const std::filesystem::path& file) {
    // The recorded id is the index the sample would get. A refused load still records it, even
    // though nothing was added.
    Record("LoadSample", int(m_sampleFiles.size()));
    if (m_options.failLoads || !m_open) {
        m_error = L"load refused: " + qelcore::ToWide(file);
        return -1;
    }
    m_sampleFiles.push_back(file);
    m_sampleSeconds.push_back(LengthOf(file));
    return int(m_sampleFiles.size()) - 1;
}

int CSilentSoundBackend::LoadMusic(const std::filesystem::path& file) {
    Record("LoadMusic", int(m_musicFiles.size()));
    if (m_options.failLoads || !m_open) {
        m_error = L"load refused: " + qelcore::ToWide(file);
        return -1;
    }
    m_musicFiles.push_back(file);
    m_musicSeconds.push_back(LengthOf(file));
    return int(m_musicFiles.size()) - 1;
}

void CSilentSoundBackend::FreeAll() {
    Record("FreeAll");
    // The number of voices is kept but every voice goes idle. Sample and music indices then start
    // again from 0.
    std::fill(m_voices.begin(), m_voices.end(), SVoice{});
    m_music = SVoice{};
    m_sampleFiles.clear();
    m_sampleSeconds.clear();
    m_musicFiles.clear();
    m_musicSeconds.clear();
}

int CSilentSoundBackend::PlaySample(int sample, bool loop, float fadeIn, float volume) {
    // Ticking first lets voices that ended by now be reused. The fade-in is only logged and does
    // not change the voice's state.
    Tick();
    Record("PlaySample", sample, fadeIn, volume, loop);
    if (sample < 0 || size_t(sample) >= m_sampleSeconds.size()) return -1;
    auto free = std::find_if(m_voices.begin(), m_voices.end(), [](const SVoice& v) { return !v.playing; });
    if (free == m_voices.end()) return -1;
    *free = SVoice{sample, true, false, loop ? kForever : m_sampleSeconds[size_t(sample)], kForever, volume};
    return int(free - m_voices.begin());
}

void CSilentSoundBackend::StopVoice(int voice, float fadeOut) {
    Tick();
    Record("StopVoice", voice, fadeOut);
    if (SVoice* v = Voice(voice); v && v->playing) {
        // A fade replaces any earlier fade on the voice. A paused voice, or a fade of 0 or less,
        // stops at once.
        if (fadeOut > 0 && !v->paused) v->fadeLeft = fadeOut;
        else *v = SVoice{};
    }
}

void CSilentSoundBackend::PauseVoice(int voice) {
    Tick();
    Record("PauseVoice", voice);
    if (SVoice* v = Voice(voice); v && v->playing) v->paused = true;
}

void CSilentSoundBackend::ResumeVoice(int voice) {
    Tick();
    Record("ResumeVoice", voice);
    // Clearing the flag on an idle voice has no effect, because a new play resets it anyway.
    if (SVoice* v = Voice(voice)) v->paused = false;
}

bool CSilentSoundBackend::IsVoicePlaying(int voice) const {
    Tick();
    const SVoice* v = Voice(voice);
    return v && v->playing;
}

bool CSilentSoundBackend::IsVoicePaused(int voice) const {
    Tick();
    const SVoice* v = Voice(voice);
    return v && v->playing && v->paused;
}

void CSilentSoundBackend::SetVoiceVolume(int voice, float volume) {
    // There is no Tick here. The volume is logged in both fields and is set even on an idle voice,
    // where the next PlaySample overwrites it.
    Record("SetVoiceVolume", voice, volume, volume);
    if (SVoice* v = Voice(voice)) v->volume = volume;
}

float CSilentSoundBackend::VoiceVolume(int voice) const {
    const SVoice* v = Voice(voice);
    return v ? v->volume : 0.0f;
}

int CSilentSoundBackend::VoiceSample(int voice) const {
    Tick();
    const SVoice* v = Voice(voice);
    return v && v->playing ? v->id : -1;
}

bool CSilentSoundBackend::PlayMusic(int music, bool loop, float fadeIn, float volume) {
    Tick();
    Record("PlayMusic", music, fadeIn, volume, loop);
    if (music < 0 || size_t(music) >= m_musicSeconds.size()) return false;
    // The previous music is replaced at once, without any fade.
    m_music = SVoice{music, true, false, loop ? kForever : m_musicSeconds[size_t(music)], kForever, volume};
    return true;
}

void CSilentSoundBackend::StopMusic(float fadeOut) {
    Tick();
    Record("StopMusic", m_music.id, fadeOut);
    // A fade already running is kept when it is shorter than the new one. Music that is paused or
    // not playing is reset at once.
    if (fadeOut > 0 && m_music.playing && !m_music.paused) m_music.fadeLeft = std::min<double>(m_music.fadeLeft, fadeOut);
    else m_music = SVoice{};
}

void CSilentSoundBackend::PauseMusic() {
    Tick();
    Record("PauseMusic", m_music.id);
    if (m_music.playing) m_music.paused = true;
}

void CSilentSoundBackend::ResumeMusic() {
    Tick();
    Record("ResumeMusic", m_music.id);
    m_music.paused = false;
}

bool CSilentSoundBackend::IsMusicPlaying() const {
    Tick();
    return m_music.playing;
}

bool CSilentSoundBackend::IsMusicPaused() const {
    Tick();
    return m_music.playing && m_music.paused;
}

void CSilentSoundBackend::SetMusicVolume(float volume) {
    Record("SetMusicVolume", m_music.id, volume, volume);
    // The volume is set even with no music playing. The next PlayMusic replaces it with its own
    // volume.
    m_music.volume = volume;
}

} // namespace qelgame
