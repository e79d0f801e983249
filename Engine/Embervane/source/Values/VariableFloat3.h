// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A three-axis setting with a variation per axis.
#include "qelmath/Vec.h"

namespace Embervane {

class CVariableFloat3 {
public:
    CVariableFloat3() = default;
    CVariableFloat3(const qelmath::Vec3& value, const qelmath::Vec3& variation)
        : Value(value), Variation(variation) {}

    // Each axis drawn on its own (X, then Y, then Z).
    qelmath::Vec3 Sample() const;

    qelmath::Vec3 Value;
    qelmath::Vec3 Variation;

    static const CVariableFloat3 Zero;
    static const CVariableFloat3 One;
};

} // namespace Embervane
