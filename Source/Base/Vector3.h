// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "qelmath/Vec.h"

// Copy, length and normalisation of three-float vectors.
class CVector3 : public qelmath::Vec3 {
public:
    CVector3() = default;
    CVector3(float x_, float y_, float z_) : qelmath::Vec3(x_, y_, z_) {}
    CVector3(const qelmath::Vec3& source) : qelmath::Vec3(source) {}

    static float Length(const qelmath::Vec3& v);
    // Divides by the length; a vector of three zeros stays as it is.
    static void Normalize(qelmath::Vec3& v);

    float Length() const { return Length(*this); }
    void Normalize() { Normalize(*this); }
};
