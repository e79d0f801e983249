// SPDX-License-Identifier: GPL-3.0-or-later
// How keyed controllers fill the frames before and after their keys.
#include <gtest/gtest.h>

#include <cmath>

#include "XafKeyTrack.h"

namespace {

SMaxAnimKey Key(int frame, float v)
{
    SMaxAnimKey k;
    k.frame = frame;
    k.v[0] = v;
    return k;
}

TEST(XafKeyTrack, OutOfRangeKindsFillBeyondTheKeys) {
    // Keys at frames 2 (value 10) and 4 (value 20); frames 0..8.
    struct SCase { const wchar_t* kind; float want[9]; };
    const SCase cases[] = {
        {L"constant", {10, 10, 10, 15, 20, 20, 20, 20, 20}},
        {L"loop", {10, 15, 10, 15, 20, 15, 10, 15, 10}},
        {L"cycle", {10, 15, 10, 15, 20, 15, 10, 15, 10}},
        {L"oscillate", {20, 15, 10, 15, 20, 15, 10, 15, 20}},
        {L"linear", {0, 5, 10, 15, 20, 25, 30, 35, 40}},
        {L"relativeRepeat", {0, 5, 10, 15, 20, 25, 30, 35, 40}},
        {L"unknownKind", {10, 10, 10, 15, 20, 20, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        const auto kind = CXafKeyTrack::ParseOutOfRange(c.kind);
        const CXafKeyTrack track({Key(4, 20), Key(2, 10)}, 1, kind, kind);   // out of order on purpose
        std::vector<float> out;
        ASSERT_TRUE(track.Fill(9, out));
        for (int f = 0; f < 9; ++f) EXPECT_FLOAT_EQ(out[size_t(f)], c.want[f]) << c.kind << " frame " << f;
    }
}

TEST(XafKeyTrack, OneKeyHoldsAndNoKeyFillsNothing) {
    const CXafKeyTrack one({Key(3, 7)}, 1, CXafKeyTrack::kLoop, CXafKeyTrack::kLinear);
    std::vector<float> out;
    ASSERT_TRUE(one.Fill(5, out));
    for (float v : out) EXPECT_FLOAT_EQ(v, 7.0f);
    const CXafKeyTrack none({}, 1, CXafKeyTrack::kConstant, CXafKeyTrack::kConstant);
    EXPECT_FALSE(none.Fill(5, out));
    // Two keys on one frame: nothing to repeat, no division by a zero period.
    const CXafKeyTrack same({Key(1, 2), Key(1, 4)}, 1, CXafKeyTrack::kLoop, CXafKeyTrack::kOscillate);
    ASSERT_TRUE(same.Fill(3, out));
    for (float v : out) EXPECT_TRUE(std::isfinite(v));
}

} // namespace
