// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayScreens.h"

#include "Personage.h"

int CAbsentDayScreens::MapScreenState() const { return CPersonage::kMapAbsent; }
