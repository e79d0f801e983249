// SPDX-License-Identifier: GPL-3.0-or-later
// Which body colour each swatch of a character card holds.
#include <gtest/gtest.h>

#include "ColorPreset.h"
#include "LookEditing.h"
#include "CardColors.h"

namespace {

struct SSwatchCase {
    int mode;
    int swatch;
    int body;   // -1: the swatch holds no body colour
};

// The presets file lists skin, lips, eyes, hair; the three-swatch card has no lips.
constexpr SSwatchCase kSwatchCases[] = {
    {CColorPreset::kModeFour, 0, kBodySkin},  {CColorPreset::kModeFour, 1, kBodyLips},
    {CColorPreset::kModeFour, 2, kBodyEyes},  {CColorPreset::kModeFour, 3, kBodyHair},
    {CColorPreset::kModeFour, 4, -1},         {CColorPreset::kModeFour, -1, -1},
    {CColorPreset::kModeThree, 0, kBodySkin}, {CColorPreset::kModeThree, 1, -1},
    {CColorPreset::kModeThree, 2, kBodyEyes}, {CColorPreset::kModeThree, 3, -1},
    {CColorPreset::kModeThree, 4, kBodyHair},
};

TEST(CardColors, EachSwatchHoldsItsBodyColourAndTheInverseFindsIt) {
    for (const SSwatchCase& c : kSwatchCases) {
        EXPECT_EQ(BodyColorOfSwatch(c.mode, c.swatch), c.body) << c.mode << " swatch " << c.swatch;
        if (c.body >= 0) {
            EXPECT_EQ(SwatchOfBodyColor(c.mode, c.body), c.swatch) << c.mode << " body " << c.body;
        }
    }
    EXPECT_EQ(SwatchOfBodyColor(CColorPreset::kModeThree, kBodyLips), -1);
    EXPECT_EQ(SwatchOfBodyColor(CColorPreset::kModeFour, kBodyPartCount), -1);
}

} // namespace
