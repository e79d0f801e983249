// SPDX-License-Identifier: GPL-3.0-or-later
// A font file as the glyph atlas reads it (the user may replace ours): opened
// at a small, a middle and a large size, plain and emboldened, and asked for
// Latin, accented, CJK, emoji and missing characters.
#include "FuzzTargets.h"

#include <vector>

#include "qelcore/FreeTypeGlyphAtlas.h"

namespace rwfuzz {

int FuzzFont(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    for (int pixels : {6, 16, 64}) {
        for (bool bold : {false, true}) {
            qelcore::CFreeTypeGlyphAtlas atlas(bytes, pixels, bold, U"", {});
            if (!atlas.IsOpen()) return 0;
            for (char32_t c : {U'A', U'g', U' ', U'\u00E9', U'\u4E2D', U'\U0001F600', U'\uFFFF'}) {
                const qelcore::SGlyph& glyph = atlas.GetGlyph(c);
                if (!(glyph.x1 >= glyph.x0 && glyph.y1 >= glyph.y0)) Broken("a glyph's box is turned inside out");
            }
        }
    }
    return 0;
}

} // namespace rwfuzz
