// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed requirement vocabulary, in ascending id order.
#include <cstddef>

struct SRequirementName {
    const wchar_t* name;
    int id;
};

constexpr size_t kRequirementCount = 250;
extern const SRequirementName g_RequirementTable[kRequirementCount];
