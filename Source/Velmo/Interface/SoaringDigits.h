// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Floating numbers: a signed value with a small icon ("+ 5" with a star) that
// drifts from a point, or homes in on a target, wobbles and fades out. Time is
// consumed in fixed 5 ms steps so the motion does not depend on the frame rate.
#include <memory>
#include <vector>

#include "qelmath/Vec.h"

class TiXmlElement;
namespace qelgame {
class CGameCore;
class CGUILabel;
class CStaticObject3D;
} // namespace qelgame

constexpr int kSoaringIconCount = 9;   // star, charm, satiety, intellect, practice, joy, fatigue, time, money

struct SSoaringDigit {
    SSoaringDigit();
    ~SSoaringDigit();
    SSoaringDigit(const SSoaringDigit&) = delete;
    SSoaringDigit& operator=(const SSoaringDigit&) = delete;

    qelgame::CGUILabel* label = nullptr;   // owned; null for a value of 0 or a failed load
    qelmath::Vec3 position, velocity, acceleration, direction, target;
    qelmath::Vec3 asked;    // the start it was given, before it was moved clear of others
    float column = 0.0f;    // the x it started at: its batch's column
    int icon = 0;
    float amplitude = 0.0f;
    float wobbleRateX = 3.0f;
    float wobbleRateZ = 4.0f;
    float clockRate = 3.33f;
    float wobbleOffsetZ = 1.5707963f;
    float phase = 0.0f;
    float age = 0.0f;
    float fade = 0.0f;
    int hasTarget = 0;
    std::unique_ptr<TiXmlElement> element;   // what the label was loaded from

    bool Alive() const { return fade * age < 1.0f; }
    // Whether a number at point with that wobble would cover this one where it is now.
    bool Overlaps(const qelmath::Vec3& point, float otherAmplitude) const;
    qelmath::Vec3 DrawPoint() const;
    void Step();   // one 5 ms step
};

class CSoaringDigits {
public:
    static constexpr float kStep = 0.005f;
    // What a number draws around its point: its icon on the point (28 wide, so
    // that one flying to a bar lands on it) and its text just right of the
    // icon, from the left end of the label's place (num_fx in the part model).
    static constexpr float kIconReachLeft = 14.0f;
    static constexpr float kTextStart = 16.0f;
    // The widest text shown, "- 9999" in the numbers' font, with a margin.
    static constexpr float kTextWidest = 70.0f;
    static constexpr float kTextReachRight = kTextStart + kTextWidest;
    static constexpr float kBoxWidth = kIconReachLeft + kTextReachRight;
    static constexpr float kBoxHeight = 28.0f;
    // Numbers whose clocks (age) are below this started together.
    static constexpr float kTogether = 0.1f;
    // Columns of batches side by side: a number's width, the wobble of both
    // neighbours, and a gap.
    static constexpr float kColumnGap = 6.0f;
    static constexpr int kMaxColumns = 4;
    static float ColumnStep(float amplitude) { return kBoxWidth + 4.0f * amplitude + kColumnGap; }

    CSoaringDigits() = default;
    ~CSoaringDigits();
    CSoaringDigits(const CSoaringDigits&) = delete;
    CSoaringDigits& operator=(const CSoaringDigits&) = delete;

    void SetCore(qelgame::CGameCore* core) { m_core = core; }
    // A target with y == -1 means none: the number moves by its acceleration alone.
    void Add(const qelmath::Vec3& start, const qelmath::Vec3& acceleration, int icon, int value,
             const qelmath::Vec3& target, float amplitude, float fade);
    // A number that stands where it starts and fades: it takes the place of the one of the same icon
    // still showing there, so that an action done again shows its figure once, not a column of copies.
    void AddStill(const qelmath::Vec3& start, int icon, int value, float amplitude, float fade);
    void Update(float dt);
    void Render();
    // One number's text and icon where it is now (Render draws each so).
    void RenderDigit(SSoaringDigit& d);
    void Clear();

    const std::vector<std::unique_ptr<SSoaringDigit>>& Digits() const { return m_digits; }

private:
    qelmath::Vec3 FreeStart(const qelmath::Vec3& start, float amplitude) const;
    float FreeColumn(const qelmath::Vec3& start, float amplitude) const;

    qelgame::CGameCore* m_core = nullptr;
    std::vector<std::unique_ptr<SSoaringDigit>> m_digits;
    float m_accumulator = kStep;
};

extern CSoaringDigits g_soaringDigits;

void LoadSoaringDigitIcons(qelgame::CGameCore* core);
void ReleaseSoaringDigitIcons();
qelgame::CStaticObject3D* GetSoaringDigitIcon(int index);   // null outside 0..8 or when it failed
