// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs of a TrueType font rasterised by FreeType into one device texture
// (white, coverage in alpha). The font's character set is rasterised on first
// use; other characters are added one by one while room is left.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>
#include "qelcore/GlyphSource.h"
#include "qelcore/RenderDevice.h"

struct FT_FaceRec_;
struct FT_Bitmap_;

namespace qelcore {

class CFreeTypeGlyphAtlas : public IGlyphSource {
public:
    CFreeTypeGlyphAtlas(const std::filesystem::path& ttf, int pixelHeight, bool synthBold,
                        std::u32string preload, DeviceLinkWeak link);
    // The font file's bytes (the fuzz harness; a font read elsewhere).
    CFreeTypeGlyphAtlas(std::vector<uint8_t> bytes, int pixelHeight, bool synthBold, std::u32string preload,
                        DeviceLinkWeak link);
    ~CFreeTypeGlyphAtlas() override;
    static constexpr long kMaxFontBytes = 64L << 20;
    CFreeTypeGlyphAtlas(const CFreeTypeGlyphAtlas&) = delete;
    CFreeTypeGlyphAtlas& operator=(const CFreeTypeGlyphAtlas&) = delete;

    bool IsOpen() const { return m_face != nullptr; }
    const SGlyph& GetGlyph(char32_t c) override;
    float GetAscent() const override { return m_ascent; }
    float GetLineHeight() const override { return m_lineHeight; }
    float GetRasterHeight() const override { return static_cast<float>(m_pixelHeight); }
    uint32_t GetTexture() const override { return m_texture; }
    int GetAtlasSide() const { return m_side; }

    // A glyph bitmap of 1, 2, 4 or 8 bits per pixel (either row order) as one
    // coverage byte per pixel, top row first; false for what is no coverage mask
    // (colour, sub-pixel) or a row shorter than its width.
    static bool ToCoverage(const FT_Bitmap_& bitmap, std::vector<uint8_t>& coverage);

private:
    struct SBitmap { std::vector<uint8_t> rgba; int w = 0, h = 0; };
    void Open(std::vector<uint8_t> bytes);
    bool Rasterise(char32_t c, SGlyph& glyph, SBitmap& bitmap);
    bool Place(SGlyph& glyph, int w, int h, int& x, int& y);
    void Preload();

    FT_FaceRec_* m_face = nullptr;
    std::vector<uint8_t> m_fontBytes;
    int m_pixelHeight;
    bool m_synthBold;
    std::u32string m_preload;
    bool m_preloaded = false;
    DeviceLinkWeak m_link;
    uint32_t m_texture = 0;
    int m_side = 256;
    int m_penX = 1, m_penY = 1, m_rowH = 0;
    float m_ascent = 0, m_lineHeight = 0;
    std::unordered_map<char32_t, SGlyph> m_glyphs;
    SGlyph m_missing;
    std::vector<uint8_t> m_coverage;   // the glyph being rasterised, reused
};

} // namespace qelcore
