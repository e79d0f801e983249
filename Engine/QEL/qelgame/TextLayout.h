// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of labels in interface pixels: word wrapping to a width, measuring and
// drawing line by line through the render system's font.
#include <string>
#include <vector>
#include "qelcore/Types.h"
#include "qelmath/Vec.h"

namespace qelcore { class CRenderSystem; class CFont; }

namespace qelgame {

// Splits at '\n' and, when width > 0, between words so that each line fits. A word longer
// than the width is cut between characters, or with keepWords stands whole on its own line
// (wider than the width: the caller widens its box).
std::vector<std::wstring> WrapText(qelcore::CRenderSystem* render, qelcore::CFont& font,
                                   const std::wstring& text, float width, bool keepWords = false);
float LineHeight(const qelcore::CFont& font);
// Width of the widest line and height of all lines.
qelmath::Vec2 MeasureLines(qelcore::CRenderSystem* render, qelcore::CFont& font,
                           const std::vector<std::wstring>& lines);
// The 2D transform from interface pixels (1024 x 768; in wide mode the 1024 sit in the middle of the wider
// view) to viewport pixels, as text is drawn.
qelmath::Mat4 InterfaceToViewport(qelcore::CRenderSystem* render);
// Draws one line with its top-left corner at interface pixels (x, y), alpha applied to the colour, its
// glyphs at scale times the font's size.
int DrawTextLine(qelcore::CRenderSystem* render, qelcore::CFont& font, float x, float y,
                 const std::wstring& line, qelcore::DWORD_COLOR color, float alpha, float scale = 1.0f);

} // namespace qelgame
