// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/FixedGlyphSource.h"

namespace qelcore {

// A height of zero or less becomes 1, so every metric stays positive.
CFixedGlyphSource::CFixedGlyphSource(float height) : m_height(height > 0 ? height : 1.0f) {
    m_blank.advance = m_height * kAdvance;
    m_ink = m_blank;
    m_ink.visible = true;
    m_ink.x0 = m_height * 0.05f;
    m_ink.x1 = m_height * 0.5f;
    // Negative y is above the baseline: height 20 gives an ink box x 1..10, y -14..0 and an
    // advance of 11.
    m_ink.y0 = -m_height * 0.7f;
    m_ink.y1 = 0.0f;
    m_ink.u1 = m_ink.v1 = 1.0f;
}

const SGlyph& CFixedGlyphSource::GetGlyph(char32_t c) {
    return (c == U' ' || c == U'\t' || c == 0xA0) ? m_blank : m_ink;
}

} // namespace qelcore
