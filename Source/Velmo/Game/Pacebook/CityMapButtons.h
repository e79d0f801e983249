// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city map's two buttons, "BMenu" and "BPacebook": a letter over the map
// disables them while it is read and gives them back when it is closed.
void SetCityMapButtonsEnabled(int enable);
