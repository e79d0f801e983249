// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/FreeTypeGlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace qelcore {

namespace {
// One library for the process; FreeType faces are used from the render thread only.
FT_Library Library() {
    // The initialisation runs once. If it fails, lib stays null and is never retried, so no atlas
    // can open a face.
    static FT_Library lib = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { if (FT_Init_FreeType(&lib) != 0) lib = nullptr; });
    return lib;
}

// The asked size; a bitmap font without it takes its strike nearest in height.
bool SetSize(FT_Face face, int pixelHeight) {
    // A width of 0 tells FreeType to take the width from the height. When the size cannot be set,
    // the strike nearest in height is used, and ties keep the earlier strike. Strikes 12, 16 and
    // 20 asked for 15 give 16.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) == 0) return true;
    if (face->num_fixed_sizes <= 0 || !face->available_sizes) return false;
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (std::abs(face->available_sizes[i].height - pixelHeight) <
            std::abs(face->available_sizes[best].height - pixelHeight))
            best = i;
    return FT_Select_Size(face, best) == 0;
}

// Samples of `bits` bits per pixel, the first in the high bits of a byte, as 0..255.
void ExpandPacked(const uint8_t* row, int width, int bits, uint8_t* out) {
    // For 2 bits there are 4 samples per byte. At x = 1 the shift is 4, and the value 3 maps to
    // 255 while 1 maps to 85.
    const int perByte = 8 / bits;
    const int max = (1 << bits) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        const int v = (row[x / perByte] >> shift) & max;
        out[x] = static_cast<uint8_t>(v * 255 / max);
    }
}

} // namespace

bool CFreeTypeGlyphAtlas::ToCoverage(const FT_Bitmap_& b, std::vector<uint8_t>& coverage) {
    coverage.clear();
    const int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
    // An empty bitmap, such as a space, succeeds with empty coverage.
    if (w == 0 || h == 0) return true;
    int bits = 0;
    switch (b.pixel_mode) {
    case FT_PIXEL_MODE_MONO: bits = 1; break;
    case FT_PIXEL_MODE_GRAY2: bits = 2; break;
    case FT_PIXEL_MODE_GRAY4: bits = 4; break;
    case FT_PIXEL_MODE_GRAY: bits = 8; break;
    default: return false;   // colour and sub-pixel bitmaps: not a coverage mask
    }
    const long stride = std::labs(static_cast<long>(b.pitch));
    // Each row must hold w x bits rounded up to whole bytes. A mono bitmap 10 wide needs 2 bytes.
    if (!b.buffer || stride < (static_cast<long>(w) * bits + 7) / 8) return false;
    coverage.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // A negative pitch stores the rows bottom up.
        const long at = b.pitch >= 0 ? y : h - 1 - y;
        const uint8_t* row = b.buffer + at * stride;
        uint8_t* out = &coverage[static_cast<size_t>(y) * w];
        if (bits < 8) {
            ExpandPacked(row, w, bits, out);
        } else {
            // 8-bit values are scaled by num_grays - 1. With the usual 256 grays this is identity,
            // and min caps values above the declared range.
            const int grays = b.num_grays > 1 ? b.num_grays - 1 : 255;
            for (int x = 0; x < w; ++x) out[x] = static_cast<uint8_t>(std::min(255, row[x] * 255 / grays));
        }
    }
    return true;
}

CFreeTypeGlyphAtlas::CFreeTypeGlyphAtlas(const std::filesystem::path& ttf, int pixelHeight, bool synthBold,
                                         std::u32string preload, DeviceLinkWeak link)
    : m_pixelHeight(std::clamp(pixelHeight, 4, 256)), m_synthBold(synthBold), m_preload(std::move(preload)),
      m_link(std::move(link)) {
    // The file is opened at its end so tellg gives its size. An empty file, or one over
    // kMaxFontBytes (64 MiB), leaves m_face null and IsOpen false.
    std::ifstream in(ttf, std::ios::binary | std::ios::ate);
    if (!in) return;
    std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxFontBytes) return;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return;
    Open(std::move(bytes));
}

CFreeTypeGlyphAtlas::CFreeTypeGlyphAtlas(std::vector<uint8_t> bytes, int pixelHeight, bool synthBold,
                                         std::u32string preload, DeviceLinkWeak link)
    : m_pixelHeight(std::clamp(pixelHeight, 4, 256)), m_synthBold(synthBold), m_preload(std::move(preload)),
      m_link(std::move(link)) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(kMaxFontBytes)) return;
    Open(std::move(bytes));
}

void CFreeTypeGlyphAtlas::Open(std::vector<uint8_t> bytes) {
    if (!Library()) return;
    // The bytes are kept as a member because FreeType reads a memory face from the caller's buffer
    // for as long as the face lives.
    m_fontBytes = std::move(bytes);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(Library(), m_fontBytes.data(), static_cast<FT_Long>(m_fontBytes.size()), 0, &face) != 0)
        return;
    // If no size can be set, the face is freed and m_face stays null.
    if (!SetSize(face, m_pixelHeight)) { FT_Done_Face(face); return; }
    m_face = face;
    // FreeType size metrics are 26.6 fixed point, hence the division by 64.
    m_ascent = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    m_lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    // Room for the preload set with a margin, as a power of two.
    double cells = std::max<size_t>(m_preload.size(), 64) * 1.3;
    int need = static_cast<int>(std::ceil(std::sqrt(cells) * (m_pixelHeight + 3)));
    m_side = 256;
    while (m_side < need && m_side < 2048) m_side *= 2;
}

CFreeTypeGlyphAtlas::~CFreeTypeGlyphAtlas() {
    // The texture is destroyed only while the device link is still alive.
    if (m_texture != 0)
        if (auto link = m_link.lock(); link && link->device) link->device->DestroyTexture(m_texture);
    if (m_face) FT_Done_Face(m_face);
}

bool CFreeTypeGlyphAtlas::Rasterise(char32_t c, SGlyph& glyph, SBitmap& bmp) {
    FT_UInt index = FT_Get_Char_Index(m_face, c);
    // Index 0 means the font has no glyph for c. The caller then falls back to m_missing.
    if (index == 0) return false;
    if (FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = m_face->glyph;
    // Emboldening is applied to the loaded outline, before rendering.
    if (m_synthBold) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    glyph = SGlyph{};
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    const FT_Bitmap& b = slot->bitmap;
    if (!ToCoverage(b, m_coverage)) return false;
    bmp.w = static_cast<int>(b.width);
    bmp.h = static_cast<int>(b.rows);
    // Every texel is white, with the coverage in alpha.
    bmp.rgba.assign(static_cast<size_t>(bmp.w) * bmp.h * 4, 255);
    for (size_t i = 0; i < m_coverage.size(); ++i) bmp.rgba[i * 4 + 3] = m_coverage[i];
    glyph.x0 = static_cast<float>(slot->bitmap_left);
    // bitmap_top counts up from the baseline, while y grows downward: a top of 17 gives y0 = -17.
    glyph.y0 = -static_cast<float>(slot->bitmap_top);
    glyph.x1 = glyph.x0 + bmp.w;
    glyph.y1 = glyph.y0 + bmp.h;
    // A glyph with an empty bitmap still succeeds, keeping its advance but drawing nothing.
    glyph.visible = bmp.w > 0 && bmp.h > 0;
    return true;
}

// Shelf packing with a 1-texel gap so bilinear sampling stays inside a glyph.
bool CFreeTypeGlyphAtlas::Place(SGlyph& glyph, int w, int h, int& x, int& y) {
    // An empty bitmap takes no room and keeps zero texture coordinates.
    if (w == 0 || h == 0) return true;
    // When the row is full, the pen starts a new shelf below the tallest glyph of this row, plus
    // the gap.
    if (m_penX + w + 1 > m_side) { m_penX = 1; m_penY += m_rowH + 1; m_rowH = 0; }
    if (m_penY + h + 1 > m_side || w + 2 > m_side) return false;
    x = m_penX;
    y = m_penY;
    m_penX += w + 1;
    m_rowH = std::max(m_rowH, h);
    float s = 1.0f / static_cast<float>(m_side);
    // A glyph at x 10, 8 wide, in a 256 atlas gets u0 = 0.0390625 and u1 = 0.0703125.
    glyph.u0 = x * s; glyph.v0 = y * s; glyph.u1 = (x + w) * s; glyph.v1 = (y + h) * s;
    return true;
}

void CFreeTypeGlyphAtlas::Preload() {
    // The flag is set first, so a preload without a face or device is not retried on every
    // GetGlyph.
    m_preloaded = true;
    auto link = m_link.lock();
    if (!m_face || !link || !link->device) return;
    std::vector<uint8_t> pixels(static_cast<size_t>(m_side) * m_side * 4, 0);
    // The texture starts white with alpha 0, so gaps and unused texels are transparent.
    for (int i = 0; i < m_side * m_side; ++i) pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
    std::u32string set = m_preload;
    // '?' is always added so it can become m_missing, the glyph for characters that fail.
    set.push_back(U'?');
    for (char32_t c : set) {
        if (m_glyphs.count(c)) continue;
        SGlyph g; SBitmap bmp;
        if (!Rasterise(c, g, bmp)) continue;
        int x = 0, y = 0;
        // A glyph with no room is stored invisible, so it keeps its advance and is not rasterised
        // again.
        if (!Place(g, bmp.w, bmp.h, x, y)) { g.visible = false; m_glyphs[c] = g; continue; }
        for (int row = 0; row < bmp.h; ++row)
            std::copy_n(&bmp.rgba[static_cast<size_t>(row) * bmp.w * 4], bmp.w * 4,
                        &pixels[(static_cast<size_t>(y + row) * m_side + x) * 4]);
        m_glyphs[c] = g;
    }
    // The texture is created once, after all preloaded glyphs are placed. Later glyphs are written
    // into it with UpdateTexture.
    m_texture = link->device->CreateTexture(m_side, m_side, pixels.data());
    if (auto it = m_glyphs.find(U'?'); it != m_glyphs.end()) m_missing = it->second;
    else m_missing.advance = m_pixelHeight * 0.5f;
}

const SGlyph& CFreeTypeGlyphAtlas::GetGlyph(char32_t c) {
    // Preloading waits for the first glyph request, so it needs the device link to be alive by
    // then.
    if (!m_preloaded) Preload();
    if (auto it = m_glyphs.find(c); it != m_glyphs.end()) return it->second;
    if (!m_face) return m_missing;
    SGlyph g; SBitmap bmp;
    // A failed rasterisation is not cached, so that character is tried again on each call.
    if (!Rasterise(c, g, bmp)) return m_missing;
    int x = 0, y = 0;
    auto link = m_link.lock();
    // With no texture (no device at preload) or no room left, the glyph is kept invisible, as in
    // Preload.
    if (m_texture != 0 && link && link->device && Place(g, bmp.w, bmp.h, x, y)) {
        if (bmp.w > 0 && bmp.h > 0) link->device->UpdateTexture(m_texture, x, y, bmp.w, bmp.h, bmp.rgba.data());
    } else {
        g.visible = false;  // no room: the character keeps its advance but shows nothing
    }
    // The result is cached whether or not it is visible.
    return m_glyphs[c] = g;
}

} // namespace qelcore
