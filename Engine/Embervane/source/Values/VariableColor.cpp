// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/VariableColor.h"
#include "Values/RandomHelpers.h"

namespace Embervane {

// Neither constant has any variation. RandomFloat returns 0 for (0, 0) without drawing, so Sample
// on either returns Value and leaves the generator untouched.
const CVariableColor CVariableColor::Zero(CColorFloat3(0, 0, 0), CColorFloat3(0, 0, 0));
const CVariableColor CVariableColor::One(CColorFloat3(1, 1, 1), CColorFloat3(0, 0, 0));

// Draws three times, in red, green, blue order. A red variation of 0.2 puts red anywhere from
// Value.Red - 0.2 to Value.Red + 0.2.
CColorFloat3 CVariableColor::Sample() const
{
    CColorFloat3 c;
    c.Red = Value.Red + RandomFloat(-Variation.Red, Variation.Red);
    c.Green = Value.Green + RandomFloat(-Variation.Green, Variation.Green);
    c.Blue = Value.Blue + RandomFloat(-Variation.Blue, Variation.Blue);
    return c;
}

} // namespace Embervane
