// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lines of a place's offer hint stand: each line's text inside the offer's
// panel, a border's width off its edges, and off every control that must stay clear
// (interface units, x right, z up).
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "HintAim.h"
#include "UniHint.h"

namespace rwtest {

inline ::testing::AssertionResult HintLinesInside(const CUniHint& hint, const SRect& panel, float border,
                                                  const std::vector<SRect>& keepFree) {
    std::ostringstream why;
    size_t lines = 0;
    for (size_t i = 0; i < hint.Lines().size(); ++i) {
        SRect r{};
        if (!hint.LineRect(i, r[0], r[1], r[2], r[3])) continue;
        ++lines;
        if (!(r[0] >= panel[0] + border && r[2] <= panel[2] - border && r[1] >= panel[1] + border &&
              r[3] <= panel[3] - border))
            why << "line " << i << " (" << r[0] << " " << r[1] << " " << r[2] << " " << r[3] << ") outside the panel ("
                << panel[0] << " " << panel[1] << " " << panel[2] << " " << panel[3] << "); ";
        for (const SRect& f : keepFree)
            if (!(r[2] <= f[0] || r[0] >= f[2] || r[3] <= f[1] || r[1] >= f[3]))
                why << "line " << i << " over (" << f[0] << " " << f[1] << " " << f[2] << " " << f[3] << "); ";
    }
    if (lines == 0) return ::testing::AssertionFailure() << "no line shown";
    if (!why.str().empty()) return ::testing::AssertionFailure() << why.str();
    return ::testing::AssertionSuccess();
}

} // namespace rwtest
