// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts with the null device: registration, creation, deterministic measuring, drawing passes.
#include "RenderFixture.h"
#include "qelcore/FontResource.h"

using namespace qelcore;
using rendertest::NullRenderTest;
using rendertest::SourcePath;

namespace {
class TextTest : public NullRenderTest {
protected:
    void SetUp() override {
        NullRenderTest::SetUp();
        ASSERT_EQ(render->AddResourceFont(SourcePath("Data/Fonts/DejaVuSans.ttf"),
                                          SourcePath("Data/Fonts/DejaVuSans.metrik.xml")), 0);
        ASSERT_EQ(render->AddResourceFontEffect(L"Font_Interface3", SourcePath("Data/Fonts/DejaVuSans.ttf"),
                                                SourcePath("Data/Fonts/DejaVuSans.effect.xml"),
                                                SourcePath("Data/Fonts/DejaVuSans.metrik.xml")), 0);
        ASSERT_EQ(render->CreateFontW(font, L"DejaVuSans", 20, 0, 0, 0, 100), 0);
    }
    CFont font;
};
} // namespace

TEST_F(TextTest, RegistrationNamesAndFailures) {
    EXPECT_TRUE(render->HasFontResource(L"DejaVuSans"));       // the metric file's name
    EXPECT_TRUE(render->HasFontResource(L"Font_Interface3"));
    EXPECT_FALSE(render->HasFontResource(L"Font_Interface4"));
    EXPECT_LT(render->AddResourceFont(L"X", SourcePath("Data/Fonts/DejaVuSans.ttf"), L"Data\\Fonts\\none.xml"), 0);
    EXPECT_LT(render->AddResourceFont(L"Y", L"Data\\Fonts\\none.ttf", SourcePath("Data/Fonts/DejaVuSans.metrik.xml")), 0);
    EXPECT_LT(render->AddResourceFontEffect(L"Z", SourcePath("Data/Fonts/DejaVuSans.ttf"), L"none.xml",
                                            SourcePath("Data/Fonts/DejaVuSans.metrik.xml")), 0);
    CFont other;
    EXPECT_LT(render->CreateFontW(other, L"NoSuchFont", 20, 1, 0, 0, 100), 0);
    EXPECT_FALSE(other.IsCreated());
    ASSERT_EQ(render->CreateFontW(other, L"dejavusans", 0, 1, 0, 0, 100), 0);
    EXPECT_EQ(other.GetHeight(), 18);   // the design height of the metric file
}

TEST_F(TextTest, MeasuringIsFixedInHeadlessMode) {
    // 0.55 x height per character, one pixel between characters.
    EXPECT_EQ(render->MeasureText(font, L"Hello"), (qelmath::Vec2{5 * 11.0f + 4, 20.0f}));
    EXPECT_EQ(render->MeasureText(font, L"Привет"), (qelmath::Vec2{6 * 11.0f + 5, 20.0f}));
    EXPECT_EQ(render->MeasureText(font, L"ab\nabcd"), (qelmath::Vec2{4 * 11.0f + 3, 20.0f * 2 + 1}));
    EXPECT_EQ(render->MeasureText(font, L""), (qelmath::Vec2{0, 0}));
    EXPECT_EQ(font.GetMaxHChar(), 20);
    font.SetScaleX(2.0f);
    font.SetScaleY(1.5f);
    font.SetIntervalX(3);
    EXPECT_EQ(render->MeasureText(font, L"Hello"), (qelmath::Vec2{5 * 22.0f + 12, 30.0f}));
    EXPECT_EQ(font.GetMaxHChar(), 30);
    // Raster scale changes sharpness, not size.
    font.SetScaleRaster(2);
    EXPECT_EQ(render->MeasureText(font, L"Hello"), (qelmath::Vec2{5 * 22.0f + 12, 30.0f}));
    font.Release();
    EXPECT_EQ(font.GetMaxHChar(), 0);
}

TEST_F(TextTest, DrawingCentresInTheRectUsesTheColourAndRestoresState) {
    const float rect[8] = {100, 50, 300, 90, 200, 40, 1, 1};
    render->SetZEnable(true);
    render->BindDeclaration(render->GetDeclarationID(L"XYZTex1_Diffuse"));
    ASSERT_EQ(render->DrawTextW(font, rect, L"Hello", 0, 0xFF336699u, TF_CENTER | TF_VCENTER, 0xFF000000u, 0), 0);
    ASSERT_EQ(dev->DrawCount(), 1);
    const auto& r = *dev->LastDraw();
    EXPECT_EQ(r.vertexCount, 5 * 6);
    EXPECT_FALSE(r.state.depthTest);
    EXPECT_TRUE(r.state.alphaBlend);
    SVertex first = ReadVertex(r, 0);
    // Centred: (200 - 59) / 2 = 70.5 from the left; the pen is rounded.
    EXPECT_FLOAT_EQ(first.x, std::round(100 + 70.5f) + 0.05f * 20);
    EXPECT_EQ(first.color, 0xFF336699u);
    // Vertically centred: the line's top at 60, the glyph's top 0.8h - 0.7h below it.
    EXPECT_FLOAT_EQ(first.y, 60 + 16 - 14);
    EXPECT_TRUE(render->GetZEnable());
    // The caller's layout is back: its own draw still takes two streams.
    CVertexBuffer pos;
    ASSERT_EQ(render->CreateVertexBuffer(60, 20, 0, 258, 1, pos), 0);
    render->SetVertexBuffer(0, &pos, 0);
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);
}

TEST_F(TextTest, PassesShadowAndOutlineFromTheEffectFile) {
    CFont fx;
    ASSERT_EQ(render->CreateFontW(fx, L"Font_Interface3", 20, 1, 0, 0, 100), 0);
    const float rect[8] = {0, 0, 400, 40, 400, 40, 1, 1};
    ASSERT_EQ(render->DrawTextW(fx, rect, L"Hi", 0, 0xFFFFFFFFu, TF_LEFT, 0xFF000000u, TP_TEXT | TP_SHADOW), 0);
    ASSERT_EQ(dev->DrawCount(), 2);
    SVertex shadow = ReadVertex(dev->Draws()[0], 0), text = ReadVertex(dev->Draws()[1], 0);
    EXPECT_EQ(shadow.color, 0xFF000000u);
    EXPECT_EQ(text.color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(shadow.x - text.x, 2.0f);   // the effect file's offset
    dev->ClearRecords();
    ASSERT_EQ(render->DrawTextW(fx, rect, L"Hi", 0, 0xFFFFFFFFu, TF_LEFT, 0, TP_TEXT | TP_EFFECT), 0);
    EXPECT_EQ(dev->DrawCount(), 9);             // eight outline offsets, then the text
    EXPECT_EQ(ReadVertex(dev->Draws()[0], 0).color, 0xFF202020u);
    // Characters to skip, and the font's character limit.
    dev->ClearRecords();
    fx.Release();
    ASSERT_EQ(render->CreateFontW(fx, L"Font_Interface3", 20, 1, 0, 0, 3), 0);
    ASSERT_EQ(render->DrawTextW(fx, rect, L"abcdef", 1, 0xFFFFFFFFu, TF_LEFT, 0, TP_TEXT), 0);
    EXPECT_EQ(dev->LastDraw()->vertexCount, 3 * 6);
    EXPECT_EQ(render->DrawTextW(fx, rect, L"abc", 7, 0xFFFFFFFFu, TF_LEFT, 0, TP_TEXT), 0);
    EXPECT_EQ(dev->DrawCount(), 1);
}

TEST_F(TextTest, WordsWrapAtTheRectWidthAndLinesStepByHeightAndInterval) {
    const float rect[8] = {10, 100, 60, 200, 50, 100, 1, 1};
    ASSERT_EQ(render->DrawTextW(font, rect, L"aa bb cc", 0, 0xFFFFFFFFu, TF_LEFT | TF_WORDBREAK, 0, TP_TEXT), 0);
    const auto& r = *dev->LastDraw();
    ASSERT_EQ(r.vertexCount, 6 * 6);   // the spaces at the breaks are not drawn
    // Glyph 4 is the first "c": third line, each line 20 + 1 below the last.
    SVertex c = ReadVertex(r, 4 * 6);
    EXPECT_FLOAT_EQ(c.x, 10 + 0.05f * 20);
    EXPECT_FLOAT_EQ(c.y, 100 + 2 * 21 + 16 - 14);
    // Without the flag it stays one line past the rect.
    ASSERT_EQ(render->DrawTextW(font, rect, L"aa bb cc", 0, 0xFFFFFFFFu, TF_LEFT, 0, TP_TEXT), 0);
    EXPECT_EQ(dev->LastDraw()->vertexCount, 6 * 6);
    EXPECT_FLOAT_EQ(ReadVertex(*dev->LastDraw(), 4 * 6).y, 100 + 16 - 14);
}

TEST(FontFiles, CharacterRanges) {
    std::u32string set;
    ASSERT_TRUE(ParseCharRanges(L"0041-0043, 0410 ,0041", set));
    EXPECT_EQ(set, U"ABCА");
    std::u32string bad;
    EXPECT_FALSE(ParseCharRanges(L"0043-0041", bad));
    EXPECT_FALSE(ParseCharRanges(L"zz", bad));
    EXPECT_FALSE(ParseCharRanges(L"0000-10FFFF", bad));   // refuses huge sets
}
