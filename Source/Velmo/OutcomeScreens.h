// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level's won and lost screens in the game module: made when the curtain
// first opens one (each start defers them anew), reached by the network's level
// end and the map's cheat shortcuts, deleted at release.
namespace qelgame { class CGameCore; }

class COutcomeScreens {
public:
    // Leaves both to be made by the curtain's first opening and installs the ways to them;
    // they draw the level friend's card of the friends tab.
    static void Defer(qelgame::CGameCore* core);
    // Clears the ways to them, then deletes whichever was made.
    static void Delete();
};
