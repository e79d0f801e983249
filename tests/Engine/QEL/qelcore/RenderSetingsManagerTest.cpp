// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: names, ids, blend presets, declaration layouts; FVF codes and colours.
#include "RenderFixture.h"
#include "qelcore/D3DStateTable.h"

using namespace qelcore;
using rendertest::NullRenderTest;

// Every preset name the game binds must resolve to an id of 0 or more. Unknown and empty names
// give -1.
TEST_F(NullRenderTest, GameSettingsFileHasEveryNameTheGameUses) {
    for (const wchar_t* name : {L"MT_TEXTURE_ALPHA_LOGO", L"RS_FONTRENDER", L"MT_PARTICLE", L"MT_PARTICLE_OVERLAY",
                                L"MT_TEXTURE_ALPHA", L"MT_TEXTURE_ADD"})
        EXPECT_GE(render->GetRenderSetingID(name), 0) << std::string(name, name + wcslen(name));
    EXPECT_EQ(render->GetRenderSetingID(L"MT_NO_SUCH"), -1);
    EXPECT_EQ(render->GetDeclarationID(L"NoSuchDeclaration"), -1);
    EXPECT_EQ(render->GetDeclarationID(L""), -1);
}

// MT_PARTICLE is plain alpha blending (SrcAlpha, InvSrcAlpha), and MT_PARTICLE_OVERLAY is additive
// (dest One).
TEST_F(NullRenderTest, BlendPresetsOfParticles) {
    auto* mgr = render->GetRenderSetingsManager();
    const SRenderSeting* alpha = mgr->GetSeting(render->GetRenderSetingID(L"MT_PARTICLE"));
    const SRenderSeting* add = mgr->GetSeting(render->GetRenderSetingID(L"MT_PARTICLE_OVERLAY"));
    ASSERT_TRUE(alpha && add);
    EXPECT_TRUE(alpha->alphaBlend);
    EXPECT_EQ(alpha->srcBlend, BLEND_SRCALPHA);
    EXPECT_EQ(alpha->destBlend, BLEND_INVSRCALPHA);
    EXPECT_TRUE(add->alphaBlend);
    EXPECT_EQ(add->destBlend, BLEND_ONE);
}

// Each row gives a declaration name, its stream 0 and stream 1 strides, whether it has a colour,
// and its uv set count.
struct SDeclCase { const wchar_t* name; int stride0; int stride1; bool diffuse; int texCoords; };

TEST_F(NullRenderTest, DeclarationStrides) {
    // Worked strides: XYZDiffuseTex1 = 12 + 4 + 8 = 24; XYZTex1_Diffuse = 12 + 8 = 20 with a
    // 4-byte colour on stream 1; XYZDiffuse = 16; XYZTex1 = 20; XYZNormal = 12 + 12 = 24.
    const SDeclCase cases[] = {
        {L"XYZDiffuseTex1", 24, 0, true, 1},
        {L"XYZTex1_Diffuse", 20, 4, true, 1},
        {L"XYZDiffuse", 16, 0, true, 0},
        {L"XYZTex1", 20, 0, false, 1},
        {L"XYZNormal", 24, 0, false, 0},
    };
    for (const auto& c : cases) {
        const SDeclaration* d = render->GetRenderSetingsManager()->GetDeclaration(render->GetDeclarationID(c.name));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->stride, c.stride0);
        EXPECT_EQ(d->streamStrides[0], c.stride0);
        EXPECT_EQ(d->streamStrides[1], c.stride1);
        EXPECT_EQ(d->hasDiffuse, c.diffuse);
        EXPECT_EQ(d->texCoords, c.texCoords);
    }
    // The logo and the points put the colour at 12 and the uv at 16.
    const SDeclaration* d = render->GetRenderSetingsManager()->GetDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    ASSERT_EQ(d->elements.size(), 3u);
    EXPECT_EQ(d->elements[1], (SVertexElement{0, 12, EVertexUsage::Diffuse}));
    EXPECT_EQ(d->elements[2], (SVertexElement{0, 16, EVertexUsage::TexCoord}));
}

TEST(RenderSetingsFile, LaterFileReplacesByNameKeepsIdsAndSkipsBadEntries) {
    CRenderSetingsManager mgr;
    // Three entries are accepted: A, B (lower-case tag and attribute names are accepted) and
    // Stream3. The nameless preset, the unknown usage and stream 7 are skipped.
    ASSERT_EQ(mgr.LoadSetingsFromText(R"(<RenderSetings>
        <RenderSeting Name="A" AlphaBlend="1" SrcBlend="2" DestBlend="ONE"/>
        <renderseting Name="B" srcblend="SRCALPHA" DestBlend="junk"/>
        <RenderSeting AlphaBlend="1"/>
        <Declaration Name="Bad"><Element Usage="NOPE"/></Declaration>
        <Declaration Name="Stream3"><Element Stream="3" Usage="DIFFUSE"/></Declaration>
        <Declaration Name="Over"><Element Stream="7" Usage="DIFFUSE"/></Declaration>
      </RenderSetings>)", L"first"), 3);
    int a = mgr.GetRenderSetingID(L"A"), b = mgr.GetRenderSetingID(L"B");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // A numeric blend value of 2 is read as BLEND_ONE, just as the name ONE is.
    EXPECT_EQ(mgr.GetSeting(a)->srcBlend, BLEND_ONE);
    EXPECT_EQ(mgr.GetSeting(a)->destBlend, BLEND_ONE);
    EXPECT_EQ(mgr.GetSeting(b)->srcBlend, BLEND_SRCALPHA);
    EXPECT_EQ(mgr.GetSeting(b)->destBlend, BLEND_INVSRCALPHA);  // unknown name: the default
    EXPECT_EQ(mgr.GetDeclarationID(L"Bad"), -1);
    EXPECT_EQ(mgr.GetDeclarationID(L"Over"), -1);
    // A stream-3 declaration with only a colour gets a 4-byte stride on stream 3, so stream 3 is
    // allowed where 7 is not.
    EXPECT_EQ(mgr.GetDeclaration(mgr.GetDeclarationID(L"Stream3"))->streamStrides[3], 4);
    // Only the two presets count here; declarations are kept apart.
    EXPECT_EQ(mgr.GetSetingCount(), 2u);

    // The second text returns 2. A is replaced in place and keeps its id, and new C takes id 2
    // after A = 0 and B = 1.
    ASSERT_EQ(mgr.LoadSetingsFromText(R"(<R><RenderSeting Name="A" AlphaBlend="0"/><RenderSeting Name="C"/></R>)", L"second"), 2);
    EXPECT_EQ(mgr.GetRenderSetingID(L"A"), a);
    EXPECT_FALSE(mgr.GetSeting(a)->alphaBlend);
    EXPECT_EQ(mgr.GetRenderSetingID(L"C"), 2);
    // Ids out of range, high or negative, give nullptr.
    EXPECT_EQ(mgr.GetSeting(99), nullptr);
    EXPECT_EQ(mgr.GetSeting(-1), nullptr);
}

// A missing file and truncated XML both return a negative value and add nothing.
TEST(RenderSetingsFile, MissingOrMalformedFileFails) {
    CRenderSetingsManager mgr;
    EXPECT_LT(mgr.LoadSetingsFromXml(L"Data\\Settings\\NoSuchFile.xml", 1), 0);
    EXPECT_LT(mgr.LoadSetingsFromText("<RenderSetings><RenderSeting Name=\"x\"", L"cut"), 0);
    EXPECT_EQ(mgr.GetSetingCount(), 0u);
}

struct SFvfCase { uint32_t fvf; bool ok; int stride; std::vector<SVertexElement> layout; };

TEST(D3DStateTable, FvfCodesTheGameUses) {
    using U = EVertexUsage;
    // 64 gives colour only (4 bytes), 258 position + uv (20), 322 position + colour + uv (24), 18
    // position + normal (24), and 256 uv only (8). A refused code sets stride 0 and an empty
    // layout.
    const SFvfCase cases[] = {
        {64, true, 4, {{0, 0, U::Diffuse}}},
        {258, true, 20, {{0, 0, U::Position}, {0, 12, U::TexCoord}}},
        {322, true, 24, {{0, 0, U::Position}, {0, 12, U::Diffuse}, {0, 16, U::TexCoord}}},
        {18, true, 24, {{0, 0, U::Position}, {0, 12, U::Normal}}},
        {256, true, 8, {{0, 0, U::TexCoord}}},
        {0x004 | 0x040, false, 0, {}},     // pre-transformed positions: not drawable here
        {0x10000, false, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<SVertexElement> layout;
        int stride = -1;
        EXPECT_EQ(LayoutFromFvf(c.fvf, layout, stride), c.ok) << c.fvf;
        EXPECT_EQ(stride, c.stride) << c.fvf;
        EXPECT_EQ(layout, c.layout) << c.fvf;
    }
}

TEST(D3DStateTable, ColourBytesAndPrimitiveCounts) {
    using A = std::array<uint8_t, 4>;
    // The packed colour is ARGB, and the result is RGBA bytes. Worked: 0x80FF0000 gives {255, 0,
    // 0, 128}.
    EXPECT_EQ(D3DColorToRGBA(0x80FF0000u), (A{255, 0, 0, 128}));
    EXPECT_EQ(D3DColorToRGBA(0x0000FF00u), (A{0, 255, 0, 0}));
    EXPECT_EQ(D3DColorToRGBA(0xFF123456u), (A{0x12, 0x34, 0x56, 0xFF}));
    EXPECT_EQ(VertexCountFor(EPrimitiveKind::Triangles, 2), 6);
    EXPECT_EQ(VertexCountFor(EPrimitiveKind::TriangleStrip, 2), 4);
    EXPECT_EQ(VertexCountFor(EPrimitiveKind::Lines, 3), 6);
    EXPECT_EQ(VertexCountFor(EPrimitiveKind::Triangles, 0), 0);
    EBlendFactor f;
    // 0 and 11 are outside the accepted blend numbers, and 6 maps to InvSrcAlpha.
    EXPECT_FALSE(BlendFromD3D(0, f));
    EXPECT_FALSE(BlendFromD3D(11, f));
    ASSERT_TRUE(BlendFromD3D(6, f));
    EXPECT_EQ(f, EBlendFactor::InvSrcAlpha);
}
