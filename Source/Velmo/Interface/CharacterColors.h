// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character's body colours as the colour windows see them, and the
// character drawn on a window's stand in its current look.
#include <array>

#include "ColorConvert.h"

namespace qelgame { class CGUIBaseObject; }
class CColorObj;

// Skin, eyes, lips and hair of a new character: every screen draws her in these
// until a colour card gives her its own.
extern const std::array<SColorRGBA, 4> kDefaultBodyColors;
// Whether the character has body colours yet (a new one has none: all four transparent).
bool HasCharacterBodyColors();

// Body colour i (0..3) of the character; white without a character or for another index.
SColorRGBA CharacterBodyColor(int index);
// Sets body colour i (0..3); nothing without a character or for another index.
void SetCharacterBodyColor(int index, const SColorRGBA& color);
// Draws the stand and, on it, the character in the colours of its current look
// and of the clothes she wears; returns the worn pieces (null: none in a slot).
std::array<CColorObj*, 4> DrawCharacterOnStand(qelgame::CGUIBaseObject* stand);
