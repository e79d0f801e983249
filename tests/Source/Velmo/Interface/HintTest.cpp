// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hint.h"
#include "LogSourceLine.h"
#include "ToolkitFixture.h"
#include "qelgame/StaticObject3D.h"

namespace {
// Uses the toolkit fixture unchanged.
class HintTest : public tktest::ToolkitTest {};
} // namespace

// A centre of (0, 0) and a size of 320 × 64 give left −160, right 160, top 32 and bottom −32.
// UpdateLayout stretches the edge pieces along the side they span, and the centre piece takes both
// stretches. The corners sit on the rectangle's corners at the model's y of 200.
TEST_F(HintTest, RectangleAndEdgeStretchesFromCentreAndSize)
{
    CHint hint(core.get());
    ASSERT_EQ(hint.Load(), 0);
    ASSERT_NE(hint.m_label, nullptr);
    EXPECT_EQ(hint.m_maxWidth, 300.0f);
    hint.SetCentre(0.0f, 0.0f);
    hint.SetSize(320.0f, 64.0f);
    hint.UpdateRect();
    EXPECT_EQ(hint.m_left, -160.0f);
    EXPECT_EQ(hint.m_top, 32.0f);
    EXPECT_EQ(hint.m_right, 160.0f);
    EXPECT_EQ(hint.m_bottom, -32.0f);
    hint.UpdateLayout();
    auto* const* p = hint.m_frame.m_pieces;
    EXPECT_EQ(p[CHintFrame::kTop]->GetScaleX(), 10.0f);
    EXPECT_EQ(p[CHintFrame::kLeft]->GetScaleZ(), 2.0f);
    EXPECT_EQ(p[CHintFrame::kCentre]->GetScale(), qelmath::Vec3(10.0f, 1.0f, 2.0f));
    EXPECT_EQ(p[CHintFrame::kBottomRight]->GetPosition3D(), qelmath::Vec3(160.0f, 200.0f, -32.0f));
    EXPECT_EQ(p[CHintFrame::kLeft]->GetPosition3D(), qelmath::Vec3(-160.0f, 200.0f, 0.0f));
}

// The model written here holds the nine hint_fon pieces and hint_est but no hint_netu. Only the
// cross is missing, and its load failure must be logged as filed at hint_netu.
TEST_F(HintTest, MissingCrossIsLoggedAndTheRestStays)
{
    std::string model = "<QELM>";
    for (int i = 1; i <= 9; ++i)
        model += "<Object Name='hint_fon_0" + std::to_string(i) + "' Position='0 200 0'><Quad Width='32' Height='32'/></Object>";
    model += "<Object Name='hint_est' Position='0 200 0'><Quad Width='14' Height='14'/></Object></QELM>";
    Write("Vm_location_menu_hint_01.QELM", model);
    // Only log entries added after this point are searched.
    const size_t before = qelcore::GetLogEntries().size();
    CHint hint(core.get());
    hint.Load();
    EXPECT_EQ(hint.m_frame.m_cross, nullptr);
    EXPECT_NE(hint.m_frame.m_tick, nullptr);
    for (auto* piece : hint.m_frame.m_pieces) EXPECT_NE(piece, nullptr);
    bool logged = false;
    const auto& log = qelcore::GetLogEntries();
    for (size_t i = before; i < log.size(); ++i)
        logged = logged || (log[i].text == L"hint_netu don't loaded." && rwtest::FiledAt(log[i], "hint_netu"));
    EXPECT_TRUE(logged);
}
