// SPDX-License-Identifier: GPL-3.0-or-later
// The place screen as the owner of its two work windows: where they hand over.
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"

ICurtainTarget* CPlaceInterface::WorkPlaceTarget() { return m_place; }

void CPlaceInterface::ShowWorkPopup() { m_work.ShowPopup(); }

void CPlaceInterface::ShowWorkingWin() { m_work.ShowShift(); }

void CPlaceInterface::ShowNextHint(const qelgame::CGUIBaseObject* target, const qelgame::CGUIForm& window,
                                   std::span<const wchar_t* const> keepClear) {
    TutorialShowNextHintAt(target, window, keepClear);
}

void CPlaceInterface::FinishHint() { TutorialFinishHint(); }
