// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopBox.h"

#include <cstdlib>

#include "qelcore/WindowSystem.h"
#include "qelgame/GameCore.h"

namespace {

// A hook counts only when its variable is set to a non-empty value; a variable that is set but
// empty still allows the box.
bool DrivenByTestHooks() {
    for (const char* hook : {"QEL_MAX_FRAMES", "QEL_INPUT_SCRIPT"})
        if (const char* v = std::getenv(hook); v && *v) return true;
    return false;
}

} // namespace

bool ShowDesktopErrorBox(const std::wstring& title, const std::wstring& text) {
    if (qelgame::BackendFromEnvironment() != qelgame::EBackend::Real || DrivenByTestHooks()) return false;
    return qelcore::ShowErrorBox(title, text);
}
