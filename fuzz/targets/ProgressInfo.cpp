// SPDX-License-Identifier: GPL-3.0-or-later
// progressInfo: the load tracker reads it, places its points and writes it back.
#include "FuzzTargets.h"

#include <cmath>

#include "ProgressTracker.h"
#include "qelcore/StringUtil.h"

namespace rwfuzz {

int FuzzProgressInfo(const uint8_t* data, size_t size) {
    WriteScratch("progress/progressInfo", {reinterpret_cast<const char*>(data), size});
    const std::wstring folder = qelcore::Utf8ToWide(ScratchFolder() + "/progress");
    CProgressTracker tracker(folder, folder);
    for (int point = 0; point < 40; ++point) {
        const float percent = tracker.NextPoint();
        if (!std::isfinite(percent)) Broken("a load percent is not a number");
    }
    tracker.Save();
    return 0;
}

} // namespace rwfuzz
