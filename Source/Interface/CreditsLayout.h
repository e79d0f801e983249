// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits pages: their lines and how a page of titles and texts is
// placed in the text rectangle. Also the rounding used for the line edges
// and the countdown shown to the player.
#include <string>
#include <vector>

namespace qelgame { class CGUIBaseObject; }

// To the nearest whole number, exact halves toward zero.
int NearestIntHalfToZero(float x);

struct SCreditsLine {
    enum EKind : int { Title = 0, Text = 1, Logo = 2, TextLogo = 3, EmptyLine = 4 };
    int kind = Title;
    qelgame::CGUIBaseObject* object = nullptr;   // logos: a child of the form, not owned
    // left, top, right, bottom, width, height, two scales (always 1)
    float rect[8] = {0, 0, 0, 0, 0, 0, 1.0f, 1.0f};
    std::wstring text;
};
using CreditsPage = std::vector<SCreditsLine>;

struct SCreditsMetrics {
    float titleHeight = 0;   // the fonts' line heights
    float textHeight = 0;
    float kh = 1.0f;         // interface scale
    float dyText = 15.0f;    // gap after a title or text line
    float dyEmptyLine = 20.0f;
};

// Centres the page's block vertically in the rectangle (left, top, right,
// height) with whole-number edges. A page holding a logo keeps its rectangles;
// returns false for it.
bool LayoutCreditsPage(CreditsPage& page, float left, float top, float right, float height, const SCreditsMetrics& m);
