// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour as three floats, nominally 0..1 (clamped only when written to a vertex).
namespace Embervane {

class CColorFloat3 {
public:
    CColorFloat3() = default;
    CColorFloat3(float r, float g, float b) : Red(r), Green(g), Blue(b) {}
    bool operator==(const CColorFloat3&) const = default;

    float Red = 0.0f;
    float Green = 0.0f;
    float Blue = 0.0f;

    static const CColorFloat3 Black;
    static const CColorFloat3 White;
};

} // namespace Embervane
