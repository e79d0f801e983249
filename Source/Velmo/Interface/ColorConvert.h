// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the player edits them (hue, saturation, light on three sliders)
// and as they are stored (RGBA floats). The hue slider runs against the colour
// wheel: it shows 360 - hue, and HslToRgba takes the slider value directly.
namespace qelgame { class CGUISlider; }

struct SColorRGBA {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

struct SColorHSL {
    float hue = -1.0f;          // degrees 0..360; -1 for a grey
    float saturation = 0.0f;
    float light = 0.0f;
};

// One colour channel from the position t on the wheel (0..1, wrapped once).
float HueToRgb(float t, float m2, float m1);
// hue is the hue slider's value (360 - the wheel's hue); alpha is always 1.
SColorRGBA HslToRgba(float hue, float saturation, float light);
// Components 0..1; the hue is -1 for a grey.
SColorHSL RgbToHsl(float red, float green, float blue);

// The slider values that show a colour; the hue slider keeps `hueSlider` for a grey.
void ColorToSliderValues(const SColorRGBA& color, float& hueSlider, float& saturation, float& light);
// Sets the three sliders to show the colour (any may be null).
void ShowColorOnSliders(const SColorRGBA& color, qelgame::CGUISlider* hue, qelgame::CGUISlider* saturation,
                        qelgame::CGUISlider* light);
