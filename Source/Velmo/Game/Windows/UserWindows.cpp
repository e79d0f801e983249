#include "UserWindows.h"

#include "ChangePlayerWin.h"
#include "CreateUserWin.h"
#include "VelmoRegistry.h"

void UpdateUserWindows(float dt, qelgame::CMouseCursor* cursor) {
    if (g_pChangePlayerWin) g_pChangePlayerWin->Update(dt, cursor);
    if (g_pCreateUserWin) g_pCreateUserWin->Update(dt, cursor);
}

void RenderUserWindows() {
    if (g_pChangePlayerWin) g_pChangePlayerWin->Render();
    if (g_pCreateUserWin) g_pCreateUserWin->Render();
}
