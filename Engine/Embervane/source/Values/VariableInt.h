// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An integer setting with a symmetric random variation.
namespace Embervane {

class CVariableInt {
public:
    CVariableInt() = default;
    CVariableInt(int value, int variation) : Value(value), Variation(variation) {}

    // Value + RandomInt(-Variation, Variation): the upper end is never reached.
    int Sample() const;

    int Value = 0;
    int Variation = 0;

    static const CVariableInt Zero;
    static const CVariableInt One;
};

} // namespace Embervane
