// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a flat map model within its plane: its +z runs along the direction
// asked for in every quadrant, it stays flat (y untouched), and a bar scaled
// along its own z stretches along that direction.
#include <gtest/gtest.h>

#include <cmath>

#include "qelgame/BaseGeometryObject.h"

namespace {

qelmath::Vec3 Along(const qelgame::CBaseGeometryObject& o, const qelmath::Vec3& local) {
    const qelmath::Mat4& m = o.GetWorldMatrix();
    return m.TransformPoint(local) - m.TransformPoint(qelmath::Vec3());
}

TEST(DirectionXZ, TheModelsZRunsAlongTheDirectionInEveryQuadrant) {
    const struct { float dx, dz; } cases[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 1}, {0, -1}, {3, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dz));
        qelgame::CBaseGeometryObject o(nullptr);
        o.SetDirectionXZ(c.dx, c.dz);
        const float len = std::hypot(c.dx, c.dz);
        const qelmath::Vec3 z = Along(o, {0, 0, 1});
        EXPECT_NEAR(z.x, c.dx / len, 1e-5f);
        EXPECT_NEAR(z.y, 0.0f, 1e-5f);
        EXPECT_NEAR(z.z, c.dz / len, 1e-5f);
        // The depth axis stays the depth axis: the model never turns edge-on.
        const qelmath::Vec3 y = Along(o, {0, 1, 0});
        EXPECT_NEAR(y.y, 1.0f, 1e-5f);
    }
}

TEST(DirectionXZ, ABarScaledAlongItsZStretchesAlongTheDirection) {
    qelgame::CBaseGeometryObject bar(nullptr);
    bar.SetPosition3D(10.0f, 200.0f, 20.0f);
    bar.SetDirectionXZ(-3.0f, 4.0f);
    bar.SetScaleZ(2.5f);
    const qelmath::Vec3 end = Along(bar, {0, 0, 20});   // the bar's model is 20 long
    EXPECT_NEAR(end.x, -30.0f, 1e-3f);
    EXPECT_NEAR(end.z, 40.0f, 1e-3f);
    const qelmath::Vec3 width = Along(bar, {1, 0, 0});  // its width keeps its size
    EXPECT_NEAR(std::hypot(width.x, width.z), 1.0f, 1e-5f);
    // No direction leaves the turn as it was.
    bar.SetDirectionXZ(0.0f, 0.0f);
    EXPECT_NEAR(Along(bar, {0, 0, 20}).x, -30.0f, 1e-3f);
}

} // namespace
