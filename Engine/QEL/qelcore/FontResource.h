// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A registered font: its TrueType file(s), the metric file (design height,
// character set to rasterise, bold file) and the optional effect file
// (shadow offset, outline). docs/formats.md describes both files.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include "qelcore/GlyphSource.h"
#include "qelcore/RenderDevice.h"

namespace qelfile { class CFileSystem; }

namespace qelcore {

struct SFontEffect {
    bool shadow = true;
    float shadowX = 1.0f, shadowY = 1.0f;
    bool outline = false;
    float outlineWidth = 1.0f;
    uint32_t outlineColor = 0xFF000000u;
};

class CFontResource {
public:
    // Reads the metric and effect files. Null (and the reason in error) when a
    // file is missing or malformed. real = glyphs from FreeType, else fixed metrics.
    static std::shared_ptr<CFontResource> Load(const qelfile::CFileSystem* fs, const std::wstring& fontName,
                                               const std::wstring& fileFont, const std::wstring& fileEffect,
                                               const std::wstring& fileMetrik, bool real, DeviceLinkWeak link,
                                               std::wstring& error);

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetMetrikName() const { return m_metrikName; }
    int GetHeight() const { return m_height; }
    const SFontEffect& GetEffect() const { return m_effect; }
    const std::u32string& GetCharSet() const { return m_charSet; }
    // The glyphs at that raster height (shared by every font of that size).
    std::shared_ptr<IGlyphSource> GetSource(int pixelHeight, bool bold);

private:
    std::wstring m_name;         // registered name
    std::wstring m_metrikName;   // Name in the metric file, or its file stem
    std::filesystem::path m_ttf, m_boldTtf;
    int m_height = 24;
    std::u32string m_charSet;
    SFontEffect m_effect;
    bool m_real = false;
    DeviceLinkWeak m_link;
    std::map<std::pair<int, bool>, std::shared_ptr<IGlyphSource>> m_sources;
    std::set<std::filesystem::path> m_unreadable;   // warned about once each
};

// "0020-007E,0400-045F" -> the characters; false on a malformed range.
bool ParseCharRanges(std::wstring_view text, std::u32string& out);

} // namespace qelcore
