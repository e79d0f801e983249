// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value that wanders smoothly between random targets, leg after leg.
class CRandomOscillator {
public:
    CRandomOscillator() = default;
    void SetRanges(float targetMin, float targetRange, float durationMin, float durationRange);
    void Update(float dt);
    float GetValue() const { return m_value; }
    float GetTarget() const { return m_to; }
    float GetDuration() const { return m_duration; }

private:
    float m_phase = 0.0f;
    float m_duration = 1.0f;
    float m_value = 0.0f;
    float m_from = 0.0f;
    float m_to = 1.0f;
    float m_targetMin = 0.2f;
    float m_durationMin = 0.05f;
    float m_targetRange = 0.5f;
    float m_durationRange = 0.13f;
};
