// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point of a modifier curve: x = fraction of the particle's life, y = value.
namespace Embervane {

class Vector2 {
public:
    Vector2() {}   // coordinates left unset on purpose, like a plain struct
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    explicit Vector2(const Vector2* other) : x(other->x), y(other->y) {}

    bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vector2& o) const { return x != o.x || y != o.y; }

    float x;
    float y;
};

} // namespace Embervane
