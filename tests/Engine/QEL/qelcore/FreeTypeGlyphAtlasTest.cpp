// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph atlas reads every coverage bitmap FreeType hands out (1, 2, 4 and
// 8 bits per pixel, rows either way up) and refuses the rest; a bitmap font
// (1 bit per pixel) rasterises without reading past its rows.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <vector>

#include "qelcore/FreeTypeGlyphAtlas.h"

namespace {

using qelcore::CFreeTypeGlyphAtlas;

// A 3 x 2 bitmap from its packed rows.
FT_Bitmap Bitmap(unsigned char mode, int pitch, std::vector<uint8_t>& rows, unsigned short grays = 256) {
    FT_Bitmap b{};
    b.width = 3;
    b.rows = 2;
    b.pitch = pitch;
    b.pixel_mode = mode;
    b.num_grays = grays;
    b.buffer = rows.data();
    return b;
}

TEST(GlyphAtlas, EveryCoverageDepthBecomesOneBytePerPixel) {
    struct SCase {
        const char* name;
        unsigned char mode;
        int pitch;
        std::vector<uint8_t> rows;
        unsigned short grays;
        std::vector<uint8_t> coverage;   // top row first
    };
    const std::vector<SCase> cases = {
        // 1 bit: 101 / 010, the first pixel in the high bit.
        {"mono", FT_PIXEL_MODE_MONO, 1, {0xA0, 0x40}, 2, {255, 0, 255, 0, 255, 0}},
        // 2 bits: 3 2 1 / 0 3 0.
        {"gray2", FT_PIXEL_MODE_GRAY2, 1, {0xE4, 0x30}, 4, {255, 170, 85, 0, 255, 0}},
        // 4 bits: F 8 0 / 1 2 3, two bytes a row.
        {"gray4", FT_PIXEL_MODE_GRAY4, 2, {0xF8, 0x00, 0x12, 0x30}, 16, {255, 136, 0, 17, 34, 51}},
        {"gray8", FT_PIXEL_MODE_GRAY, 4, {1, 2, 3, 0, 4, 5, 6, 0}, 256, {1, 2, 3, 4, 5, 6}},
        // Fewer grays than 256 are stretched to the full range.
        {"gray8 of 5 levels", FT_PIXEL_MODE_GRAY, 3, {4, 2, 0, 1, 3, 4}, 5, {255, 127, 0, 63, 191, 255}},
        // A negative pitch: the bottom row comes first in memory.
        {"mono bottom up", FT_PIXEL_MODE_MONO, -1, {0x40, 0xA0}, 2, {255, 0, 255, 0, 255, 0}},
    };
    for (auto c : cases) {
        const FT_Bitmap b = Bitmap(c.mode, c.pitch, c.rows, c.grays);
        std::vector<uint8_t> coverage;
        ASSERT_TRUE(CFreeTypeGlyphAtlas::ToCoverage(b, coverage)) << c.name;
        EXPECT_EQ(coverage, c.coverage) << c.name;
    }
}

TEST(GlyphAtlas, RefusesWhatIsNoCoverageMask) {
    std::vector<uint8_t> rows(32, 0xFF);
    const std::pair<const char*, FT_Bitmap> cases[] = {
        {"colour", Bitmap(FT_PIXEL_MODE_BGRA, 12, rows)},
        {"sub-pixel", Bitmap(FT_PIXEL_MODE_LCD, 9, rows)},
        {"unknown", Bitmap(FT_PIXEL_MODE_NONE, 3, rows)},
        {"rows shorter than the width", Bitmap(FT_PIXEL_MODE_GRAY, 2, rows)},
        {"4-bit rows shorter than the width", Bitmap(FT_PIXEL_MODE_GRAY4, 1, rows)},
    };
    for (const auto& [name, b] : cases) {
        std::vector<uint8_t> coverage{1, 2};
        EXPECT_FALSE(CFreeTypeGlyphAtlas::ToCoverage(b, coverage)) << name;
        EXPECT_TRUE(coverage.empty()) << name;
    }
    FT_Bitmap none{};
    none.pixel_mode = FT_PIXEL_MODE_BGRA;
    std::vector<uint8_t> coverage;
    EXPECT_TRUE(CFreeTypeGlyphAtlas::ToCoverage(none, coverage)) << "an empty glyph (a space) has nothing to read";
}

std::vector<uint8_t> ReadBytes(const std::string& relative) {
    std::ifstream in(std::string(RW_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GlyphAtlas, ABitmapFontRasterisesAtItsOwnSizeWhateverSizeIsAsked) {
    for (int asked : {7, 20}) {
        CFreeTypeGlyphAtlas atlas(ReadBytes("tests/data/fuzz-regressions/font/5x7-ISO8859-1.pcf"), asked, false, U"", {});
        ASSERT_TRUE(atlas.IsOpen()) << asked;
        const qelcore::SGlyph& a = atlas.GetGlyph(U'A');
        EXPECT_FLOAT_EQ(a.advance, 5.0f) << asked;
        EXPECT_GT(a.x1 - a.x0, 0.0f) << asked;
        EXPECT_LE(a.y1 - a.y0, 7.0f) << asked;
        CFreeTypeGlyphAtlas boldAtlas(ReadBytes("tests/data/fuzz-regressions/font/5x7-ISO8859-1.pcf"), asked, true, U"", {});
        const qelcore::SGlyph& bold = boldAtlas.GetGlyph(U'A');
        EXPECT_GE(bold.x1 - bold.x0, a.x1 - a.x0) << asked;
    }
}

TEST(GlyphAtlas, NoFontAtAllIsNotOpen) {
    const std::vector<std::vector<uint8_t>> files = {{}, {0, 1, 0, 0}, std::vector<uint8_t>(100, 0xFF)};
    for (const auto& bytes : files) {
        CFreeTypeGlyphAtlas atlas(bytes, 16, false, U"", {});
        EXPECT_FALSE(atlas.IsOpen()) << bytes.size();
        EXPECT_FALSE(atlas.GetGlyph(U'A').visible);
    }
}

} // namespace
