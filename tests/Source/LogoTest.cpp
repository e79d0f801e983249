// SPDX-License-Identifier: GPL-3.0-or-later
// The splash logos: which pictures are found, where a picture sits on the
// screen, the fade timings, the skip click, and the failures of Load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "GameHarness.h"
#include "Logo.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace fs = std::filesystem;

namespace {

// Writes a w by h picture with four bytes of 0x80 per pixel; width and height are stored low byte
// first, so sizes above 255, such as 800 by 600, fit.
void WriteTga(const fs::path& p, int w, int h) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(w & 255); bytes[13] = static_cast<char>(w >> 8);
    bytes[14] = static_cast<char>(h & 255); bytes[15] = static_cast<char>(h >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;
    bytes.append(static_cast<size_t>(w * h * 4), '\x80');
    std::ofstream(p, std::ios::binary) << bytes;
}

// Start builds a headless core at a chosen screen size with the temp folder as a texture path;
// Make loads a logo from that folder, and TearDown drops the logo before the core it was loaded
// with.
class LogoTest : public ::testing::Test {
protected:
    void Start(int screenW = 1024, int screenH = 768, bool settings = true) {
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        auto* device = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
        device->SetDrawableSize(screenW, screenH);
        qelcore::SDevInitParams params;
        params.Width = screenW;
        params.Height = screenH;
        ASSERT_EQ(core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params), 0);
        ASSERT_EQ(core->GetInput()->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        core->GetInput()->Acquire();
        const fs::path data = fs::path(RW_SOURCE_DIR) / "Data";
        core->GetFileSystem()->InsertPath(qelcore::ToWide(data / "Settings"), qelfile::PATH_XML);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(dir), qelfile::PATH_TEXTURES);
        // With settings false no render settings are loaded, which the failure test uses to make
        // Load fail.
        if (settings) {
            ASSERT_GE(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(L"BaseSetings.xml", 1), 0);
        }
    }
    void TearDown() override {
        logo.reset();
        core.reset();
        fs::remove_all(dir);
        qelcore::InvalidatePathCache();
    }
    // The last argument is the skip flag: with 0 a click or key leaves the logo as it is, with 1
    // it starts the fade-out.
    void Make(float in, float shown, float out, int skip) {
        logo = std::make_unique<CLogo>(in, shown, out, skip);
        ASSERT_TRUE(logo->Load(dir.wstring().c_str(), core->GetRender(), core->GetInput()));
    }
    // Presses the left button for one logo update, then lets it go.
    void ClickDuring(float dt) {
        // The button is down across this one logo update only, so the logo sees a single fresh
        // press.
        core->GetInput()->OnMouseButton(0, true);
        core->GetInput()->Update();
        logo->Update(dt, false);
        core->GetInput()->OnMouseButton(0, false);
        core->GetInput()->Update();
    }
    uint32_t TopByte() const { return logo->Quad()[0].color >> 24; }

    fs::path dir = rwtest::MakeTempFolder("rw_logos");
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CLogo> logo;
};

// Logo001.jpg loads; Logo002.jpg is no picture, so Logo002.tga takes its place; Logo003 is missing
// and ends the search, so Logo004 is never counted and two frames load.
TEST_F(LogoTest, PicturesAreTakenInOrderWithATgaOnlyWhenTheJpgFails) {
    fs::copy_file(fs::path(RW_SOURCE_DIR) / "DataLoc" / "Logo" / "Logo001.jpg", dir / "Logo001.jpg");
    std::ofstream(dir / "Logo002.jpg") << "not a picture";
    WriteTga(dir / "Logo002.tga", 64, 32);
    WriteTga(dir / "Logo004.tga", 64, 32);   // after a gap: never reached
    Start();
    Make(0.5f, 2.0f, 0.5f, 0);
    EXPECT_EQ(logo->FrameCount(), 2u);
    // The number that ends the list is looked for quietly.
    for (const qelcore::LogEntry& e : qelcore::GetLogEntries())
        EXPECT_EQ(e.text.find(L"Logo003"), std::wstring::npos) << qelcore::WideToUtf8(e.text);
}

// The 800 by 600 picture is centred on a 1024 by 768 layout, (1024 - 800) / 2 = 112 and (768 -
// 600) / 2 = 84, and the layout is scaled to the screen: at 1280 by 960 the factor is 1.25, so 112
// becomes 140 and 912 becomes 1140.
TEST_F(LogoTest, APictureKeepsItsSizeOnTheLayoutStretchedToTheScreen) {
    WriteTga(dir / "Logo001.tga", 800, 600);
    struct Case { int w, h; float left, top, right, bottom; };
    for (const Case& c : {Case{1024, 768, 112, 84, 912, 684}, Case{1280, 960, 140, 105, 1140, 855}}) {
        Start(c.w, c.h);
        Make(0.5f, 2.0f, 0.5f, 0);
        // Corners run top-left, top-right, bottom-left, bottom-right.
        const SLogoVertex* q = logo->Quad();
        EXPECT_FLOAT_EQ(q[0].x, c.left) << c.w;
        EXPECT_FLOAT_EQ(q[0].y, c.top);
        EXPECT_FLOAT_EQ(q[3].x, c.right);
        EXPECT_FLOAT_EQ(q[3].y, c.bottom);
        EXPECT_FLOAT_EQ(q[1].y, c.top);
        EXPECT_FLOAT_EQ(q[2].x, c.left);
        EXPECT_FLOAT_EQ(q[3].u, 1.0f);
        // Both are dropped so the next case's Start makes a new core at its own screen size.
        logo.reset();
        core.reset();
    }
}

// Phase 1 is the fade-in, 0 shown and -1 the fade-out, as the click test also shows; 0.25 s into a
// 0.5 s fade gives alpha 0.25 going in and 0.75 going out.
TEST_F(LogoTest, OneLogoFadesInStaysAndFadesOutInThreeSeconds) {
    WriteTga(dir / "Logo001.tga", 64, 64);
    Start();
    Make(0.5f, 2.0f, 0.5f, 0);
    ASSERT_TRUE(logo->Update(0.25f, false));
    EXPECT_FLOAT_EQ(logo->Alpha(), 0.25f);
    EXPECT_EQ(TopByte(), 63u);   // 0.25 x 254, truncated
    ASSERT_TRUE(logo->Update(0.25f, false));
    EXPECT_EQ(logo->Phase(), 0);
    ASSERT_TRUE(logo->Update(1.5f, false));
    EXPECT_EQ(logo->Phase(), 0);
    ASSERT_TRUE(logo->Update(0.25f, false));   // the step that ends "shown" also counts in the fade-out
    EXPECT_EQ(logo->Phase(), -1);
    EXPECT_FLOAT_EQ(logo->Alpha(), 0.75f);
    // 0.75 x 254 = 190.5, truncated to 190.
    EXPECT_EQ(TopByte(), 190u);
    // Once the fade-out is over Update returns false, and with no second picture Render returns
    // false too.
    EXPECT_FALSE(logo->Update(0.25f, false));
    EXPECT_FALSE(logo->Update(0.25f, false));
    EXPECT_FALSE(logo->Render(true));
}

// With skip 0 a click in the fade-in leaves phase 1; with skip 1 it jumps to a fade-out at full
// alpha, a second click does not restart it, and when it ends the second picture starts its
// fade-in.
TEST_F(LogoTest, AClickSkipsOnlyWhenAllowedAndNeverRestartsTheFadeOut) {
    WriteTga(dir / "Logo001.tga", 64, 64);
    WriteTga(dir / "Logo002.tga", 64, 64);
    Start();
    Make(0.5f, 2.0f, 0.5f, 0);
    logo->Update(0.1f, false);
    ClickDuring(0.0f);
    EXPECT_EQ(logo->Phase(), 1);

    // Reloading on the same core replaces the first CLogo, and the new one starts again at picture
    // 0.
    Make(0.5f, 2.0f, 0.5f, 1);
    logo->Update(0.1f, false);
    ClickDuring(0.0f);
    EXPECT_EQ(logo->Phase(), -1);
    EXPECT_FLOAT_EQ(logo->Alpha(), 1.0f);
    logo->Update(0.25f, false);
    ClickDuring(0.0f);   // still 0.25 s into the fade-out
    EXPECT_FLOAT_EQ(logo->Alpha(), 0.75f);
    logo->Update(0.25f, false);
    EXPECT_EQ(logo->Current(), 1);
    EXPECT_EQ(logo->Phase(), 1);
}

TEST_F(LogoTest, AKeyPressSkipsAsAClickDoesButAHeldKeyDoesNotSkipTheNext) {
    WriteTga(dir / "Logo001.tga", 64, 64);
    WriteTga(dir / "Logo002.tga", 64, 64);
    Start();
    auto* input = core->GetInput();
    for (int skip : {0, 1}) {
        Make(0.5f, 2.0f, 0.5f, skip);
        // 1.0 s is the 0.5 s fade-in plus 0.5 s into the shown phase, so the press lands in phase
        // 0.
        logo->Update(1.0f, false);   // shown
        input->OnKey(57, true);      // space goes down
        input->Update();
        logo->Update(0.0f, false);
        EXPECT_EQ(logo->Phase(), skip ? -1 : 0) << skip;
        // An input update with no new key event keeps space down: a held key, not a new press.
        input->Update();             // still held in the next frames
        logo->Update(0.5f, false);
        logo->Update(0.1f, false);
        EXPECT_EQ(logo->Current(), skip ? 1 : 0) << skip;
        EXPECT_EQ(logo->Phase(), skip ? 1 : 0) << "a held key is no new press";
        input->OnKey(57, false);
        input->Update();
    }
}

// An empty folder still loads, with no frames, and Update ends at once; without render settings
// Load fails and logs the missing vertex declaration.
TEST_F(LogoTest, NoPictureIsNoFailureButMissingSettingsAre) {
    Start();
    Make(0.5f, 2.0f, 0.5f, 0);
    EXPECT_EQ(logo->FrameCount(), 0u);
    EXPECT_FALSE(logo->Update(0.1f, false));

    logo.reset();
    core.reset();
    Start(1024, 768, false);
    CLogo bare(0.5f, 2.0f, 0.5f, 0);
    EXPECT_FALSE(bare.Load(dir.wstring().c_str(), core->GetRender(), core->GetInput()));
    EXPECT_TRUE(qelcore::LogHasText(L"No find declaration XYZDiffuseTex1"));
}

// Render(false) makes a frame of its own, one draw and one present; Render(true) works inside the
// caller's frame and adds no present.
TEST_F(LogoTest, ItsOwnFrameIsDrawnAsOneStripOfTwoTriangles) {
    WriteTga(dir / "Logo001.tga", 64, 64);
    Start();
    Make(0.5f, 2.0f, 0.5f, 0);
    auto* device = static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const int draws = device->DrawCount(), presents = device->PresentCount();
    logo->Update(0.25f, false);
    EXPECT_TRUE(logo->Render(false));
    EXPECT_EQ(device->DrawCount(), draws + 1);
    EXPECT_EQ(device->PresentCount(), presents + 1);
    EXPECT_TRUE(logo->Render(true));   // inside a frame: no frame of its own
    EXPECT_EQ(device->PresentCount(), presents + 1);
}

} // namespace
