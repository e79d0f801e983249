// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe as the world frame runs it, opened by the home's wear button:
// the accessories row follows the face of the one body whose face stands
// aside, a piece beside the figure faded to almost nothing is not drawn, and
// ACCEPT and BACK answer only once the wardrobe has come in.
#include "HomeFixture.h"

#include "CardScroller.h"
#include "CurveMan.h"
#include "HomeWardrobe.h"
#include "Wardrobe.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"

namespace home_test {

namespace {
// The opacity a draw gives its first vertex (0..255; -1 without a vertex colour).
int DrawnOpacity(const qelcore::CNullRenderDevice::SDrawRecord& d)
{
    for (const auto& e : d.layout)
        if (e.stream == 0 && e.usage == qelcore::EVertexUsage::Diffuse) {
            const size_t at = static_cast<size_t>(e.offset) + 3;   // B, G, R, A
            return at < d.vertexBytes.size() ? d.vertexBytes[at] : -1;
        }
    return -1;
}
} // namespace

class WardrobeFrame : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        CHomeInterface::s_makeWardrobe = &CHomeWardrobe::Make;   // as the game's start installs it
    }
    void TearDown() override
    {
        g_Places.clear();
        places.clear();
        CHomeInterface::s_makeWardrobe = nullptr;
        CVelmo::ReleasePersImages();
        HomeTest::TearDown();
    }
    // The character as her or his save has it: gender and body, four pieces owned per row.
    void Character(int gender, int body)
    {
        Data().gender = gender;
        Data().lookId = body;
        for (int s = 0; s < CWardrobe::kSlots; ++s) {
            Data().lookColors[s].itemId = s == 0 ? -1 : 20000 + 1000 * s;
            for (int k = 0; k < 4; ++k)
                Data().ownedClothes[s][k] = SItemColors{20001 + 1000 * s + k, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
        }
        personage->SyncImageLook();
    }
    // Home, then BWear until the wardrobe shows; with settle, until it has slid in and its rows settled.
    CWardrobe* OpenWardrobe(bool settle = true)
    {
        CHomeInterface* home = EnterHome();
        if (!home || !home->Wardrobe()) return nullptr;
        Click(home->Button(CHomeInterface::kWear));
        CWardrobe& wardrobe = static_cast<CHomeWardrobe*>(home->Wardrobe())->Wardrobe();
        for (int i = 0; i < 600 && !wardrobe.GetVisible(); ++i) Frame();
        for (int i = 0; settle && i < 600 && wardrobe.Curve(CWardrobe::kLabel3)->GetState() != CCurveMan::kAtEnd; ++i)
            Frame();
        if (settle) Frames(60);
        return wardrobe.GetVisible() ? &wardrobe : nullptr;
    }
};

// Only a man of body 5 has the accessories row moved with his face; every other figure's rows
// stand on the base.
TEST_F(WardrobeFrame, TheAccessoriesRowMovesOnlyForTheBodyWhoseFaceStandsAside)
{
    struct SWardrobeFaceRow {
        int gender, body;
        bool moved;
    };
    for (const SWardrobeFaceRow& row : {SWardrobeFaceRow{1, 5, true}, SWardrobeFaceRow{1, 3, false},
                                        SWardrobeFaceRow{0, 5, false}}) {
        SCOPED_TRACE(::testing::Message() << "gender " << row.gender << " body " << row.body);
        Character(row.gender, row.body);
        CWardrobe* wardrobe = OpenWardrobe();
        ASSERT_NE(wardrobe, nullptr);
        const qelmath::Vec3 base = wardrobe->GetChild(L"BaseUnderPers")->GetPosition3D();
        const float k = CWardrobe::kFigureScale;
        const qelmath::Vec3 accessories = wardrobe->Scroller(0)->GetOffset();
        EXPECT_FLOAT_EQ(accessories.x, base.x + (row.moved ? 30.0f * k : 0.0f));
        EXPECT_FLOAT_EQ(accessories.z, base.z + (row.moved ? -12.0f * k : 0.0f));
        for (int s = 1; s < CWardrobe::kSlots; ++s) {
            EXPECT_FLOAT_EQ(wardrobe->Scroller(s)->GetOffset().x, base.x) << s;
            EXPECT_FLOAT_EQ(wardrobe->Scroller(s)->GetOffset().z, base.z) << s;
        }
        Click(wardrobe->GetChild(L"BBack"));
        for (int i = 0; i < 600 && wardrobe->GetVisible(); ++i) Frame();
        ASSERT_FALSE(wardrobe->GetVisible());
        for (const auto& open : places)
            if (!open->m_closed) open->OnLeave();
    }
}

// Browsing a row brings its pieces beside the figure past the arrows' fade: a piece on its path
// whose fade has left a tenth or less is not drawn at all, however faint; the others are drawn.
TEST_F(WardrobeFrame, APieceBesideTheFigureFadedToATenthIsNotDrawn)
{
    Character(0, 1);
    CWardrobe* wardrobe = OpenWardrobe();
    ASSERT_NE(wardrobe, nullptr);
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    int faint = 0, drawnPieces = 0;
    for (int step = 0; step < 4; ++step) {
        Click(wardrobe->GetChild(L"BLeft01"));
        for (int f = 0; f < 40; ++f) {
            Frame();
            dev.ClearRecords();
            CVelmo::Render();
            for (const auto& d : dev.Draws())
                if (const int a = DrawnOpacity(d); a > 0 && a <= 25) ++faint;
            for (int s = 0; s < CWardrobe::kSlots; ++s)
                for (int i = 0; i < static_cast<int>(wardrobe->Entries(s).size()); ++i)
                    drawnPieces += wardrobe->Preview(s, i).alpha > 0.0f;
        }
    }
    EXPECT_GT(drawnPieces, 0) << "pieces were drawn beside her";
    EXPECT_EQ(faint, 0) << "draws at a tenth or less";
}

// Pressed while the wardrobe still comes in, ACCEPT writes nothing and BACK does not close it; at
// rest, ACCEPT wears the piece in front and BACK closes.
TEST_F(WardrobeFrame, AcceptAndBackAnswerOnlyOnceTheWardrobeHasComeIn)
{
    struct SWardrobeLeaveRow {
        const wchar_t* button;
        bool wears;   // the piece in front is worn after the press at rest
    };
    for (const SWardrobeLeaveRow& row : {SWardrobeLeaveRow{L"BAccept", true}, SWardrobeLeaveRow{L"BBack", false}}) {
        SCOPED_TRACE(qelcore::WideToUtf8(row.button));
        Character(0, 1);
        CWardrobe* wardrobe = OpenWardrobe(false);
        ASSERT_NE(wardrobe, nullptr);
        wardrobe->Scroller(1)->SelectCard(2);   // an owned top: a press taken now would wear it
        CCurveMan* closing = wardrobe->Curve(CWardrobe::kClosing);
        for (int i = 0; i < 600 && closing->GetState() != CCurveMan::kForward; ++i) Frame();
        ASSERT_EQ(closing->GetState(), CCurveMan::kForward) << "the buttons come in";
        Frames(2);
        Click(wardrobe->Button(row.button));
        ASSERT_NE(closing->GetState(), CCurveMan::kBackward);
        EXPECT_EQ(Data().lookColors[1].itemId, 21000) << "nothing worn yet";
        for (int i = 0; i < 600 && wardrobe->Curve(CWardrobe::kLabel3)->GetState() != CCurveMan::kAtEnd; ++i) Frame();
        Frames(60);
        EXPECT_TRUE(wardrobe->GetVisible()) << "still open at rest";
        const int front = wardrobe->Entries(1).empty() ? -1 : wardrobe->Scroller(1)->GetCurrentIndex();
        ASSERT_GT(front, 0) << "an owned top in front";
        Click(wardrobe->Button(row.button));
        for (int i = 0; i < 600 && wardrobe->GetVisible(); ++i) Frame();
        EXPECT_FALSE(wardrobe->GetVisible()) << "closed by the press at rest";
        EXPECT_EQ(Data().lookColors[1].itemId != 21000, row.wears);
        for (const auto& open : places)
            if (!open->m_closed) open->OnLeave();
    }
}

} // namespace home_test
