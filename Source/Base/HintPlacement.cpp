// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hintplace {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

qelmath::Vec3 AlignmentVector(int horizontal, int vertical) {
    qelmath::Vec3 d;
    d.x = horizontal == kLeft ? -1.0f : (horizontal == kRight ? 1.0f : 0.0f);
    d.z = vertical == kTop ? 1.0f : (vertical == kBottom ? -1.0f : 0.0f);
    const float len = d.Length();
    return len > 0.0f ? d * (1.0f / len) : d;
}

float ArrowAngle(int horizontal, int vertical) {
    static const float kAngles[3][3] = {
        {-3.0f * kPi / 4.0f, -kPi / 2.0f, -kPi / 4.0f},
        {-kPi, 0.0f, 0.0f},
        {3.0f * kPi / 4.0f, kPi / 2.0f, kPi / 4.0f},
    };
    const int row = std::clamp(horizontal, 0, 2);
    const int column = vertical == kTop ? 0 : (vertical == kMiddle ? 1 : 2);
    return kAngles[row][column];
}

// A turn t about the depth axis takes +x to (cos t, 0, -sin t) in the engine.
float ModelTurnForArrow(float angle) { return -(angle + kPi / 2.0f); }

void ChooseSide(float x, float z, float r, float bw, float bh, const SScreen& screen, int& horizontal, int& vertical) {
    bool fits = false;
    if (z >= 0.0f) {
        fits = r + bh <= screen.halfH + z;   // room below the target
        vertical = kTop;
    } else {
        fits = r + bh <= screen.halfH - z;   // room above it
        vertical = kBottom;
    }
    if (!fits) {
        horizontal = x <= 0.0f ? kLeft : kRight;
        vertical = kMiddle;
        return;
    }
    if (x <= 0.0f) horizontal = r + bw <= screen.halfW - x ? kLeft : kCentre;
    else horizontal = r + bw <= screen.halfW + x ? kRight : kCentre;
}

qelmath::Vec3 KeepCentredBoxOnScreen(const qelmath::Vec3& p, float bw, float bh, const SScreen& screen) {
    auto keep = [](float v, float half, float size) {
        const float room = half - size / 2.0f;
        return room <= 0.0f ? 0.0f : std::clamp(v, -room, room);
    };
    return {keep(p.x, screen.halfW, bw), p.y, keep(p.z, screen.halfH, bh)};
}

qelmath::Vec3 TipInRect(float left, float bottom, float right, float top, float inset, float r, float bw, float bh,
                        const SScreen& screen) {
    const float insetX = std::min(inset, (right - left) / 2.0f), insetZ = std::min(inset, (top - bottom) / 2.0f);
    const float cx = (left + right) / 2.0f, cz = (bottom + top) / 2.0f;
    int horizontal = kCentre, vertical = kMiddle;
    // The box above the rectangle, else below it, else beside it.
    ChooseSide(cx, top - insetZ, r, bw, bh, screen, horizontal, vertical);
    if (vertical == kBottom) return {cx, 0.0f, top - insetZ};
    ChooseSide(cx, bottom + insetZ, r, bw, bh, screen, horizontal, vertical);
    if (vertical == kTop) return {cx, 0.0f, bottom + insetZ};
    // Beside: a point left of the centre puts the box on its right, and the other way round.
    return right - insetX <= 0.0f ? qelmath::Vec3(right - insetX, 0.0f, cz) : qelmath::Vec3(left + insetX, 0.0f, cz);
}

float OverlapArea(const SRect& a, const SRect& b) {
    const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

SRect BoxOfAim(const SAim& aim, float bw, float bh) {
    // The box's anchor, the point its alignment names, stands the distance back from the tip.
    const qelmath::Vec3 at = aim.tip - AlignmentVector(aim.horizontal, aim.vertical) * aim.distance;
    const float left = aim.horizontal == kLeft ? at.x : (aim.horizontal == kRight ? at.x - bw : at.x - bw / 2.0f);
    const float bottom = aim.vertical == kBottom ? at.z : (aim.vertical == kTop ? at.z - bh : at.z - bh / 2.0f);
    return {left, bottom, left + bw, bottom + bh};
}

std::array<qelmath::Vec3, 4> ArrowCorners(const qelmath::Vec3& tip, const qelmath::Vec3& back,
                                          const SArrowShape& shape) {
    const qelmath::Vec3 side = qelmath::Vec3(-back.z, 0.0f, back.x) * shape.halfWidth;
    const qelmath::Vec3 end = tip + back * shape.length;
    return {tip + side, end + side, end - side, tip - side};
}

SRect Grown(const SRect& r, float d) { return {r.left - d, r.bottom - d, r.right + d, r.top + d}; }

bool QuadCrossesRect(const std::array<qelmath::Vec3, 4>& quad, const SRect& r) {
    // Separating axes: the rectangle's two and the normal of each of the quad's edges.
    const auto apart = [&](float ax, float az) {
        float low = quad[0].x * ax + quad[0].z * az, high = low;
        for (const qelmath::Vec3& p : quad) {
            low = std::min(low, p.x * ax + p.z * az);
            high = std::max(high, p.x * ax + p.z * az);
        }
        float rLow = 0.0f, rHigh = 0.0f;
        bool first = true;
        for (const float x : {r.left, r.right})
            for (const float z : {r.bottom, r.top}) {
                const float v = x * ax + z * az;
                rLow = first ? v : std::min(rLow, v);
                rHigh = first ? v : std::max(rHigh, v);
                first = false;
            }
        return high <= rLow || rHigh <= low;
    };
    if (apart(1.0f, 0.0f) || apart(0.0f, 1.0f)) return false;
    for (size_t i = 0; i < quad.size(); ++i) {
        const qelmath::Vec3 edge = quad[(i + 1) % quad.size()] - quad[i];
        if (edge.Length() > 0.0f && apart(-edge.z, edge.x)) return false;
    }
    return true;
}

std::array<qelmath::Vec3, 4> ArrowOfAim(const SAim& aim, const SArrowShape& shape) {
    return ArrowCorners(aim.tip, AlignmentVector(aim.horizontal, aim.vertical) * -1.0f, shape);
}

SAim AimAtRect(const SRect& target, float inset, float r, float bw, float bh, const SScreen& screen,
               std::span<const SRect> keepFree, const SArrowShape& shape) {
    const float insetX = std::min(inset, (target.right - target.left) / 2.0f);
    const float insetZ = std::min(inset, (target.top - target.bottom) / 2.0f);
    const SRect onScreen{-screen.halfW, -screen.halfH, screen.halfW, screen.halfH};
    // What a box covers that it must not: the target, the rectangles kept free, the space off the screen.
    const auto cost = [&](const SAim& aim) {
        const SRect box = BoxOfAim(aim, bw, bh);
        float covered = OverlapArea(box, target) + (bw * bh - OverlapArea(box, onScreen));
        const std::array<qelmath::Vec3, 4> arrow = ArrowOfAim(aim, shape);
        SRect arrowBounds{arrow[0].x, arrow[0].z, arrow[0].x, arrow[0].z};
        for (const qelmath::Vec3& p : arrow)
            arrowBounds = {std::min(arrowBounds.left, p.x), std::min(arrowBounds.bottom, p.z),
                           std::max(arrowBounds.right, p.x), std::max(arrowBounds.top, p.z)};
        for (const SRect& f : keepFree) {
            covered += OverlapArea(box, f);
            // An arrow over a text hides it as the box would; a thin one still counts.
            // What lies under the tip (the target itself) the arrow must reach.
            const bool underTip = aim.tip.x > f.left && aim.tip.x < f.right && aim.tip.z > f.bottom && aim.tip.z < f.top;
            if (shape.length > 0.0f && !underTip && QuadCrossesRect(arrow, Grown(f, kArrowClearance)))
                covered += std::max(OverlapArea(arrowBounds, f), 1.0f);
        }
        return covered;
    };
    SAim best;
    best.tip = TipInRect(target.left, target.bottom, target.right, target.top, inset, r, bw, bh, screen);
    best.distance = r;
    ChooseSide(best.tip.x, best.tip.z, r, bw, bh, screen, best.horizontal, best.vertical);
    float bestCost = cost(best);
    // Each side with the tip on the rectangle's edge towards it, then on its middle
    // (the box a little nearer the rectangle's far side); further out only when no
    // side is free near, so the box may stand beyond what lies next to the target.
    static constexpr int kSides[][2] = {{kCentre, kBottom}, {kCentre, kTop}, {kLeft, kMiddle}, {kRight, kMiddle},
                                        {kRight, kBottom}, {kLeft, kBottom}, {kRight, kTop}, {kLeft, kTop}};
    const float cx = (target.left + target.right) / 2.0f, cz = (target.bottom + target.top) / 2.0f;
    for (const float stretch : {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f}) {
        for (const bool middle : {false, true}) {
            for (const auto& side : kSides) {
                if (bestCost <= 0.0f) return best;
                SAim aim;
                aim.horizontal = side[0];
                aim.vertical = side[1];
                aim.distance = r * stretch;
                const float x = middle || side[0] == kCentre
                                    ? cx
                                    : (side[0] == kLeft ? target.right - insetX : target.left + insetX);
                const float z = middle || side[1] == kMiddle
                                    ? cz
                                    : (side[1] == kBottom ? target.top - insetZ : target.bottom + insetZ);
                aim.tip = {x, 0.0f, z};
                const float c = cost(aim);
                if (c < bestCost) {
                    best = aim;
                    bestCost = c;
                }
            }
        }
    }
    return best;
}

qelmath::Vec3 AnchorOf(float left, float bottom, float right, float top, int horizontal, int vertical) {
    const float x = horizontal == kLeft ? left : (horizontal == kRight ? right : (left + right) / 2.0f);
    const float z = vertical == kTop ? top : (vertical == kBottom ? bottom : (bottom + top) / 2.0f);
    return {x, 0.0f, z};
}

} // namespace hintplace
