// SPDX-License-Identifier: GPL-3.0-or-later
#include "CityMapButtons.h"

#include "MainFrame.h"
#include "VelmoRegistry.h"

void SetCityMapButtonsEnabled(int enable) {
    if (!g_pMainFrame) return;
    for (qelgame::CGUIBaseObject* button : {g_pMainFrame->m_pBMenu, g_pMainFrame->m_pBPacebook})
        if (button) button->SetEnable(enable);
}
