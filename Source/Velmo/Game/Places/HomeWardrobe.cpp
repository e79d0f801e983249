// SPDX-License-Identifier: GPL-3.0-or-later
#include "HomeWardrobe.h"

// The close callback sets the home's pending action to none, which lets the home's panel slide
// back in.
CHomeWardrobe::CHomeWardrobe(qelgame::CGameCore* core, CHomeInterface* home)
    : m_wardrobe(core, [home] { home->SetPendingAction(CHomeInterface::kPendingNone); })
{
    m_wardrobe.LoadForm();
}

std::unique_ptr<IHomeWardrobe> CHomeWardrobe::Make(qelgame::CGameCore* core, CHomeInterface* home)
{
    return std::make_unique<CHomeWardrobe>(core, home);
}
