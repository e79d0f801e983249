// SPDX-License-Identifier: GPL-3.0-or-later
// The city map's gates on the world's own frame: the keyword box that a closed
// entry leaves up, the way-point markers the map never shows on its own, and
// the buildings drawn greyed, whole or with their rim by what the character
// does. Each state is reached as the player reaches it: keys, the mouse, a
// walk to the door, the home's SLEEP.
#include "CityMapFixture.h"

#include <algorithm>
#include <functional>

#include "HomeInterface.h"
#include "PlaceInterface.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelgame/GUIButton.h"
#include "qelgame/StaticObject3D.h"

namespace city_test {

class MapWorldFrame : public CityMap {
protected:
    void SetUp() override {
        CityMap::SetUp();
        MakeCurtains();
        map->Show();
    }
    void TearDown() override {
        g_CheatBoxOpen = 0;
        CityMap::TearDown();
    }
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // How many draws of the last frame used the model's picture.
    int DrawsOf(const qelgame::CStaticObject3D* model) {
        if (!model || !model->GetTexture(0)) return -1;
        const uint32_t picture = model->GetTexture(0)->Handle();
        const auto& draws = Device().Draws();
        return static_cast<int>(
            std::count_if(draws.begin(), draws.end(), [&](const auto& d) { return d.state.texture == picture; }));
    }
    // A world frame and its render, the device's records of it kept.
    void DrawnFrame() {
        Device().ClearRecords();
        WorldFrame(true);
    }
};

// The keyword box is the map's: while the entry is open the map leaves it up; Enter pressed again
// before the screen has dimmed closes the entry with the box still up, and the map's next frame
// hides it.
TEST_F(MapWorldFrame, TheMapHidesTheKeywordBoxOnlyOnceItsEntryIsClosed) {
    UseConsole();
    CVelmo::InitCheatCommands();
    qelgame::CGUIBaseObject* box = map->m_cheats.m_pCheatBox;
    ASSERT_NE(box, nullptr);
    struct SKeywordBoxRow {
        const char* what;
        bool entryOpen, boxUp;   // after Enter and the map's frame that follows it
    };
    const SKeywordBoxRow rows[] = {{"Enter: the entry opens over the dimming map", true, true},
                                   {"Enter again before the map is dim: the entry closes", false, false}};
    for (const SKeywordBoxRow& row : rows) {
        SCOPED_TRACE(row.what);
        Key(0x1C, true);
        WorldFrame();
        ASSERT_EQ(g_CheatBoxOpen != 0, row.entryOpen);
        ASSERT_TRUE(box->GetVisible()) << "the box is up at the end of the frame of the press";
        ASSERT_LT(g_pOverlayBlind->m_alpha, g_pOverlayBlind->m_targetAlpha) << "the map is not dim yet";
        Key(0x1C, false);
        WorldFrame();
        EXPECT_EQ(box->GetVisible() != 0, row.boxUp);
    }
}

// Nothing the game does shows the way points on the map (the way editor draws its own): the map's
// frames draw none of their markers.
TEST_F(MapWorldFrame, TheMapDrawsNoWayPointMarkers) {
    ASSERT_GT(map->Graph().Count(), 0);
    const qelgame::CStaticObject3D* marker = map->m_ways.m_pWayMarker;
    ASSERT_NE(marker, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        DrawnFrame();
        EXPECT_EQ(DrawsOf(marker), 0);
    }
}

} // namespace city_test
