// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sounds and music by name from the sound list (qelgame/SoundList.h).
// Channels: 0 sounds, 1 music, 2 effects, 3 fixed; a channel's volume scales
// every sound of it. Music streams, one piece at a time: starting another
// piece fades the playing one out first (over the new piece's fade-in time)
// and starts the new one when it has gone. Other sounds play on voices,
// several at once. Sound files load on first play.
// After a failed Init the system is silent: every call is accepted and the
// device is never touched again. Names match with ASCII case ignored.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qelfile { class CFileSystem; }

namespace qelgame {

class ISoundBackend;
struct SSoundInfo;

enum ESoundChannel : int { SND_SOUND = 0, SND_MUSIC = 1, SND_EFFECT = 2, SND_FIXED = 3 };

class CGameSoundSystem {
public:
    explicit CGameSoundSystem(std::unique_ptr<ISoundBackend> backend);
    ~CGameSoundSystem();
    CGameSoundSystem(const CGameSoundSystem&) = delete;
    CGameSoundSystem& operator=(const CGameSoundSystem&) = delete;

    int Init(int arg);                 // 0, or < 0 on failure; the system is then silent
    bool IsInit() const { return m_init; }
    // Adds the list's sounds; `progress` is called once per entry read.
    // The number of sounds added, or < 0 when the list cannot be read.
    int LoadSoundList(const std::wstring& file, const std::function<void()>& progress = {});
    // The file system that lists a sound list's folder (in a load, its listing is shared).
    void SetFileSystem(const qelfile::CFileSystem* files) { m_files = files; }
    bool HasSound(std::wstring_view name) const;
    int GetChannel(std::wstring_view name) const;   // -1 for an unknown name
    size_t Count() const { return m_sounds.size(); }
    void Release();

    // Results: 0 accepted, < 0 unknown name or the sound cannot be played.
    // `loop` applies when the list leaves the sound's loop flag open. A looped
    // sound that already plays is not started twice (a paused one resumes).
    int Play(std::wstring_view name, float fadeIn = 0.0f, int loop = 1);
    int Stop(std::wstring_view name, float fadeOut = 0.0f);
    int FadeIn(std::wstring_view name, float seconds, int loop = 1);
    int FadeOut(std::wstring_view name, float seconds);
    // Playing: started and not yet ended or stopped (paused counts; a music
    // piece waiting for the previous one to fade out counts).
    bool IsPlaying(std::wstring_view name) const;
    bool IsPaused(std::wstring_view name) const;
    void Resume(std::wstring_view name);
    void PauseAll();    // application suspended
    void ResumeAll();   // resumes only what PauseAll paused
    void StopAll();
    void SetVolume(int channel, float volume);   // 0..1, clamped
    float GetVolume(int channel) const;          // 0 for a channel outside 0..3
    // Starts queued music whose predecessor has faded out; call once a frame.
    void Update(float dt);

    ISoundBackend* GetBackend() { return m_backend.get(); }

private:
    struct SSound;
    struct SPendingMusic { SSound* sound = nullptr; float fadeIn = 0; bool loop = false; };

    SSound* Find(std::wstring_view name) const;   // warns once per unknown name
    bool EnsureLoaded(SSound& s);
    bool WantsLoop(const SSound& s, int loopArg) const;
    int PlaySample(SSound& s, float fadeIn, int loopArg);
    int PlayMusic(SSound& s, float fadeIn, int loopArg);
    bool StartMusic(SSound& s, float fadeIn, bool loop);
    void StopSound(SSound& s, float fadeOut);
    void PruneVoices(SSound& s);
    bool MusicLive(const SSound& s) const;
    void Poll();

    std::unique_ptr<ISoundBackend> m_backend;
    const qelfile::CFileSystem* m_files = nullptr;
    std::map<std::wstring, std::unique_ptr<SSound>> m_sounds;  // keyed by folded name
    mutable std::set<std::wstring> m_warned;
    mutable std::wstring m_findKey;   // Find's folded name
    float m_volumes[4] = {1, 1, 1, 1};
    bool m_init = false;
    SSound* m_music = nullptr;            // the piece on the stream
    bool m_musicFadingOut = false;
    SPendingMusic m_pending;
    bool m_suspended = false;
    bool m_musicSuspended = false;
    std::vector<int> m_suspendedVoices;
    std::map<int, SSound*> m_voiceOwner;  // a voice belongs to the sound last started on it
};

} // namespace qelgame
