// SPDX-License-Identifier: GPL-3.0-or-later
// Colourable objects: parts from an element, tinted drawing, shared parts.
#include "ColorObj.h"
#include "HeadlessCoreFixture.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

#include <array>
#include <cstring>
#include <vector>

namespace tk2 {

class ColorObj : public Toolkit2Test {
protected:
    // Wraps the attributes in a self-closing ColorObj tag and parses it into the fixture's doc.
    // EXPECT_TRUE records a parse failure without stopping the test, so the root is returned
    // either way.
    TiXmlElement* Element(const std::string& attrs) {
        EXPECT_TRUE(doc.Parse("<ColorObj " + attrs + "/>"));
        return doc.Root();
    }
    // ModelName2 names an object the model file lacks, which the part tests expect to leave
    // kModel2 empty while the other parts load.
    static std::string SofaAttrs() {
        return R"(Name="Sofa" ItemID="7" GroupID="3" FileName="Vm_toolkit2_demo.QELM" ModelName="demo_sofa" )"
               R"(ColorModelName="c_demo_sofa" ColorModelName2="c2_demo_sofa" ShadowModelName="demo_sofa_shadow" )"
               R"(ModelName2="no_such_object")";
    }
    // RGB of the first vertex of a draw.
    uint32_t DrawRgb(size_t index) const { return VertexOf(dev->Draws()[index].vertexBytes, 0).color & 0xFFFFFF; }
    // A fixture member, so the parsed element stays alive after Element returns and a later
    // constructor can read doc.Root() again.
    qelxml::CXmlDocument doc;
};

TEST_F(ColorObj, AnElementWithoutFileHasNoPartsButRandomColours) {
    // Seeding, drawing three values and reseeding makes r hold the same three numbers that a's
    // constructor draws next, so the expected colour can be computed here.
    qel::SRand(99);
    const float r[3] = {qel::Rand01(), qel::Rand01(), qel::Rand01()};
    qel::SRand(99);
    CColorObj a(core.get(), Element(R"(Name="Lamp" ItemID="12")"));
    // b reads the same element just after a, so it takes the next values of the random sequence
    // and ends up with a different colour.
    CColorObj b(core.get(), doc.Root());
    EXPECT_EQ(a.GetName(), L"Lamp");
    EXPECT_EQ(a.GetItemID(), 12);
    EXPECT_EQ(a.GetGroupID(), -1);
    EXPECT_EQ(a.GetColorParts(), 1);
    for (int p = 0; p < CColorObj::kPartCount; ++p) EXPECT_EQ(a.GetPart(CColorObj::EPart(p)), nullptr);
    // Hue is r0 * 360, saturation 0.8 to 1.0 and light 0.45 to 0.55. For example, r = {0.5, 0, 1}
    // gives HslToRgba(180, 0.8, 0.55).
    const SColorRGBA want = HslToRgba(r[0] * 360.0f, 0.8f + 0.2f * r[1], 0.45f + 0.1f * r[2]);
    EXPECT_FLOAT_EQ(a.GetColor(0).r, want.r);
    EXPECT_FLOAT_EQ(a.GetColor(0).g, want.g);
    EXPECT_FLOAT_EQ(a.GetColor(0).b, want.b);
    // A weighted sum of the channels compares the two colours as one number. It differs unless the
    // draws happen to collide.
    EXPECT_NE(a.GetColor(0).r + a.GetColor(0).g * 3 + a.GetColor(0).b * 7,
              b.GetColor(0).r + b.GetColor(0).g * 3 + b.GetColor(0).b * 7);
    // With no parts, Render returns 0 and adds no draw to the device.
    size_t before = DrawCount();
    EXPECT_EQ(a.Render(), 0);
    EXPECT_EQ(DrawCount(), before);
    EXPECT_FLOAT_EQ(a.GetAlpha(), 1.0f);
    EXPECT_EQ(a.GetPosition3D(), qelmath::Vec3());
}

TEST_F(ColorObj, PartsLoadAndDrawFlatInTheirColoursBeforeTheModels) {
    CColorObj o(core.get(), Element(SofaAttrs()));
    EXPECT_EQ(o.GetItemID(), 7);
    EXPECT_EQ(o.GetGroupID(), 3);
    // ColorModelName and ColorModelName2 each give a colour part, hence 2.
    EXPECT_EQ(o.GetColorParts(), 2);
    EXPECT_NE(o.GetPart(CColorObj::kModel), nullptr);
    EXPECT_EQ(o.GetPart(CColorObj::kModel2), nullptr);   // failed to load: left empty
    EXPECT_EQ(o.GetPart(CColorObj::kColor3), nullptr);   // never from an element
    o.SetColor(1, 0, 0, 1);
    o.SetColor2(0, 0, 1, 1);
    size_t before = DrawCount();
    o.Render();
    // The colour parts are drawn first in their set colours, then the model and the shadow. The
    // failed kModel2 adds no draw.
    ASSERT_EQ(DrawCount(), before + 4);   // colour 1, colour 2, model, shadow
    EXPECT_EQ(DrawRgb(before), 0xFF0000u);
    EXPECT_EQ(DrawRgb(before + 1), 0x0000FFu);
    EXPECT_EQ(DrawRgb(before + 2), 0xFFFFFFu);   // the model in its own colours
    // Each channel is clamped to 0..1 and rounded onto a byte, with alpha in the top byte. 0.5
    // becomes 0x80, 0.25 becomes 0x40, 2.0 clamps to 0xFF and alpha -1 clamps to 0x00, giving
    // 0x008040FF.
    EXPECT_EQ(CColorObj::ToArgb({0.5f, 0.25f, 2.0f, -1.0f}), 0x008040FFu);
}

TEST_F(ColorObj, CopiesShareTheirPartsSafely) {
    // Allocated with new so source and copy can be destroyed in the middle of the test while
    // assigned lives on.
    auto* source = new CColorObj(core.get(), Element(SofaAttrs()));
    CColorObj::PartPtr model = source->GetPart(CColorObj::kModel);
    ASSERT_NE(model, nullptr);
    auto* copy = new CColorObj(*source);
    CColorObj assigned;
    assigned = *copy;
    EXPECT_EQ(copy->GetPart(CColorObj::kModel), model);
    EXPECT_EQ(assigned.GetPart(CColorObj::kColor1), source->GetPart(CColorObj::kColor1));
    EXPECT_EQ(assigned.GetName(), L"Sofa");
    // There are four holders: the local model, source, copy and assigned. Copy construction and
    // assignment share the part pointer rather than loading again.
    EXPECT_EQ(model.use_count(), 4);
    delete source;
    delete copy;   // no double free: the parts outlive both while others hold them
    // After both deletes only the local pointer and assigned remain, so the part is still loaded
    // and drawable.
    EXPECT_EQ(model.use_count(), 2);
    size_t before = DrawCount();
    assigned.Render();
    EXPECT_EQ(DrawCount(), before + 4);
    EXPECT_TRUE(model->IsLoaded());
}

TEST_F(ColorObj, PlacementReachesEveryPart) {
    CColorObj o(core.get(), Element(SofaAttrs()));
    // SetPartsPosition sets all three axes. The later X and Z setters override only their own
    // axis, leaving y at 200.
    o.SetPartsPosition({10, 200, 20});
    o.SetPositionX3D(-40);
    o.SetPositionZ3D(60);
    o.RotateAxisY(0.5f);
    o.SetScaleX(2);
    o.SetAlpha(0.25f);
    for (auto p : {CColorObj::kColor1, CColorObj::kColor2, CColorObj::kModel, CColorObj::kShadow}) {
        const auto& part = o.GetPart(p);
        EXPECT_EQ(part->GetPosition3D(), qelmath::Vec3(-40, 200, 60));
        EXPECT_FLOAT_EQ(part->GetScaleX(), 2.0f);
        EXPECT_FLOAT_EQ(part->GetAlpha(), 0.25f);
        // The rotation reaches every part except the shadow, which stays at angle 0.
        EXPECT_FLOAT_EQ(part->GetAngleAxisY(), p == CColorObj::kShadow ? 0.0f : 0.5f);
    }
    EXPECT_FLOAT_EQ(o.GetAlpha(), 0.25f);
    EXPECT_EQ(o.GetPosition3D(), qelmath::Vec3(-40, 200, 60));
}

TEST_F(ColorObj, WithoutAModelColourPartOneGivesTheAlpha) {
    CColorObj o(core.get(), Element(R"(FileName="Vm_toolkit2_demo.QELM" ColorModelName="c_demo_sofa" ShadowModelName="demo_sofa_shadow")"));
    ASSERT_NE(o.GetPart(CColorObj::kColor1), nullptr);
    o.GetPart(CColorObj::kColor1)->SetAlpha(0.4f);
    // With no kModel part, the object's alpha is read from colour part 1.
    EXPECT_FLOAT_EQ(o.GetAlpha(), 0.4f);
    size_t before = DrawCount();
    o.Render();
    // Only colour part 1 and the shadow exist here, so two draws.
    EXPECT_EQ(DrawCount(), before + 2);   // colour part 1, then the shadow
    // Code-built object with a third colour part.
    CColorObj built;
    // built shares o's colour part as its third part. SetColorParts(3) is what makes Render draw
    // it, in SetColor3's green.
    built.SetPart(CColorObj::kColor3, o.GetPart(CColorObj::kColor1));
    built.SetColorParts(3);
    built.SetColor3(0, 1, 0, 1);
    built.Render();
    ASSERT_EQ(DrawCount(), before + 3);
    EXPECT_EQ(DrawRgb(before + 2), 0x00FF00u);
    // LoadParts and UnLoadParts with count 3 report 1 for the single part this object holds.
    EXPECT_EQ(built.LoadParts(3), 1);
    EXPECT_EQ(built.UnLoadParts(3), 1);
}

// The model-view-projection of each draw from `first` on.
std::vector<std::array<float, 16>> Transforms(const qelcore::CNullRenderDevice& dev, size_t first) {
    std::vector<std::array<float, 16>> out;
    for (size_t i = first; i < dev.Draws().size(); ++i) {
        std::array<float, 16> m{};
        // Copies each draw's 16-float model-view-projection so two renders can be compared matrix
        // by matrix.
        std::memcpy(m.data(), dev.Draws()[i].state.mvp, sizeof(float) * 16);
        out.push_back(m);
    }
    return out;
}

TEST_F(ColorObj, RaisedDrawingLiftsEveryPartForTheDrawAndPutsItBack) {
    CColorObj o(core.get(), Element(SofaAttrs()));
    o.SetPartsPosition({30, 100, -20});
    o.SetColor(1, 0, 0, 1);
    o.SetColor2(0, 0, 1, 1);
    // What a raised drawing must look like: the object moved up, drawn, moved back.
    o.SetPartsPosition({30, 100 + 25, -20});
    size_t before = DrawCount();
    o.Render();
    const auto lifted = Transforms(*dev, before);
    const uint32_t liftedRgb[2] = {DrawRgb(before), DrawRgb(before + 1)};
    o.SetPartsPosition({30, 100, -20});
    before = DrawCount();
    o.Render();
    // Guards the comparison below: if a lift of 25 did not change the matrices, matching them
    // would prove nothing.
    ASSERT_NE(Transforms(*dev, before), lifted) << "a lift of 25 must show in the draws";

    before = DrawCount();
    EXPECT_EQ(o.RenderRaised(25), 0);
    ASSERT_EQ(DrawCount(), before + 4);   // colour 1, colour 2, model, shadow
    EXPECT_EQ(Transforms(*dev, before), lifted);
    EXPECT_EQ(DrawRgb(before), liftedRgb[0]);
    EXPECT_EQ(DrawRgb(before + 1), liftedRgb[1]);
    // After the raised draw, every part present is back at y 100, so RenderRaised leaves no
    // lasting offset.
    for (int p = 0; p < CColorObj::kPartCount; ++p) {
        if (const auto& part = o.GetPart(CColorObj::EPart(p))) {
            EXPECT_EQ(part->GetPosition3D(), qelmath::Vec3(30, 100, -20)) << "part " << p << " put back";
        }
    }
}

TEST_F(ColorObj, RaisedDrawingWithoutAModelDrawsOnlyTheShadows) {
    CColorObj o(core.get(), Element(R"(FileName="Vm_toolkit2_demo.QELM" ColorModelName="c_demo_sofa" ShadowModelName="demo_sofa_shadow")"));
    ASSERT_NE(o.GetPart(CColorObj::kColor1), nullptr);
    ASSERT_NE(o.GetPart(CColorObj::kShadow), nullptr);
    size_t before = DrawCount();
    o.RenderRaised(10);
    // Without a model, RenderRaised draws only the shadow, unlike Render, which also draws colour
    // part 1.
    EXPECT_EQ(DrawCount(), before + 1);   // the shadow only; the colour part waits for a model
}

// A piece with a colour of its own starts in it whatever the random draw, and a reset brings colours 1
// and 2 back to it; without one the reset gives white and the start stays random. A malformed colour is
// no colour.
TEST_F(ColorObj, APiecesOwnColourIsItsStartAndItsReset) {
    // "green" is not a number list, so that piece behaves like one with no Color attribute.
    struct SCase { const char* attrs; bool own; SColorRGBA reset; } const cases[] = {
        {R"(ItemID="1" Color="0.25 0.5 0.75 1")", true, {0.25f, 0.5f, 0.75f, 1.0f}},
        {R"(ItemID="2")", false, {1.0f, 1.0f, 1.0f, 1.0f}},
        {R"(ItemID="3" Color="green")", false, {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attrs);
        // Two seeds show that an own colour ignores the random draw.
        for (unsigned seed : {1u, 77u}) {
            qel::SRand(seed);
            CColorObj o(core.get(), Element(c.attrs));
            // Pieces without an own colour start random, so only their reset is checked.
            if (c.own) {
                for (int i = 0; i < 2; ++i) {
                    EXPECT_FLOAT_EQ(o.GetColor(i).r, c.reset.r);
                    EXPECT_FLOAT_EQ(o.GetColor(i).g, c.reset.g);
                    EXPECT_FLOAT_EQ(o.GetColor(i).b, c.reset.b);
                }
            }
            o.SetColor(0.1f, 0.2f, 0.3f, 1.0f);
            o.SetColor2(0.4f, 0.5f, 0.6f, 1.0f);
            o.ResetColor();
            for (int i = 0; i < 2; ++i) {
                EXPECT_FLOAT_EQ(o.GetColor(i).r, c.reset.r) << i;
                EXPECT_FLOAT_EQ(o.GetColor(i).g, c.reset.g) << i;
                EXPECT_FLOAT_EQ(o.GetColor(i).b, c.reset.b) << i;
                EXPECT_FLOAT_EQ(o.GetColor(i).a, c.reset.a) << i;
            }
        }
    }
}

} // namespace tk2
