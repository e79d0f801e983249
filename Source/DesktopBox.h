// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's error box for what the player must learn after the window is
// gone (a start that failed, a last save that could not be written).
#include <string>

// Shows the box with the real backend and waits until it is closed; a stop
// signal ends the box with the program. No box headless or while a test hook
// drives the program (QEL_MAX_FRAMES or QEL_INPUT_SCRIPT): nobody would close
// it. True when a box was shown.
bool ShowDesktopErrorBox(const std::wstring& title, const std::wstring& text);
