// SPDX-License-Identifier: GPL-3.0-or-later
#include "CityMapButtons.h"

#include "MainFrame.h"
#include "VelmoRegistry.h"

// Hands the flag to the main frame's buttons; does nothing while there is no main frame.
void SetCityMapButtonsEnabled(int enable) {
    if (g_pMainFrame) g_pMainFrame->SetButtonsEnabled(enable);
}
