#pragma once
// The user windows over the main menu, as the world update and render reach
// them while the menu is the screen: every frame, visible or not.
namespace qelgame { class CMouseCursor; }

// The new-user request: cleared, the menu's buttons off and the new-player
// window opened with no way back (it has to make a user).
void AskForNewUserIfRequested();
// The change-player window, then the new-player window.
void UpdateUserWindows(float dt, qelgame::CMouseCursor* cursor);
void RenderUserWindows();
