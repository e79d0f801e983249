// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's save host, installed while it lives: for the tests that save
// and list users' files with the shell's folder and user but no game made.
#include "InstalledFake.h"
#include "ShellSaveHost.h"

namespace rwtest {

class CShellSaveHostScope final : public TInstalledFake<ISaveHost, CShellSaveHost> {};

} // namespace rwtest
