// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While it lives, SIGTERM, SIGINT and SIGHUP end this process's children and then
// the process itself, by that signal. For a blocking call that shows its
// window from a forked child and waits for it (SDL's X11 message box): the
// default action would end only the waiting parent and leave the window up.

#include <signal.h>

namespace qelcore {

class CStopEndsChildren {
public:
    CStopEndsChildren();
    ~CStopEndsChildren();   // the earlier actions back
    CStopEndsChildren(const CStopEndsChildren&) = delete;
    CStopEndsChildren& operator=(const CStopEndsChildren&) = delete;

private:
    struct sigaction m_oldTerm {};
    struct sigaction m_oldInt {};
    struct sigaction m_oldHup {};
};

} // namespace qelcore
