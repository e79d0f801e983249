// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vector3.h"

#include <cmath>

float CVector3::Length(const qelmath::Vec3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
