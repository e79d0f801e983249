// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers that come from files may be NaN, infinite or huge: conversions and
// sums that must stay defined for any input end at the range's edges instead.
#include <cmath>
#include <cstdint>
#include <limits>

namespace qelmath {

// Toward zero like a cast; NaN gives 0, values past the int32 range its ends.
inline int32_t SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// a + b held to the int32 range.
inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    if (b > 0 && static_cast<int64_t>(a) > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int32_t>::max();
    if (b < 0 && static_cast<int64_t>(a) < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int32_t>::min();
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// value when finite and inside lo..hi; else the nearer end (fallback for NaN).
inline float ClampFinite(float value, float lo, float hi, float fallback) {
    if (std::isnan(value)) return fallback;
    return value < lo ? lo : value > hi ? hi : value;
}

} // namespace qelmath
