// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenGL device on a real display (Xvfb in CI): colours, textures, the
// texture transform, blending, the interface camera, text and screenshots,
// checked by reading the pixels back.
#include <gtest/gtest.h>
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>
#include "qelcore/Backends.h"
#include "qelcore/ColorLayer.h"
#include "qelcore/D3DStateTable.h"
#include "qelcore/Path.h"
#include "qelcore/RenderDevice.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/TextureLoader.h"
#include "SkipOrFail.h"
#include "backend/gl/GLWindowlessBinding.h"

using namespace qelcore;

namespace {

// Joins the path onto the source tree and turns it into the wide string the render API takes.
std::wstring SourcePath(const char* relative) { return ToWide(std::filesystem::path(RW_SOURCE_DIR) / relative); }

// One vertex as the tests hand it to the draws: position, a 0xAARRGGBB colour and texture
// coordinates; sizeof(SVertex) is 24 bytes and is the stride passed to each draw.
struct SVertex { float x, y, z; uint32_t color; float u, v; };

class GLRenderTest : public ::testing::Test {
protected:
    // The 4:3 picture at this height is 640 x 480, so it sits 80 pixels in from each side, with
    // black bars beside it.
    static constexpr int kW = 800, kH = 480;   // wider than 4:3: bars left and right

    // The steps are ordered. SDL takes the GL attributes only when the window is created, so they
    // come first. The render system then starts on that window and loads its draw settings from
    // XML. Clear and Begin follow, so each test can draw at once. The depth test is off, so 2D
    // draws simply cover earlier ones.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) RW_SKIP_OR_FAIL_IN_CI("SDL video: " << SDL_GetError());
        // Recorded so TearDown quits the video subsystem only if it was started.
        videoUp = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("render test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window) RW_SKIP_OR_FAIL_IN_CI("no window: " << SDL_GetError());
        render = std::make_unique<CRenderSystem>(CreateGLRenderDevice());
        ASSERT_EQ(render->Init(window, params), 0);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(SourcePath("Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        render->SetZEnable(false);
    }

    // The render system is released before its window, and the window before the video subsystem;
    // window is null when a test has destroyed it itself.
    void TearDown() override {
        render.reset();
        if (window) SDL_DestroyWindow(window);
        if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A rectangle in viewport pixels (2D drawing).
    void Rect2D(float x0, float y0, float x1, float y1, uint32_t color, const wchar_t* seting,
                float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        // Strip order top-left, top-right, bottom-left, bottom-right makes two triangles that
        // cover the rectangle, with u0, v0 at the top-left corner.
        SVertex q[4] = {{x0, y0, 0, color, u0, v0}, {x1, y0, 0, color, u1, v0},
                        {x0, y1, 0, color, u0, v1}, {x1, y1, 0, color, u1, v1}};
        render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
        render->BindRenderSeting(render->GetRenderSetingID(seting));
        render->Begin2D();
        ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, q, sizeof(SVertex)), 0);
        render->End2D();
    }

    // The size checks make At's indexing with kW valid for the whole buffer.
    void ReadBack() {
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    // Window pixel, top-left origin.
    std::array<int, 3> At(int x, int y) const {
        // Four bytes per pixel in rows of kW; only red, green and blue are returned.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Viewport pixel (the letterboxed 4:3 picture).
    std::array<int, 3> AtView(float fx, float fy) const {
        // Fractions of the 640 x 480 picture plus its offset: fx = 0.5 gives window x 80 + 320 =
        // 400.
        return At(render->GetViewportX() + static_cast<int>(fx * render->GetScreenWidth()),
                  render->GetViewportY() + static_cast<int>(fy * render->GetScreenHeight()));
    }
    // The default tolerance of 3 absorbs the rounding of colours to 8 bits.
    static void ExpectNear(std::array<int, 3> got, std::array<int, 3> want, int tol = 3) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "channel " << i;
    }
    int CountLit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto c = At(x, y);
                // The same test for lit as the effect screenshots use: channel sum above 60.
                if (c[0] + c[1] + c[2] > 60) ++n;
            }
        return n;
    }

    // A new render system on the same window, with the device's environment switches given.
    void Restart(std::initializer_list<std::pair<const char*, const char*>> switches) {
        // The old device is released first, and the switches are set before Init so the new device
        // reads them as it starts; they are removed right after, so they reach no later test.
        render.reset();
        for (const auto& [name, value] : switches) ::setenv(name, value, 1);
        render = std::make_unique<CRenderSystem>(CreateGLRenderDevice());
        const int init = render->Init(window, params);
        for (const auto& [name, value] : switches) ::unsetenv(name);
        ASSERT_EQ(init, 0);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(SourcePath("Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        render->SetZEnable(false);
    }

    // A 64 x 48 picture to draw layers over: colours changing across every pixel.
    static std::vector<uint8_t> Under() {
        // Pixel i has red i * 7, green 5 per row and blue falling 3 per column: i = 65 (column 1,
        // row 1) gives 199, 5, 252.
        std::vector<uint8_t> under(64 * 48 * 4);
        for (int i = 0; i < 64 * 48; ++i) {
            under[i * 4] = static_cast<uint8_t>(i * 7);
            under[i * 4 + 1] = static_cast<uint8_t>(i / 64 * 5);
            under[i * 4 + 2] = static_cast<uint8_t>(255 - i % 64 * 3);
            under[i * 4 + 3] = 255;
        }
        return under;
    }

    bool videoUp = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<CRenderSystem> render;
    SDevInitParams params;
    std::vector<uint8_t> pixels;
};

} // namespace

TEST_F(GLRenderTest, ColouredQuadFillsTheLetterboxedViewport) {
    EXPECT_EQ(render->GetScreenWidth(), 640);
    EXPECT_EQ(render->GetScreenHeight(), 480);
    EXPECT_EQ(render->GetViewportX(), 80);
    Rect2D(0, 0, 640, 480, 0xFF20C040u, L"MT_TEXTURE");
    ReadBack();
    // The bars are equal on both sides, so the window's centre is also the picture's centre.
    ExpectNear(AtView(0.5f, 0.5f), {0x20, 0xC0, 0x40});
    ExpectNear(At(kW / 2, kH / 2), {0x20, 0xC0, 0x40});
    // Ten pixels in from either edge lies inside an 80-pixel bar, which stays black.
    ExpectNear(At(10, kH / 2), {0, 0, 0});          // bar
    ExpectNear(At(kW - 10, kH / 2), {0, 0, 0});
    EXPECT_EQ(render->End(), 0);
}

TEST_F(GLRenderTest, TextureRowsAndTheUvOffsetOfTheTextureTransform) {
    // 2 x 2: red, green / blue, white.
    const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"quad", 2, 2, rgba, tex), 0);
    render->BindTexture(0, tex);
    Rect2D(0, 0, 640, 480, 0xFFFFFFFFu, L"MT_TEXTURE");
    ReadBack();
    // Each texel covers one quadrant of the picture, so the quarter points fall on texel centres.
    ExpectNear(AtView(0.25f, 0.25f), {255, 0, 0});
    ExpectNear(AtView(0.75f, 0.25f), {0, 255, 0});
    ExpectNear(AtView(0.25f, 0.75f), {0, 0, 255});
    ExpectNear(AtView(0.75f, 0.75f), {255, 255, 255});

    qelmath::Mat4 shift;
    shift.m[2][0] = 0.5f;   // u + 0.5 in the third row, Direct3D style
    render->SetTransform(TS_TEXTURE0, shift);
    render->SetTextureStageState(0, TSS_TEXTURETRANSFORMFLAGS, TTFF_COUNT2);
    Rect2D(0, 0, 640, 480, 0xFFFFFFFFu, L"MT_TEXTURE");
    ReadBack();
    // With u shifted by half, the left column now samples the right one: green at the top, white
    // below.
    ExpectNear(AtView(0.25f, 0.25f), {0, 255, 0});
    ExpectNear(AtView(0.25f, 0.75f), {255, 255, 255});
    // Turned off again so the transform does not shift later draws.
    render->SetTextureStageState(0, TSS_TEXTURETRANSFORMFLAGS, TTFF_DISABLE);
}

TEST_F(GLRenderTest, AlphaBlendAdditiveAndGlobalAlpha) {
    // Red everywhere first, then three regions each tested over it.
    Rect2D(0, 0, 640, 480, 0xFFFF0000u, L"MT_TEXTURE");
    Rect2D(0, 0, 320, 480, 0x800000FFu, L"MT_TEXTURE_ALPHA");       // half blue over red
    Rect2D(320, 0, 640, 240, 0xFF00FF00u, L"MT_PARTICLE_OVERLAY");  // green added to red
    render->SetGlobalAlpha(0.25f);
    Rect2D(320, 240, 640, 480, 0xFF0000FFu, L"MT_TEXTURE_ALPHA");
    render->SetGlobalAlpha(1.0f);
    ReadBack();
    // Alpha 0x80 is 128/255, about 0.502: red 255 * 0.498 = 127 and blue 255 * 0.502 = 128.
    ExpectNear(AtView(0.25f, 0.5f), {127, 0, 128}, 4);
    // Added green over red gives yellow, 255, 255, 0.
    ExpectNear(AtView(0.75f, 0.25f), {255, 255, 0}, 4);
    // Opaque blue at global alpha 0.25: red 255 * 0.75 = 191, blue 255 * 0.25 = 64.
    ExpectNear(AtView(0.75f, 0.75f), {191, 0, 64}, 4);
}

// One colour laid twice over the picture, and once at the composed alpha: the
// rasteriser's pictures agree within two units per channel (it rounds each
// pass, and each pass's alpha to 8 bits, so two passes drift by up to two).
TEST_F(GLRenderTest, OneColourTwiceOrOnceAtTheComposedAlpha) {
    struct SCase {
        uint32_t picture, color;   // 0xAARRGGBB; the layers' alphas come from the global alpha
        float under, over;
    };
    const SCase cases[] = {
        {0xFF3080C0u, 0xFF000000u, 0.65f, 0.4f},   // the night's two shades over the map
        {0xFFFFFFFFu, 0xFF101820u, 0.3f, 0.3f},
        {0xFF204010u, 0xFFE0C0A0u, 0.5f, 0.8f},
        {0xFF000000u, 0xFFFFFFFFu, 0.0f, 0.45f},
        {0xFFC0C0C0u, 0xFF404040u, 0.9f, 0.0f},
    };
    // Draws one full-height band at the given global alpha, then sets the alpha back to 1 so the
    // next picture is opaque.
    const auto layer = [&](float x0, float x1, uint32_t color, float alpha) {
        render->SetGlobalAlpha(alpha);
        Rect2D(x0, 0, x1, 480, color, L"MT_TEXTURE_ALPHA");
        render->SetGlobalAlpha(1.0f);
    };
    for (const SCase& c : cases) {
        Rect2D(0, 0, 640, 480, c.picture, L"MT_TEXTURE");
        layer(0, 320, c.color, c.under);
        layer(0, 320, c.color, c.over);
        // The right half gets a single layer at the alpha ComposeOver returns for the two alphas
        // used on the left.
        layer(320, 640, c.color, ComposeOver({1, 1, 1, c.under}, {1, 1, 1, c.over}).a);
        ReadBack();
        // Sampled at the middle of each half, away from the seam at x = 320.
        const auto twice = AtView(0.25f, 0.5f), once = AtView(0.75f, 0.5f);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(once[i], twice[i], 2) << "picture " << std::hex << c.picture << ", colour " << c.color
                                               << std::dec << ", alphas " << c.under << " and " << c.over
                                               << ", channel " << i;
    }
}

// A flat (diffuse-coloured) draw keeps the texture's alpha, as the colour stage alone
// selects the diffuse: a tinted silhouette, not a filled rectangle.
TEST_F(GLRenderTest, ADiffuseColourDrawKeepsTheTexturesShape) {
    // 2 x 1: opaque white left, transparent right.
    const uint8_t rgba[8] = {255, 255, 255, 255, 255, 255, 255, 0};
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"shape", 2, 1, rgba, tex), 0);
    Rect2D(0, 0, 640, 480, 0xFF000080u, L"MT_TEXTURE");
    render->BindTexture(0, tex);
    render->SetTextureStageState(0, TSS_COLOROP, 3);   // select the diffuse colour
    Rect2D(0, 0, 640, 480, 0xFFC08020u, L"MT_TEXTURE_ALPHA");
    render->SetTextureStageState(0, TSS_COLOROP, 4);
    ReadBack();
    // The opaque left texel shows the diffuse colour.
    ExpectNear(AtView(0.25f, 0.5f), {0xC0, 0x80, 0x20});
    // The transparent right texel lets the navy background through, so the texture's alpha still
    // shaped the draw.
    ExpectNear(AtView(0.75f, 0.5f), {0, 0, 0x80});
}

// Each combine of texture and vertex colour, with and without alpha test, as its own
// shader variant: the colour of one opaque rectangle over blue.
TEST_F(GLRenderTest, EachCombineAndAlphaTestShadesAsItsState) {
    // Its alpha 0x80 is the value the alpha-test cases compare against.
    const uint8_t texel[4] = {0x40, 0x80, 0xC0, 0x80};   // half transparent
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"texel", 1, 1, texel, tex), 0);
    constexpr uint32_t kColour = 0xFF306090u;
    struct SCase {
        const char* what;
        bool textured;
        int op;                 // the colour stage's Direct3D operation
        int alphaRef;           // alpha test above it; < 0 off
        std::array<int, 3> want;
    };
    // Modulate multiplies per channel: red 0x30 * 0x40 / 255 = 48 * 64 / 255 = 12; add saturates,
    // 0x90 + 0xC0 = 0x150 giving 0xFF.
    const SCase cases[] = {
        {"modulate", true, TOP_MODULATE, -1, {0x30 * 0x40 / 255, 0x60 * 0x80 / 255, 0x90 * 0xC0 / 255}},
        {"texture", true, TOP_SELECTARG1, -1, {0x40, 0x80, 0xC0}},
        {"diffuse", true, TOP_SELECTARG2, -1, {0x30, 0x60, 0x90}},
        {"add", true, TOP_ADD, -1, {0x70, 0xE0, 0xFF}},
        {"no texture", false, TOP_MODULATE, -1, {0x30, 0x60, 0x90}},
        {"alpha above the reference", true, TOP_SELECTARG1, 0x70, {0x40, 0x80, 0xC0}},
        {"alpha at the reference: discarded", true, TOP_SELECTARG1, 0x80, {0, 0, 0xFF}},
        {"vertex alpha without texture, discarded", false, TOP_MODULATE, 0xFF, {0, 0, 0xFF}},
    };
    for (const SCase& c : cases) {
        // Unbound first so the blue background is not multiplied by the previous case's texel.
        render->BindTexture(0, nullptr);
        Rect2D(0, 0, 640, 480, 0xFF0000FFu, L"MT_TEXTURE");
        if (c.textured) render->BindTexture(0, tex);
        render->SetTextureStageState(0, TSS_COLOROP, c.op);
        // A negative alphaRef turns the test off; std::max still passes 0 as the reference then.
        render->SetRenderState(RS_ALPHATESTENABLE, c.alphaRef >= 0 ? 1 : 0);
        render->SetRenderState(RS_ALPHAREF, static_cast<uint32_t>(std::max(c.alphaRef, 0)));
        render->SetRenderState(RS_ALPHAFUNC, 5);   // greater
        SVertex q[4] = {{0, 0, 0, kColour, 0, 0}, {640, 0, 0, kColour, 1, 0},
                        {0, 480, 0, kColour, 0, 1}, {640, 480, 0, kColour, 1, 1}};
        render->Begin2D();
        ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, q, sizeof(SVertex)), 0) << c.what;
        render->End2D();
        // Both states go back to off and modulate before the next case draws its background.
        render->SetRenderState(RS_ALPHATESTENABLE, 0);
        render->SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
        ReadBack();
        SCOPED_TRACE(c.what);
        // A discarded rectangle leaves the blue background; with the greater comparison, alpha
        // 0x80 against reference 0x80 fails, as does 0xFF against 0xFF.
        ExpectNear(AtView(0.5f, 0.5f), c.want);
    }
}

TEST_F(GLRenderTest, InterfaceCameraPutsXZWhereTheLayoutSays) {
    // The camera looks down the y axis from 1000 with z as up, so the interface lies in the x-z
    // plane; a 1024 x 768 orthographic box makes one unit one layout pixel. Point (-262, 234)
    // lands at x 512 - 262 = 250 and 384 - 234 = 150 from the top.
    render->SetTransform(TS_VIEW, qelmath::Mat4::LookAtLH({0, 1000, 0}, {0, 0, 0}, {0, 0, 1}));
    render->SetTransform(TS_PROJECTION, qelmath::Mat4::OrthoLH(1024, 768, 0.1f, 1110));
    render->SetTransform(TS_WORLD, qelmath::Mat4::Identity());
    // A square around interface point (-262, 234): screen (250, 150) of 1024 x 768.
    SVertex q[4] = {{-312, 200, 284, 0xFFFFFF00u, 0, 0}, {-212, 200, 284, 0xFFFFFF00u, 0, 0},
                    {-312, 200, 184, 0xFFFFFF00u, 0, 0}, {-212, 200, 184, 0xFFFFFF00u, 0, 0}};
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_TEXTURE"));
    ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, q, sizeof(SVertex)), 0);
    ReadBack();
    ExpectNear(AtView(250.0f / 1024, 150.0f / 768), {255, 255, 0});
    // 768 - 150 = 618 is where a vertical mirror would have put the square, and 1024 - 250 = 774 a
    // horizontal one.
    ExpectNear(AtView(250.0f / 1024, 618.0f / 768), {0, 0, 0});   // not mirrored vertically
    ExpectNear(AtView(774.0f / 1024, 150.0f / 768), {0, 0, 0});   // nor horizontally
}

TEST_F(GLRenderTest, DepthTestKeepsTheNearerLayerOnlyWhenEnabled) {
    render->SetTransform(TS_VIEW, qelmath::Mat4::LookAtLH({0, 1000, 0}, {0, 0, 0}, {0, 0, 1}));
    render->SetTransform(TS_PROJECTION, qelmath::Mat4::OrthoLH(1024, 768, 0.1f, 1110));
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_TEXTURE_3D"));
    // Each band covers z from -100 to 100 at height y; a larger y is closer to the camera at y =
    // 1000.
    auto layer = [&](float x0, float x1, float y, uint32_t color) {
        SVertex q[4] = {{x0, y, 100, color, 0, 0}, {x1, y, 100, color, 0, 0},
                        {x0, y, -100, color, 0, 0}, {x1, y, -100, color, 0, 0}};
        ASSERT_EQ(render->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, q, sizeof(SVertex)), 0);
    };
    // On the left the depth test is on, so the farther blue band drawn later is rejected; on the
    // right it is off and the later band covers the earlier.
    render->SetZEnable(true);
    layer(-400, -100, 300, 0xFFFF0000u);   // nearer the camera (y is the depth)
    layer(-400, -100, 100, 0xFF0000FFu);   // farther, drawn later
    render->SetZEnable(false);
    layer(100, 400, 300, 0xFFFF0000u);
    layer(100, 400, 100, 0xFF0000FFu);
    ReadBack();
    // The left bands' centre x = -250 maps to 512 - 250 = 262, and the right bands' 250 to 762.
    ExpectNear(AtView(262.0f / 1024, 0.5f), {255, 0, 0});
    ExpectNear(AtView(762.0f / 1024, 0.5f), {0, 0, 255});
}

TEST_F(GLRenderTest, TextLatinAndCyrillicChangesPixels) {
    ASSERT_EQ(render->AddResourceFont(SourcePath("Data/Fonts/DejaVuSans.ttf"), SourcePath("Data/Fonts/DejaVuSans.metrik.xml")), 0);
    CFont font;
    ASSERT_EQ(render->CreateFontW(font, L"DejaVuSans", 32, 0, 0, 0, 100), 0);
    EXPECT_GT(font.GetMaxHChar(), 32);   // the face's line height is above its pixel size
    auto latin = render->MeasureText(font, L"Hello");
    // Five letters at size 32 must measure between two and five sizes, 64 to 160 pixels.
    EXPECT_GT(latin.x, 32 * 2);
    EXPECT_LT(latin.x, 32 * 5);
    ReadBack();
    // Nothing is lit before the text, so every count below comes from the text alone.
    ASSERT_EQ(CountLit(0, 0, kW, kH), 0);
    const float top[8] = {0, 20, 640, 80, 640, 60, 1, 1};
    const float bottom[8] = {0, 300, 640, 360, 640, 60, 1, 1};
    ASSERT_EQ(render->DrawTextW(font, top, L"Hello", 0, 0xFFFFFFFFu, TF_CENTER, 0, TP_TEXT), 0);
    ASSERT_EQ(render->DrawTextW(font, bottom, L"Привет", 0, 0xFFFFFFFFu, TF_CENTER, 0, TP_TEXT), 0);
    ReadBack();
    int vx = render->GetViewportX();
    // Columns are shifted by the bar; rows need no shift because the picture fills the window's
    // full 480-pixel height.
    int lit = CountLit(vx, 20, vx + 640, 80), litCyr = CountLit(vx, 300, vx + 640, 360);
    EXPECT_GT(lit, 100);
    EXPECT_GT(litCyr, 100);
    // Rows 120 to 280 lie between the two lines of text.
    EXPECT_EQ(CountLit(0, 120, kW, 280), 0);   // nothing between the lines
    // Centred: about as much ink left of the middle as right of it.
    int left = CountLit(vx, 20, vx + 320, 80);
    // The left half holds between a quarter and three quarters of the top line's ink.
    EXPECT_GT(left, lit / 4);
    EXPECT_LT(left, lit * 3 / 4);
}

TEST_F(GLRenderTest, ScreenshotOnDemandAndByFrameNumber) {
    // The process id in the name keeps runs at the same time out of each other's directories.
    auto dir = std::filesystem::temp_directory_path() / ("rw_glshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Rect2D(0, 0, 640, 480, 0xFF3060A0u, L"MT_TEXTURE");
    ASSERT_TRUE(render->SaveScreenshot(ToWide(dir / "now.png")));
    SImageRGBA image;
    ASSERT_TRUE(LoadImageFile(dir / "now.png", image));
    EXPECT_EQ(image.width, kW);
    EXPECT_EQ(image.height, kH);
    // The centre of the saved picture holds the drawn 0xFF3060A0: red 0x30, blue 0xA0.
    const uint8_t* centre = &image.pixels[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 4];
    EXPECT_NEAR(centre[0], 0x30, 3);
    EXPECT_NEAR(centre[2], 0xA0, 3);
    EXPECT_EQ(render->End(), 0);

    // QEL_SCREENSHOT=<frame>:<file> saves that frame when it is presented.
    render.reset();
    ::setenv("QEL_SCREENSHOT", ("2:" + (dir / "frame2.png").string()).c_str(), 1);
    render = std::make_unique<CRenderSystem>(CreateGLRenderDevice());
    // The device reads QEL_SCREENSHOT while Init runs, so it is removed straight afterwards.
    ASSERT_EQ(render->Init(window, params), 0);
    ::unsetenv("QEL_SCREENSHOT");
    ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(SourcePath("Data/Settings/BaseSetings.xml"), 1), 0);
    // The first End after Init is frame 1 and writes nothing; frame 2's End writes the file, as
    // each check in the loop requires.
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_EQ(render->Clear(), 0);
        Rect2D(0, 0, 640, 480, frame == 2 ? 0xFFFFFFFFu : 0xFF000080u, L"MT_TEXTURE");
        ASSERT_EQ(render->End(), 0);
        EXPECT_EQ(std::filesystem::exists(dir / "frame2.png"), frame == 2);
    }
    ASSERT_TRUE(LoadImageFile(dir / "frame2.png", image));
    // Frame 2 was drawn white, so the centre's red byte is 255.
    EXPECT_EQ(image.pixels[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 4], 255);
    std::filesystem::remove_all(dir);
}

TEST_F(GLRenderTest, BufferWrittenInPlaceDrawsItsNewBytesAndKeepsTheOthers) {
    // A full-viewport quad uploaded red, then only its colours rewritten in
    // the mapped buffer: the draw shows green where the positions stayed.
    const SVertex red[4] = {{0, 0, 0, 0xFFFF0000u, 0, 0}, {640, 0, 0, 0xFFFF0000u, 1, 0},
                            {0, 480, 0, 0xFFFF0000u, 0, 1}, {640, 480, 0, 0xFFFF0000u, 1, 1}};
    CVertexBuffer vb;
    // 96 bytes, four vertices of 24; the buffer is filled once through Lock and Unlock before it
    // is written in place.
    ASSERT_EQ(render->CreateVertexBuffer(sizeof red, sizeof(SVertex), 0, 322, 1, vb), 0);
    std::memcpy(vb.Lock(), red, sizeof red);
    vb.Unlock();
    auto* mapped = static_cast<SVertex*>(vb.LockInPlace(sizeof red));
    ASSERT_NE(mapped, nullptr);
    // The in-place pointer must not be the copy returned by Data(), so the green bytes go where
    // the device reads them.
    EXPECT_NE(static_cast<void*>(mapped), static_cast<const void*>(vb.Data().data())) << "the device's memory";
    for (int i = 0; i < 4; ++i) mapped[i].color = 0xFF00FF00u;
    // The byte count tells Unlock how much was written in place.
    vb.Unlock(sizeof red);
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->BindRenderSeting(render->GetRenderSetingID(L"MT_TEXTURE"));
    render->SetVertexBuffer(0, &vb, 0);
    render->Begin2D();
    ASSERT_EQ(render->DrawPrimitive(PT_TRIANGLESTRIP, 0, 2), 0);
    render->End2D();
    ReadBack();
    ExpectNear(AtView(0.5f, 0.5f), {0, 0xFF, 0});
    // A pixel near the bottom-left corner is also green, so the positions kept from the first
    // upload still span the picture.
    ExpectNear(AtView(0.05f, 0.95f), {0, 0xFF, 0});
    EXPECT_EQ(render->End(), 0);
}

// A picture drawn at its size on whole pixels shows each texel as it is (the
// device samples it at the nearest texel there); half a pixel off, the
// filtering still mixes neighbouring texels.
TEST_F(GLRenderTest, APictureOnWholePixelsShowsItsTexelsAndOffTheGridIsFiltered) {
    constexpr int kSide = 4;
    uint8_t rgba[kSide * kSide * 4];
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* t = &rgba[(y * kSide + x) * 4];
            // Texel (x, y) has red 20 + 60x and green 20 + 60y: texel (3, 1) is 200, 80.
            t[0] = static_cast<uint8_t>(20 + 60 * x);
            t[1] = static_cast<uint8_t>(20 + 60 * y);
            t[2] = 200;
            t[3] = 255;
        }
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"grid", kSide, kSide, rgba, tex), 0);
    render->BindTexture(0, tex);
    Rect2D(100, 50, 100 + kSide, 50 + kSide, 0xFFFFFFFFu, L"MT_TEXTURE_ALPHA");
    // u runs from 1 to 0, so the copy is mirrored left to right.
    Rect2D(200, 50, 200 + kSide, 50 + kSide, 0xFFFFFFFFu, L"MT_TEXTURE_ALPHA", 1, 0, 0, 1);   // mirrored
    Rect2D(300.5f, 50, 300.5f + kSide, 50 + kSide, 0xFFFFFFFFu, L"MT_TEXTURE_ALPHA");
    ReadBack();
    const int x0 = render->GetViewportX(), y0 = render->GetViewportY();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::array<int, 3> texel = {20 + 60 * x, 20 + 60 * y, 200};
            // Exact equality: on whole pixels each pixel shows one texel with no mixing.
            EXPECT_EQ(At(x0 + 100 + x, y0 + 50 + y), texel) << x << "," << y;
            EXPECT_EQ(At(x0 + 200 + kSide - 1 - x, y0 + 50 + y), texel) << "mirrored " << x << "," << y;
        }
    // Pixel 301's centre falls between texels 0 and 1.
    ExpectNear(At(x0 + 301, y0 + 51), {50, 80, 200}, 2);
    EXPECT_EQ(render->End(), 0);
}

// A picture clear but for a few texels is drawn over those alone, as one list of quads or
// within scissor rectangles, and one of a single colour is sampled at the nearest texel; the
// picture left is the same to the pixel as the whole draw's, filtered, for pictures, placements
// (stretched, at its size, off the pixel grid, squeezed, mirrored, a part, tile edges between
// pixels) and blends.
TEST_F(GLRenderTest, AMostlyClearPictureDrawnOverItsVisibleTexelsLeavesTheSamePixels) {
    struct SPicture {
        const char* what;
        int w, h;
        std::vector<std::array<int, 3>> texels;   // x, y, alpha; colours from the position
        // Zero leaves those texels clear; the sky picture has alpha 48 everywhere and no listed
        // texels.
        int everywhere = 0;                       // the other texels' alpha, in one colour
    };
    const SPicture pictures[] = {
        {"one colour (a sky)", 8, 8, {}, 48},
        {"scattered stars", 128, 96, {{5, 7, 255}, {64, 40, 90}, {65, 40, 255}, {100, 90, 30}, {31, 32, 200}}},
        {"its edges (repeating)", 96, 64, {{0, 0, 255}, {95, 20, 180}, {40, 63, 255}, {0, 63, 120}}},
        {"one tile's border", 64, 64, {{15, 15, 255}, {16, 16, 255}, {47, 33, 160}}},
    };
    struct SPlace {
        const char* what;
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    const SPlace places[] = {
        {"stretched over the view", 0, 0, 640, 480, 0, 0, 1, 1},
        {"at its size", 100, 50, 0, 0, 0, 0, 1, 1},   // x1, y1 from the picture's size
        {"off the pixel grid", 13.3f, 7.7f, 315.1f, 229.8f, 0, 0, 1, 1},
        {"squeezed", 10, 300, 60, 340, 0, 0, 1, 1},
        {"mirrored", 320, 0, 600, 200, 1, 1, 0, 0},
        {"a part", 200, 250, 500, 450, 0.25f, 0.5f, 1, 1},
        {"tile edges between pixels", 0.37f, 1.61f, 611.9f, 473.3f, 0, 0, 1, 1},
    };
    const wchar_t* setings[] = {L"MT_TEXTURE_ALPHA", L"MT_TEXTURE_ADD", L"MT_TEXTURE_ALPHA_TEST", L"MT_DIFFUSE_ALPHA",
                                L"MT_TEXTURE"};
    const std::vector<uint8_t> under = Under();
    // Passes: quads, scissor rectangles, whole.
    std::vector<std::vector<uint8_t>> frames[3];
    double cutPixels[3] = {};
    for (int pass = 0; pass < 3; ++pass) {
        // Pass 0 cuts draws into quads, pass 1 into scissor rectangles, and pass 2 draws every
        // draw whole as the reference.
        Restart({{"QEL_GL_SCISSOR_CUTS", pass == 1 ? "1" : "0"}, {"QEL_GL_WHOLE_DRAWS", pass == 2 ? "1" : "0"}});
        CTexture ground;
        ASSERT_EQ(render->CreateTextureRGBA(L"under", 64, 48, under.data(), ground), 0);
        for (const SPicture& picture : pictures) {
            std::vector<uint8_t> rgba(static_cast<size_t>(picture.w) * picture.h * 4, 0);
            // Every texel first gets the sky colour at the picture's everywhere alpha; the listed
            // texels then take a colour from their place, so (64, 40) is red 168, green 170.
            for (size_t i = 0; i < rgba.size(); i += 4) {
                const uint8_t sky[4] = {90, 140, 230, static_cast<uint8_t>(picture.everywhere)};
                std::copy(sky, sky + 4, &rgba[i]);
            }
            for (const auto& [x, y, alpha] : picture.texels) {
                uint8_t* t = &rgba[(static_cast<size_t>(y) * picture.w + x) * 4];
                t[0] = static_cast<uint8_t>(40 + x * 2);
                t[1] = static_cast<uint8_t>(250 - y * 2);
                t[2] = 128;
                t[3] = static_cast<uint8_t>(alpha);
            }
            CTexture tex;
            ASSERT_EQ(render->CreateTextureRGBA(L"sparse", picture.w, picture.h, rgba.data(), tex), 0);
            for (const SPlace& place : places)
                for (const wchar_t* seting : setings) {
                    ASSERT_EQ(render->Clear(), 0);
                    render->BindTexture(0, ground);
                    // A fresh copy of the varied 64 x 48 picture under each draw, so a wrong blend
                    // shows in the comparison.
                    Rect2D(0, 0, 640, 480, 0xFFFFFFFFu, L"MT_TEXTURE");
                    render->BindTexture(0, tex);
                    // A zero x1 or y1 means the picture's own size from x0 or y0: at its size, 128
                    // wide from 100 ends at 228.
                    const float x1 = place.x1 > 0 ? place.x1 : place.x0 + picture.w;
                    const float y1 = place.y1 > 0 ? place.y1 : place.y0 + picture.h;
                    Rect2D(place.x0, place.y0, x1, y1, 0xE0C0A0FFu, seting, place.u0, place.v0, place.u1, place.v1);
                    // The cut pixels of each draw add up per pass; a negative value adds nothing.
                    cutPixels[pass] += std::max(0.0, render->GetDevice()->LastDrawCutPixels());
                    ReadBack();
                    frames[pass].push_back(pixels);
                }
        }
    }
    // Each pass must have made as many frames as the whole pass so they can be compared one by
    // one.
    ASSERT_EQ(frames[0].size(), frames[2].size());
    ASSERT_EQ(frames[1].size(), frames[2].size());
    size_t frame = 0;
    for (const SPicture& picture : pictures)
        for (const SPlace& place : places)
            for (const wchar_t* seting : setings)
                for (int pass = 0; pass < 2; ++pass) {
                    // The loops run in the order the frames were pushed, picture, place, setting;
                    // the index moves on only after pass 1, so both cut passes face the same whole
                    // frame.
                    const std::vector<uint8_t>& cut = frames[pass][frame], &whole = frames[2][frame];
                    if (pass == 1) ++frame;
                    size_t differ = 0, first = 0;
                    for (size_t i = 0; i < cut.size(); ++i)
                        if (cut[i] != whole[i] && differ++ == 0) first = i / 4;
                    EXPECT_EQ(differ, 0u) << (pass == 0 ? "quads, " : "scissor, ") << picture.what << ", " << place.what << ", " << WideToUtf8(seting)
                                          << ": first at window pixel " << first % kW << "," << first / kW << " cut "
                                          << int(cut[first * 4]) << "," << int(cut[first * 4 + 1]) << "," << int(cut[first * 4 + 2])
                                          << " whole " << int(whole[first * 4]) << "," << int(whole[first * 4 + 1]) << ","
                                          << int(whole[first * 4 + 2]);
                }
    // The first two passes did leave pixels out; the last drew every draw whole.
    EXPECT_GT(cutPixels[0], 0);
    EXPECT_GT(cutPixels[1], 0);
    // The whole pass must report no cut pixels at all.
    EXPECT_EQ(cutPixels[2], 0);
}

// Pictures of one colour laid over the whole view are drawn as colour layers, untextured, and
// two in a row blended over as one layer of the composed colour: one layer leaves the pixels
// the textured draw leaves, two the two draws' within the rounding of one pass against two.
TEST_F(GLRenderTest, OneColourPicturesOverTheViewDrawnAsColourLayers) {
    struct SLayer {
        uint8_t rgba[4];
        uint32_t color;   // the vertices' colour, 0xAARRGGBB
        float alpha;      // the global alpha
        const wchar_t* seting;
        bool past;        // drawn past the view's edges
    };
    struct SCase {
        const char* what;
        std::vector<SLayer> layers;
        bool composed;
    };
    // One colour per 8 x 8 picture, alpha 48 in the morning and 112 in the evening.
    const SLayer morning = {{120, 90, 60, 48}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false};
    const SLayer evening = {{20, 30, 90, 112}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false};
    const SCase cases[] = {
        {"the morning sky alone", {morning}, false},
        {"a sky at half strength, past the edges", {{{120, 90, 60, 48}, 0xFFFFFFFFu, 0.5f, L"MT_TEXTURE_ALPHA", true}},
         false},
        {"an opaque colour, not blended", {{{200, 10, 130, 255}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE", false}}, false},
        {"added", {{{60, 200, 10, 180}, 0xFFFFFFFFu, 0.7f, L"MT_TEXTURE_ADD", false}}, false},
        {"the vertex colour over the texture's alpha", {{{255, 255, 255, 90}, 0xC0306090u, 1.0f, L"MT_DIFFUSE_ALPHA", false}},
         false},
        {"a vertex colour modulating the picture", {{{250, 128, 3, 200}, 0x9040FF80u, 0.8f, L"MT_TEXTURE_ALPHA", false}},
         false},
        {"the two skies at night", {morning, evening}, true},
        {"the two skies at dusk", {{{120, 90, 60, 48}, 0xFFFFFFFFu, 0.9f, L"MT_TEXTURE_ALPHA", false},
                                   {{20, 30, 90, 112}, 0xFFFFFFFFu, 0.35f, L"MT_TEXTURE_ALPHA", true}}, true},
        {"a strong layer over a faint one", {{{255, 250, 240, 10}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false},
                                             {{5, 5, 5, 240}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false}}, true},
        {"over then added: not composed", {morning, {{60, 200, 10, 180}, 0xFFFFFFFFu, 0.5f, L"MT_TEXTURE_ADD", false}},
         false},
        {"a clear picture alone", {{{10, 10, 10, 0}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false}}, false},
        {"a clear picture between two skies", {morning, {{10, 10, 10, 0}, 0xFFFFFFFFu, 1.0f, L"MT_TEXTURE_ALPHA", false},
                                               evening}, true},
    };
    const std::vector<uint8_t> under = Under();
    std::vector<std::vector<uint8_t>> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 lets same-colour pictures over the view become colour layers, pass 1 draws them
        // as drawn; frames[0] and frames[1] follow that order.
        Restart({{"QEL_GL_LAYERS_AS_DRAWN", pass == 0 ? "0" : "1"}});
        CTexture ground;
        ASSERT_EQ(render->CreateTextureRGBA(L"under", 64, 48, under.data(), ground), 0);
        for (const SCase& c : cases) {
            ASSERT_EQ(render->Clear(), 0);
            render->BindTexture(0, ground);
            Rect2D(0, 0, 640, 480, 0xFFFFFFFFu, L"MT_TEXTURE");
            std::vector<CTexture> skies(c.layers.size());   // each its own name: one name is one texture
            for (size_t i = 0; i < c.layers.size(); ++i) {
                const SLayer& layer = c.layers[i];
                std::vector<uint8_t> rgba(8 * 8 * 4);
                for (size_t t = 0; t < rgba.size(); t += 4) std::copy(layer.rgba, layer.rgba + 4, &rgba[t]);
                // The frame count makes each name unique across cases: case 3's second layer is
                // "sky 3.1".
                const std::wstring name = L"sky " + std::to_wstring(frames[pass].size()) + L"." + std::to_wstring(i);
                ASSERT_EQ(render->CreateTextureRGBA(name, 8, 8, rgba.data(), skies[i]), 0);
                render->BindTexture(0, skies[i]);
                render->SetGlobalAlpha(layer.alpha);
                // Layers drawn past the edges reach 25 pixels beyond each side of the picture.
                const float edge = layer.past ? 25.0f : 0.0f;
                Rect2D(-edge, -edge, 640 + edge, 480 + edge, layer.color, layer.seting);
                render->SetGlobalAlpha(1.0f);
                // In a composed case the last layer reports 0 cut pixels when drawn as layers and
                // -1 when drawn as drawn.
                if (i + 1 == c.layers.size() && c.composed) {
                    EXPECT_EQ(render->GetDevice()->LastDrawCutPixels(), pass == 0 ? 0.0 : -1.0)
                        << c.what << ": the last layer drawn with the one before";
                }
                // A picture with alpha 0 reports no cut pixels in either pass.
                if (layer.rgba[3] == 0) {
                    EXPECT_EQ(render->GetDevice()->LastDrawCutPixels(), 0.0) << c.what << ": a clear picture not drawn";
                }
            }
            ReadBack();
            frames[pass].push_back(pixels);
        }
    }
    for (size_t k = 0; k < std::size(cases); ++k) {
        const std::vector<uint8_t>& layered = frames[0][k], &drawn = frames[1][k];
        // Composed cases allow 2 units for one pass against two; every other case must match
        // exactly.
        const int tolerance = cases[k].composed ? 2 : 0;
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < layered.size(); ++i)
            if (std::abs(layered[i] - drawn[i]) > tolerance && (i % 4) != 3 && differ++ == 0) first = i / 4;
        EXPECT_EQ(differ, 0u) << cases[k].what << ": first at window pixel " << first % kW << "," << first / kW
                              << " as a layer " << int(layered[first * 4]) << "," << int(layered[first * 4 + 1]) << ","
                              << int(layered[first * 4 + 2]) << " as drawn " << int(drawn[first * 4]) << ","
                              << int(drawn[first * 4 + 1]) << "," << int(drawn[first * 4 + 2]);
    }
}

TEST_F(GLRenderTest, WindowDestroyedBeforeTheRenderSystemIsReleased) {
    // The shell's release paths may destroy the window first.
    const uint8_t rgba[4] = {255, 255, 255, 255};
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"t", 1, 1, rgba, tex), 0);
    CVertexBuffer vb;
    ASSERT_EQ(render->CreateVertexBuffer(72, 24, 0, 322, 1, vb), 0);
    render->BindDeclaration(render->GetDeclarationID(L"XYZDiffuseTex1"));
    render->SetVertexBuffer(0, &vb, 0);
    // One triangle list from the 72-byte buffer, three vertices of 24, drawn while the window
    // still exists.
    ASSERT_EQ(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);
    SDL_DestroyWindow(window);
    window = nullptr;
    // Once the window is gone, Clear still returns 0 while End and a draw fail; the objects are
    // released afterwards in this order.
    EXPECT_EQ(render->Clear(), 0);
    EXPECT_LT(render->End(), 0);                       // nothing to present on
    EXPECT_LT(render->DrawPrimitive(PT_TRIANGLELIST, 0, 1), 0);
    vb.Release();
    render->Release();
    tex.Release();
    render.reset();
}

TEST_F(GLRenderTest, ContextBoundWithoutItsWindowFinishesTheQueuedDraw) {
    // What the release after the window relies on: the context bound again, the draw it still
    // holds finished, no error; and nothing bound once the binding forgets its context.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Binding a context with no window is only tried under the x11 driver.
    if (!driver || std::strcmp(driver, "x11") != 0) GTEST_SKIP() << "bound without a window under X only, not " << driver;
    CGLWindowlessBinding binding;
    // The binding learns the current context while the window exists, before it is destroyed.
    binding.Learn(SDL_GL_GetCurrentContext());
    const uint8_t rgba[4] = {255, 255, 255, 255};
    CTexture tex;
    ASSERT_EQ(render->CreateTextureRGBA(L"t", 1, 1, rgba, tex), 0);
    render->BindTexture(0, tex);
    Rect2D(0, 0, 640, 480, 0xFF20A040u, L"MT_TEXTURE");
    SDL_DestroyWindow(window);
    window = nullptr;
    // Destroying the window leaves no context current, so the Bind below is what makes the GL
    // calls possible.
    ASSERT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    ASSERT_TRUE(binding.Bind());
    ASSERT_NE(glGetString(GL_VERSION), nullptr);
    // glFinish completes the rectangle drawn before the window went away, and no GL error may
    // follow.
    glFinish();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    binding.Unbind();
    ASSERT_TRUE(binding.Bind()) << "bound again after unbinding";
    binding.Forget();
    // After Forget the binding has no context, so Bind must fail.
    EXPECT_FALSE(binding.Bind()) << "no context to bind";
    tex.Release();
    render.reset();
}

TEST_F(GLRenderTest, DisplayModesOfTheRealDisplay) {
    SFindModeParams p;
    p.PushFormat(22);
    std::vector<SDisplayModeI> modes;
    ASSERT_EQ(render->FindMode(p, modes), 0);
    bool has800 = false;
    for (const auto& m : modes) {
        // Each mode found is at least 800 wide and has at least one refresh rate, the first above
        // zero; an 800 x 600 mode must be among them.
        EXPECT_GE(m.width, 800);
        ASSERT_FALSE(m.refreshRates.empty());
        EXPECT_GT(m.refreshRates.front(), 0);
        if (m.width == 800 && m.height == 600) has800 = true;
    }
    EXPECT_TRUE(has800);
}
