// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a shown hint points: its arrow's tip, at both ends of the bob, inside
// the rectangle of what the hint names, its box off that rectangle, off every
// other rectangle it must leave free (buttons the hint asks for, texts it
// explains) and on the screen, and the arrow itself a clearance off those
// others (interface units, x right, z up, origin at the centre).
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "HintMenu.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"

namespace rwtest {

using SRect = std::array<float, 4>;   // left, bottom, right, top

inline SRect RectOf(const qelgame::CGUIBaseObject* control) {
    SRect r{};
    if (control) control->GetRect(r[0], r[1], r[2], r[3]);
    return r;
}

inline ::testing::AssertionResult HintAimsAt(const CHintMenu& menu, const SRect& target,
                                             const std::vector<SRect>& keepFree = {}) {
    std::ostringstream why;
    const auto [l, b, r, t] = target;
    if (!(l < r && b < t)) return ::testing::AssertionFailure() << "no target rectangle";
    if (!menu.IsArrowShown()) return ::testing::AssertionFailure() << "no arrow";
    const qelmath::Vec3 back = menu.GetArrowBase();
    const qelmath::Vec3 reach = back + menu.GetArrowDirection() * menu.GetMoveDelta();
    for (const qelmath::Vec3& tip : {back, reach})
        if (!(tip.x > l && tip.x < r && tip.z > b && tip.z < t))
            why << "tip (" << tip.x << ", " << tip.z << ") outside " << l << " " << b << " " << r << " " << t << "; ";
    float bl = 0, bb = 0, br = 0, bt = 0;
    if (!menu.GetMessageBox() || !menu.GetMessageBox()->GetRect(bl, bb, br, bt))
        return ::testing::AssertionFailure() << "no box";
    std::vector<SRect> free = keepFree;
    free.push_back(target);
    for (const SRect& f : free)
        if (!(br <= f[0] || bl >= f[2] || bt <= f[1] || bb >= f[3]))
            why << "box " << bl << " " << bb << " " << br << " " << bt << " over " << f[0] << " " << f[1] << " " << f[2]
                << " " << f[3] << "; ";
    if (bl < -512.0f || br > 512.0f || bb < -384.0f || bt > 384.0f) why << "box off the screen; ";
    // The arrow as drawn: its model's outline where it stands, at both ends of the bob.
    if (const qelgame::CStaticObject3D* arrow = menu.GetStaticArrow()) {
        qelmath::Vec3 low, high;
        arrow->GetAABBox(low, high, 0);
        const qelmath::Vec3 at = arrow->GetWorldPosition3D();
        for (const qelmath::Vec3& tip : {back, reach}) {
            std::array<qelmath::Vec3, 4> outline;
            int i = 0;
            for (const auto& [x, z] : {std::pair{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}})
                outline[i++] = arrow->GetWorldMatrix().TransformPoint({x, 0.0f, z}) - at + tip;
            for (const SRect& f : keepFree)
                if (f != target &&
                    hintplace::QuadCrossesRect(outline, hintplace::Grown({f[0], f[1], f[2], f[3]},
                                                                         hintplace::kArrowClearance)))
                    why << "arrow at (" << tip.x << ", " << tip.z << ") over " << f[0] << " " << f[1] << " " << f[2]
                        << " " << f[3] << "; ";
        }
    }
    if (why.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << why.str();
}

} // namespace rwtest
