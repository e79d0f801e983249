// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the place screen as the world frame draws them: each is drawn
// only while its own state says so, and the player's actions bring that state
// about. The refusal box only while its fade is above nothing, the hint panel
// only while shown, the job bar only under a job worked, the scene's clouds
// wrapping at the right edge.
#include "Cloud.h"
#include "DrawnObjects.h"
#include "PlaceScreenFixture.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelgame/GUIButton.h"
#include "qelgame/TriangleObject3D.h"

namespace places_test {

class PlaceWidgetGates : public PlaceScreen {
protected:
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // The world render of this frame; true when it drew everything `alone` draws.
    bool FrameDraws(const std::function<void()>& alone) {
        const std::vector<rwtest::SDrawKey> frame = rwtest::DrawKeys(Device(), [] { CVelmo::Render(); });
        const std::vector<rwtest::SDrawKey> own = rwtest::DrawKeys(Device(), alone);
        EXPECT_FALSE(own.empty()) << "the widget draws something of its own";
        return rwtest::HoldsDraws(frame, own);
    }
    void Press(bool down) { core->GetInput()->OnMouseButton(0, down); }
};

// A refusal opened by a click is queued after the boxes had their update: that frame it is not
// drawn; from the next it slides in; OK fades it out, and the frame its fade ends it is not drawn.
TEST_F(PlaceWidgetGates, TheRefusalBoxIsDrawnOnlyWhileItsFadeIsAboveNothing)
{
    CPlaceInterface* cafe = Enter(MakePlace(5));
    ASSERT_NE(cafe, nullptr);
    Data().money = 0;   // an empty purse
    PointAt(cafe->Child(L"BOk"));
    Frame();
    Press(true);
    Frame();
    ASSERT_TRUE(MessageBoxQueue().empty());
    Press(false);
    Frame();
    ASSERT_EQ(Boxes(), std::vector<std::wstring>{L"NotEnoughMoney"});
    CMessageBox* box = MessageBoxQueue().front();
    ASSERT_NE(box->m_back, nullptr);
    const auto back = [box] { box->m_back->Render(); };

    struct SRefusalBoxRow {
        const char* what;
        std::function<void()> reach;
        bool drawn;
    };
    const SRefusalBoxRow rows[] = {
        {"the frame the click opened it", [] {}, false},
        {"the frame after", [this] { Frame(); }, true},
        {"fading out after OK",
         [&] {
             for (int i = 0; i < 100 && box->m_fade < 1.0f; ++i) Frame();   // slid in: OK holds still
             Click(box->m_ok);
             ASSERT_EQ(box->m_closing, 1);
             ASSERT_GT(box->m_fade, 0.0f);
         },
         true},
        {"the frame its fade ends",
         [&] {
             for (int i = 0; i < 100 && box->m_fade > 0.0f; ++i) Frame();
             ASSERT_EQ(box->m_fade, 0.0f);
             ASSERT_EQ(MessageBoxQueue().size(), 1u) << "still queued until the next update";
         },
         false},
    };
    for (const SRefusalBoxRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.reach();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(FrameDraws(back), row.drawn);
    }
    Frame();
    EXPECT_TRUE(MessageBoxQueue().empty());
}

} // namespace places_test
