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

// The alpha byte of a texel read as one word, whatever the byte order.
const uint32_t kAlphaBits = [] {
    const uint8_t bytes[4] = {0, 0, 0, 0xFF};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}();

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
    if (m_oneColour)
        for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n && m_oneColour; ++i)
            m_oneColour = std::memcmp(rgba + i * 4, &m_colour, 4) == 0;
    // Along each row, a tile's span at a time: its inner texels serve their own tile alone, only
    // the two on its borders may serve a neighbour too (the picture's edges repeating).
    for (int row = 0; row < h; ++row) {
        const uint8_t* line = rgba + static_cast<size_t>(row) * w * 4;
        int rows[3];
        const int nr = TilesReading(y + row, m_h, m_tilesY, rows);
        for (int col = 0; col < w;) {
            const int end = std::min(w, col + kTile - (x + col) % kTile);
            const size_t own = static_cast<size_t>((x + col) / kTile);
            bool known = true;   // the tile already seen from every row tile this row serves
            for (int r = 0; r < nr; ++r) known = known && m_seen[static_cast<size_t>(rows[r]) * m_tilesX + own] != 0;
            if (!known) {
                uint32_t inner = 0;
                for (int c = col + 1; c < end - 1; ++c) {
                    uint32_t texel;
                    std::memcpy(&texel, line + c * 4, 4);
                    inner |= texel;
                }
                if ((inner & kAlphaBits) != 0)
                    for (int r = 0; r < nr; ++r) m_seen[static_cast<size_t>(rows[r]) * m_tilesX + own] = 1;
            }
            if (line[col * 4 + 3] != 0) See(x + col, y + row);
            if (end - 1 > col && line[(end - 1) * 4 + 3] != 0) See(x + end - 1, y + row);
            col = end;
        }
    }
}

void CTexelTiles::See(int x, int y) {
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
