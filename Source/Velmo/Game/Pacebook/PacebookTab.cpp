// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacebookTab.h"

// Render and Update forward to the engine form and always return 0, whatever the base call
// reports.
int CPacebookTab::Render()
{
    qelgame::CGUIForm::Render();
    return 0;
}

int CPacebookTab::Update(float dt, qelgame::CMouseCursor* cursor)
{
    qelgame::CGUIForm::Update(dt, cursor);
    return 0;
}

void CPacebookTab::ReInit() { qelgame::CGUIForm::ReInit(); }

// The flags are dropped; the base release always gets 0.
void CPacebookTab::Release(int) { qelgame::CGUIForm::Release(0); }
