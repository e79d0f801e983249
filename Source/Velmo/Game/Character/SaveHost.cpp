// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveHost.h"

namespace {

// No program: saves go under the working folder and nobody is playing.
class CAbsentSaveHost final : public ISaveHost {
public:
    std::wstring UserFolder() const override { return {}; }
    std::wstring CurrentUserName() const override { return {}; }
    void SetCurrentUserName(const std::wstring&) override {}
    std::wstring SettingsPlayerName(const std::wstring& fallback) const override { return fallback; }
};

CAbsentSaveHost g_absentSaveHost;
ISaveHost* g_installedSaveHost = nullptr;

} // namespace

void ISaveHost::Install(ISaveHost* host) { g_installedSaveHost = host; }

ISaveHost& ISaveHost::Current() {
    if (g_installedSaveHost) return *g_installedSaveHost;
    return g_absentSaveHost;
}
