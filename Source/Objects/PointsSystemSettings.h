// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the owner of a point-sprite system fills in code before Create, and the
// record each point of the pool lives in.
#include <cstdint>

#include "qelmath/Vec.h"

namespace qelgame { class CBaseGeometryObject; }

using PointsFloatFunc = float (*)(float lifeFraction);
using PointsColorFunc = uint32_t (*)(float lifeFraction);   // ARGB
using PointsFrameFunc = int32_t (*)(float lifeFraction);

struct SPointsSystemSettings {
    wchar_t TextureFile[100] = {};
    int32_t MaxPoints = 10;
    float LiveTime = 1.0f;          // 0: points never age; < 0: ages cycle
    qelmath::Vec3 Acceleration;     // per second
    float Resistance = 0.0f;        // drag factor, <= 0: none
    int32_t FrameCount = 1;         // frames side by side in the texture
    int32_t NoRender = 0;           // non-zero: no texture, no buffer, points draw their Model
    PointsFloatFunc SizeFunc = nullptr;
    PointsFloatFunc WidthFunc = nullptr;
    PointsFloatFunc HeightFunc = nullptr;
    PointsColorFunc ColorFunc = nullptr;
    PointsFrameFunc FrameFunc = nullptr;
};

struct SPointsParticle {
    qelmath::Vec3 Position;
    qelmath::Vec3 Direction;        // long axis of the quad, turned about Y by Spin
    qelmath::Vec3 Velocity;
    float Spin = 0.0f;              // radians per second
    float Age = 0.0f;
    float Size = 0.0f;              // half-size
    float Width = 0.0f;             // half-width when > 0
    float Height = 0.0f;            // half-height when > 0
    uint32_t Color = 0;             // ARGB
    float LiveTime = 0.0f;
    qelgame::CBaseGeometryObject* Model = nullptr;   // not owned; drawn in NoRender mode
};
