// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/VariableInt.h"
#include "Values/RandomHelpers.h"

namespace Embervane {

// No variation, so Sample returns Value without a draw.
const CVariableInt CVariableInt::Zero(0, 0);
const CVariableInt CVariableInt::One(1, 0);

// For Value 5 and Variation 2, RandomInt(-2, 2) yields -2..1, so the result is 3..6.
int CVariableInt::Sample() const { return Value + RandomInt(-Variation, Variation); }

} // namespace Embervane
