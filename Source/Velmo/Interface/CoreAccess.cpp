// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreAccess.h"

#include "UniHint.h"

qelgame::CGameCore* g_pGameCore = nullptr;
// A reference bound to g_uniHint, so both names change the same pointer.
CUniHint*& g_pUniHint = g_uniHint;
