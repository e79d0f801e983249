// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's save host, installed while it lives: for the tests that save
// and list users' files with the shell's folder and user but no game made.
#include "ShellSaveHost.h"

namespace rwtest {

class CShellSaveHostScope {
public:
    CShellSaveHostScope() { ISaveHost::Install(&m_host); }
    ~CShellSaveHostScope() {
        if (&ISaveHost::Current() == &m_host) ISaveHost::Install(nullptr);
    }
    CShellSaveHostScope(const CShellSaveHostScope&) = delete;
    CShellSaveHostScope& operator=(const CShellSaveHostScope&) = delete;

private:
    CShellSaveHost m_host;
};

} // namespace rwtest
