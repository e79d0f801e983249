// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program-wide motion curves, built during static initialisation from literal
// point lists. The static ones live until exit; the shared heap ones are freed
// by their owners (the cart, the place screens) through the release calls.
#include "CurveMan.h"

extern CCurveMan g_curveCreditsMenu;
extern CCurveMan g_curveEscMenu;
extern CCurveMan g_curveExitMenu;
extern CCurveMan g_curveOptionsMenu;
extern CCurveMan g_curveChangePlayer;
extern CCurveMan g_curveCreateUser;
extern CCurveMan g_curvePacebook;

extern CCurveMan* g_cartCurveA;
extern CCurveMan* g_cartCurveB;
extern CCurveMan* g_cartCurveC;

extern CCurveMan* g_placeCurveA;
extern CCurveMan* g_placeCurveB;
extern CCurveMan* g_placeCurveC;
extern CCurveMan* g_placeCurveD;
extern CCurveMan* g_placeCurveE;
extern CCurveMan* g_placeCurveF;

// The place screens' names for the same six curves.
extern CCurveMan*& g_curveOfferPanel;
extern CCurveMan*& g_curveCarouselPanel;
extern CCurveMan*& g_curveCancelButton;
extern CCurveMan*& g_curveGroupPanel;
extern CCurveMan*& g_curveBackButton;
extern CCurveMan*& g_curveNextButton;

// Delete the shared curves and null their globals (safe to call twice).
void ReleaseCartCurves();
// Builds the cart curves that are missing (the cart's constructor calls it).
void EnsureCartCurves();
void ReleasePlaceCurves();
// Builds the place curves that are missing (after a release, for the next game start).
void EnsurePlaceCurves();
