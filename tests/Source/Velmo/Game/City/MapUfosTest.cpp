// SPDX-License-Identifier: GPL-3.0-or-later
// The two UFOs: both load from the shipped data; a countdown that runs out
// starts its flight once and sets its flag, a flown one's countdown is never
// touched; the red statue stands until the first flight, the green one once the
// second is over; a flight ends by itself.
#include "CityMapFixture.h"

#include "MaxAnim.h"
#include "SimpleFrameAnim.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"

namespace city_test {

class MapUfos : public CityMap {
protected:
    CMapUfos& Ufos() { return map->m_movers.m_ufos; }
    // Draws of one call of the UFO drawing.
    size_t DrawsOfOneDrawing() {
        auto* device = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        const size_t before = device->Draws().size();
        Ufos().Draw(&D());
        return device->Draws().size() - before;
    }
};

TEST_F(MapUfos, BothFlightsLoadWithTheirSaucersPartsAndStatues) {
    EXPECT_EQ(loadEntries, 0u);
    for (int g = 0; g < CMapUfos::kGroups; ++g) {
        const CMapUfos::SGroup& group = Ufos().Group(g);
        ASSERT_NE(group.saucer, nullptr) << g;
        EXPECT_NE(group.statue, nullptr) << g;
        for (CMaxAnim* part : group.parts) {
            ASSERT_NE(part, nullptr) << g;
            EXPECT_GT(part->GetLength(), 5.0f) << "a flight of some seconds";
            EXPECT_EQ(part->GetMode(), CMaxAnim::kFinished) << "nothing flies before its countdown ends";
        }
        EXPECT_EQ(group.parts[0]->GetTarget(), group.saucer) << "the first part flies the spinning saucer";
    }
}

TEST_F(MapUfos, ACountdownThatRunsOutStartsItsFlightOnceAndAFlownOneIsNotTouched) {
    D().mapEventsDone[0] = 0;
    D().mapEventTimer[0] = 0.05f;
    D().mapEventsDone[1] = 1;
    D().mapEventTimer[1] = 7.0f;
    map->Update(0.02f, cursor.get());
    EXPECT_EQ(D().mapEventsDone[0], 0);
    EXPECT_NEAR(D().mapEventTimer[0], 0.03f, 1e-5f);
    EXPECT_FALSE(Ufos().Flying(0));
    map->Update(0.04f, cursor.get());
    EXPECT_EQ(D().mapEventsDone[0], 1);
    EXPECT_TRUE(Ufos().Flying(0));
    EXPECT_FALSE(Ufos().Flying(1)) << "flown before: it never starts again";
    EXPECT_EQ(D().mapEventTimer[1], 7.0f) << "and its countdown is left alone";
    const float afterStart = D().mapEventTimer[0];
    map->Update(0.5f, cursor.get());
    EXPECT_EQ(D().mapEventTimer[0], afterStart) << "flown now: the countdown stops";
    // The parts run at half speed: a flight of length L ends after 2 L seconds.
    const float length = Ufos().Group(0).parts[0]->GetLength();
    for (float t = 0.0f; t < 2.0f * length + 1.0f; t += 0.1f) map->Update(0.1f, cursor.get());
    EXPECT_FALSE(Ufos().Flying(0));
}

TEST_F(MapUfos, TheRedStatueStandsUntilTheFirstFlightAndTheGreenOneAfterTheSecond) {
    D().mapEventsDone[0] = 0;
    D().mapEventsDone[1] = 0;
    EXPECT_EQ(DrawsOfOneDrawing(), 1u) << "the red statue only";
    D().mapEventsDone[0] = 1;
    EXPECT_EQ(DrawsOfOneDrawing(), 0u) << "taken away";
    D().mapEventsDone[1] = 1;
    EXPECT_EQ(DrawsOfOneDrawing(), 1u) << "the green statue left behind";
    Ufos().StartFlight(1);
    Ufos().Update(0.1f, &D());
    const size_t flying = DrawsOfOneDrawing();
    EXPECT_GE(flying, 5u) << "the saucer and its parts, no statue while it flies";
}

} // namespace city_test
