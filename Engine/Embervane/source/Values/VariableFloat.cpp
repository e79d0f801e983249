// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/VariableFloat.h"
#include "Values/RandomHelpers.h"

namespace Embervane {

// None of these vary, so Sample returns Value without drawing from the generator.
const CVariableFloat CVariableFloat::Zero(0.0f, 0.0f);
const CVariableFloat CVariableFloat::One(1.0f, 0.0f);
const CVariableFloat CVariableFloat::Three(3.0f, 0.0f);

// For Value 3 and Variation 0.5, RandomFloat(-0.5, 0.5) gives a result from 2.5 to 3.5, with both
// ends reachable.
float CVariableFloat::Sample() const { return Value + RandomFloat(-Variation, Variation); }

} // namespace Embervane
