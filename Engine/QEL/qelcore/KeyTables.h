// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key code tables: SDL scancodes (USB HID positions) to DirectInput scan
// codes, Windows virtual keys to DirectInput codes, and key names for the
// input script. Game code keeps the DirectInput and virtual-key numbers.
#include <string_view>
#include <vector>

namespace qelcore {

// DirectInput code of an SDL scancode; 0 when the key has none.
int SdlScancodeToDik(int sdlScancode);
// Every DirectInput code that a virtual key stands for: VK_CONTROL (0x11) gives
// both Ctrl keys, VK_LCONTROL only the left one; VK_SHIFT both Shift keys,
// VK_MENU both Alt keys, VK_RETURN both Enter keys. Empty when none.
const std::vector<int>& DiksOfVk(int vk);
// DirectInput code by name ("LCONTROL", "F11", "A", "0x1D", "29"; an optional
// "DIK_" prefix; letter case ignored); -1 when unknown or out of 1..255.
int DikFromName(std::string_view name);

} // namespace qelcore
