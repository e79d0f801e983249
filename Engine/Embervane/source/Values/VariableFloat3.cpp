// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/VariableFloat3.h"
#include "Values/RandomHelpers.h"

namespace Embervane {

// Zero variation on every axis, so Sample returns Value and makes no random draws.
const CVariableFloat3 CVariableFloat3::Zero({0, 0, 0}, {0, 0, 0});
const CVariableFloat3 CVariableFloat3::One({1, 1, 1}, {0, 0, 0});

// An axis with variation 0 makes no draw, so which draws go to which axis depends on how many axes
// vary.
qelmath::Vec3 CVariableFloat3::Sample() const
{
    qelmath::Vec3 r;
    r.x = Value.x + RandomFloat(-Variation.x, Variation.x);
    r.y = Value.y + RandomFloat(-Variation.y, Variation.y);
    r.z = Value.z + RandomFloat(-Variation.z, Variation.z);
    return r;
}

} // namespace Embervane
