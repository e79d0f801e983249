// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppConfig.h"


#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/TextManager.h"

using namespace qelxml;

// The one shared configuration: Load fills it, and the other members turn it into calls.
CAppConfig g_AppConfig;

namespace {

// Appends the attribute of every child of that name that has it, in document order.
void ReadList(const TiXmlElement* parent, const wchar_t* child, const wchar_t* attr, std::vector<std::wstring>& out) {
    // A null parent adds nothing, so callers can pass an optional element's lookup straight in.
    if (!parent) return;
    for (auto* e = IterateChildrenElementUpper(parent, child, nullptr); e;
         e = IterateChildrenElementUpper(parent, child, e))
        if (HasAttr(e, attr)) out.push_back(AttrText(e, attr));
}

// When the attribute is absent the field keeps its earlier or default value.
void SetIfPresent(const TiXmlElement* e, const wchar_t* attr, std::wstring& field) {
    if (HasAttr(e, attr)) field = AttrText(e, attr);
}

// A named font takes its sub-fonts; one record is reused, so a sub-font
// without FileEffect keeps the previous one's. True when the entry is complete.
bool ReadNamedFont(const TiXmlElement* font, SAppConfigEntry& entry) {
    entry.FontName = AttrText(font, L"FontName");
    // For example, SubFont A with FileEffect "e" and FileMetrik, then SubFont B with only FileFont
    // and FileMetrik: B is stored with effect "e".
    SAppConfigSubFont record;
    for (auto* sub = IterateChildrenElementUpper(font, L"SubFont", nullptr); sub;
         sub = IterateChildrenElementUpper(font, L"SubFont", sub)) {
        // A sub-font without FileFont is skipped. One without FileMetrik still updates the
        // record's FileFont and FileEffect but adds no entry.
        if (!HasAttr(sub, L"FileFont")) continue;
        record.FileFont = AttrText(sub, L"FileFont");
        SetIfPresent(sub, L"FileEffect", record.FileEffect);
        if (HasAttr(sub, L"FileMetrik")) {
            record.FileMetrik = AttrText(sub, L"FileMetrik");
            entry.SubFonts.push_back(record);
        }
    }
    // An empty FontName throws away any sub-fonts collected.
    if (entry.FontName.empty()) entry.SubFonts.clear();
    if (!entry.SubFonts.empty()) return true;
    // On false, FontName is empty and SubFonts is empty. Load can then reuse the entry for the
    // plain read, and FontCalls treats it as plain.
    entry.FontName.clear();
    return false;
}

// A plain font needs FileFont and FileMetrik.
bool ReadPlainFont(const TiXmlElement* font, SAppConfigEntry& entry) {
    if (!HasAttr(font, L"FileFont")) return false;
    entry.FileFont = AttrText(font, L"FileFont");
    SetIfPresent(font, L"FileEffect", entry.FileEffect);
    // FileFont and FileEffect may already be written when this returns false; Load then drops the
    // entry.
    if (!HasAttr(font, L"FileMetrik")) return false;
    entry.FileMetrik = AttrText(font, L"FileMetrik");
    return true;
}

// The default argument is evaluated anew at each call, not once here.
void LogConfigError(const wchar_t* format, const std::wstring& value,
                    qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(format, value.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

} // namespace

// Load calls this first, so any value a load does not read keeps its default.
void CAppConfig::SetDefaults() {
    m_loadError.clear();
    m_saveDir.clear();
    for (auto* list : {&m_textures, &m_models, &m_sounds, &m_videos, &m_xml, &m_animations, &m_packs, &m_texts,
                       &m_renderSetings})
        list->clear();
    m_fonts.clear();
    m_cheatOn = 0;
    m_betaUrl.clear();
    m_betaYear = 2010;
    m_betaMonth = 1;
    m_betaDay = 1;
    TimePlus = 0.5f;
    TimeMinus = 0.5f;
    TimeVisible = 2.0f;
    Skip = 0;
}

// Returns false in three cases: a null path (m_loadError stays empty), a document that fails to
// load (the parser's error text), or no Config element.
bool CAppConfig::Load(const wchar_t* path) {
    SetDefaults();
    CXmlDocument doc;
    if (!path) return false;
    if (!doc.Load(path)) {
        m_loadError = qelcore::Utf8ToWide(doc.Error());
        return false;
    }
    TiXmlElement* config = FirstChildElementUpper(&doc.Doc(), L"Config");
    if (!config) {
        m_loadError = L"no Config element";
        return false;
    }

    // Every section below is optional, and a missing element leaves its values at their defaults.
    if (auto* e = FirstChildElementUpper(config, L"SaveDir")) SetIfPresent(e, L"Value", m_saveDir);

    if (auto* paths = FirstChildElementUpper(config, L"Path")) {
        ReadList(FirstChildElementUpper(paths, L"Textures"), L"Path", L"Value", m_textures);
        ReadList(FirstChildElementUpper(paths, L"Models"), L"Path", L"Value", m_models);
        ReadList(FirstChildElementUpper(paths, L"Sounds"), L"Path", L"Value", m_sounds);
        ReadList(FirstChildElementUpper(paths, L"Videos"), L"Path", L"Value", m_videos);
        ReadList(FirstChildElementUpper(paths, L"Xml"), L"Path", L"Value", m_xml);
        ReadList(FirstChildElementUpper(paths, L"Animations"), L"Path", L"Value", m_animations);
    }

    // Only the first File under RenderSetings is read.
    if (auto* rs = FirstChildElementUpper(config, L"RenderSetings"))
        if (auto* file = FirstChildElementUpper(rs, L"File"))
            if (HasAttr(file, L"Name")) m_renderSetings.push_back(AttrText(file, L"Name"));

    ReadList(FirstChildElementUpper(config, L"Data"), L"File", L"Name", m_packs);

    if (auto* fonts = FirstChildElementUpper(config, L"Fonts")) {
        for (auto* font = IterateChildrenElementUpper(fonts, L"Font", nullptr); font;
             font = IterateChildrenElementUpper(fonts, L"Font", font)) {
            SAppConfigEntry entry;
            // A Font whose FontName has no complete sub-fonts falls through to the plain read with
            // the same entry.
            if (HasAttr(font, L"FontName") && ReadNamedFont(font, entry)) {
                m_fonts.push_back(entry);
                continue;
            }
            // A Font that passes neither read is dropped without a log entry.
            if (ReadPlainFont(font, entry)) m_fonts.push_back(entry);
        }
        if (auto* def = FirstChildElementUpper(fonts, L"DefaultInit")) qelgame::LoadDefaultInitFont(def);
    }

    if (auto* text = FirstChildElementUpper(config, L"Text")) {
        ReadList(text, L"File", L"Name", m_texts);
        // Sets the shared default section that CTextManager::GetText(key) checks first. Without a
        // DefaultInit, the section from an earlier Load stays.
        if (auto* def = FirstChildElementUpper(text, L"DefaultInit")) qelgame::LoadDefaultInitText(def);
    }

    if (auto* beta = FirstChildElementUpper(config, L"Beta_Test")) {
        SetIfPresent(beta, L"URL", m_betaUrl);
        if (auto* date = FirstChildElementUpper(beta, L"Date")) {
            // Each part falls back to its current value when its attribute is missing.
            m_betaYear = AttrInt(date, L"Year", m_betaYear);
            m_betaMonth = AttrInt(date, L"Month", m_betaMonth);
            m_betaDay = AttrInt(date, L"Day", m_betaDay);
        }
    }

    // Presence alone turns the cheat keys on, whatever the element holds.
    if (FirstChildElementUpper(config, L"CheatOn")) m_cheatOn = 1;

    if (auto* logo = FirstChildElementUpper(config, L"Logo")) {
        // Each timing keeps its current value when its attribute is absent.
        TimePlus = AttrFloat(logo, L"TimePlus", TimePlus);
        TimeVisible = AttrFloat(logo, L"TimeVisible", TimeVisible);
        TimeMinus = AttrFloat(logo, L"TimeMinus", TimeMinus);
        Skip = AttrInt(logo, L"Skip", Skip);
    }
    return true;
}

// Packs come first, then folders grouped by kind in this fixed order, not the order Config lists
// the kinds. Within a kind, document order is kept.
std::vector<SConfigCall> CAppConfig::PathCalls() const {
    std::vector<SConfigCall> calls;
    for (const auto& pack : m_packs) calls.push_back({SConfigCall::Pack, {pack}, 0});
    const std::pair<const std::vector<std::wstring>*, unsigned> kinds[] = {
        {&m_models, qelfile::PATH_MODELS}, {&m_textures, qelfile::PATH_TEXTURES},
        {&m_sounds, qelfile::PATH_SOUNDS}, {&m_xml, qelfile::PATH_XML},
        {&m_videos, qelfile::PATH_VIDEOS}, {&m_animations, qelfile::PATH_ANIMATIONS}};
    for (const auto& [list, kind] : kinds)
        for (const auto& folder : *list) calls.push_back({SConfigCall::Path, {folder}, kind});
    return calls;
}

// Returns false only for a null file system; the results of InsertPack and InsertPath are not
// checked.
bool CAppConfig::InsertPaths(qelfile::CFileSystem* files) const {
    if (!files) return false;
    // A missing folder is the file system's concern; the configuration goes on.
    for (const auto& call : PathCalls()) {
        if (call.kind == SConfigCall::Pack) files->InsertPack(call.args[0]);
        else files->InsertPath(call.args[0], call.flags);
    }
    return true;
}

// The call depends on two questions: named or plain, and with or without effect. A named font
// yields one call per sub-font. For example, a plain font with FileFont "f" and FileMetrik "m"
// becomes Font2 {"f","m"}.
std::vector<SConfigCall> CAppConfig::FontCalls() const {
    std::vector<SConfigCall> calls;
    for (const auto& font : m_fonts) {
        if (!font.FontName.empty()) {
            for (const auto& sub : font.SubFonts) {
                if (!sub.FileEffect.empty())
                    calls.push_back({SConfigCall::FontEffect4, {font.FontName, sub.FileFont, sub.FileEffect, sub.FileMetrik}});
                else
                    calls.push_back({SConfigCall::Font3, {font.FontName, sub.FileFont, sub.FileMetrik}});
            }
        } else if (!font.FileEffect.empty()) {
            calls.push_back({SConfigCall::FontEffect3, {font.FileFont, font.FileEffect, font.FileMetrik}});
        } else {
            calls.push_back({SConfigCall::Font2, {font.FileFont, font.FileMetrik}});
        }
    }
    return calls;
}

// Render settings files load before any font. The first failure is logged and returns false, and
// whatever was added before it stays in place.
bool CAppConfig::InitRenderSettings(qelcore::CRenderSystem* render) const {
    if (!render) return false;
    for (const auto& file : m_renderSetings) {
        if (render->GetRenderSetingsManager()->LoadSetingsFromXml(file, 1) < 0) {
            LogConfigError(L"Init render setings. File %s", file);
            return false;
        }
    }
    for (const auto& call : FontCalls()) {
        const auto& a = call.args;
        int result = 0;
        switch (call.kind) {
        case SConfigCall::FontEffect4: result = render->AddResourceFontEffect(a[0], a[1], a[2], a[3]); break;
        case SConfigCall::Font3: result = render->AddResourceFont(a[0], a[1], a[2]); break;
        case SConfigCall::FontEffect3: result = render->AddResourceFontEffect(a[0], a[1], a[2]); break;
        // Of the kinds FontCalls produces, only Font2 reaches this default.
        default: result = render->AddResourceFont(a[0], a[1]); break;
        }
        if (result < 0) {
            bool effect = call.kind == SConfigCall::FontEffect4 || call.kind == SConfigCall::FontEffect3;
            // a.back() is the FileMetrik value in all four shapes, so the log names that file.
            LogConfigError(effect ? L"No add ResourceFontEffect %s." : L"No add ResourceFont %s.", a.back());
            return false;
        }
    }
    return true;
}

// A file that fails to load is logged and skipped, and the result is true whenever text is
// non-null. The order of m_texts matters because CTextManager keeps the first definition of each
// key.
bool CAppConfig::LoadText(qelgame::CTextManager* text) const {
    if (!text) return false;
    for (const auto& file : m_texts)
        if (text->Load(file) == 0) LogConfigError(L"Load text from file %s", file);
    return true;
}
