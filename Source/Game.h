#pragma once
// The game object between the application and the game module. For now it
// does what the application needs of it before the game module exists:
// keeps the core, loads the sounds with the [Game] volumes, starts the menu
// music, ends the loop on a quit request and saves the volumes.
namespace qelgame { class CGameCore; }

class CGame {
public:
    CGame() = default;
    ~CGame() = default;

    bool Init(qelgame::CGameCore* core);
    bool Load();
    bool Update(float dt);       // false when the player quit
    bool Render();
    bool SaveSettings();
    void ReplaceForWidescreen();

    qelgame::CGameCore* GetCore() const { return m_core; }

private:
    bool LoadSounds();
    qelgame::CGameCore* m_core = nullptr;
};

extern int g_CheatOn;
extern float g_SoundVolume;
extern float g_MusicVolume;
extern float g_EffectVolume;

// Back to the values before any game object ran (the entry can run again in one process).
void ResetGameGlobals();
