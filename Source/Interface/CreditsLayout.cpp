// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreditsLayout.h"

int NearestIntHalfToZero(float x) {
    const int t = static_cast<int>(x);
    if (x >= 0.0f) return x - static_cast<float>(t) > 0.5f ? t + 1 : t;
    return x - static_cast<float>(t) < -0.5f ? t - 1 : t;
}

// The first pass sums the block's height, including the gap after the last line, and gives up on
// the first logo before touching any rectangle.
bool LayoutCreditsPage(CreditsPage& page, float left, float top, float right, float height, const SCreditsMetrics& m) {
    float total = 0.0f;
    for (const auto& line : page) {
        switch (line.kind) {
        case SCreditsLine::Logo: case SCreditsLine::TextLogo: return false;
        case SCreditsLine::Title: total += m.titleHeight + m.kh * m.dyText; break;
        case SCreditsLine::Text: total += m.textHeight + m.kh * m.dyText; break;
        case SCreditsLine::EmptyLine: total += m.kh * m.dyEmptyLine; break;
        default: break;
        }
    }
    // Example: top 0, height 400, total 100 puts the first line at y 150.
    float y = top + height * 0.5f - total * 0.5f;
    for (auto& line : page) {
        if (line.kind == SCreditsLine::EmptyLine) {
            y += m.kh * m.dyEmptyLine;
            continue;
        }
        // Kinds other than the five are neither counted nor placed.
        if (line.kind != SCreditsLine::Title && line.kind != SCreditsLine::Text) continue;
        const float h = line.kind == SCreditsLine::Title ? m.titleHeight : m.textHeight;
        float* r = line.rect;
        r[0] = static_cast<float>(NearestIntHalfToZero(left));
        r[2] = static_cast<float>(NearestIntHalfToZero(right));
        r[1] = static_cast<float>(NearestIntHalfToZero(y));
        r[3] = static_cast<float>(NearestIntHalfToZero(y + h));
        r[4] = r[2] - r[0];
        r[5] = r[3] - r[1];
        r[6] = r[7] = 1.0f;
        y += h + m.kh * m.dyText;
    }
    return true;
}
