// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A float tween between a and b, driven by t running 0..1 forward or back.
// Windows hold one by value to fade or scale themselves in and out.
class CManipulator {
public:
    enum EState { kIdle = 0, kForward = 1, kBackward = 2, kAtEnd = 3 };

    virtual void SetRange(float a, float b);
    virtual void Update(float dt);
    virtual void Start();       // idle -> forward
    virtual void StartBack();   // at end -> backward
    virtual float GetT() { return m_t; }
    virtual float GetValue();   // clamped to b above, a below
    virtual void Reset();       // idle, t = 0; the value waits for the next Update

    void SetSpeed(float speed) { m_speed = speed; }
    int GetState() const { return m_state; }

    float m_t = 0.0f;
    float m_speed = 1.0f;
    float m_a = 0.0f;
    float m_b = 1.0f;
    float m_value = 0.0f;
    int m_state = kIdle;
};
