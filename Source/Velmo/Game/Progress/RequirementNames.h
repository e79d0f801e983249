// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Requirement names: the fixed vocabulary of achievements (ids stored in
// saves) and the one lookup from a name to its id.
#include <cstddef>
#include <map>
#include <string>

// Requirement name -> id; case matters. Ids are never 0.
extern std::map<std::wstring, int> g_RequirementIds;

struct SRequirementName {
    const wchar_t* name;
    int id;
};

// The fixed requirement vocabulary, in ascending id order.
constexpr size_t kRequirementCount = 250;
extern const SRequirementName g_RequirementTable[kRequirementCount];

class CRequirementNames {
public:
    // Enters the whole table into g_RequirementIds; a name already present keeps its id.
    static void InitRequirementNames();
    // The id of a requirement name, 0 when it names none. Unknown names are not
    // stored; each is reported once as a warning.
    static int GetRequirementId(const std::wstring& name);
};
