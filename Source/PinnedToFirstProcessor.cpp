// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinnedToFirstProcessor.h"

#include "qelcore/Log.h"

void CPinnedToFirstProcessor::Pin() {
    if (m_pinned) return;
    m_saved = sched_getaffinity(0, sizeof(m_old), &m_old) == 0;
    int first = 0;
    while (m_saved && first < CPU_SETSIZE && !CPU_ISSET(first, &m_old)) ++first;
    if (first == CPU_SETSIZE) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(first, &set);
    m_pinned = sched_setaffinity(0, sizeof(set), &set) == 0;
    if (m_pinned) qelcore::LogInfo(L"Game thread pinned to the first processor.");
}

CPinnedToFirstProcessor::~CPinnedToFirstProcessor() {
    // Only a mask that was both read and replaced is put back.
    if (m_pinned && m_saved) sched_setaffinity(0, sizeof(m_old), &m_old);
}
