// SPDX-License-Identifier: GPL-3.0-or-later
// Models turned around a curve: places, front model, hiding the far side,
// gliding and the lifted model.
#include "CarouselFixture.h"
#include "CurveMan.h"
#include "Turntable.h"

namespace carousel_test {
namespace {

class TurntableTest : public CarouselTest {
protected:
    void SetUp() override
    {
        CarouselTest::SetUp();
        curve = std::make_unique<CCurveMan>(1.0f, std::initializer_list<qelmath::Vec3>{
                                                      {0, 200, -100}, {400, 200, 0}, {0, 200, 100}, {-400, 200, 0},
                                                      {0, 200, -100}});
        for (auto& m : models) {
            m = std::make_unique<qelgame::CStaticObject3D>(core.get());
            table.Add(m.get());
        }
        table.m_curve = curve.get();
        table.m_centre = curve->GetPoint(0.0f);
    }
    std::unique_ptr<CCurveMan> curve;
    std::unique_ptr<qelgame::CStaticObject3D> models[4];
    CTurntable table;
};

TEST_F(TurntableTest, ModelsTakeTheirPlacesAndTheFrontFollowsTheTurn)
{
    EXPECT_FLOAT_EQ(table.m_step, 0.25f);
    table.Update(1.0f, {}, -1);
    for (int i = 0; i < 4; ++i) {
        const qelmath::Vec3 p = curve->GetPoint(0.25f * i);
        EXPECT_NEAR(models[i]->GetPosition3D().x, p.x, 1e-3f) << i;
        EXPECT_NEAR(models[i]->GetPosition3D().z, p.z, 1e-3f) << i;
    }
    EXPECT_EQ(table.m_front, 0);
    table.StepForward();
    table.Update(1.0f, {}, -1);
    EXPECT_EQ(table.m_front, 3);   // 0.75 + 0.25 wraps to the curve's start
    table.StepBack();
    table.StepBack();
    EXPECT_NEAR(table.m_turn, 0.75f, 1e-6f);   // below 0 wraps to the end
    table.Update(1.0f, {}, -1);
    EXPECT_EQ(table.m_front, 1);
}

TEST_F(TurntableTest, FarModelsVanishAndModelsGlide)
{
    table.m_width = 100.0f;   // the far point (0.5) lies 125 from the centre
    table.Update(0.5f, {}, -1);
    // Half way from the origin toward the places.
    const qelmath::Vec3 p1 = curve->GetPoint(0.25f);
    EXPECT_NEAR(models[1]->GetPosition3D().x, p1.x * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(models[0]->GetScaleX(), 1.0f);   // at the centre point
    EXPECT_FLOAT_EQ(models[2]->GetScaleX(), 0.0f);   // across the curve
}

TEST_F(TurntableTest, LiftedModelAimsAtTheLiftAndEmptyTableIsHarmless)
{
    table.Update(1.0f, qelmath::Vec3(30.0f, 999.0f, 50.0f), 2);
    const qelmath::Vec3 p2 = curve->GetPoint(0.5f);
    EXPECT_NEAR(models[2]->GetPosition3D().x, 30.0f, 1e-3f);
    EXPECT_NEAR(models[2]->GetPosition3D().y, p2.y, 1e-3f);   // the lift's y is not read
    EXPECT_NEAR(models[2]->GetPosition3D().z, p2.z + 50.0f, 1e-3f);

    CTurntable empty;
    EXPECT_TRUE(std::isinf(empty.m_step));
    empty.Update(1.0f, {}, -1);   // no curve: nothing
    empty.m_curve = curve.get();
    empty.Update(1.0f, {}, -1);
    EXPECT_EQ(empty.m_front, 0);
}

} // namespace
} // namespace carousel_test
