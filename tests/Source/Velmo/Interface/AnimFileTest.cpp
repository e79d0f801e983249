// SPDX-License-Identifier: GPL-3.0-or-later
// The binary key file: record layout, name, and refusal of short or inconsistent files.
#include <gtest/gtest.h>

#include <cstring>

#include "AnimFile.h"

namespace {

// Builds frames with values that differ per frame, so a round trip can tell records apart: x = i,
// u = 0.25 * i, and vertex k of frame i = (i, k, 7). The length is (frames - 1) / 10, so 3 frames
// give 0.2.
SMaxAnimData Sample(int frames, int vertices)
{
    SMaxAnimData d;
    d.frameRate = 10;
    d.ticksPerFrame = 100;
    d.textureAnimated = 1;
    d.length = static_cast<float>(frames - 1) / 10.0f;
    for (int i = 0; i < frames; ++i) {
        SMaxAnimFrame f = MakeRestFrame();
        f.rec.position[0] = static_cast<float>(i);
        f.rec.alpha = 0.5f;
        f.rec.u = 0.25f * static_cast<float>(i);
        f.rec.v = -1.0f;
        for (int k = 0; k < vertices; ++k) f.vertices.push_back({float(i), float(k), 7});
        d.frames.push_back(f);
    }
    // The vertex flag is set only when each frame carries vertices.
    d.verticesPresent = vertices > 0;
    return d;
}

// The extension after the last dot of the file name, not of a folder, is replaced by "." + name +
// ".anim". A name with no extension gets that suffix appended.
TEST(AnimFile, BinaryNameReplacesTheExtensionOfTheFileName) {
    EXPECT_EQ(CAnimFile::BinaryName(L"Data\\Velmo\\Animations\\Vm_win_screen.xaf", L"kubok"),
              L"Data\\Velmo\\Animations\\Vm_win_screen.kubok.anim");
    EXPECT_EQ(CAnimFile::BinaryName(L"a.b.xaf", L"n"), L"a.n.anim");
    EXPECT_EQ(CAnimFile::BinaryName(L"..\\dir.v2\\menu.xaf", L"n"), L"..\\dir.v2\\menu.n.anim");
    EXPECT_EQ(CAnimFile::BinaryName(L"plain", L"n"), L"plain.n.anim");
}

TEST(AnimFile, LayoutAndRoundTrip) {
    const SMaxAnimData d = Sample(3, 2);
    std::string bytes = CAnimFile::Serialize(d);
    // Layout: a 20-byte header, 64 bytes per frame record, a 4-byte flag, a 4-byte vertex count,
    // then 12 bytes per vertex per frame. For 3 frames of 2 vertices that is 20 + 192 + 8 + 72 =
    // 292.
    ASSERT_EQ(bytes.size(), 20u + 3 * 64 + 4 + 4 + 3 * 2 * 12);
    // A garbage pointer slot in the file is ignored.
    bytes[20 + 52] = '\x7f';
    float u1;
    // The second record starts at 20 + 64, and its U lies 56 bytes in, so it holds 0.25 * 1.
    std::memcpy(&u1, bytes.data() + 20 + 64 + 56, 4);
    EXPECT_FLOAT_EQ(u1, 0.25f);   // U at offset 56 of the second record
    SMaxAnimData out;
    ASSERT_TRUE(CAnimFile::Parse(bytes, out));
    ASSERT_EQ(out.FrameCount(), 3);
    EXPECT_EQ(out.frameRate, 10);
    EXPECT_EQ(out.ticksPerFrame, 100);
    EXPECT_EQ(out.textureAnimated, 1);
    EXPECT_FLOAT_EQ(out.length, 0.2f);
    EXPECT_EQ(out.verticesPresent, 1);
    // The slot overwritten above reads back as 0, which shows the parser does not take the byte
    // from the file.
    EXPECT_EQ(out.frames[0].rec.vertexSlot, 0u);
    EXPECT_FLOAT_EQ(out.frames[2].rec.position[0], 2.0f);
    EXPECT_FLOAT_EQ(out.frames[2].rec.u, 0.5f);
    EXPECT_FLOAT_EQ(out.frames[2].rec.v, -1.0f);
    EXPECT_FLOAT_EQ(out.frames[1].rec.scale[2], 1.0f);
    ASSERT_EQ(out.frames[2].vertices.size(), 2u);
    EXPECT_EQ(out.frames[2].vertices[1], qelmath::Vec3(2, 1, 7));

    SMaxAnimData plain;
    // Two frames without vertices must parse with the flag clear and empty vertex lists.
    ASSERT_TRUE(CAnimFile::Parse(CAnimFile::Serialize(Sample(2, 0)), plain));
    EXPECT_EQ(plain.verticesPresent, 0);
    EXPECT_TRUE(plain.frames[1].vertices.empty());
}

TEST(AnimFile, ShortOrInconsistentFilesAreRefusedWhole) {
    const std::string good = CAnimFile::Serialize(Sample(3, 2));
    // Returns a copy of the good file with four bytes at the given offset replaced by v.
    auto withInt = [&](size_t at, int32_t v) {
        std::string s = good;
        std::memcpy(s.data() + at, &v, 4);
        return s;
    };
    // Offset just past the three records, 20 + 192 = 212, where the vertex flag starts; the vertex
    // count follows 4 bytes later.
    const size_t flagAt = 20 + 3 * 64;
    struct SCase { const char* what; std::string bytes; };
    // Header fields are tested at offset 0 for the frame count, 4 for the frame rate and 16 for
    // the length. "more vertices than bytes" claims 3 per frame where the file holds 2.
    const SCase cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 19)},
        {"records cut", good.substr(0, 20 + 2 * 64)},
        {"flag missing", good.substr(0, flagAt)},
        {"vertex count missing", good.substr(0, flagAt + 4)},
        {"last vertex cut", good.substr(0, good.size() - 1)},
        {"negative frame count", withInt(0, -1)},
        {"huge frame count", withInt(0, 0x7fffffff)},
        {"more frames than bytes", withInt(0, 4)},
        {"zero frame rate", withInt(4, 0)},
        {"huge frame rate", withInt(4, 0x7fffffff)},
        {"rate past the cap", withInt(4, kMaxAnimFrameRate + 1)},
        {"length not a number", withInt(16, 0x7fc00000)},
        {"infinite length", withInt(16, 0x7f800000)},
        {"negative length", withInt(16, static_cast<int32_t>(0xbf800000))},
        {"negative vertex count", withInt(flagAt + 4, -5)},
        {"more vertices than bytes", withInt(flagAt + 4, 3)},
    };
    for (const auto& c : cases) {
        // The output is preloaded with one frame, so a refused parse can be seen to leave it as it
        // was.
        SMaxAnimData out = Sample(1, 0);
        EXPECT_FALSE(CAnimFile::Parse(c.bytes, out)) << c.what;
        EXPECT_EQ(out.FrameCount(), 1) << c.what;   // untouched
    }
    SMaxAnimData out;
    EXPECT_TRUE(CAnimFile::Parse(good, out));
}

} // namespace
