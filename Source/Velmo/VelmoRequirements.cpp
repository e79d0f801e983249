// SPDX-License-Identifier: GPL-3.0-or-later
// Requirement names: one fixed table, looked up without ever growing.
#include <set>

#include "Velmo.h"
#include "VelmoRequirementTable.h"
#include "qelcore/Log.h"

std::map<std::wstring, int> g_RequirementIds;

namespace {
// Unknown names already reported, so a name asked every frame logs once.
std::set<std::wstring>& ReportedUnknownNames() {
    static std::set<std::wstring> names;
    return names;
}
} // namespace

void CVelmo::InitRequirementNames() {
    // emplace keeps a name already present.
    for (const SRequirementName& r : g_RequirementTable) g_RequirementIds.emplace(r.name, r.id);
}

int CVelmo::GetRequirementId(const std::wstring& name) {
    auto it = g_RequirementIds.find(name);
    if (it != g_RequirementIds.end()) return it->second;
    // Entering the name with id 0 would only waste a flag slot later.
    if (ReportedUnknownNames().insert(name).second)
        qelcore::LogWarning(qelcore::FormatWide(L"Unknown requirement name: %s", name.c_str()),
                            L"VelmoRequirements.cpp", __LINE__);
    return 0;
}
