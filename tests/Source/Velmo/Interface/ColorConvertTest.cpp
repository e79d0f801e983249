// SPDX-License-Identifier: GPL-3.0-or-later
// Colour conversion between RGBA and hue/saturation/light and the hue slider rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "ColorConvert.h"
#include "qelcore/TextureLoader.h"

namespace {

struct SHslCase { float r, g, b, hue, s, l; };

TEST(ColorConvert, RgbToHslTable) {
    const SHslCase cases[] = {
        {1, 1, 1, -1, 0, 1},          // white: no hue
        {0, 0, 0, -1, 0, 0},          // black
        {0.5f, 0.5f, 0.5f, -1, 0, 0.5f},
        {1, 0, 0, 0, 1, 0.5f},
        {1, 0, 0.5f, 330, 1, 0.5f},   // green below blue: 360 added
        {0, 1, 0, 120, 1, 0.5f},
        {0, 0, 1, 240, 1, 0.5f},
        {1, 1, 0, 60, 1, 0.5f},       // red and green tie: red counts as the maximum
        {0.25f, 0.5f, 0.75f, 210, 0.5f, 0.5f},
        {0.9f, 0.7f, 0.7f, 0, 0.5f, 0.8f},   // light above 0.5 takes the second saturation formula
    };
    for (const auto& c : cases) {
        const SColorHSL h = RgbToHsl(c.r, c.g, c.b);
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
        EXPECT_NEAR(h.hue, c.hue, 1e-3f);
        EXPECT_NEAR(h.saturation, c.s, 1e-5f);
        EXPECT_NEAR(h.light, c.l, 1e-6f);
    }
}

TEST(ColorConvert, HueToRgbWrapsOnceAndBoundariesTakeTheLaterBranch) {
    const float m2 = 0.9f, m1 = 0.1f;
    EXPECT_FLOAT_EQ(HueToRgb(-0.2f, m2, m1), HueToRgb(0.8f, m2, m1));
    EXPECT_FLOAT_EQ(HueToRgb(1.0f, m2, m1), m1);            // 1.0 stays 1.0 and returns m1
    EXPECT_FLOAT_EQ(HueToRgb(1.2f, m2, m1), HueToRgb(0.2f, m2, m1));
    EXPECT_FLOAT_EQ(HueToRgb(1.0f / 6.0f, m2, m1), m2);      // on the bound: the later branch
    EXPECT_FLOAT_EQ(HueToRgb(0.5f, m2, m1), m1 + (m2 - m1) * (2.0f / 3.0f - 0.5f) * 6.0f);
    EXPECT_FLOAT_EQ(HueToRgb(2.0f / 3.0f, m2, m1), m1);
    EXPECT_FLOAT_EQ(HueToRgb(0.1f, m2, m1), m1 + (m2 - m1) * 6.0f * 0.1f);
    EXPECT_FLOAT_EQ(HueToRgb(0.3f, m2, m1), m2);
}

TEST(ColorConvert, HslToRgbaUsesTheSliderDirection) {
    const SColorRGBA red = HslToRgba(360, 1, 0.5f);   // the hue slider of pure red
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_LT(red.b, 1e-6f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    // Slider 240 is wheel hue 120: green. Slider 120 is wheel hue 240: blue.
    const SColorRGBA green = HslToRgba(240, 1, 0.5f);
    EXPECT_NEAR(green.g, 1.0f, 1e-5f);
    EXPECT_NEAR(green.r, 0.0f, 1e-5f);
    const SColorRGBA blue = HslToRgba(120, 1, 0.5f);
    EXPECT_NEAR(blue.b, 1.0f, 1e-5f);
    EXPECT_NEAR(blue.g, 0.0f, 1e-5f);
    for (float hue : {0.0f, 37.0f, 200.0f, 360.0f}) {
        const SColorRGBA g = HslToRgba(hue, 0, 0.3f);
        EXPECT_FLOAT_EQ(g.r, 0.3f);
        EXPECT_FLOAT_EQ(g.g, 0.3f);
        EXPECT_FLOAT_EQ(g.b, 0.3f);
        EXPECT_FLOAT_EQ(g.a, 1.0f);
    }
    // Light exactly 0.5 takes m2 = l + s - l*s: with s 0.5 that is 0.75 and m1 0.25.
    const SColorRGBA half = HslToRgba(360, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.75f);
    EXPECT_FLOAT_EQ(half.g, 0.25f);
}

TEST(ColorConvert, SliderRuleRoundTripsColours) {
    const SColorRGBA colours[] = {{1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.9f, 0.1f, 0.7f, 1}, {0.3f, 0.3f, 0.8f, 1}};
    for (const auto& c : colours) {
        float hue = 77, s = 0, l = 0;
        ColorToSliderValues(c, hue, s, l);
        const SColorRGBA back = HslToRgba(hue, s, l);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    float hue = 360, s = 1, l = 1;
    ColorToSliderValues({1, 0, 0, 1}, hue, s, l);
    EXPECT_FLOAT_EQ(hue, 360.0f);
    hue = 123;
    ColorToSliderValues({0.4f, 0.4f, 0.4f, 1}, hue, s, l);
    EXPECT_FLOAT_EQ(hue, 123.0f);   // a grey keeps the hue slider where it was
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(l, 0.4f);
}

TEST(ColorConvert, MissingSlidersAreSkipped) {
    ShowColorOnSliders({1, 0, 0, 1}, nullptr, nullptr, nullptr);   // nothing to set, no crash
}

// The hue slider's track shows under each slider value the colour that value gives
// (a plain bar would leave the player guessing where the hues are).
TEST(ColorConvert, TheHueTrackShowsTheColourOfEachSliderValue) {
    qelcore::SImageRGBA track;
    ASSERT_TRUE(qelcore::LoadImageFile(std::filesystem::path(RW_SOURCE_DIR) / "Data/Models/cw_track_hue.png", track));
    const int y = track.height / 2;
    for (float value : {5.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f, 355.0f}) {
        const int x = 2 + static_cast<int>(value / 360.0f * static_cast<float>(track.width - 5) + 0.5f);
        const uint8_t* px = &track.pixels[static_cast<size_t>((y * track.width + x) * 4)];
        const SColorRGBA want = HslToRgba(value, 1.0f, 0.5f);
        SCOPED_TRACE(testing::Message() << "slider value " << value);
        EXPECT_NEAR(px[0], want.r * 255.0f, 24.0f);
        EXPECT_NEAR(px[1], want.g * 255.0f, 24.0f);
        EXPECT_NEAR(px[2], want.b * 255.0f, 24.0f);
    }
}

} // namespace
