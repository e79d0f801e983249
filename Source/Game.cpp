#include "Game.h"

#include "AppConfig.h"
#include "GameApp.h"
#include "GameIni.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

#define SHELL_SOURCE L"Source\\Game"

int g_CheatOn = 0;
float g_SoundVolume = 0.5f;
float g_MusicVolume = 0.5f;
float g_EffectVolume = 0.5f;

void ResetGameGlobals() {
    g_CheatOn = 0;
    g_SoundVolume = g_MusicVolume = g_EffectVolume = 0.5f;
}

bool CGame::Init(qelgame::CGameCore* core) {
    g_CheatOn = g_AppConfig.GetCheatOn();
    if (!core) {
        SHELL_ERROR(L"Null core.");
        return false;
    }
    m_core = core;
    return true;
}

bool CGame::Load() {
    std::wstring ini = GetIniPath();
    g_SoundVolume = IniReadFloat(ini, L"Game", L"SoundVolume", 0.5f);
    g_MusicVolume = IniReadFloat(ini, L"Game", L"MusikVolume", 0.5f);
    g_EffectVolume = IniReadFloat(ini, L"Game", L"EffectVolume", 0.5f);
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    if (sound) {
        sound->SetVolume(qelgame::SND_SOUND, g_SoundVolume);
        sound->SetVolume(qelgame::SND_EFFECT, g_EffectVolume);
        sound->SetVolume(qelgame::SND_MUSIC, g_MusicVolume);
        sound->SetVolume(qelgame::SND_FIXED, 1.0f);
    }
    if (!LoadSounds()) {
        SHELL_ERROR(L"Load sound !!!");
        return false;
    }
    if (sound) sound->Play(L"track_menu", 0.0f, 0);
    return true;
}

bool CGame::LoadSounds() {
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    if (!sound || sound->LoadSoundList(L"DataLoc\\Sounds\\Sounds.xml") < 0) {
        SHELL_ERROR(L"Load games sound.");
        return false;
    }
    return true;
}

bool CGame::Update(float dt) {
    (void)dt;
    if (g_QuitRequest) {
        // No exit menu yet: a close request ends the game at once.
        g_QuitRequest = 0;
        return false;
    }
    return true;
}

bool CGame::Render() {
    return true;
}

bool CGame::SaveSettings() {
    IniWriteValues(GetIniPath(), L"Game",
                   {SIniValue::Float(L"SoundVolume", g_SoundVolume), SIniValue::Float(L"MusikVolume", g_MusicVolume),
                    SIniValue::Float(L"EffectVolume", g_EffectVolume)});
    return true;
}

void CGame::ReplaceForWidescreen() {}
