// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's resident memory now and at its peak, as the kernel counts it
// (/proc/self/status: VmRSS and VmHWM), for the log of each screen shown.
#include <string>
#include <string_view>

namespace qelcore {

struct SProcessMemory {
    long residentKb = 0;
    long peakKb = 0;
};

// Reads the two figures from the text of a status file; false when either is missing.
bool ParseProcessStatus(std::string_view status, SProcessMemory& out);
// The figures of this process; false where the system does not give them.
bool ReadProcessMemory(SProcessMemory& out);
// Gives the heap's free pages back to the system (after a screen let its
// pictures and buffers go): the resident size then follows what is held.
void ReturnFreedMemory();
// "resident 57 MB, peak 77 MB" (megabytes of 1024 KB, rounded).
std::wstring DescribeProcessMemory(const SProcessMemory& memory);

} // namespace qelcore
