// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large the character image is drawn (1: its models' own size). A screen
// that shows her close up (the wardrobe) sets it for its own draws: the scale
// holds while the object lives and the one before comes back after.
class CColorObj;

class CImageDrawScale {
public:
    explicit CImageDrawScale(float scale) : m_previous(s_scale) { s_scale = scale; }
    ~CImageDrawScale() { s_scale = m_previous; }
    CImageDrawScale(const CImageDrawScale&) = delete;
    CImageDrawScale& operator=(const CImageDrawScale&) = delete;

    static float Current() { return s_scale; }
    // Scales a part's models across the screen (x, z) about its point; their depth
    // keeps the drawing order. Parts are shared: draw, then put 1 back.
    static void Apply(const CColorObj& part, float scale);

private:
    float m_previous;
    static inline float s_scale = 1.0f;
};
