// SPDX-License-Identifier: GPL-3.0-or-later
// The place screens' share of the status bars: one set for all of them.
#include "PlaceInterface.h"
#include "PlaceStatusBars.h"
#include "VelmoRegistry.h"

void CPlaceInterface::LoadBars(qelgame::CGameCore* core)
{
    CPlaceStatusBars::Shared().Load(core);
}

void CPlaceInterface::UpdateHudBars(float dt, qelgame::CMouseCursor* cursor)
{
    CPlaceStatusBars::Shared().Update(dt, cursor, g_pPersonage);
}

void CPlaceInterface::RenderBars()
{
    CPlaceStatusBars::Shared().Render();
}

void CPlaceInterface::ReleaseObjects()
{
    CPlaceStatusBars::Shared().Release();
}
