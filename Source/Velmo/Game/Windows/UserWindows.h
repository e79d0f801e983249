// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user windows over the main menu, as the world update and render reach
// them while the menu is the screen: every frame, visible or not.
#include <string>

#include "qelcore/Log.h"

namespace qelgame { class CGUIForm; class CMouseCursor; }
class CCurveMan;

// The change-player window, then the new-player window.
void UpdateUserWindows(float dt, qelgame::CMouseCursor* cursor);
void RenderUserWindows();

// One frame of a window's slide: the curve runs on, its point's x is the
// window's scale and its z the window's alpha.
void SlideWindow(qelgame::CGUIForm& window, CCurveMan& curve, float dt);
// The screen beneath darkened to half the slide's alpha, then the window.
int RenderOverDimmedScreen(qelgame::CGUIForm& window, CCurveMan& curve);
// Loads a window's layout; a failure is logged with the layout's path and the
// caller's place. The form loader's result (< 0 on failure).
int LoadWindowLayout(qelgame::CGUIForm& window, const wchar_t* layout, int flags,
                     qelcore::SourcePlace where = qelcore::SourcePlace::current());
