// SPDX-License-Identifier: GPL-3.0-or-later
// The way editor on the world's own frame, reached as the developer reaches it:
// the arrow code typed at the main menu reveals its button, and the button
// opens it through the curtain. A right click adds a point only while none is
// picked up; a building whose door was deleted is drawn half transparent.
#include "MainMenuFixture.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "CityWayEditor.h"
#include "MainFrame.h"
#include "Place.h"
#include "UniHint.h"
#include "Velmo.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Texture.h"
#include "qelgame/StaticObject3D.h"

namespace menu_test {

class WayEditorFrame : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_EQ(CVelmo::LoadBuildings(L"Data\\Velmo\\XMLs\\Buildings.xml"), 1);
        g_blind = CreateBlind(core.get());
        g_pOverlayBlind = CreateBlind(core.get());
        // As the start makes them with the cheat configuration: the map's graph, then the editor on a copy.
        map = std::make_unique<CMainFrame>(core.get());
        map->DeferScreen();
        map->SetVisible(0);
        g_pMainFrame = map.get();
        editor = CCityWayEditor::MakeForMap(core.get(), map->Graph());
        g_pCityWayEditor = editor.get();
        CCityWayEditor::s_menuScreen = menu.get();
    }
    void TearDown() override {
        CCityWayEditor::s_menuScreen = nullptr;
        g_pCityWayEditor = nullptr;
        editor.reset();
        g_pMainFrame = nullptr;
        map.reset();
        for (CPlace* place : g_Places) delete place;
        g_Places.clear();
        g_MapObjects.clear();
        delete g_pOverlayBlind;
        g_pOverlayBlind = nullptr;
        MenuTest::TearDown();
    }
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // One frame of the world: input, cursor, update and render.
    void WorldFrame() {
        core->GetInput()->Update();
        cursor->Update(0.02f);
        CVelmo::Update(0.02f, cursor.get());
        CVelmo::Render();
    }
    void WorldFrames(int n) {
        for (int i = 0; i < n; ++i) WorldFrame();
    }
    // A mouse button pressed and let go at a map point, a world frame each.
    void ClickAt(const qelmath::Vec3& at, int button) {
        MoveTo(at.x, at.z);
        WorldFrame();
        core->GetInput()->OnMouseButton(button, true);
        WorldFrame();
        core->GetInput()->OnMouseButton(button, false);
        WorldFrame();
    }
    void TapKey(int dik) {
        core->GetInput()->OnKey(dik, true);
        WorldFrame();
        core->GetInput()->OnKey(dik, false);
        WorldFrame();
    }
    // The arrow code at the menu, then its button: the curtain opens the editor.
    void OpenEditor() {
        using namespace qelcore::dik;
        for (int key : {LEFT, UP, RIGHT, DOWN, DOWN, RIGHT, UP, LEFT}) TapKey(key);
        WorldFrames(100);
        qelgame::CGUIBaseObject* button = menu->GetEditorButton();
        ASSERT_NE(button, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(button->GetRect(l, b, r, t));
        ClickAt({(l + r) / 2, 200.0f, (b + t) / 2}, 0);
        for (int i = 0; i < 300 && (!editor->GetVisible() || g_blind->m_active); ++i) WorldFrame();
        ASSERT_TRUE(editor->GetVisible());
        ASSERT_FALSE(menu->GetVisible());
    }
    // The opacity a draw gives its first vertex (x, y, z, then the colour).
    static float DrawnAlpha(const qelcore::CNullRenderDevice::SDrawRecord& d) {
        uint32_t color = 0;
        if (d.vertexBytes.size() < 16) return -1.0f;
        std::memcpy(&color, d.vertexBytes.data() + 12, sizeof color);
        return static_cast<float>(color >> 24) / 255.0f;
    }
    // The opacities the last frame drew the model's picture at.
    std::vector<float> DrawnAlphas(const qelgame::CStaticObject3D* model) {
        std::vector<float> alphas;
        if (!model || !model->GetTexture(0)) return alphas;
        const uint32_t picture = model->GetTexture(0)->Handle();
        for (const auto& d : Device().Draws())
            if (d.state.texture == picture) alphas.push_back(DrawnAlpha(d));
        return alphas;
    }

    std::unique_ptr<CMainFrame> map;
    std::unique_ptr<CCityWayEditor> editor;
};

TEST_F(WayEditorFrame, ARightClickAddsAPointOnlyWhileNoneIsPickedUp) {
    OpenEditor();
    ASSERT_FALSE(editor->m_points.empty());
    const qelmath::Vec3 first = editor->m_points.front().position;
    const qelmath::Vec3 empty{300.0f, 200.0f, 300.0f};   // no point, no button near
    struct SRightClickRow {
        const char* what;
        std::function<void()> reach;   // from the row before, with the left button
        bool picked, adds;
    };
    const SRightClickRow rows[] = {
        {"nothing picked up", [] {}, false, true},
        {"the first point picked up, following the mouse", [&] { ClickAt(first, 0); }, true, false},
        {"the point dropped where the mouse is", [&] { ClickAt(empty, 0); }, false, true},
    };
    for (const SRightClickRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_EQ(editor->m_selection != 0, row.picked);
        const size_t points = editor->m_points.size();
        ClickAt(empty, 1);
        EXPECT_EQ(editor->m_points.size(), points + (row.adds ? 1 : 0));
    }
}

TEST_F(WayEditorFrame, ABuildingWithoutADoorIsDrawnHalfTransparent) {
    OpenEditor();
    CPlace* bank = nullptr;
    for (CPlace* place : g_Places)
        if (place->m_buildingType == 26) bank = place;
    ASSERT_TRUE(bank && bank->m_pMapObject && bank->m_wayPointIndex >= 0);
    struct SDoorRow {
        const char* what;
        std::function<void()> reach;
        float alpha;
    };
    const SDoorRow rows[] = {
        {"the bank at its door", [] {}, 1.0f},
        {"its door's point marked with Ctrl and deleted",
         [&] {
             const qelmath::Vec3 door = editor->m_points[static_cast<size_t>(bank->m_wayPointIndex)].position;
             core->GetInput()->OnKey(qelcore::dik::LCONTROL, true);
             ClickAt(door, 0);
             core->GetInput()->OnKey(qelcore::dik::LCONTROL, false);
             TapKey(qelcore::dik::DELETE_);
             ASSERT_EQ(bank->m_wayPointIndex, -1);
         },
         0.5f},
    };
    for (const SDoorRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        Device().ClearRecords();
        WorldFrame();
        const std::vector<float> alphas = DrawnAlphas(bank->m_pMapObject);
        ASSERT_FALSE(alphas.empty()) << "the bank is drawn";
        for (float alpha : alphas) EXPECT_NEAR(alpha, row.alpha, 0.01f);
        EXPECT_FLOAT_EQ(bank->m_pMapObject->GetAlpha(), 1.0f) << "its own alpha put back";
    }
}

} // namespace menu_test
