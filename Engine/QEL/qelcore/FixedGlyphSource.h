// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyph metrics that depend on nothing but the height: every character
// advances 0.55 x height, a line is the height, the ascent 0.8 x height.
#include <unordered_map>
#include "qelcore/GlyphSource.h"

namespace qelcore {

class CFixedGlyphSource : public IGlyphSource {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kAscent = 0.8f;
    explicit CFixedGlyphSource(float height);
    const SGlyph& GetGlyph(char32_t c) override;
    float GetAscent() const override { return m_height * kAscent; }
    float GetLineHeight() const override { return m_height; }
    float GetRasterHeight() const override { return m_height; }
    uint32_t GetTexture() const override { return 0; }
private:
    float m_height;
    SGlyph m_ink, m_blank;
};

} // namespace qelcore
