// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's children as /proc tells them, for tests of a desktop box that
// SDL shows from a forked child while the program waits.
#include <sys/types.h>

namespace rwtest {

// The first child of the process (of its main thread); 0 when it has none.
pid_t FirstChildOf(pid_t pid);
// Running or sleeping; false once it has ended (gone, or a zombie nobody reaped yet).
bool Alive(pid_t pid);

} // namespace rwtest
