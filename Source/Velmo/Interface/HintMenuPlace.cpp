// SPDX-License-Identifier: GPL-3.0-or-later
// Where the hint box and its arrow go: beside the target on the side asked
// for, or on the side where the box fits the screen.
#include "HintMenu.h"

#include <algorithm>

#include "HintPlacement.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelAnimation3D.h"
#include "qelgame/StaticObject3D.h"

using namespace hintplace;
using qelmath::Vec3;

namespace {
Vec3 Normalised(const Vec3& v) {
    const float len = v.Length();
    return len > 0.0f ? v * (1.0f / len) : v;
}
} // namespace

// Without a box nothing is placed and false is returned, which makes Update drop the hint. Aimed
// placement wins over autoPlace, and autoPlace wins over explicit. The arrow is hidden first, and
// only a placement that points it shows it again. m_boxPlaced lets Update start bobbing the arrow.
bool CHintMenu::Place(const SHintRequest& request) {
    if (!m_box) return false;
    m_arrowShown = false;
    if (request.aimed) PlaceAimed(request);
    else if (request.autoPlace) PlaceAuto(request);
    else PlaceExplicit(request);
    m_boxPlaced = true;
    return true;
}

// Both sizes come from the box's rectangle. When the box gives no rectangle they stay 0 and false
// is returned, so callers that ignore the result work with a zero-sized box.
bool CHintMenu::BoxSize(float& width, float& height) const {
    float left = 0, bottom = 0, right = 0, top = 0;
    width = height = 0.0f;
    if (!m_box->GetRect(left, bottom, right, top)) return false;
    width = right - left;
    height = top - bottom;
    return true;
}

// Moves the box so that its anchor (the edge or corner picked by horizontal and vertical) lands on
// place in x and z, while y is taken from place directly. Example: box at x 100, anchor x 60,
// place.x 200 gives a new x of 100 + 200 - 60 = 240, which puts the anchor on 200. Without a
// rectangle the box's own position is set to place.
void CHintMenu::PutBox(const Vec3& place, int horizontal, int vertical) {
    float left = 0, bottom = 0, right = 0, top = 0;
    const Vec3 at = m_box->GetPosition3D();
    if (!m_box->GetRect(left, bottom, right, top)) {
        m_box->SetPosition3D(place);
        return;
    }
    const Vec3 anchor = AnchorOf(left, bottom, right, top, horizontal, vertical);
    m_box->SetPosition3D(at.x + place.x - anchor.x, place.y, at.z + place.z - anchor.z);
}

void CHintMenu::PointArrow(const Vec3& target, float angle, bool turned) {
    // The arrow points along the facing of its model; without one there is nothing to point.
    const qelgame::CBaseStaticObject* model = m_arrowStatic ? static_cast<qelgame::CBaseStaticObject*>(m_arrowStatic)
                                                            : m_arrowAnim;
    if (!model) return;
    qelgame::CBaseStaticObject* arrows[2] = {m_arrowStatic, m_arrowAnim};
    for (auto* arrow : arrows) {
        if (!arrow) continue;
        arrow->ResetRotation();
        if (turned) arrow->SetAngleAxisY(ModelTurnForArrow(angle));
        arrow->SetPosition3D(target);
    }
    // The arrow runs opposite to the model's facing, from the box towards the target.
    m_direction = Normalised(model->GetFacing() * -1.0f);
    // MoveArrow sets the arrow at m_base plus 0 to m_moveDelta along m_direction, so the tip
    // reaches the target only at the peak of the bob. With m_moveDelta 10, the base sits 10 units
    // back.
    m_base = target - m_direction * m_moveDelta;
    if (m_arrowAnim && !m_arrowAnimName.empty()) m_arrowAnim->PlayBlendLoop(m_arrowAnimName);
}

void CHintMenu::PlaceExplicit(const SHintRequest& request) {
    const int h = static_cast<int>(request.horizontal), v = static_cast<int>(request.vertical);
    if (request.useArrow && HasArrow()) {
        // Centre and middle leaves no side to point from, so the box then sits on the target with
        // no arrow.
        m_arrowShown = !(h == kCentre && v == kMiddle);
        if (!m_arrowShown) {
            PutBox(request.target, h, v);
            return;
        }
        // The arrow is not turned here, so it keeps the model's own facing and the box is set back
        // along that.
        PointArrow(request.target, 0.0f, false);
        PutBox(request.target - m_direction * m_arrowWidth, h, v);
        return;
    }
    // A zero distance anchors the box on the target; otherwise the box is pushed back against the
    // alignment direction by the distance.
    if (request.distance == 0.0f) PutBox(request.target, h, v);
    else PutBox(request.target - AlignmentVector(h, v) * request.distance, h, v);
}

hintplace::SAim CHintMenu::AimAt(const SRect& target, std::span<const SRect> keepFree) const {
    float bw = 0, bh = 0;
    if (m_box) BoxSize(bw, bh);
    // Without a core the screen is taken as 1024 by 768, and half-sizes are passed because screen
    // coordinates are centred on 0.
    const float w = m_core ? m_core->GetInterfaceW() : 1024.0f;
    const float h = m_core ? m_core->GetInterfaceH() : 768.0f;
    // The bob brings the tip back by the move delta: a margin past it keeps the tip inside.
    return AimAtRect(target, m_moveDelta + 8.0f, m_arrowWidth, bw, bh, SScreen{w / 2.0f, h / 2.0f}, keepFree,
                     GetArrowShape());
}

hintplace::SArrowShape CHintMenu::GetArrowShape() const {
    // Without a model the arrow is as long as its width says, a line.
    SArrowShape shape = m_arrowModel.length > 0.0f ? m_arrowModel : SArrowShape{m_arrowWidth, 0.0f};
    // The bob carries the tip forward by m_moveDelta, so the space the arrow needs grows by that
    // much.
    shape.length += m_moveDelta;
    return shape;
}

void CHintMenu::PlaceAimed(const SHintRequest& request) {
    const int h = static_cast<int>(request.horizontal), v = static_cast<int>(request.vertical);
    if (!HasArrow()) {
        PutBox(request.target - AlignmentVector(h, v) * request.distance, h, v);
        return;
    }
    m_arrowShown = true;
    PointArrow(request.target, ArrowAngle(h, v), true);
    // The box stands back at least the arrow's width, or the requested distance when that is
    // larger.
    PutBox(request.target - m_direction * std::max(m_arrowWidth, request.distance), h, v);
}

void CHintMenu::PlaceAuto(const SHintRequest& request) {
    float bw = 0, bh = 0;
    BoxSize(bw, bh);
    const float w = m_core ? m_core->GetInterfaceW() : 1024.0f;
    const float h = m_core ? m_core->GetInterfaceH() : 768.0f;
    const SScreen screen{w / 2.0f, h / 2.0f};
    Vec3 target = request.target;
    // The target is clamped into the centred screen; with a width of 1024, x is kept within
    // -512..512.
    target.x = std::clamp(target.x, -screen.halfW, screen.halfW);
    target.z = std::clamp(target.z, -screen.halfH, screen.halfH);
    const bool arrow = request.useArrow && HasArrow();
    // With no arrow and no gap there is no side to choose, so the box is centred on the target and
    // kept on screen.
    if (!arrow && request.distance == 0.0f) {
        PutBox(KeepCentredBoxOnScreen(target, bw, bh, screen), kCentre, kMiddle);
        return;
    }
    int horizontal = kCentre, vertical = kMiddle;
    // The gap that ChooseSide must fit is the arrow's width when the arrow is used, else the
    // requested distance.
    ChooseSide(target.x, target.z, arrow ? m_arrowWidth : request.distance, bw, bh, screen, horizontal, vertical);
    if (!arrow) {
        PutBox(target - AlignmentVector(horizontal, vertical) * request.distance, horizontal, vertical);
        return;
    }
    m_arrowShown = true;
    PointArrow(target, ArrowAngle(horizontal, vertical), true);
    PutBox(target - m_direction * m_arrowWidth, horizontal, vertical);
}
