// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/ProcessMemory.h"

#include <malloc.h>

#include <cstdlib>
#include "qelcore/Path.h"

namespace qelcore {
namespace {

// The number of kilobytes on the line that starts with key ("VmRSS:\t  1234 kB"); -1 when absent.
long FieldKb(std::string_view status, std::string_view key) {
    // Walks status one line at a time; at the last line end equals the size, so at moves past it
    // and the loop ends.
    for (size_t at = 0; at < status.size();) {
        size_t end = status.find('\n', at);
        if (end == std::string_view::npos) end = status.size();
        const std::string_view line = status.substr(at, end - at);
        // The ':' must follow the key directly, so "VmRSS" never matches a longer name that starts
        // with it.
        if (line.substr(0, key.size()) == key && line.size() > key.size() && line[key.size()] == ':') {
            // The text is copied because strtol needs a terminated string; strtol skips the tab
            // and spaces before the digits.
            const std::string digits(line.substr(key.size() + 1));
            char* stop = nullptr;
            const long kb = std::strtol(digits.c_str(), &stop, 10);
            // No digits or a negative number gives -1.
            return stop != digits.c_str() && kb >= 0 ? kb : -1;
        }
        at = end + 1;
    }
    return -1;
}

} // namespace

bool ParseProcessStatus(std::string_view status, SProcessMemory& out) {
    const long resident = FieldKb(status, "VmRSS");
    const long peak = FieldKb(status, "VmHWM");
    // out is left unchanged unless both figures are found.
    if (resident < 0 || peak < 0) return false;
    out.residentKb = resident;
    out.peakKb = peak;
    return true;
}

bool ReadProcessMemory(SProcessMemory& out) {
    std::string text;
    return ReadWholeFile("/proc/self/status", text) && ParseProcessStatus(text, out);
}

void ReturnFreedMemory() { ::malloc_trim(0); }

std::wstring DescribeProcessMemory(const SProcessMemory& memory) {
    // Rounds to the nearest megabyte: 1535 kB gives 1, and 1536 kB gives 2.
    auto mb = [](long kb) { return std::to_wstring((kb + 512) / 1024); };
    return L"resident " + mb(memory.residentKb) + L" MB, peak " + mb(memory.peakKb) + L" MB";
}

} // namespace qelcore
