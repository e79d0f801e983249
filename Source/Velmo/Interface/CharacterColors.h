// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's body colours as the colour windows see them, and the
// character drawn on a window's stand in its current look.
#include "ColorConvert.h"

namespace qelgame { class CGUIBaseObject; }

// Body colour i (0..3) of the character; white without a character or for another index.
SColorRGBA CharacterBodyColor(int index);
// Sets body colour i (0..3); nothing without a character or for another index.
void SetCharacterBodyColor(int index, const SColorRGBA& color);
// Draws the stand and, on it, the character in the colours of its current look.
void DrawCharacterOnStand(qelgame::CGUIBaseObject* stand);
