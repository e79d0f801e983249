// SPDX-License-Identifier: GPL-3.0-or-later
// The font description record and the engine default taken from config.xml.
#include <gtest/gtest.h>

#include "qelcore/Xml.h"
#include "qelgame/FontInfo.h"

namespace {

using qelgame::SInitInfoFont;

// Checks every field against the built-in values; the default-constructed record and the reset
// global default must both match it.
void ExpectBuiltInDefaults(const SInitInfoFont& f) {
    EXPECT_EQ(f.Name, L"");
    EXPECT_EQ(f.RenderName, L"RS_FONTRENDER");
    EXPECT_EQ(f.RenderNameShadow, L"RS_FONTRENDER");
    EXPECT_EQ(f.RenderNameEffect, L"RS_FONTRENDER");
    EXPECT_EQ(f.ScaleX, 1.0f);
    EXPECT_EQ(f.ScaleY, 1.0f);
    EXPECT_EQ(f.IntervalX, 1);
    EXPECT_EQ(f.IntervalY, 1);
    EXPECT_EQ(f.Width, 0);
    EXPECT_EQ(f.Height, 0);
    EXPECT_EQ(f.Bold, 1);
    EXPECT_EQ(f.MaxChar, 100u);
    EXPECT_EQ(f.Dynamic, 0);
    EXPECT_EQ(f.Resource, 0);
    EXPECT_EQ(f.ScaleRaster, 1);
}

// TearDown resets the global default after each test, so a value one test loads cannot show up in
// the next.
class DefaultFont : public ::testing::Test {
protected:
    void TearDown() override { qelgame::ResetDefInitFont(); }
    const TiXmlElement* Element(const std::string& xml) {
        // A parse failure is reported as a test failure, but the root is still returned to the
        // caller.
        EXPECT_TRUE(doc.Parse(xml));
        return doc.Root();
    }
    qelxml::CXmlDocument doc;
};

TEST_F(DefaultFont, RecordStartsWithTheDocumentedDefaults) {
    ExpectBuiltInDefaults(SInitInfoFont{});
    qelgame::ResetDefInitFont();
    ExpectBuiltInDefaults(qelgame::GetDefInitFont());
}

TEST_F(DefaultFont, ConfigElementSetsEveryField) {
    // Attribute names match in any case: "name" and "RENDERNAMESHADOW" set Name and
    // RenderNameShadow.
    qelgame::LoadDefaultInitFont(Element(
        "<DefaultInit name=\"Arial\" RenderName=\"RS_A\" RENDERNAMESHADOW=\"RS_B\" RenderNameEffect=\"RS_C\" "
        "ScaleX=\"0.5\" ScaleY=\"2\" IntervalX=\"3\" IntervalY=\"-2\" Width=\"10\" Height=\"22\" Bold=\"0\" "
        "MaxChar=\"400\" Dynamic=\"1\" Resource=\"1\" ScaleRaster=\"0\"/>"));
    const SInitInfoFont& f = qelgame::GetDefInitFont();
    EXPECT_EQ(f.Name, L"Arial");
    EXPECT_EQ(f.RenderName, L"RS_A");
    EXPECT_EQ(f.RenderNameShadow, L"RS_B");
    EXPECT_EQ(f.RenderNameEffect, L"RS_C");
    EXPECT_EQ(f.ScaleX, 0.5f);
    EXPECT_EQ(f.ScaleY, 2.0f);
    EXPECT_EQ(f.IntervalX, 3);
    EXPECT_EQ(f.IntervalY, -2);
    EXPECT_EQ(f.Width, 10);
    EXPECT_EQ(f.Height, 22);
    EXPECT_EQ(f.Bold, 0);
    EXPECT_EQ(f.MaxChar, 400u);
    EXPECT_EQ(f.Dynamic, 1);
    EXPECT_EQ(f.Resource, 1);
    EXPECT_EQ(f.ScaleRaster, 0);
}

// Each load starts again from the built-in values, so Bold returns to 1 and ScaleX to 1 when the
// second element leaves them out.
TEST_F(DefaultFont, AbsentAttributesTakeTheBuiltInValuesNotThePreviousDefault) {
    qelgame::LoadDefaultInitFont(Element("<DefaultInit Bold=\"0\" ScaleX=\"3\"/>"));
    qelgame::LoadDefaultInitFont(Element("<DefaultInit Height=\"18\"/>"));
    const SInitInfoFont& f = qelgame::GetDefInitFont();
    EXPECT_EQ(f.Height, 18);
    EXPECT_EQ(f.Bold, 1);
    EXPECT_EQ(f.ScaleX, 1.0f);
}

// A null element is ignored: the Name loaded before stays.
TEST_F(DefaultFont, NullElementLeavesTheDefaultAlone) {
    qelgame::LoadDefaultInitFont(Element("<DefaultInit Name=\"Kept\"/>"));
    qelgame::LoadDefaultInitFont(nullptr);
    EXPECT_EQ(qelgame::GetDefInitFont().Name, L"Kept");
}

// Unlike loading the default, applying changes only the attributes present and keeps the rest of
// the record as it was.
TEST_F(DefaultFont, ApplyChangesOnlyPresentAttributes) {
    SInitInfoFont f;
    f.Name = L"Before";
    f.Width = 5;
    qelgame::ApplyFontAttributes(Element("<Font ScaleY=\"1.5\" MaxChar=\"0x20\"/>"), f);
    EXPECT_EQ(f.Name, L"Before");
    EXPECT_EQ(f.Width, 5);
    EXPECT_EQ(f.ScaleY, 1.5f);
    // MaxChar is read as a number with its base prefix, so "0x20" gives 32.
    EXPECT_EQ(f.MaxChar, 32u);
}

} // namespace
