// SPDX-License-Identifier: GPL-3.0-or-later
// The game camera as the map screens set it up: the same picture as the
// interface view, so 3D-drawn models (SetRender2D(0)) land where 2D ones do.
#include "ObjectsFixture.h"
#include "qelgame/Camera.h"
#include "qelgame/StaticObject3D.h"

namespace objtest {

class Camera : public ObjectsTest {
protected:
    static qelmath::Vec2 Pixel(const qelcore::CNullRenderDevice::SDrawRecord& r, int vertex) {
        qelmath::Mat4 mvp;
        std::memcpy(mvp.m, r.state.mvp, sizeof mvp.m);
        SVertex v = VertexOf(r, vertex);
        qelmath::Vec3 clip = mvp.TransformPoint(qelmath::Vec3(v.x, v.y, v.z));
        return {(clip.x + 1) * 512.0f, (1 - clip.y) * 384.0f};
    }
};

TEST_F(Camera, MapCameraMatchesTheInterfaceView) {
    qelgame::CCamera camera(core.get());
    camera.SetProjectionType(0);
    camera.SetFovX(1024.0f * core->GetRender()->GetWideKoef());
    camera.SetFovY(768);
    camera.SetFarDist(1110);
    camera.SetNearDist(0.1f);
    camera.SetPosition(0, 1000, 0);
    camera.SetDirection(qelmath::Vec3(0, -1, 0), qelmath::Vec3(0, 0, 1));
    camera.Update(0, nullptr);
    EXPECT_EQ(core->GetRender()->GetTransform(qelcore::TS_VIEW), camera.GetViewMatrix());
    EXPECT_EQ(core->GetRender()->GetTransform(qelcore::TS_PROJECTION), camera.GetProjectionMatrix());

    Write("Map.QELM", "<QELM><Object Name=\"house\" Position=\"100 200 50\"><Quad Width=\"40\" Height=\"20\"/></Object></QELM>");
    qelgame::CStaticObject3D flat(core.get()), deep(core.get());
    ASSERT_EQ(flat.LoadModel(L"Map.QELM", L"house", 9, 0), 1);
    ASSERT_EQ(deep.LoadModel(L"Map.QELM", L"house", 9, 0), 1);
    deep.SetRender2D(0);
    flat.Render();
    qelmath::Vec2 a = Pixel(dev->Draws().back(), 0);
    deep.Render();
    qelmath::Vec2 b = Pixel(dev->Draws().back(), 0);
    EXPECT_NEAR(a.x, 592.0f, 0.01f);
    EXPECT_NEAR(a.y, 324.0f, 0.01f);
    EXPECT_NEAR(b.x, a.x, 0.01f);
    EXPECT_NEAR(b.y, a.y, 0.01f);
    // A 3D-drawn model follows the camera; the interface one does not.
    camera.SetPosition(100, 1000, 0);
    camera.Update(0, nullptr);
    deep.Render();
    EXPECT_NEAR(Pixel(dev->Draws().back(), 0).x, 492.0f, 0.01f);
    flat.Render();
    EXPECT_NEAR(Pixel(dev->Draws().back(), 0).x, 592.0f, 0.01f);
    // The interface view is put back after a 2D draw.
    EXPECT_EQ(core->GetRender()->GetTransform(qelcore::TS_VIEW), camera.GetViewMatrix());
}

} // namespace objtest
