// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the load's progress points into percentages. The first run follows a
// curve of the elapsed time; every run records when each point was reached
// (progressInfo), and the next run places each point at its recorded share
// of the whole load time, so the bar moves evenly.
#include <string>
#include <vector>

#include "qelcore/Timer.h"

// One float per load point; a few hundred points at most. A larger file is
// not a timing record and is not read.
constexpr size_t kMaxProgressInfoBytes = 64 * 1024;

class CProgressTracker {
public:
    // userFolder: where progressInfo is written and read first; workFolder:
    // its Data\progressInfo is the shipped default.
    CProgressTracker(const std::wstring& userFolder, const std::wstring& workFolder);

    float NextPoint();   // percent for the next point, or -100 for a point to skip
    void Save();

    bool HaveData() const { return m_haveData; }
    const std::vector<float>& Recorded() const { return m_recorded; }
    const std::vector<float>& Measured() const { return m_measured; }

private:
    qelcore::CTimer m_timer;
    std::vector<float> m_recorded;
    std::vector<float> m_measured;
    bool m_haveData = true;
    bool m_used = false;
    int m_index = 0;
    float m_total = 5.0f;
    float m_start = 0.0f;
    float m_elapsed = 0.0f;
    float m_last = -0.01f;
    std::wstring m_userFolder;
};

// The recorded times of a progressInfo image: one float per whole 4 bytes.
std::vector<float> ParseProgressInfo(const std::vector<uint8_t>& bytes);
