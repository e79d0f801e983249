// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame timer on the monotonic clock. With QEL_FIXED_DT=<seconds> in the
// environment (read once, when the first timer is made) or SetFixedStep, every
// reading of the elapsed time returns that value, and the absolute time advances
// by that value per reading (deterministic runs).
namespace qelcore {

class CTimer {
public:
    CTimer();
    void ZeroTimer();            // the next elapsed reading counts from now
    float GetElapsedTime();      // seconds since the previous reading (or ZeroTimer)
    float GetAbsoluteTime() const; // seconds since the timer was made
    static void SetFixedStep(float seconds); // <= 0 switches the fixed step off
    static float GetFixedStep();
private:
    double m_start;
    double m_last;
    double m_fixedTotal = 0.0;   // time handed out while the fixed step is on
};

double NowSeconds();  // monotonic seconds

} // namespace qelcore
