// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A float setting with a symmetric random variation.
namespace Embervane {

class CVariableFloat {
public:
    CVariableFloat() = default;
    CVariableFloat(float value, float variation) : Value(value), Variation(variation) {}

    // Value moved by at most Variation either way; exactly Value when Variation is 0.
    float Sample() const;

    float Value = 0.0f;
    float Variation = 0.0f;

    static const CVariableFloat Zero;
    static const CVariableFloat One;
    static const CVariableFloat Three;
};

} // namespace Embervane
