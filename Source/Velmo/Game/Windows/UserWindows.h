#pragma once
// The user windows over the main menu, as the world update and render reach
// them while the menu is the screen: every frame, visible or not.
namespace qelgame { class CMouseCursor; }

// The change-player window, then the new-player window.
void UpdateUserWindows(float dt, qelgame::CMouseCursor* cursor);
void RenderUserWindows();
