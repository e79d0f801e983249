// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/TexelTiles.h"

#include <algorithm>
#include <cstring>

namespace qelcore {

namespace {

// The tiles along one side whose samples can read texel i of a side of n
// texels: a sample at s in tile [a, b) filters texels a - 1 .. b (repeating
// past the edges), so a texel serves its own tile, and the next or the one
// before when it lies on their border. At most three.
int TilesReading(int i, int n, int tiles, int (&out)[3]) {
    constexpr int T = CTexelTiles::kTile;
    int count = 0;
    out[count++] = i / T;
    const int next = i + 1 == n ? 0 : ((i + 1) % T == 0 ? (i + 1) / T : -1);
    const int before = i == 0 ? tiles - 1 : (i % T == 0 ? i / T - 1 : -1);
    for (int t : {next, before})
        if (t >= 0 && std::find(out, out + count, t) == out + count) out[count++] = t;
    return count;
}

} // namespace

void CTexelTiles::Scan(int w, int h, const uint8_t* rgba) {
    Forget();
    if (w <= 0 || h <= 0 || !rgba) return;
    m_w = w;
    m_h = h;
    m_tilesX = (w + kTile - 1) / kTile;
    m_tilesY = (h + kTile - 1) / kTile;
    m_seen.assign(static_cast<size_t>(m_tilesX) * m_tilesY, 0);
    std::memcpy(&m_colour, rgba, 4);
    m_oneColour = true;
    Update(0, 0, w, h, rgba);
}

void CTexelTiles::Update(int x, int y, int w, int h, const uint8_t* rgba) {
    if (!Known() || !rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > m_w || y + h > m_h) {
        if (Known() && rgba && w > 0 && h > 0) std::fill(m_seen.begin(), m_seen.end(), 1);   // outside: all seen
        m_oneColour = false;
        return;
    }
    for (int row = 0; row < h; ++row) {
        const uint8_t* texel = rgba + static_cast<size_t>(row) * w * 4;
        for (int col = 0; col < w; ++col, texel += 4) {
            if (m_oneColour && std::memcmp(texel, &m_colour, 4) != 0) m_oneColour = false;
            if (texel[3] != 0) See(x + col, y + row);
        }
    }
}

void CTexelTiles::See(int x, int y) {
    // Inside its tile, away from the borders, a texel serves that tile alone.
    const bool inside = x % kTile != 0 && (x + 1) % kTile != 0 && x + 1 != m_w && y % kTile != 0 &&
                        (y + 1) % kTile != 0 && y + 1 != m_h;
    uint8_t& own = m_seen[static_cast<size_t>(y / kTile) * m_tilesX + x / kTile];
    if (inside) { own = 1; return; }
    int cols[3], rows[3];
    const int nc = TilesReading(x, m_w, m_tilesX, cols), nr = TilesReading(y, m_h, m_tilesY, rows);
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) m_seen[static_cast<size_t>(rows[r]) * m_tilesX + cols[c]] = 1;
}

bool CTexelTiles::OneColour(uint32_t& rgba) const {
    if (!Known() || !m_oneColour) return false;
    rgba = m_colour;
    return true;
}

} // namespace qelcore
