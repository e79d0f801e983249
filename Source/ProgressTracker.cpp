// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTracker.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "BinaryStream.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"

namespace {

std::wstring Join(const std::wstring& folder, const wchar_t* name) {
    return qelcore::ToWide(qelcore::FromWide(folder) / qelcore::NormalizePath(name));
}

} // namespace

std::vector<float> ParseProgressInfo(const std::vector<uint8_t>& bytes) {
    std::vector<float> times;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        float t = 0.0f;
        std::memcpy(&t, bytes.data() + at, 4);
        times.push_back(t);
    }
    return times;
}

CProgressTracker::CProgressTracker(const std::wstring& userFolder, const std::wstring& workFolder)
    : m_userFolder(userFolder) {
    std::vector<uint8_t> bytes;
    m_haveData = ReadWholeFile(Join(userFolder, L"progressInfo"), bytes, kMaxProgressInfoBytes) ||
                 ReadWholeFile(Join(workFolder, L"Data\\progressInfo"), bytes, kMaxProgressInfoBytes);
    if (m_haveData) m_recorded = ParseProgressInfo(bytes);
    // Times divide one another: the file holds the seconds since the load began,
    // so one that is not a finite number at or above the one before (a tiny last
    // time would blow every share up) makes the whole file unusable.
    float before = 0.0f;
    for (float t : m_recorded) {
        if (!std::isfinite(t) || t < before) {
            qelcore::LogWarning(L"progressInfo holds a time that is not a number of seconds; it is ignored.");
            m_recorded.clear();
            break;
        }
        before = t;
    }
    // A file without a whole value, or whose whole load took no time, gives
    // no shares to divide by: the time curve is used instead.
    if (m_haveData && (m_recorded.empty() || !(m_recorded.back() > 0.0f))) {
        m_haveData = false;
        m_recorded.clear();
    }
    m_timer.ZeroTimer();
    m_start = 0.0f;
    m_last = -0.01f;
    if (m_haveData) m_total = m_recorded.back();
    m_index = 0;
}

float CProgressTracker::NextPoint() {
    m_used = true;
    // Summed readings of the timer: the seconds since creation, and under a
    // fixed frame step one step per point (deterministic runs).
    m_elapsed += m_timer.GetElapsedTime();
    const float t = m_elapsed - m_start;
    m_measured.push_back(t);
    float f = 0.0f;
    const size_t index = static_cast<size_t>(m_index);
    if (m_haveData) {
        if (index == m_recorded.size()) {
            qelcore::InitError(L"more load progress points detected!");
            qelcore::AddDebugInfo();
            f = 0.99f;
        } else if (index < m_recorded.size()) {
            f = m_recorded[index] / m_total;
        } else {
            f = 0.99f;
        }
    } else {
        f = 1.0f - 1.0f / (t / 5.0f + 1.0f);
    }
    if (t - m_last < 0.01f) f = -1.0f;
    else m_last = t;
    ++m_index;
    return f * 100.0f;
}

void CProgressTracker::Save() {
    if (!m_used) return;
    const std::wstring path = Join(m_userFolder, L"progressInfo");
    CBinaryWriter out;
    for (float t : m_measured) out.F32(t);
    if (!qelcore::WriteFileAtomic(qelcore::FromWide(path), out.Data().data(), out.Data().size(),
                                  qelcore::EWriteSync::Cache)) {
        qelcore::InitError(L"can't open file %s for save load progress", path.c_str());
        qelcore::AddDebugWarning();
    }
    qelcore::InvalidatePathCache();
}
