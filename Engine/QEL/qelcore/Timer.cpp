// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Timer.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include "qelcore/StringUtil.h"

namespace qelcore {
namespace {

// Fixed step shared by all timers, 0 when off. It is atomic, so one thread can set it while
// another reads timers.
std::atomic<float> g_fixedStep{0.0f};
std::once_flag g_envOnce;

void ReadEnvironmentOnce() {
    // call_once reads the variable at most once per process; concurrent first callers wait for it.
    std::call_once(g_envOnce, [] {
        const char* env = std::getenv("QEL_FIXED_DT");
        if (!env) return;
        bool ok = false;
        const std::string text(env);
        // The bytes are widened one by one, which is enough for ASCII digits. An unparsable or
        // non-positive value leaves the step off.
        const float step = ParseFloatC(std::wstring(text.begin(), text.end()), &ok);
        if (ok && step > 0.0f) g_fixedStep.store(step);
    });
}

} // namespace

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CTimer::CTimer() {
    ReadEnvironmentOnce();
    m_start = m_last = NowSeconds();
}

void CTimer::ZeroTimer() { m_last = NowSeconds(); }

float CTimer::GetElapsedTime() {
    const double now = NowSeconds();
    const float fixed = g_fixedStep.load();
    if (fixed > 0.0f) {
        // m_last keeps following the clock, so switching the step off does not make the next
        // reading return all the time spent in fixed mode.
        m_last = now;
        // With a step of 0.02, three readings move the absolute time to 0.06.
        m_fixedTotal += fixed;
        return fixed;
    }
    const double dt = now - m_last;
    m_last = now;
    return static_cast<float>(dt);
}

float CTimer::GetAbsoluteTime() const {
    if (g_fixedStep.load() > 0.0f) return static_cast<float>(m_fixedTotal);
    // Real seconds since construction; ZeroTimer does not move m_start.
    return static_cast<float>(NowSeconds() - m_start);
}

void CTimer::SetFixedStep(float seconds) {
    ReadEnvironmentOnce();  // a later first timer must not override an explicit choice
    g_fixedStep.store(seconds > 0.0f ? seconds : 0.0f);
}

float CTimer::GetFixedStep() {
    ReadEnvironmentOnce();
    return g_fixedStep.load();
}

} // namespace qelcore
