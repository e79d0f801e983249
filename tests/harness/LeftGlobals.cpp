// SPDX-License-Identifier: GPL-3.0-or-later
#include "LeftGlobals.h"

#include "CoreAccess.h"
#include "GlobalCurves.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "SoaringDigits.h"

namespace rwtest {

// Each check adds one named line when its condition holds. The place curves are the inverse case:
// a null g_placeCurveA is what counts as left, because the program builds these curves at its
// start.
std::string LeftGlobals() {
    std::string left;
    // Appends the description and a newline only for a set condition, so all clear gives an empty
    // string.
    auto note = [&left](bool set, const char* what) {
        if (set) left += std::string(what) + "\n";
    };
    note(g_pGameCore != nullptr, "g_pGameCore (a test's core)");
    note(g_soaringDigits.Core() != nullptr, "g_soaringDigits' core (SetCore without SetCore(nullptr))");
    note(!g_soaringDigits.Digits().empty(), "floating digits in g_soaringDigits (no Clear)");
    note(CMessageBox::GetCore() != nullptr, "the message boxes' core (SetCore without ClearCore)");
    note(!MessageBoxQueue().empty(), "queued message boxes (no DeleteMessageBoxes)");
    note(g_placeCurveA == nullptr, "the place curves the program builds at its start (released, not built back)");
    return left;
}

} // namespace rwtest
