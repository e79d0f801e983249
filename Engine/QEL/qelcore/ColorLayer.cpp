// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/ColorLayer.h"

#include <algorithm>

namespace qelcore {

SColorLayer ComposeOver(const SColorLayer& under, const SColorLayer& over) {
    const float a1 = std::clamp(under.a, 0.0f, 1.0f);
    const float a2 = std::clamp(over.a, 0.0f, 1.0f);
    SColorLayer out;
    out.a = a1 + a2 - a1 * a2;
    if (out.a <= 0.0f) return out;
    const float w2 = a2 / out.a, w1 = a1 * (1.0f - a2) / out.a;   // the shares of each colour, summing to 1
    out.r = over.r * w2 + under.r * w1;
    out.g = over.g * w2 + under.g * w1;
    out.b = over.b * w2 + under.b * w1;
    return out;
}

} // namespace qelcore
