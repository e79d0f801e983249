// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four need bars (day time, Happiness, Fatigue, Satiety) that the HUD and
// the night screen each load from a layout of their own.
#include <string_view>

class CBar;
class CBarRubber;

// The bar that a layout element of this name loads ("DayTime", "Happiness",
// "Fatigue", "Satiety", letter case ignored); null for other names.
CBar* NeedBarNamed(std::wstring_view elementName, CBarRubber* dayTime, CBar* happiness, CBar* fatigue, CBar* satiety);
