// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlobalCurves.h"

#include <new>

using qelmath::Vec3;

namespace {
// The slide-in of the small menus: starts left, swings past and settles.
CCurveMan* NewCurve(float speed, Vec3 a, Vec3 b, Vec3 c)
{
    // nothrow makes an allocation failure return null instead of throwing, so the global stays
    // null and the next Ensure call tries again.
    return new (std::nothrow) CCurveMan(speed, 3, a, b, c);
}

void Free(CCurveMan*& curve)
{
    delete curve;
    curve = nullptr;
}
} // namespace

// Speed 2 with a point count of 3. With the 0.5 point removed, the curve needs a second of time
// for t to go from 0 to 1.
#define MENU_CURVE 2.0f, 3, Vec3(0.5f, 0, 0), Vec3(1.5f, 0, 0), Vec3(1, 0, 1)
CCurveMan g_curveCreditsMenu(MENU_CURVE);
CCurveMan g_curveEscMenu(MENU_CURVE);
CCurveMan g_curveExitMenu(MENU_CURVE);
CCurveMan g_curveOptionsMenu(MENU_CURVE);
CCurveMan g_curveChangePlayer(MENU_CURVE);
CCurveMan g_curveCreateUser(MENU_CURVE);
#undef MENU_CURVE

// Eight points give a degree-7 curve that runs from (0, -25, -171) to (0, 33, -300).
CCurveMan g_curvePacebook(1.0f, 8, Vec3(0, -25, -171), Vec3(0, 6, -171), Vec3(0, 21, -182), Vec3(0, 30, -201),
                          Vec3(0, 32, -225), Vec3(0, 34, -249), Vec3(0, 34, -276), Vec3(0, 33, -300));

CCurveMan* g_cartCurveA = nullptr;
CCurveMan* g_cartCurveB = nullptr;
CCurveMan* g_cartCurveC = nullptr;
namespace {
// The pointers above are zero-initialised before any dynamic initialisation, so this call during
// static initialisation finds them null and builds all three curves.
const bool s_cartCurvesBuilt = (EnsureCartCurves(), true);
}

CCurveMan* g_placeCurveA = nullptr;
CCurveMan* g_placeCurveB = nullptr;
CCurveMan* g_placeCurveC = nullptr;
CCurveMan* g_placeCurveD = nullptr;
CCurveMan* g_placeCurveE = nullptr;
CCurveMan* g_placeCurveF = nullptr;
namespace {
const bool s_placeCurvesBuilt = (EnsurePlaceCurves(), true);
}

// These are references, not copies, so they follow the pointers through every release and rebuild.
CCurveMan*& g_curveOfferPanel = g_placeCurveA;
CCurveMan*& g_curveCarouselPanel = g_placeCurveB;
CCurveMan*& g_curveCancelButton = g_placeCurveC;
CCurveMan*& g_curveGroupPanel = g_placeCurveD;
CCurveMan*& g_curveBackButton = g_placeCurveE;
CCurveMan*& g_curveNextButton = g_placeCurveF;

void ReleaseCartCurves()
{
    // Free nulls each pointer after deleting it, so a second release deletes nothing, and Ensure
    // can rebuild afterwards.
    Free(g_cartCurveA);
    Free(g_cartCurveB);
    Free(g_cartCurveC);
}

void EnsureCartCurves()
{
    // Each missing curve is built on its own. At t = 0.5, curve A is at z = 0.25·(-350) + 0.5·150
    // = -12.5.
    if (!g_cartCurveA) g_cartCurveA = NewCurve(5.0f, Vec3(0, 0, -350), Vec3(0, 0, 150), Vec3(0, 0, 0));
    if (!g_cartCurveB) g_cartCurveB = NewCurve(5.0f, Vec3(0, 0, 100), Vec3(0, 0, -50), Vec3(0, 0, 0));
    if (!g_cartCurveC) g_cartCurveC = NewCurve(5.0f, Vec3(0, 0, -108), Vec3(0, 0, 30), Vec3(0, 0, 0));
}

void EnsurePlaceCurves()
{
    if (!g_placeCurveA) g_placeCurveA = NewCurve(3.0f, Vec3(0, 0, -600), Vec3(0, 0, 150), Vec3(0, 0, 0));
    if (!g_placeCurveB) g_placeCurveB = NewCurve(4.0f, Vec3(0, 0, -600), Vec3(0, 0, 150), Vec3(0, 0, 0));
    // This curve and curve E get the same points, but they are separate objects with separate
    // state.
    if (!g_placeCurveC) g_placeCurveC = NewCurve(3.0f, Vec3(630, 0, 0), Vec3(410, 0, 0), Vec3(440, 0, 0));
    if (!g_placeCurveD) g_placeCurveD = NewCurve(4.0f, Vec3(117, 0, -600), Vec3(117, 0, 150), Vec3(117, 0, 0));
    if (!g_placeCurveE) g_placeCurveE = NewCurve(3.0f, Vec3(630, 0, 0), Vec3(410, 0, 0), Vec3(440, 0, 0));
    if (!g_placeCurveF) g_placeCurveF = NewCurve(4.0f, Vec3(0, 0, -250), Vec3(0, 0, 50), Vec3(0, 0, 0));
}

void ReleasePlaceCurves()
{
    Free(g_placeCurveA);
    Free(g_placeCurveB);
    Free(g_placeCurveC);
    Free(g_placeCurveD);
    Free(g_placeCurveE);
    Free(g_placeCurveF);
}
