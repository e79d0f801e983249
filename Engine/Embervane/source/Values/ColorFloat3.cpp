// SPDX-License-Identifier: GPL-3.0-or-later
#include "Values/ColorFloat3.h"

namespace Embervane {

// Shared constants. White has every channel at 1.
const CColorFloat3 CColorFloat3::Black(0.0f, 0.0f, 0.0f);
const CColorFloat3 CColorFloat3::White(1.0f, 1.0f, 1.0f);

} // namespace Embervane
