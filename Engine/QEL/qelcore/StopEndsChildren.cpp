// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/StopEndsChildren.h"

#include <fcntl.h>
#include <unistd.h>

namespace qelcore {
namespace {

// Only async-signal-safe calls: the children are read from
// /proc/<pid>/task/<pid>/children (the main thread's, which forked them).
extern "C" void EndChildrenThenSelf(int sig) {
    // Builds "/proc/self/task/<pid>/children" by hand, since formatting calls are not
    // async-signal-safe. The 16 here is the length of the prefix already in path. Digits are
    // collected lowest first and copied back reversed, so pid 4312 gives "2134" and then
    // "/proc/self/task/4312/children".
    char path[64] = "/proc/self/task/";
    size_t at = 16;
    char digits[16];
    size_t n = 0;
    for (long pid = ::getpid(); pid > 0 && n < sizeof(digits); pid /= 10) digits[n++] = char('0' + pid % 10);
    while (n > 0) path[at++] = digits[--n];
    const char tail[] = "/children";
    for (size_t i = 0; tail[i]; ++i) path[at++] = tail[i];
    path[at] = '\0';
    // The file lists child pids separated by spaces. One read of up to 512 bytes is taken, and any
    // non-digit ends a number.
    if (const int fd = ::open(path, O_RDONLY | O_CLOEXEC); fd >= 0) {
        char buffer[512];
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        ::close(fd);
        long child = 0;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9') {
                child = child * 10 + (buffer[i] - '0');
            } else {
                if (child > 0) ::kill(static_cast<pid_t>(child), SIGTERM);
                child = 0;
            }
        }
        // The last pid may have no separator after it, so it is sent SIGTERM here.
        if (child > 0) ::kill(static_cast<pid_t>(child), SIGTERM);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

} // namespace

// The same handler is set for all three signals, with no flags, and each earlier action is saved
// for the destructor.
CStopEndsChildren::CStopEndsChildren() {
    struct sigaction action {};
    action.sa_handler = EndChildrenThenSelf;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, &m_oldTerm);
    ::sigaction(SIGINT, &action, &m_oldInt);
    ::sigaction(SIGHUP, &action, &m_oldHup);
}

// Puts back the actions saved by the constructor, in the same signal order.
CStopEndsChildren::~CStopEndsChildren() {
    ::sigaction(SIGTERM, &m_oldTerm, nullptr);
    ::sigaction(SIGINT, &m_oldInt, nullptr);
    ::sigaction(SIGHUP, &m_oldHup, nullptr);
}

} // namespace qelcore
