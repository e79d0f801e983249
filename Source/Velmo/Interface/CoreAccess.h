// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine core and the universal hint panel as every layer above the
// toolkit reaches them. Neither is owned here: CVelmo::Init sets the core
// and the core creates the panel.
namespace qelgame { class CGameCore; }
class CUniHint;

// The engine core the module was started with; null before Init and after release.
extern qelgame::CGameCore* g_pGameCore;

// The universal hint panel: another name for the toolkit's g_uniHint.
extern CUniHint*& g_pUniHint;
