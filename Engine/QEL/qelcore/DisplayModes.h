// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display-mode list FindMode offers: the display's own modes plus the
// usual sizes that fit the desktop, every refresh rate 0 read as 60, filtered
// by the search's minimum size and sorted by width, height.
#include <vector>
#include "qelcore/Types.h"

namespace qelcore {

// The usual window sizes, smallest first.
const std::vector<SDisplayModeI>& UsualModeSizes();
// Adds the usual sizes that fit in desktopW x desktopH (with the given rates)
// to the display's modes; merges equal sizes.
std::vector<SDisplayModeI> MergeUsualModes(const std::vector<SDisplayModeI>& display, int desktopW, int desktopH,
                                           const std::vector<int>& rates);
// Keeps modes at least minW x minH, sorts, merges equal sizes and their rates
// (0 -> 60, sorted, unique). Empty when the format is not one we can show.
std::vector<SDisplayModeI> FilterModes(const std::vector<SDisplayModeI>& modes, const SFindModeParams& params);

} // namespace qelcore
