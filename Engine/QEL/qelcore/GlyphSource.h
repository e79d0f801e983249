// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a font's glyphs come from: a FreeType atlas with the real device, fixed
// metrics with the null device (so text measuring is the same on every machine).
#include <cstdint>

namespace qelcore {

// Pixels at the raster height; the box is relative to the pen on the baseline, y down.
struct SGlyph {
    float advance = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool visible = false;
};

class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;
    // Never null: a character the font lacks gives its replacement glyph.
    virtual const SGlyph& GetGlyph(char32_t c) = 0;
    virtual float GetAscent() const = 0;
    virtual float GetLineHeight() const = 0;
    virtual float GetRasterHeight() const = 0;
    virtual uint32_t GetTexture() const = 0;   // device texture of the glyphs, 0 = none
};

} // namespace qelcore
