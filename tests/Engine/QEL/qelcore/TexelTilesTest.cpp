// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles of a picture a sample can see anything through, and pictures of one colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <utility>
#include <vector>
#include "qelcore/TexelTiles.h"
#include "SparsePicture.h"

using namespace qelcore;

namespace {

// Tests CTexelTiles. Scan takes an RGBA picture and marks each T-sized tile from which a sample
// could read a texel of alpha above 0. A linear filter reaches one texel across tile edges and
// across the wrapped picture edges, so the marks include those neighbours. Scan also notes whether
// every texel has one colour. Update adds a rectangle of texels and only ever adds marks. The
// tests check single texels placed by hand, and compare random pictures against the brute-force
// SampleSeesAnything. They also check that updating in parts gives the same tiles as one scan.
constexpr int T = CTexelTiles::kTile;

// Collects every seen tile as (tx, ty), so whole sets can be compared in one expectation.
std::set<std::pair<int, int>> SeenTiles(const CTexelTiles& tiles) {
    std::set<std::pair<int, int>> seen;
    for (int ty = 0; ty < tiles.TilesY(); ++ty)
        for (int tx = 0; tx < tiles.TilesX(); ++tx)
            if (tiles.Seen(tx, ty)) seen.insert({tx, ty});
    return seen;
}

TEST(TexelTiles, ATexelIsSeenFromItsTileAndFromTilesWhoseFilterReachesIt) {
    struct SCase {
        const char* what;
        int x, y;                                   // the one texel of alpha above 0, in a 40 x 48 picture
        std::set<std::pair<int, int>> tiles;        // tiles 0..2 across (the last 8 wide), 0..2 down
    };
    // A width of 40 giving 3 tiles, the last 8 wide, means tiles of 16. Example: a sample at s =
    // 16.2 filters columns floor(15.7) = 15 and 16, so a texel in column 15 is also seen from tile
    // 1. Column 0 is reached by wrapped samples near s = 39.8, so tile 2 sees it.
    const SCase cases[] = {
        {"inside a tile", 20, 20, {{1, 1}}},
        {"on a tile's last column", 15, 20, {{0, 1}, {1, 1}}},
        {"on a tile's first row", 20, 32, {{1, 1}, {1, 2}}},
        {"the first column: the last tile filters across the edge", 0, 20, {{0, 1}, {2, 1}}},
        {"the last column of a narrower last tile", 39, 20, {{2, 1}, {0, 1}}},
        {"the corner", 0, 0, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {"a tile's inner corner", 16, 31, {{0, 1}, {1, 1}, {0, 2}, {1, 2}}},
    };
    for (const SCase& c : cases) {
        SPicture picture(40, 48);
        picture.Put(c.x, c.y, 1);
        CTexelTiles tiles;
        tiles.Scan(picture.w, picture.h, picture.rgba.data());
        ASSERT_EQ(tiles.TilesX(), 3);
        EXPECT_EQ(SeenTiles(tiles), c.tiles) << c.what;
        uint32_t colour = 0;
        // One visible texel among clear ones makes two colours.
        EXPECT_FALSE(tiles.OneColour(colour)) << c.what;
    }
}

// Every sample that can read a visible texel lies in a tile noted as seen, for pictures of scattered
// texels (seeded) sampled on a grid finer than the texels.
TEST(TexelTiles, EverySampleThatSeesATexelIsInASeenTile) {
    // The fixed seed gives the same pictures on every run.
    std::mt19937 random(34);
    for (const auto& [w, h, dots] : {std::tuple{64, 48, 6}, {50, 37, 12}, {16, 16, 1}, {100, 20, 30}}) {
        SPicture picture(w, h);
        // Positions may repeat, so a picture can hold fewer texels than dots.
        for (int i = 0; i < dots; ++i) picture.Put(static_cast<int>(random() % w), static_cast<int>(random() % h), 200);
        CTexelTiles tiles;
        tiles.Scan(w, h, picture.rgba.data());
        int seen = 0;
        for (int ty = 0; ty < tiles.TilesY(); ++ty)
            for (int tx = 0; tx < tiles.TilesX(); ++tx) seen += tiles.Seen(tx, ty);
        // A scan that marked every tile would pass the sampling check below. With more than four
        // tiles and sparse dots, some tile must stay unseen.
        if (tiles.TilesX() * tiles.TilesY() > 4) {
            EXPECT_LT(seen, tiles.TilesX() * tiles.TilesY()) << w << "x" << h;
        }
        // The same tiles when the texels come in unaligned parts: a strip of 7 columns, then the rest.
        CTexelTiles parts;
        // parts starts from an all-clear scan and then gets the picture in two strips. The
        // 7-column strip does not line up with the tile grid, so Update must handle rectangles
        // that start and end inside a tile.
        const std::vector<uint8_t> clear(picture.rgba.size(), 0);
        parts.Scan(w, h, clear.data());
        for (const auto& [x0, x1] : {std::pair{0, 7}, {7, w}}) {
            std::vector<uint8_t> part;
            for (int y = 0; y < h; ++y)
                part.insert(part.end(), picture.rgba.begin() + (static_cast<long>(y) * w + x0) * 4,
                            picture.rgba.begin() + (static_cast<long>(y) * w + x1) * 4);
            parts.Update(x0, 0, x1 - x0, h, part.data());
        }
        EXPECT_EQ(SeenTiles(parts), SeenTiles(tiles)) << w << "x" << h << " in parts";
        // Quarter-texel steps land in both halves of each texel, so nearest and linear reads are
        // both tried throughout.
        for (double t = 0; t < h; t += 0.25)
            for (double s = 0; s < w; s += 0.25)
                if (SampleSeesAnything(picture, s, t)) {
                    // Integer division by T gives the tile that holds the sample.
                    ASSERT_TRUE(tiles.Seen(static_cast<int>(s) / T, static_cast<int>(t) / T))
                        << w << "x" << h << " at " << s << "," << t;
                }
    }
}

TEST(TexelTiles, OneColourUntilATexelDiffersAndUpdatesOnlyAddTiles) {
    SPicture picture(8, 8);
    // Every texel gets the same four bytes.
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = 10; picture.rgba[i + 1] = 20; picture.rgba[i + 2] = 30; picture.rgba[i + 3] = 48;
    }
    CTexelTiles tiles;
    tiles.Scan(8, 8, picture.rgba.data());
    uint32_t colour = 0;
    ASSERT_TRUE(tiles.OneColour(colour));
    const uint8_t want[4] = {10, 20, 30, 48};
    // The channels are compared byte for byte, so OneColour holds them in memory order.
    EXPECT_EQ(std::memcmp(&colour, want, 4), 0);

    SPicture big(48, 32);
    // A new Scan replaces the earlier state. The zeroed 48 x 32 picture is 3 x 2 tiles with
    // nothing seen.
    tiles.Scan(big.w, big.h, big.rgba.data());
    ASSERT_TRUE(tiles.OneColour(colour)) << "all clear is one colour too";
    EXPECT_TRUE(SeenTiles(tiles).empty());
    // Texels (20,20) and (21,20) both lie in tile (1,1), and away from columns 15, 16, 31 and 32,
    // so no neighbouring tile filters them.
    const uint8_t glyph[8] = {255, 255, 255, 255, 0, 0, 0, 0};   // a texel, then a clear one
    tiles.Update(20, 20, 2, 1, glyph);
    EXPECT_EQ(SeenTiles(tiles), (std::set<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(tiles.OneColour(colour));
    const uint8_t clear[4] = {};
    // Clearing the texel again keeps tile (1,1) marked, because Update never unmarks.
    tiles.Update(20, 20, 1, 1, clear);
    EXPECT_EQ(SeenTiles(tiles), (std::set<std::pair<int, int>>{{1, 1}})) << "kept: the note stays on the safe side";
    // The 10 x 10 part at (40,30) runs past the 48 x 32 picture, so all 6 tiles become seen.
    tiles.Update(40, 30, 10, 10, clear);
    EXPECT_EQ(SeenTiles(tiles).size(), 6u) << "a part outside the picture: everything may be seen";
}

} // namespace
