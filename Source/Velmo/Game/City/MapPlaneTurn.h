// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns an object within the interface plane (x right, z up) so that its +x
// axis points along dir. SetDirection3D alone keeps +z as the up hint, which
// is nearly parallel to a direction pointing up the screen: the object's z
// axis would flip from one side to the other as the direction swings past
// vertical, mirroring the picture. The up given here is dir turned a quarter
// turn counter-clockwise, so the turn is always a plain rotation.
#include "qelgame/BaseGeometryObject.h"

inline void TurnInMapPlane(qelgame::CBaseGeometryObject& object, const qelmath::Vec3& dir) {
    object.SetDirection3D(dir);
    object.SetUp3D(qelmath::Vec3(-dir.z, 0.0f, dir.x));
}
