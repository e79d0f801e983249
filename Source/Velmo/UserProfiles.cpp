// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserProfiles.h"

namespace {

// No game: nobody plays, no list, nothing written.
class CAbsentUserProfiles final : public IUserProfiles {
public:
    std::wstring CurrentUserName() const override { return {}; }
    void SetCurrentUserName(const std::wstring&) override {}
    bool HasProfile(const std::wstring&) const override { return false; }
    bool SaveCurrentUser() override { return false; }
    bool SaveNewUser() override { return false; }
    bool RemoveUser(const std::wstring&) override { return false; }
    std::wstring UserFolder() const override { return L"."; }
    bool ReloadCurrentUserOptions(SUserOptions&) override { return false; }
};

// This fallback always exists, so Current never needs a null check.
CAbsentUserProfiles g_absentUserProfiles;
IUserProfiles* g_installedUserProfiles = nullptr;

} // namespace

// The pointer is not owned; the caller keeps it alive. Passing null returns to the fallback.
void IUserProfiles::Install(IUserProfiles* profiles) { g_installedUserProfiles = profiles; }

// The installed profiles win; otherwise the fallback answers, in which nobody plays and every save
// or remove reports false.
IUserProfiles& IUserProfiles::Current() {
    if (g_installedUserProfiles) return *g_installedUserProfiles;
    return g_absentUserProfiles;
}
