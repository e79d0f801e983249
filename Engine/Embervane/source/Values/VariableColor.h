// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour setting with a variation per channel.
#include "Values/ColorFloat3.h"

namespace Embervane {

class CVariableColor {
public:
    CVariableColor() = default;
    CVariableColor(const CColorFloat3& value, const CColorFloat3& variation)
        : Value(value), Variation(variation) {}

    // Each channel drawn on its own (red, green, blue); not clamped.
    CColorFloat3 Sample() const;

    CColorFloat3 Value;
    CColorFloat3 Variation;

    static const CVariableColor Zero;
    static const CVariableColor One;
};

} // namespace Embervane
