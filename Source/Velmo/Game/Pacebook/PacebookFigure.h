// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's figure in the look the player wears, drawn at an interface
// point; the social network and its tabs draw it beside their panels.
#include "qelmath/Vec.h"

void DrawPlayerFigure(const qelmath::Vec3& position);
