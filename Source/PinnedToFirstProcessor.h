// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pins the calling thread to the first processor it may use, once the engine's
// services have started their own threads (a renderer's rasteriser, the sound
// device's mixer), so that those keep every processor: on Linux a thread takes
// its mask from the thread that makes it. The first processor is the first of
// the mask the program was given (taskset, a container's cpuset), never one
// outside it. A refusal changes nothing that matters; the old mask is put back
// at the end, for in-process callers.
#include <sched.h>

class CPinnedToFirstProcessor {
public:
    CPinnedToFirstProcessor() = default;
    ~CPinnedToFirstProcessor();
    CPinnedToFirstProcessor(const CPinnedToFirstProcessor&) = delete;
    CPinnedToFirstProcessor& operator=(const CPinnedToFirstProcessor&) = delete;

    void Pin();

private:
    cpu_set_t m_old {};
    bool m_saved = false;
    bool m_pinned = false;
};
