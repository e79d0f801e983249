// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserWindows.h"

#include "Blind.h"

#include "ChangePlayerWin.h"
#include "CreateUserWin.h"
#include "CurveMan.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

// The change-player window updates before the new-player window, both with the same dt and cursor.
// A window whose global pointer is null is skipped.
void UpdateUserWindows(float dt, qelgame::CMouseCursor* cursor) {
    if (g_pChangePlayerWin) g_pChangePlayerWin->Update(dt, cursor);
    if (g_pCreateUserWin) g_pCreateUserWin->Update(dt, cursor);
}

void RenderUserWindows() {
    if (g_pChangePlayerWin) g_pChangePlayerWin->Render();
    if (g_pCreateUserWin) g_pCreateUserWin->Render();
}

// The curve advances before its point is read, so the scale and alpha set here belong to this
// frame. For example, a point with x 0.8 and z 0.5 gives a uniform scale of 0.8 and an alpha of
// 0.5.
void SlideWindow(qelgame::CGUIForm& window, CCurveMan& curve, float dt) {
    curve.Update(dt);
    const qelmath::Vec3 p = curve.GetCurrentPoint();
    window.SetAlpha(p.z);
    window.SetScale(p.x, p.x, p.x);
}

int RenderOverDimmedScreen(qelgame::CGUIForm& window, CCurveMan& curve) {
    if (!window.GetVisible()) return 0;
    // The dimming follows the slide's alpha. A curve z of 1 draws the blind at 0.5, and z 0 leaves
    // the screen undimmed.
    if (g_blind) g_blind->RenderWithAlpha(0.5f * curve.GetCurrentPoint().z);
    // The qualified call skips virtual dispatch, so a derived Render that calls this helper does
    // not re-enter itself.
    return window.qelgame::CGUIForm::Render();
}

int LoadWindowLayout(qelgame::CGUIForm& window, const wchar_t* layout, int flags, qelcore::SourcePlace where) {
    // The load is also a qualified base call. The error row carries the layout path and the
    // caller's source place.
    const int result = window.qelgame::CGUIForm::Load(std::wstring(layout), flags);
    if (result < 0) {
        qelcore::InitError(L"%s", layout);
        qelcore::ErrorAddFileAndLine(where);
        qelcore::AddDebugError();
    }
    return result;
}
