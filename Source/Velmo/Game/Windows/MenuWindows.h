// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's doors to the user and character-creation windows. Each
// answers false when its window does not exist, so the menu stays as it is.
class CWelcomeScreen;

// The main menu and the windows it opens over itself decode the pictures the
// load only noted, so that the menu's first frames wait on none.
void PrepareMenuPictures();
// The new-player window; mode 1 cannot be cancelled.
bool ShowCreateUserWindow(int mode);
// The change-player window with its list.
bool ShowChangePlayerWindow();
// Closes the menu and opens the gender window through the screen curtain.
bool OpenGenderWindow(CWelcomeScreen* menu);
// Closes the menu and opens the city map through the curtain; false without the map.
bool OpenCityMap(CWelcomeScreen* menu);
// A finished game: closes the menu and opens the end-of-game window instead of the map.
bool OpenEndOfGame(CWelcomeScreen* menu);
// The menu's own way out: the game quits at the end of the frame without the
// exit question; the quit saves the player, the user record is saved here.
void QuitFromMenu();
// Every frame after the menu: a pending new-user request (g_bAskNewUser) is
// taken and opens the new-player window over the disabled menu.
void HandleNewUserRequest();
