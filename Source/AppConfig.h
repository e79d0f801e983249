// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The install configuration, read once from DataLoc\config.xml: search folders
// by kind, packs, render-setting files, fonts, text tables, logo timings and
// whether the cheat keys are live.
#include <functional>
#include <string>
#include <vector>

namespace qelfile { class CFileSystem; }
namespace qelcore { class CRenderSystem; }
namespace qelgame { class CTextManager; }

struct SAppConfigSubFont {
    std::wstring FileFont;
    std::wstring FileEffect;
    std::wstring FileMetrik;
};

// A plain font (empty FontName, its own three files) or a named font made of sub-fonts.
struct SAppConfigEntry {
    std::wstring FileFont;
    std::wstring FileEffect;
    std::wstring FileMetrik;
    std::wstring FontName;
    std::vector<SAppConfigSubFont> SubFonts;
};

// One engine call that InsertPaths or InitRenderSettings makes, in order.
struct SConfigCall {
    enum EKind { Pack, Path, FontEffect4, Font3, FontEffect3, Font2 } kind;
    std::vector<std::wstring> args;
    unsigned flags = 0;   // the path kind for Path
};

class CAppConfig {
public:
    CAppConfig() { SetDefaults(); }

    bool Load(const wchar_t* path);
    // Why the last Load failed ("file not found", the parser's message with
    // its line and column); empty after a good load.
    const std::wstring& LoadError() const { return m_loadError; }
    void SetDefaults();
    bool InsertPaths(qelfile::CFileSystem* files) const;
    bool InitRenderSettings(qelcore::CRenderSystem* render) const;
    bool LoadText(qelgame::CTextManager* text) const;

    // The calls InsertPaths makes (packs first, then folders by kind).
    std::vector<SConfigCall> PathCalls() const;
    // The font registrations InitRenderSettings makes, in order.
    std::vector<SConfigCall> FontCalls() const;

    int GetCheatOn() const { return m_cheatOn; }
    bool IsSaveDirEmpty() const { return m_saveDir.empty(); }
    const wchar_t* GetSaveDir() const { return m_saveDir.c_str(); }

    const std::vector<std::wstring>& TextureFolders() const { return m_textures; }
    const std::vector<std::wstring>& ModelFolders() const { return m_models; }
    const std::vector<std::wstring>& SoundFolders() const { return m_sounds; }
    const std::vector<std::wstring>& VideoFolders() const { return m_videos; }
    const std::vector<std::wstring>& XmlFolders() const { return m_xml; }
    const std::vector<std::wstring>& AnimationFolders() const { return m_animations; }
    const std::vector<std::wstring>& PackFiles() const { return m_packs; }
    const std::vector<std::wstring>& TextFiles() const { return m_texts; }
    const std::vector<std::wstring>& RenderSetingFiles() const { return m_renderSetings; }
    const std::vector<SAppConfigEntry>& Fonts() const { return m_fonts; }
    const std::wstring& BetaTestUrl() const { return m_betaUrl; }
    int BetaYear() const { return m_betaYear; }
    int BetaMonth() const { return m_betaMonth; }
    int BetaDay() const { return m_betaDay; }

    // Logo timings in seconds, read directly by the application.
    float TimePlus = 0.5f;
    float TimeMinus = 0.5f;
    float TimeVisible = 2.0f;
    int Skip = 0;

private:
    std::wstring m_loadError;
    std::wstring m_saveDir;
    std::vector<std::wstring> m_textures, m_models, m_sounds, m_videos, m_xml, m_animations;
    std::vector<std::wstring> m_packs, m_texts, m_renderSetings;
    std::vector<SAppConfigEntry> m_fonts;
    int m_cheatOn = 0;
    std::wstring m_betaUrl;
    int m_betaYear = 2010, m_betaMonth = 1, m_betaDay = 1;
};

extern CAppConfig g_AppConfig;
