// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vector3.h"

#include <cmath>

float CVector3::Length(const qelmath::Vec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void CVector3::Normalize(qelmath::Vec3& v) {
    // Only an exact zero vector is skipped; any other vector, however short, is divided by its
    // length.
    if (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) return;
    float len = Length(v);
    v.x /= len;
    v.y /= len;
    v.z /= len;
}
