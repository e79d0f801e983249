// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include "ToolkitFixture.h"
#include "UniHint.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

namespace {

// The fixture loads a fresh hint per test. TearDown destroys the hint before the base fixture,
// while the core it was made on is still alive.
class UniHintTest : public tktest::ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        hint = std::make_unique<CUniHint>(core.get());
        hint->Load();
    }
    void TearDown() override
    {
        hint.reset();
        ToolkitTest::TearDown();
    }
    std::unique_ptr<CUniHint> hint;
};

// Records are heap-allocated and handed to Show. The last test expects the hint to free the ones
// it drops.
SHintRecord* Line(const wchar_t* text, int align = 0, int style = 0, int mark = 0, int advance = 1, float w = 200)
{
    return new SHintRecord(text, align, style, mark, advance, w);
}

} // namespace

TEST_F(UniHintTest, LoadsFrameMarksAndTwoPoolsFromItsLayout)
{
    for (auto* piece : hint->Frame().m_pieces) EXPECT_NE(piece, nullptr);
    EXPECT_NE(hint->Frame().m_tick, nullptr);
    EXPECT_NE(hint->Frame().m_cross, nullptr);
    // These limits come from the hint's layout, not from the code.
    EXPECT_EQ(hint->m_maxWidth, 300.0f);
    EXPECT_EQ(hint->m_minHeight, 24.0f);
    EXPECT_EQ(hint->m_shown, 0);
}

TEST_F(UniHintTest, EmptyShowGivesAFrameOfMinHeight)
{
    hint->Show(0);
    hint->Update(0.1f);
    EXPECT_EQ(hint->m_shown, 1);
    EXPECT_EQ(hint->GetFrameHeight(), 24.0f);
    // An empty hint uses the 24 minimum height. The centre piece scales by (24 + 1.75) × 0.03125 =
    // 0.8046875, and the width gives (300 + 1.75) × 0.03125 = 9.4296875.
    EXPECT_FLOAT_EQ(hint->Frame().m_pieces[CHintFrame::kCentre]->GetScaleZ(), (24.0f + 1.75f) * 0.03125f);
    EXPECT_FLOAT_EQ(hint->Frame().m_pieces[CHintFrame::kCentre]->GetScaleX(), (300.0f + 1.75f) * 0.03125f);
    // Alpha rises 4 per second, so after 0.1 s it is 0.4 and it is full after 0.25 s.
    EXPECT_FLOAT_EQ(hint->m_alpha, 0.4f);
}

TEST_F(UniHintTest, WideRecordsWrapAtTheMaxWidth)
{
    std::wstring longText;
    for (int i = 0; i < 40; ++i) longText += L"word ";
    // The record asks for 500 but wraps at the 300 max width, so the text splits into several
    // lines.
    hint->Show(1, Line(longText.c_str(), 0, 0, 0, 1, 500.0f));
    ASSERT_EQ(hint->Lines().size(), 1u);
    EXPECT_LE(hint->Lines()[0]->label->GetTextWidth(), 300.0f);
    EXPECT_GT(hint->Lines()[0]->label->GetLines().size(), 1u);
}

// A building's name on a narrow hint is never cut inside a word: the panel widens to the
// word, its frame with it, and a flush-left line starts at the wider panel's edge.
TEST_F(UniHintTest, AWordWiderThanThePanelWidensItInsteadOfBeingCut)
{
    // "Dolphinarium" at 40 widens the panel, and "Flying club" at 115 fits as is. "The grand
    // Dolphinarium" wraps, yet still widens to its longest word.
    struct Case { const wchar_t* text; float width; bool widens; };
    for (const Case c : {Case{L"Dolphinarium", 40.0f, true}, Case{L"Flying club", 115.0f, false},
                         Case{L"The grand Dolphinarium", 40.0f, true}}) {
        hint->m_maxWidth = c.width;
        hint->Show(1, Line(c.text, 0, 0, 0, 1, c.width));
        hint->Update(0.1f);
        ASSERT_EQ(hint->Lines().size(), 1u) << c.text;
        CUniHint::SLine* line = hint->Lines()[0];
        const std::vector<std::wstring> lines = line->label->GetLines();
        if (c.widens) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), L"Dolphinarium"), lines.end()) << c.text;
        }
        const float text = line->label->GetTextWidth();
        if (c.widens) {
            EXPECT_GT(hint->GetFrameWidth(), c.width) << c.text;
            EXPECT_GE(hint->GetFrameWidth(), text) << c.text;
            EXPECT_FLOAT_EQ(hint->Frame().m_pieces[CHintFrame::kCentre]->GetScaleX(),
                            (hint->GetFrameWidth() + 1.75f) * 0.03125f) << c.text;
        } else {
            EXPECT_FLOAT_EQ(hint->GetFrameWidth(), c.width) << c.text;
        }
        // A flush-left line's centre is half its text width minus half the frame width. For
        // example, 100 wide text in a 300 frame gives −100, so the left edge meets the widened
        // panel's edge.
        EXPECT_FLOAT_EQ(line->offsetX, text / 2 - hint->GetFrameWidth() / 2) << c.text;
    }
    // The next hint asks its own width again.
    hint->m_maxWidth = 300.0f;
    // Resetting the max width shows that the widening does not stick to the next hint.
    hint->Show(1, Line(L"Bank"));
    EXPECT_FLOAT_EQ(hint->GetFrameWidth(), 300.0f);
}

TEST_F(UniHintTest, NonAdvancingLinesShareTheRowAndTheFirstAlwaysAdvances)
{
    // The first two records do not advance and the third does, so "Name" and "100" share one row.
    hint->Show(3, Line(L"Name", 0, 0, 0, 0), Line(L"100", 1, 0, 0, 0), Line(L"Second row", 0, 1, 0, 1));
    const auto& lines = hint->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->advance, 1);
    // The first line advanced only because it was forced to after its height was counted.
    const float h0 = lines[0]->height, h2 = lines[2]->height;
    EXPECT_FLOAT_EQ(hint->m_contentHeight, h2);
    // Traced with all heights 20, the shared row's second line sits at offset 0 and the second row
    // at 20.
    EXPECT_FLOAT_EQ(lines[1]->offsetZ, lines[1]->height / 2 + h0 - h2 / 2 - h0);
    EXPECT_FLOAT_EQ(lines[2]->offsetZ, h2 / 2 + h0 - h2 / 2);
    // Flush left and flush right offsets from the panel centre.
    EXPECT_FLOAT_EQ(lines[0]->offsetX, lines[0]->label->GetTextWidth() / 2 - 150.0f);
    EXPECT_FLOAT_EQ(lines[1]->offsetX, 150.0f - lines[1]->label->GetTextWidth() / 2);
    // Drawn where the offsets say: the first from the panel's left edge, the second up to its right edge
    // (screen pixels; the panel is centred at x 0).
    hint->Update(0.1f);
    float r0[8], r1[8];
    lines[0]->label->GetTextRect(r0);
    lines[1]->label->GetTextRect(r1);
    // The screen centre is at x 512, so the left line starts at 362 and the right line ends at
    // 662.
    EXPECT_NEAR(r0[0], 512.0f - 150.0f, 0.5f);
    EXPECT_NEAR(r1[2], 512.0f + 150.0f, 0.5f);
}

TEST_F(UniHintTest, MarkedRightLinesLeaveTheMarkColumnAndOtherAlignmentsCentre)
{
    hint->Show(2, Line(L"Diploma", 1, 0, 1, 1), Line(L"Middle", 2, 0, 0, 1));
    const auto& lines = hint->Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A marked flush-right line ends 24 before the right edge, leaving the mark column clear.
    // Centre alignment gives offset 0.
    EXPECT_FLOAT_EQ(lines[0]->offsetX, 150.0f - (24.0f + lines[0]->label->GetTextWidth() / 2));
    EXPECT_EQ(lines[1]->offsetX, 0.0f);
    hint->Update(0.1f);
    float r0[8], r1[8];
    lines[0]->label->GetTextRect(r0);
    lines[1]->label->GetTextRect(r1);
    EXPECT_NEAR(r0[2], 512.0f + 150.0f - 24.0f, 0.5f) << "up to the mark column, a gap before it";
    EXPECT_NEAR((r1[0] + r1[2]) / 2.0f, 512.0f, 0.5f) << "centred";
    hint->Render();
    // The tick is placed at 143, 7 in from the panel's right edge.
    EXPECT_FLOAT_EQ(hint->Frame().m_tick->GetPosition3D().x, 150.0f - 7.0f);
}

// Whatever their alignment and length, a marked line's words keep a gap from their tick or cross.
TEST_F(UniHintTest, AMarkedLinesWordsKeepAGapFromItsMark)
{
    std::wstring longText;
    for (int i = 0; i < 30; ++i) longText += L"task ";
    const std::wstring texts[] = {L"Buy a sofa", longText};
    for (const std::wstring& text : texts)
        for (int align : {0, 1, 2})
            for (int mark : {1, 2}) {
                // Each combination of short or wrapping text, three alignments and two marks is
                // checked on a 600-wide record capped at 300.
                hint->Show(1, Line(text.c_str(), align, 0, mark, 1, 600.0f));
                hint->Update(0.1f);
                // The mark's box is read only after Render has positioned it.
                hint->Render();   // places the line's mark
                float l = 0, b = 0, r = 0, t = 0;
                ASSERT_TRUE(hint->LineRect(0, l, b, r, t));
                qelmath::Vec3 low, high;
                (mark == 1 ? hint->Frame().m_tick : hint->Frame().m_cross)->GetAABBox(low, high, 1);
                EXPECT_NEAR(high.x, 150.0f, 0.5f) << "the mark stands at the panel's right edge";
                EXPECT_GE(low.x - r, CUniHint::kMarkGap - 0.5f) << "align " << align << " mark " << mark << " "
                                                                << text.size();
                EXPECT_GE(l, -150.0f - 0.5f) << "inside the panel";
            }
}

TEST_F(UniHintTest, SetPositionKeepsThePanelOnScreenOnlyInModeZero)
{
    hint->Show(0);
    // In mode 0 x is clamped to ±338 and z to −360. Mode 1 places the panel at (x, 200, y) with no
    // clamp.
    hint->SetPosition(600.0f, 0.0f, 0);
    EXPECT_EQ(hint->GetPosition3D().x, 338.0f);
    hint->SetPosition(-600.0f, -500.0f, 0);
    EXPECT_EQ(hint->GetPosition3D().x, -338.0f);
    EXPECT_EQ(hint->GetPosition3D().z, -360.0f);
    hint->SetPosition(600.0f, 10.0f, 1);
    EXPECT_EQ(hint->GetPosition3D(), qelmath::Vec3(600.0f, 200.0f, 10.0f));
}

TEST_F(UniHintTest, HideFadesOutOverAQuarterSecond)
{
    hint->Show(1, Line(L"x"));
    // Twenty 0.05 s steps take alpha to 1.
    for (int i = 0; i < 20; ++i) hint->Update(0.05f);
    ASSERT_EQ(hint->m_alpha, 1.0f);
    hint->Hide();
    // After 0.2 s of fading the hint is still shown, and it turns off by 0.3 s. Once off, Render
    // draws nothing.
    for (int i = 0; i < 4; ++i) hint->Update(0.05f);
    EXPECT_EQ(hint->m_shown, 1);
    hint->Update(0.05f);
    hint->Update(0.05f);
    EXPECT_EQ(hint->m_shown, 0);
    const size_t draws = dev->Draws().size();
    hint->Render();
    EXPECT_EQ(dev->Draws().size(), draws);
}

// Item hints come from catalogue data: more lines than a pool holds must not overrun it.
TEST_F(UniHintTest, LinesBeyondThePoolAreDroppedAndFreed)
{
    // 25 style-0 records, one style-1 record and a null entry: 21 lines remain, and exactly one
    // log entry reports the overflow.
    std::vector<SHintRecord*> records;
    for (int i = 0; i < 25; ++i) records.push_back(Line(L"req"));
    records.push_back(Line(L"other style", 0, 1));
    records.push_back(nullptr);
    const size_t before = qelcore::GetLogEntries().size();
    hint->Show(records);
    EXPECT_EQ(hint->Lines().size(), 21u);
    EXPECT_EQ(qelcore::GetLogEntries().size(), before + 1);
    // Each Show empties the pools, so earlier lines do not add to the count.
    hint->Show(2, Line(L"a"), Line(L"b"));   // pools start over
    EXPECT_EQ(hint->Lines().size(), 2u);
}
