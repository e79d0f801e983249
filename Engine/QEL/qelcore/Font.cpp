// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Font.h"

#include <cmath>
#include "qelcore/FontResource.h"

namespace qelcore {

IGlyphSource* CFont::GetGlyphSource() const {
    if (!m_resource) return nullptr;
    // The source is made once, at height x m_scaleRaster, and then kept. SetScaleRaster drops it,
    // so the next call fetches a source at the new size.
    if (!m_source) m_source = m_resource->GetSource(m_height * m_scaleRaster, m_bold);
    return m_source.get();
}

int CFont::GetMaxHChar() const {
    IGlyphSource* src = GetGlyphSource();
    if (!src) return 0;
    // A raster line of 48 at scale raster 2 and scale Y 1.5 gives 24 x 1.5 = 36.
    float line = src->GetLineHeight() / static_cast<float>(m_scaleRaster);
    return static_cast<int>(std::lround(line * m_scaleY));
}

void CFont::Release(int) {
    m_source.reset();
    m_resource.reset();
    m_name.clear();
    m_height = 0;
}

} // namespace qelcore
