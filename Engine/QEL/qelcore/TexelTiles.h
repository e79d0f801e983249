// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture holds, noted once when its texels are known: which tiles of
// it a sample can see anything through (a texel of alpha above 0), and whether
// every texel is one colour. A draw of a mostly clear picture, blended by its
// alpha, then need only shade the pixels over those tiles.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qelcore {

class CTexelTiles {
public:
    static constexpr int kTile = 16;   // texels a side

    // Notes a picture of w x h RGBA8 texels, top row first.
    void Scan(int w, int h, const uint8_t* rgba);
    // Notes texels rewritten in a part of the picture (x, y, w, h). Tiles only
    // gain: a tile once seen is kept, so the note stays on the safe side.
    void Update(int x, int y, int w, int h, const uint8_t* rgba);
    void Forget() { *this = CTexelTiles(); }

    bool Known() const { return m_w > 0; }
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    int TilesX() const { return m_tilesX; }
    int TilesY() const { return m_tilesY; }
    // Whether a sample whose texel position (s, t) lies in the tile, nearest or
    // filtered linearly between four texels (the picture repeating at its
    // edges), can read a texel of alpha above 0.
    bool Seen(int tx, int ty) const { return m_seen[static_cast<size_t>(ty) * m_tilesX + tx] != 0; }
    // Whether every texel is the colour given back (R, G, B, A bytes in memory order).
    bool OneColour(uint32_t& rgba) const;

private:
    void See(int x, int y);

    int m_w = 0, m_h = 0, m_tilesX = 0, m_tilesY = 0;
    std::vector<uint8_t> m_seen;
    bool m_oneColour = false;
    uint32_t m_colour = 0;
};

} // namespace qelcore
