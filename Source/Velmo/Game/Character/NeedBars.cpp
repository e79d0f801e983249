// SPDX-License-Identifier: GPL-3.0-or-later
#include "NeedBars.h"

#include "BarRubber.h"
#include "qelcore/StringUtil.h"

// Names are tried in this order. A null bar argument comes back unchanged, so a caller that tests
// the result treats that element like an unknown name.
CBar* NeedBarNamed(std::wstring_view name, CBarRubber* dayTime, CBar* happiness, CBar* fatigue, CBar* satiety) {
    using qelcore::EqualsNoCaseAscii;
    if (EqualsNoCaseAscii(name, L"DayTime")) return dayTime;
    if (EqualsNoCaseAscii(name, L"Happiness")) return happiness;
    if (EqualsNoCaseAscii(name, L"Fatigue")) return fatigue;
    if (EqualsNoCaseAscii(name, L"Satiety")) return satiety;
    return nullptr;
}
