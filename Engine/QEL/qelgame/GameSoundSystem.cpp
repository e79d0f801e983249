// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GameSoundSystemImpl.h"

#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/SoundBackend.h"

#include <algorithm>
#include <cmath>

namespace qelgame {
namespace {
// Voice count requested from the backend on Open and shown in the init log.
constexpr int kVoices = 32;
void SoundLog(qelcore::LogLevel level, const std::wstring& text) { qelsound::AddSoundLog(level, text); }
} // namespace

CGameSoundSystem::CGameSoundSystem(std::unique_ptr<ISoundBackend> backend) : m_backend(std::move(backend)) {}

CGameSoundSystem::~CGameSoundSystem() { Release(); }

// Calling again after a success does nothing. A failure leaves m_init false, so later calls are
// accepted silently; a later Init can try again. arg only appears in the log.
int CGameSoundSystem::Init(int arg) {
    if (m_init) return 0;
    if (!m_backend || !m_backend->Open(kVoices)) {
        std::wstring why = m_backend ? m_backend->LastError() : L"no sound backend";
        // The why, kept in the sound log; the caller tells the player (a warning: the game goes on).
        SoundLog(qelcore::LogLevel::Info, L"Sound device not opened (" + why + L"); sound stays silent.");
        return -1;
    }
    m_init = true;
    SoundLog(qelcore::LogLevel::Info, qelcore::FormatWide(L"Sound system init: %i channels, %i voices.", arg, kVoices));
    return 0;
}

// Names are compared after ASCII folding, and the first entry wins. Loading the same list twice
// adds 0 sounds the second time and logs a warning for each entry.
int CGameSoundSystem::LoadSoundList(const std::wstring& file, const std::function<void()>& progress) {
    std::vector<SSoundInfo> infos;
    if (ReadSoundList(file, infos, progress, m_files) < 0) return -1;
    int added = 0;
    for (SSoundInfo& info : infos) {
        std::wstring key = qelcore::ToLowerAscii(info.name);
        if (m_sounds.count(key)) {
            SoundLog(qelcore::LogLevel::Warning, L"Sound listed twice, first kept: " + info.name);
            continue;
        }
        auto s = std::make_unique<SSound>();
        s->info = std::move(info);
        m_sounds.emplace(std::move(key), std::move(s));
        ++added;
    }
    SoundLog(qelcore::LogLevel::Info, qelcore::FormatWide(L"Sound list %s: %i sounds.", file.c_str(), added));
    return added;
}

// Only A-Z are folded. m_warned holds folded names, so "Foo" and "FOO" share one warning.
CGameSoundSystem::SSound* CGameSoundSystem::Find(std::wstring_view name) const {
    // Games ask for their loops every frame: the folded name goes into a kept
    // buffer, so a lookup allocates nothing once the buffer has grown.
    std::wstring& key = m_findKey;
    key.assign(name);
    for (wchar_t& c : key)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    auto it = m_sounds.find(key);
    if (it != m_sounds.end()) return it->second.get();
    if (m_warned.insert(key).second) SoundLog(qelcore::LogLevel::Warning, L"Unknown sound: " + std::wstring(name));
    return nullptr;
}

// HasSound and GetChannel fold with ToLowerAscii and never warn about unknown names.
bool CGameSoundSystem::HasSound(std::wstring_view name) const {
    return m_sounds.count(qelcore::ToLowerAscii(name)) != 0;
}

int CGameSoundSystem::GetChannel(std::wstring_view name) const {
    auto it = m_sounds.find(qelcore::ToLowerAscii(name));
    return it == m_sounds.end() ? -1 : it->second->info.channel;
}

// The backend is only freed and closed if it was opened. The tables are cleared in every case, so
// no stale handles survive, and Init can be called again. Channel volumes are kept.
void CGameSoundSystem::Release() {
    if (m_init) {
        StopAll();
        m_backend->FreeAll();
        m_backend->Close();
        SoundLog(qelcore::LogLevel::Info, L"Sound system released.");
    }
    m_init = false;
    m_sounds.clear();
    m_voiceOwner.clear();
    m_warned.clear();
}

// Only channels 0..3 are accepted, and NaN becomes 0. The volume is stored even before Init, so
// later plays use it. Voices already playing get sound volume times channel volume, for example
// 0.5 * 0.4 = 0.2.
void CGameSoundSystem::SetVolume(int channel, float volume) {
    if (channel < 0 || channel > 3) {
        SoundLog(qelcore::LogLevel::Warning, qelcore::FormatWide(L"SetVolume: no channel %i.", channel));
        return;
    }
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    m_volumes[channel] = volume;
    if (!m_init) return;
    for (auto& [voice, owner] : m_voiceOwner)
        if (owner->info.channel == channel) m_backend->SetVoiceVolume(voice, owner->info.volume * volume);
    if (channel == SND_MUSIC && m_music) m_backend->SetMusicVolume(m_music->info.volume * volume);
}

float CGameSoundSystem::GetVolume(int channel) const {
    return channel >= 0 && channel <= 3 ? m_volumes[channel] : 0.0f;
}

// Poll runs first so that ended music is forgotten. Only voices actually running get paused and
// recorded, so ResumeAll leaves alone those the game had paused itself.
void CGameSoundSystem::PauseAll() {
    if (!m_init || m_suspended) return;
    Poll();
    m_suspended = true;
    for (auto& [voice, owner] : m_voiceOwner) {
        if (m_backend->IsVoicePlaying(voice) && !m_backend->IsVoicePaused(voice)) {
            m_backend->PauseVoice(voice);
            m_suspendedVoices.push_back(voice);
        }
    }
    if (m_backend->IsMusicPlaying() && !m_backend->IsMusicPaused()) {
        m_backend->PauseMusic();
        m_musicSuspended = true;
    }
}

// Voices stopped during the suspension no longer have an owner and are skipped. Poll at the end
// starts queued music once the stream is silent.
void CGameSoundSystem::ResumeAll() {
    if (!m_init || !m_suspended) return;
    m_suspended = false;
    for (int voice : m_suspendedVoices)
        if (m_voiceOwner.count(voice) && m_backend->IsVoicePaused(voice)) m_backend->ResumeVoice(voice);
    m_suspendedVoices.clear();
    if (m_musicSuspended && m_backend->IsMusicPaused()) m_backend->ResumeMusic();
    m_musicSuspended = false;
    Poll();
}

void CGameSoundSystem::Update(float /*dt*/) {
    if (m_init) Poll();
}

} // namespace qelgame
