// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of placing a hint box beside a point of the interface plane
// (x right, z up, origin at the screen centre). An alignment names the point
// of the box that is put on the place: horizontal 0 left edge, 1 centre,
// 2 right edge; vertical 0 top edge, 4 centre, 8 bottom edge.
#include <array>
#include <span>

#include "qelmath/Vec.h"

namespace hintplace {

constexpr int kLeft = 0, kCentre = 1, kRight = 2;
constexpr int kTop = 0, kMiddle = 4, kBottom = 8;

// The unit vector from the box's place towards the target for an alignment:
// x -1 / 0 / 1 by horizontal, z 1 / 0 / -1 by vertical, y 0. The centred
// alignment (and any unknown value on both axes) gives the zero vector.
qelmath::Vec3 AlignmentVector(int horizontal, int vertical);

// The turn of the pointing arrow for an alignment, in radians, measured from
// "the box above the target"; the centred alignment has no arrow (0).
float ArrowAngle(int horizontal, int vertical);
// The rotation about the depth axis that turns a model's +x axis the way the
// arrow looks for a turn: from the target towards the box.
float ModelTurnForArrow(float angle);

struct SScreen {
    float halfW = 512.0f;
    float halfH = 384.0f;
};

// The side of the target where a box of size bw x bh fits at distance r.
void ChooseSide(float x, float z, float r, float bw, float bh, const SScreen& screen, int& horizontal, int& vertical);

// A centred box of size bw x bh moved so that it lies inside the screen
// (a box larger than the screen is centred on it along that axis).
qelmath::Vec3 KeepCentredBoxOnScreen(const qelmath::Vec3& p, float bw, float bh, const SScreen& screen);

// Where the arrow of an automatically placed hint should point to name a
// rectangle (a button, a building): inside it, near the edge that faces the
// side the box is put on (ChooseSide at that point), inset so that the tip
// stays inside while it bobs and the box, r away, stays off the rectangle.
qelmath::Vec3 TipInRect(float left, float bottom, float right, float top, float inset, float r, float bw, float bh,
                        const SScreen& screen);

struct SRect {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};
// The area two rectangles share (0 when they only touch).
float OverlapArea(const SRect& a, const SRect& b);

// An arrow's point, the side of it where the box goes (an alignment, as
// ChooseSide gives it) and the distance from the point back to the box.
struct SAim {
    qelmath::Vec3 tip;
    int horizontal = kCentre, vertical = kMiddle;
    float distance = 0.0f;
};
// The rectangle of a box of size bw x bh so aimed.
SRect BoxOfAim(const SAim& aim, float bw, float bh);

// The ground an arrow covers, its bob included: from its tip back along its
// body (towards the box) this long, this wide either side of its middle line.
struct SArrowShape {
    float length = 0.0f, halfWidth = 0.0f;
};
// The corners, in order round it, of the rectangle an arrow with its tip at
// tip covers when its body lies along the unit vector back.
std::array<qelmath::Vec3, 4> ArrowCorners(const qelmath::Vec3& tip, const qelmath::Vec3& back,
                                          const SArrowShape& shape);
// How far an arrow keeps off what it must leave free: a text's measured
// box is tighter than its drawn glyphs on some fonts.
constexpr float kArrowClearance = 2.0f;
// A rectangle grown by d on every side.
SRect Grown(const SRect& r, float d);
// Whether a convex quadrilateral (corners in order round it) and a rectangle
// share area; touching edges do not.
bool QuadCrossesRect(const std::array<qelmath::Vec3, 4>& quad, const SRect& r);
// The corners of the arrow of an aim (its body towards the box).
std::array<qelmath::Vec3, 4> ArrowOfAim(const SAim& aim, const SArrowShape& shape);

// How to name a rectangle with an arrow r long and a box of bw x bh: as
// TipInRect places it when that box lies on the screen and off the target and
// the keepFree rectangles (the other buttons of the screen and the texts the
// hint explains); else the first side of the rectangle, the tip on its edge or
// its middle, at the arrow's length or up to five times it, where the box does
// so; else the aim whose box covers least of them (what is not kept free, the
// screen's decoration, may be covered). The arrow, as shape gives it, keeps
// off the keepFree rectangles as its box does.
SAim AimAtRect(const SRect& target, float inset, float r, float bw, float bh, const SScreen& screen,
               std::span<const SRect> keepFree, const SArrowShape& shape = {});

// The point of a rectangle that an alignment names.
qelmath::Vec3 AnchorOf(float left, float bottom, float right, float top, int horizontal, int vertical);

} // namespace hintplace
