// The social network's news: the curtain closes the current screen and opens
// the network on its tasks tab.
#include "Blind.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

void CVelmo::ShowPacebookNews(qelgame::CBaseObject* object) {
    // Nothing at all without the network, its "BMenuTasks" button and the screen curtain.
    if (!g_pPacebook || !g_blind) return;
    // CPacebook: hide g_pUniHint; fade out "Dogd", "Gorod_den", "Noch" (0.5); mark the tasks tab, HideTabs,
    // disable "BMenuTasks", clear the second tab flag; the network into the curtain's open slot; with
    // an object: the character idle, Start(1.0, 7.0, 0.1, object); else the city map into the close
    // slot and Start(1.0, 7.0, 0.1, null).
    (void)object;
}
