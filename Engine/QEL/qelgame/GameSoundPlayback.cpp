// SPDX-License-Identifier: GPL-3.0-or-later
// CGameSoundSystem: starting, stopping, pausing and querying sounds by name.
#include "qelgame/GameSoundSystemImpl.h"

#include "qelcore/Log.h"
#include "qelgame/SoundBackend.h"

#include <algorithm>
#include <cmath>

namespace qelgame {
namespace {
// Fade times come from callers and data: negative or absurd values mean none.
float Seconds(float f) { return std::isfinite(f) && f > 0.0f ? std::min(f, 60.0f) : 0.0f; }
// Playback failures go to the sound log at Error level, and the call returns failure.
void SoundError(const std::wstring& text) { qelsound::AddSoundLog(qelcore::LogLevel::Error, text); }
} // namespace

// Loads at most once. A failure sets loadFailed, so the error is logged once and later plays
// return false at once. An empty path means the list found no file. Music loads through LoadMusic
// for the stream, other sounds through LoadSample.
bool CGameSoundSystem::EnsureLoaded(SSound& s) {
    if (s.handle >= 0) return true;
    if (s.loadFailed) return false;
    if (s.info.path.empty()) {
        SoundError(L"Sound " + s.info.name + L": file not found: " + s.info.file);
    } else {
        s.handle = s.IsMusic() ? m_backend->LoadMusic(s.info.path) : m_backend->LoadSample(s.info.path);
        if (s.handle < 0) SoundError(L"Sound " + s.info.name + L" not loaded: " + m_backend->LastError());
    }
    s.loadFailed = s.handle < 0;
    return !s.loadFailed;
}

// The list's loop flag wins when it is 0 or more: only 1 loops. A negative flag defers to the
// caller, so loop -1 with loopArg 1 loops.
bool CGameSoundSystem::WantsLoop(const SSound& s, int loopArg) const {
    return s.info.loop >= 0 ? s.info.loop == 1 : loopArg != 0;
}

// Drops voices that have finished or that the backend has since reused for another sound, whose
// owner entry then points elsewhere.
void CGameSoundSystem::PruneVoices(SSound& s) {
    std::erase_if(s.voices, [&](int v) {
        auto it = m_voiceOwner.find(v);
        return it == m_voiceOwner.end() || it->second != &s || !m_backend->IsVoicePlaying(v);
    });
}

// A piece that is fading out does not count as live. Playing it again then goes the new-piece
// path, not the resume path.
bool CGameSoundSystem::MusicLive(const SSound& s) const {
    return m_music == &s && !m_musicFadingOut && m_backend->IsMusicPlaying();
}

// First forgets a current piece whose stream has ended. Then it starts the queued piece once the
// stream is silent. m_pending is cleared before StartMusic, so a failed start does not retry every
// frame.
void CGameSoundSystem::Poll() {
    if (m_music && !m_backend->IsMusicPlaying()) {
        m_music = nullptr;
        m_musicFadingOut = false;
    }
    if (m_pending.sound && !m_backend->IsMusicPlaying()) {
        SPendingMusic p = m_pending;
        m_pending = {};
        StartMusic(*p.sound, p.fadeIn, p.loop);
    }
}

// An unknown name returns -1. An uninitialised system returns 0 without doing anything. Fade times
// pass through Seconds, so NaN or -1 becomes 0 and 90 becomes 60.
int CGameSoundSystem::Play(std::wstring_view name, float fadeIn, int loop) {
    SSound* s = Find(name);
    if (!s) return -1;
    if (!m_init) return 0;
    Poll();
    return s->IsMusic() ? PlayMusic(*s, Seconds(fadeIn), loop) : PlaySample(*s, Seconds(fadeIn), loop);
}

int CGameSoundSystem::FadeIn(std::wstring_view name, float seconds, int loop) { return Play(name, seconds, loop); }
int CGameSoundSystem::FadeOut(std::wstring_view name, float seconds) { return Stop(name, seconds); }

// A looped sample already on a voice is not started again. Its paused voices resume, unless
// PauseAll is in effect. Each call for a non-looped sample starts a further voice.
int CGameSoundSystem::PlaySample(SSound& s, float fadeIn, int loopArg) {
    PruneVoices(s);
    const bool loop = WantsLoop(s, loopArg);
    if (loop && !s.voices.empty()) {
        if (!m_suspended)
            for (int v : s.voices) if (m_backend->IsVoicePaused(v)) m_backend->ResumeVoice(v);
        return 0;
    }
    if (!EnsureLoaded(s)) return -1;
    const int v = m_backend->PlaySample(s.handle, loop, fadeIn, s.info.volume * m_volumes[s.info.channel]);
    if (v < 0) {
        qelsound::AddSoundLog(qelcore::LogLevel::Warning, L"No free voice for sound " + s.info.name);
        return -1;
    }
    // The backend may return a voice number still listed for another sound. Removing it there
    // keeps each voice in exactly one sound's list.
    if (auto it = m_voiceOwner.find(v); it != m_voiceOwner.end() && it->second != &s)
        std::erase(it->second->voices, v);
    m_voiceOwner[v] = &s;
    s.voices.push_back(v);
    // A voice started during PauseAll is paused at once and recorded, so ResumeAll brings it in.
    if (m_suspended) {
        m_backend->PauseVoice(v);
        m_suspendedVoices.push_back(v);
    }
    return 0;
}

// Example: piece A plays and B is asked with fadeIn 2. A fades over 2 s, m_musicFadingOut is set,
// and B waits in m_pending for Poll. With fadeIn 0, or with A paused, A is cut and B starts now.
// If A is already fading and fadeIn > 0, the fade runs on and only the pending piece changes.
int CGameSoundSystem::PlayMusic(SSound& s, float fadeIn, int loopArg) {
    const bool loop = WantsLoop(s, loopArg);
    if (MusicLive(s)) {
        if (!m_suspended && m_backend->IsMusicPaused()) m_backend->ResumeMusic();
        return 0;
    }
    if (!EnsureLoaded(s)) return -1;
    if (m_backend->IsMusicPlaying()) {
        if (!m_musicFadingOut || fadeIn <= 0.0f) {
            const bool cut = fadeIn <= 0.0f || m_backend->IsMusicPaused();
            m_backend->StopMusic(cut ? 0.0f : fadeIn);
            m_musicFadingOut = !cut;
        }
        // Checked again because a cut stop may already have ended the stream.
        if (m_backend->IsMusicPlaying()) {
            m_pending = {&s, fadeIn, loop};   // starts once the old piece has gone
            return 0;
        }
    }
    m_pending = {};
    return StartMusic(s, fadeIn, loop) ? 0 : -1;
}

// Music volume is the piece's own volume times the SND_MUSIC channel volume.
bool CGameSoundSystem::StartMusic(SSound& s, float fadeIn, bool loop) {
    if (!m_backend->PlayMusic(s.handle, loop, fadeIn, s.info.volume * m_volumes[SND_MUSIC])) {
        SoundError(L"Music " + s.info.name + L" not started: " + m_backend->LastError());
        return false;
    }
    m_music = &s;
    m_musicFadingOut = false;
    if (m_suspended) {
        m_backend->PauseMusic();
        m_musicSuspended = true;
    }
    return true;
}

int CGameSoundSystem::Stop(std::wstring_view name, float fadeOut) {
    SSound* s = Find(name);
    if (!s) return -1;
    if (!m_init) return 0;
    Poll();
    StopSound(*s, Seconds(fadeOut));
    return 0;
}

// For music, a pending start of this piece is cancelled. Only the current piece is stopped, and a
// fade already running is not restarted. A cut forgets m_music at once. After a fade it stays set
// until Poll sees the stream end.
void CGameSoundSystem::StopSound(SSound& s, float fadeOut) {
    if (s.IsMusic()) {
        if (m_pending.sound == &s) m_pending = {};
        if (m_music != &s || !m_backend->IsMusicPlaying()) return;
        const bool cut = fadeOut <= 0.0f || m_backend->IsMusicPaused();
        if (cut || !m_musicFadingOut) m_backend->StopMusic(cut ? 0.0f : fadeOut);
        m_musicFadingOut = !cut;
        if (cut) m_music = nullptr;
        return;
    }
    PruneVoices(s);
    for (int v : s.voices) {
        // Paused voices are stopped without a fade. Each stopped voice loses its owner entry.
        m_backend->StopVoice(v, m_backend->IsVoicePaused(v) ? 0.0f : fadeOut);
        m_voiceOwner.erase(v);
    }
    s.voices.clear();
}

// Clears all voices, the pending piece, the music and the suspension lists. m_suspended keeps its
// value, so sounds started later during PauseAll are still paused.
void CGameSoundSystem::StopAll() {
    if (!m_init) return;
    m_pending = {};
    for (auto& [voice, owner] : m_voiceOwner) {
        m_backend->StopVoice(voice, 0.0f);
        owner->voices.clear();
    }
    m_voiceOwner.clear();
    m_suspendedVoices.clear();
    if (m_backend->IsMusicPlaying()) m_backend->StopMusic(0.0f);
    m_music = nullptr;
    m_musicFadingOut = false;
    m_musicSuspended = false;
}

bool CGameSoundSystem::IsPlaying(std::wstring_view name) const {
    const SSound* s = Find(name);
    if (!s || !m_init) return false;
    // A piece waiting for its predecessor to fade out reports as playing.
    if (s->IsMusic()) return m_pending.sound == s || MusicLive(*s);
    return std::any_of(s->voices.begin(), s->voices.end(), [&](int v) {
        auto it = m_voiceOwner.find(v);
        return it != m_voiceOwner.end() && it->second == s && m_backend->IsVoicePlaying(v);
    });
}

bool CGameSoundSystem::IsPaused(std::wstring_view name) const {
    const SSound* s = Find(name);
    if (!s || !m_init) return false;
    if (s->IsMusic()) return MusicLive(*s) && m_backend->IsMusicPaused();
    return std::any_of(s->voices.begin(), s->voices.end(), [&](int v) {
        auto it = m_voiceOwner.find(v);
        return it != m_voiceOwner.end() && it->second == s && m_backend->IsVoicePlaying(v) &&
               m_backend->IsVoicePaused(v);
    });
}

// Resumed voices are dropped from m_suspendedVoices, so a later ResumeAll does not touch them.
// Clearing m_musicSuspended does the same for the current piece.
void CGameSoundSystem::Resume(std::wstring_view name) {
    SSound* s = Find(name);
    if (!s || !m_init) return;
    Poll();
    if (s->IsMusic()) {
        if (MusicLive(*s) && m_backend->IsMusicPaused()) m_backend->ResumeMusic();
        if (m_music == s) m_musicSuspended = false;
        return;
    }
    PruneVoices(*s);
    for (int v : s->voices) {
        if (m_backend->IsVoicePaused(v)) m_backend->ResumeVoice(v);
        std::erase(m_suspendedVoices, v);
    }
}

} // namespace qelgame
