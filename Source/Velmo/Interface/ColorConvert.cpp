// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorConvert.h"

#include <algorithm>

#include "qelgame/GUISlider.h"

namespace {
// Bounds as single-precision floats; a value on a bound takes the later branch.
constexpr float kSixth = 1.0f / 6.0f;
constexpr float kHalf = 0.5f;
constexpr float kTwoThirds = 2.0f / 3.0f;
constexpr float kThird = 1.0f / 3.0f;
} // namespace

// Only one turn is added or taken from t, which covers the h plus or minus one third that
// HslToRgba passes for hues 0 to 360.
float HueToRgb(float t, float m2, float m1)
{
    if (t < 0.0f)
        t += 1.0f;
    else if (t > 1.0f)
        t -= 1.0f;
    if (t < kSixth) return m1 + (m2 - m1) * 6.0f * t;
    if (t < kHalf) return m2;
    if (t < kTwoThirds) return m1 + (m2 - m1) * (kTwoThirds - t) * 6.0f;
    return m1;
}

SColorRGBA HslToRgba(float hue, float saturation, float light)
{
    // m2 is the highest channel value and m1 the lowest. Example: light 0.25, saturation 1 give m2
    // 0.5, m1 0; with saturation 0 both equal light, so every hue gives the same grey.
    const float m2 = light < 0.5f ? light * (1.0f + saturation) : light + saturation - light * saturation;
    const float m1 = 2.0f * light - m2;
    // The hue is reversed, as the slider holds 360 minus the hue. Example: slider 360 gives h 0,
    // so red is HueToRgb(1/3), which is m2, and green is HueToRgb(0), which is m1.
    const float h = (360.0f - hue) / 360.0f;
    SColorRGBA c;
    c.r = HueToRgb(h + kThird, m2, m1);
    c.g = HueToRgb(h, m2, m1);
    c.b = HueToRgb(h - kThird, m2, m1);
    c.a = 1.0f;
    return c;
}

SColorHSL RgbToHsl(float r, float g, float b)
{
    const float mx = std::max({r, g, b});
    const float mn = std::min({r, g, b});
    SColorHSL out;
    out.light = (mx + mn) * 0.5f;
    // Equal channels mean grey, which has no hue; -1 marks that.
    if (mx == mn) {
        out.saturation = 0.0f;
        out.hue = -1.0f;
        return out;
    }
    const float d = mx - mn;
    out.saturation = out.light <= 0.5f ? d / (2.0f * out.light) : d / (2.0f - 2.0f * out.light);
    // Example: pure green (0, 1, 0) gives light 0.5, d 1, saturation 1/(2*0.5) = 1, and hue 0 +
    // 120 = 120.
    if (r == mx && g >= b)
        out.hue = 60.0f * (g - b) / d;
    else if (r == mx)
        out.hue = 60.0f * (g - b) / d + 360.0f;
    else if (g == mx)
        out.hue = 60.0f * (b - r) / d + 120.0f;
    else
        out.hue = 60.0f * (r - g) / d + 240.0f;
    return out;
}

void ColorToSliderValues(const SColorRGBA& color, float& hueSlider, float& saturation, float& light)
{
    const SColorHSL hsl = RgbToHsl(color.r, color.g, color.b);
    // Example: hue 120 becomes slider 240. A grey leaves the hue slider where it was, which
    // changes nothing, since saturation 0 makes the hue irrelevant.
    if (hsl.hue != -1.0f) hueSlider = 360.0f - hsl.hue;
    saturation = hsl.saturation;
    light = hsl.light;
}

void ShowColorOnSliders(const SColorRGBA& color, qelgame::CGUISlider* hue, qelgame::CGUISlider* saturation,
                        qelgame::CGUISlider* light)
{
    // The hue slider's current value is kept as the result for grey colours.
    float h = hue ? hue->GetValue() : 0.0f;
    float s = 0.0f, l = 0.0f;
    ColorToSliderValues(color, h, s, l);
    if (hue) hue->SetValue(h);
    if (saturation) saturation->SetValue(s);
    if (light) light->SetValue(l);
}
