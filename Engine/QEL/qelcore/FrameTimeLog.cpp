// SPDX-License-Identifier: GPL-3.0-or-later
// CFrameTimeLog: frame times and draw counts of a run, written when it ends.
#include "qelcore/FrameTimeLog.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include "qelcore/Path.h"

namespace qelcore {

// Open resets every counter and mark. The reserve fixes the capacity that Present checks, so
// frames beyond it are dropped instead of reallocating. Calling Open again starts a new run.
void CFrameTimeLog::Open(const std::filesystem::path& file, size_t capacity) {
    m_file = file;
    m_frames.clear();
    m_frames.reserve(capacity);
    m_marks.clear();
    m_started = false;
    m_draws = m_blended = m_fullWindow = 0;
    m_pixels = 0.0;
}

namespace {
// Negative spans become 0. Spans over UINT32_MAX microseconds, about 71.6 minutes, saturate.
uint32_t Micros(std::chrono::microseconds span) {
    return static_cast<uint32_t>(std::clamp<std::chrono::microseconds::rep>(span.count(), 0, UINT32_MAX));
}
} // namespace

std::chrono::microseconds CFrameTimeLog::ProcessCpuTime() {
    timespec t{};
    // If the clock cannot be read, the result is a zero duration.
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return {};
    // Whole seconds plus the nanoseconds truncated to microseconds.
    return std::chrono::seconds(t.tv_sec) + std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::nanoseconds(t.tv_nsec));
}

void CFrameTimeLog::Present(Clock::time_point now, std::chrono::microseconds processCpu) {
    if (!IsOpen()) return;
    SFrame frame;
    // The first present after Open has no earlier present, so us and cpuUs stay 0 and it only sets
    // the baseline.
    if (m_started) {
        frame.us = Micros(std::chrono::duration_cast<std::chrono::microseconds>(now - m_last));
        frame.cpuUs = Micros(processCpu - m_lastCpu);
    }
    frame.draws = m_draws;
    frame.blended = m_blended;
    // The accumulated coverage is rounded and clamped to the uint32_t range.
    frame.pixels = static_cast<uint32_t>(std::clamp(std::lround(m_pixels), 0L, static_cast<long>(UINT32_MAX)));
    frame.fullWindow = m_fullWindow;
    m_last = now;
    m_lastCpu = processCpu;
    m_started = true;
    // Resetting here makes every draw counted until the next present belong to that next frame.
    m_draws = m_blended = m_fullWindow = 0;
    m_pixels = 0.0;
    if (m_frames.size() < m_frames.capacity()) m_frames.push_back(frame);
}

void CFrameTimeLog::Mark(const std::string& label) {
    // The mark stores the index the next recorded frame will get, so Text prints it just before
    // that frame.
    if (IsOpen()) m_marks.push_back({m_frames.size(), label});
}

std::string CFrameTimeLog::Text() const {
    std::string text = "# QEL frame times: microseconds since the frame before, CPU microseconds of the process in them, "
                       "draw calls, blended draw calls, pixels the draws cover, draws covering the whole picture\n";
    size_t mark = 0;
    // i runs up to size() inclusive, so marks made after the last frame are still printed.
    for (size_t i = 0; i <= m_frames.size(); ++i) {
        for (; mark < m_marks.size() && m_marks[mark].before == i; ++mark) text += "mark " + m_marks[mark].label + "\n";
        if (i == m_frames.size()) break;
        const SFrame& f = m_frames[i];
        text += std::to_string(f.us) + " " + std::to_string(f.cpuUs) + " " + std::to_string(f.draws) + " " +
                std::to_string(f.blended) + " " + std::to_string(f.pixels) + " " + std::to_string(f.fullWindow) + "\n";
    }
    return text;
}

bool CFrameTimeLog::Write() {
    if (!IsOpen()) return false;
    const std::string text = Text();
    const bool written = WriteFileAtomic(m_file, text.data(), text.size(), EWriteSync::Cache);
    // Clearing the path closes the log even when writing fails. Later Present and Mark calls are
    // then ignored.
    m_file.clear();
    return written;
}

} // namespace qelcore
