// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/FontResource.h"

#include <algorithm>
#include <cwchar>
#include "qelcore/FixedGlyphSource.h"
#include "qelcore/FreeTypeGlyphAtlas.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderPaths.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"

namespace qelcore {

namespace {
// The path kinds that every file of a font is resolved with.
constexpr unsigned kFontKinds = qelfile::PATH_XML | qelfile::PATH_TEXTURES;

// Accepts 1 to 6 hex digits in either case, with no prefix or sign. The six-digit cap keeps v
// inside uint32_t before the check against 0x10FFFF, the last Unicode code point. Example: "41"
// gives U+0041.
bool ParseHex(std::wstring_view s, char32_t& out) {
    if (s.empty() || s.size() > 6) return false;
    uint32_t v = 0;
    for (wchar_t c : s) {
        int d = (c >= L'0' && c <= L'9') ? c - L'0' : (c >= L'a' && c <= L'f') ? c - L'a' + 10
              : (c >= L'A' && c <= L'F') ? c - L'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    if (v > 0x10FFFF) return false;
    out = static_cast<char32_t>(v);
    return true;
}

std::wstring Trim(std::wstring_view s) {
    // Strips spaces, tabs, CR and LF at both ends. An all-blank input gives an empty string.
    size_t a = s.find_first_not_of(L" \t\r\n"), b = s.find_last_not_of(L" \t\r\n");
    return a == std::wstring_view::npos ? std::wstring() : std::wstring(s.substr(a, b - a + 1));
}
} // namespace

// Items are split at commas, and each is a single hex code or a lo-hi range. Empty items, as in
// "0041,,0042", are skipped. A character already in out is not appended again, so repeated calls
// build up a set in first-seen order. On failure, the items parsed before the bad one stay in out.
bool ParseCharRanges(std::wstring_view text, std::u32string& out) {
    size_t pos = 0;
    // The <= lets an empty last item after a trailing comma be read. The break below ends the
    // loop.
    while (pos <= text.size()) {
        size_t comma = text.find(L',', pos);
        std::wstring item = Trim(text.substr(pos, comma == std::wstring_view::npos ? std::wstring_view::npos : comma - pos));
        if (!item.empty()) {
            size_t dash = item.find(L'-');
            char32_t lo = 0, hi = 0;
            if (dash == std::wstring::npos) {
                if (!ParseHex(item, lo)) return false;
                hi = lo;
            } else if (!ParseHex(Trim(std::wstring_view(item).substr(0, dash)), lo) ||
                       !ParseHex(Trim(std::wstring_view(item).substr(dash + 1)), hi) || hi < lo || hi - lo > 0x2000) {
                return false;
            }
            // hi is at most 0x10FFFF, so ++c cannot wrap char32_t and the loop ends.
            for (char32_t c = lo; c <= hi; ++c)
                if (out.find(c) == std::u32string::npos) out.push_back(c);
        }
        if (comma == std::wstring_view::npos) break;
        pos = comma + 1;
    }
    return true;
}

std::shared_ptr<CFontResource> CFontResource::Load(const qelfile::CFileSystem* fs, const std::wstring& fontName,
                                                   const std::wstring& fileFont, const std::wstring& fileEffect,
                                                   const std::wstring& fileMetrik, bool real, DeviceLinkWeak link,
                                                   std::wstring& error) {
    // Any failure below returns null with error set, and the partly filled resource is dropped.
    auto res = std::make_shared<CFontResource>();
    res->m_real = real;
    res->m_link = std::move(link);

    std::filesystem::path metrikPath = ResolveRenderFile(fs, fileMetrik, kFontKinds);
    qelxml::CXmlDocument doc;
    // A file that parses but has no root element is also an error.
    if (metrikPath.empty() || !doc.Load(ToWide(metrikPath)) || !doc.Root()) {
        error = L"Font metric file " + fileMetrik + L" can't be read.";
        return nullptr;
    }
    TiXmlElement* root = doc.Root();
    // Without a Name attribute, both extensions are removed: "arial.metrik.xml" gives "arial".
    res->m_metrikName = qelxml::AttrText(root, L"Name", ToWide(metrikPath.stem().stem()));
    res->m_name = fontName.empty() ? res->m_metrikName : fontName;
    // The height defaults to 24 and is clamped to 4..256.
    res->m_height = std::clamp(qelxml::AttrInt(root, L"Height", 24), 4, 256);
    // Each Chars element adds its Ranges, then its Text characters one by one, skipping any
    // already in the set.
    for (TiXmlElement* e = qelxml::IterateChildrenElementUpper(root, L"Chars", nullptr); e;
         e = qelxml::IterateChildrenElementUpper(root, L"Chars", e)) {
        if (!ParseCharRanges(qelxml::AttrText(e, L"Ranges"), res->m_charSet)) {
            error = L"Font metric file " + fileMetrik + L": bad character range.";
            return nullptr;
        }
        for (wchar_t c : qelxml::AttrText(e, L"Text"))
            if (res->m_charSet.find(static_cast<char32_t>(c)) == std::u32string::npos)
                res->m_charSet.push_back(static_cast<char32_t>(c));
    }
    // With no Chars elements, or only empty ones, the set is printable ASCII, 0x20 to 0x7E.
    if (res->m_charSet.empty()) ParseCharRanges(L"0020-007E", res->m_charSet);

    // A non-empty fileFont argument overrides the metric file's File attribute.
    std::wstring ttfName = fileFont.empty() ? qelxml::AttrText(root, L"File") : fileFont;
    res->m_ttf = ResolveRenderFile(fs, ttfName, kFontKinds);
    if (res->m_ttf.empty()) {
        error = L"Font file " + ttfName + L" can't be found.";
        return nullptr;
    }
    std::wstring boldName = qelxml::AttrText(root, L"BoldFile");
    if (!boldName.empty()) {
        // The bold file is looked for first beside the regular font file, then through the render
        // paths. Not finding it fails the load.
        res->m_boldTtf = ResolvePath(ToWide(res->m_ttf.parent_path() / FromWide(boldName)));
        if (res->m_boldTtf.empty()) res->m_boldTtf = ResolveRenderFile(fs, boldName, kFontKinds);
        if (res->m_boldTtf.empty()) {
            error = L"Font file " + boldName + L" can't be found.";
            return nullptr;
        }
    }

    // Without an effect file, SFontEffect keeps its defaults: shadow on at offset 1,1 and no
    // outline. A Shadow or Outline element that is present has Enable default to true.
    if (!fileEffect.empty()) {
        std::filesystem::path effectPath = ResolveRenderFile(fs, fileEffect, kFontKinds);
        qelxml::CXmlDocument eff;
        if (effectPath.empty() || !eff.Load(ToWide(effectPath)) || !eff.Root()) {
            error = L"Font effect file " + fileEffect + L" can't be read.";
            return nullptr;
        }
        if (TiXmlElement* s = qelxml::FirstChildElementUpper(eff.Root(), L"Shadow")) {
            res->m_effect.shadow = qelxml::AttrBool(s, L"Enable", true);
            res->m_effect.shadowX = qelxml::AttrFloat(s, L"OffsetX", 1.0f);
            res->m_effect.shadowY = qelxml::AttrFloat(s, L"OffsetY", 1.0f);
        }
        if (TiXmlElement* o = qelxml::FirstChildElementUpper(eff.Root(), L"Outline")) {
            res->m_effect.outline = qelxml::AttrBool(o, L"Enable", true);
            // The outline width is clamped to 0..8. The colour defaults to 0xFF000000, as in
            // SFontEffect.
            res->m_effect.outlineWidth = std::clamp(qelxml::AttrFloat(o, L"Width", 1.0f), 0.0f, 8.0f);
            res->m_effect.outlineColor = qelxml::AttrDword(o, L"Color", 0xFF000000u);
        }
    }
    return res;
}

std::shared_ptr<IGlyphSource> CFontResource::GetSource(int pixelHeight, bool bold) {
    // Heights outside 1..256 share the entry of the nearest end. The cache key is (height, bold).
    pixelHeight = std::clamp(pixelHeight, 1, 256);
    auto key = std::make_pair(pixelHeight, bold);
    if (auto it = m_sources.find(key); it != m_sources.end()) return it->second;
    std::shared_ptr<IGlyphSource> source;
    if (m_real) {
        // With a bold file, bold glyphs come from it. Without one, the regular file is used and
        // emboldened by the atlas.
        bool haveBoldFile = bold && !m_boldTtf.empty();
        auto atlas = std::make_shared<CFreeTypeGlyphAtlas>(haveBoldFile ? m_boldTtf : m_ttf, pixelHeight,
                                                           bold && !haveBoldFile, m_charSet, m_link);
        if (atlas->IsOpen()) {
            source = atlas;
        } else if (const auto& file = haveBoldFile ? m_boldTtf : m_ttf; m_unreadable.insert(file).second) {
            // Its texts show boxes: the one row that says why, whatever the sizes asked.
            LogWarning(L"Font file " + ToWide(file) + L" cannot be read as a font; its texts show boxes.");
        }
    }
    // A resource that is not real, or an unreadable font file, gets fixed metrics at the same
    // height. The fallback is cached too, so the file is not read again for that key.
    if (!source) source = std::make_shared<CFixedGlyphSource>(static_cast<float>(pixelHeight));
    m_sources[key] = source;
    return source;
}

} // namespace qelcore
