// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's depth order: keys by exact type (0 for null and unlisted
// types), ascending by the all-pairs exchange, whose order of equal keys is
// its own.
#include "Blind.h"
#include "DragTexture.h"
#include "Place.h"
#include "VelmoFixture.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"

namespace velmo_test {

class MapOrder : public VelmoTest {
protected:
    void TearDown() override {
        g_MapObjects.clear();
        g_MapDrawOrder.clear();
        owned.clear();
        VelmoTest::TearDown();
    }
    template <class T> T* Add(float z) {
        auto object = std::make_unique<T>(core.get());
        object->SetPosition3D(qelmath::Vec3(0.0f, 0.0f, z));
        T* raw = object.get();
        g_MapObjects.push_back(raw);
        owned.push_back(std::move(object));
        return raw;
    }
    std::vector<std::unique_ptr<qelgame::CBaseObject>> owned;
};

TEST_F(MapOrder, AscendingByDepthWithTiesAsTheExchangeLeavesThem)
{
    Add<qelgame::CStaticObject3D>(50.0f);    // 0
    Add<qelgame::CStaticObject3D>(-20.0f);   // 1
    Add<qelgame::CStaticObject3D>(50.0f);    // 2
    Add<qelgame::CStaticObject3D>(10.0f);    // 3
    Add<qelgame::CStaticObject3D>(-20.0f);   // 4
    CVelmo::ReorderRenderList();
    EXPECT_EQ(g_MapDrawOrder, (std::vector<int>{1, 4, 3, 0, 2}));
    // Sorting again keeps the same order (the list is rebuilt every frame).
    CVelmo::ReorderRenderList();
    EXPECT_EQ(g_MapDrawOrder, (std::vector<int>{1, 4, 3, 0, 2}));
}

TEST_F(MapOrder, NullAndUnlistedTypesSortAtZero)
{
    Add<qelgame::CStaticObject3D>(5.0f);    // 0
    g_MapObjects.push_back(nullptr);        // 1: key 0
    Add<CDragTexture>(-100.0f);             // 2: a subclass, key 0 whatever its position
    Add<CBlind>(-200.0f);                   // 3: likewise
    Add<qelgame::CStaticObject3D>(-5.0f);   // 4
    CVelmo::ReorderRenderList();
    // The three at depth 0 are not in list order: the exchange moves 1 past 2 and 3.
    EXPECT_EQ(g_MapDrawOrder, (std::vector<int>{4, 2, 3, 1, 0}));
}

TEST_F(MapOrder, APlaceSortsByItsBuildingModel)
{
    auto* place = new CPlace(core.get(), nullptr);
    owned.emplace_back(place);
    g_MapObjects.push_back(place);                      // 0: no model, key 0
    auto* placed = new CPlace(core.get(), nullptr);
    owned.emplace_back(placed);
    placed->m_pMapObject = new qelgame::CStaticObject3D(core.get());
    placed->m_pMapObject->SetPosition3D(qelmath::Vec3(0.0f, 0.0f, -3.0f));
    g_MapObjects.push_back(placed);                     // 1: key -3
    CVelmo::ReorderRenderList();
    EXPECT_EQ(g_MapDrawOrder, (std::vector<int>{1, 0}));
}

} // namespace velmo_test
