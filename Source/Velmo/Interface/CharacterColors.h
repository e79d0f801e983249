// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's body colours as the colour windows see them, and the
// character drawn on a window's stand in its current look.
#include <array>

#include "ColorConvert.h"

namespace qelgame { class CGUIBaseObject; }
class CColorObj;

// Body colour i (0..3) of the character; white without a character or for another index.
SColorRGBA CharacterBodyColor(int index);
// Sets body colour i (0..3); nothing without a character or for another index.
void SetCharacterBodyColor(int index, const SColorRGBA& color);
// Draws the stand and, on it, the character in the colours of its current look
// and of the clothes she wears; returns the worn pieces (null: none in a slot).
std::array<CColorObj*, 4> DrawCharacterOnStand(qelgame::CGUIBaseObject* stand);
