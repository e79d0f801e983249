// SPDX-License-Identifier: GPL-3.0-or-later
// The demo form drawn by the OpenGL device on a real display (Xvfb in CI):
// each control's rectangle of the layout shows the control, and the labels
// show text. The picture is kept as build/objects_demo_form.png.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "KeptPicture.h"
#include "GLTestWindow.h"
#include "PixelProbe.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "SkipOrFail.h"

namespace {

namespace fs = std::filesystem;

class ObjectsScreenshot : public ::testing::Test, protected rwtest::CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;   // one window pixel per interface pixel

    void SetUp() override {
        std::string why;
        if (!window.Open("objects", kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        ASSERT_EQ(render->GetScreenWidth(), kW);
        const fs::path src(RW_SOURCE_DIR);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Interface"), kinds);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(qelcore::ToWide(src / "Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->AddResourceFont(qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                          qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
        qelxml::CXmlDocument font;
        ASSERT_TRUE(font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(font.Root());
    }

    void TearDown() override {
        qelgame::ResetDefInitFont();
        core.reset();
        window.Close();
    }


    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
};

TEST_F(ObjectsScreenshot, DemoFormShowsEveryControlAndItsText) {
    qelgame::CGUIForm form(core.get());
    ASSERT_EQ(form.Load(L"DemoForm.xml", 3), 0);
    qelcore::CRenderSystem* render = core->GetRender();
    ASSERT_EQ(render->Clear(), 0);
    ASSERT_EQ(render->Begin(), 0);
    ASSERT_EQ(form.Render(), 1);
    int w = 0, h = 0;
    ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture("objects_demo_form.png")));
    EXPECT_EQ(render->End(), 0);

    auto notBlack = [](std::array<int, 3> c) { return c[0] + c[1] + c[2] > 40; };
    // Outside the panel: the clear colour.
    EXPECT_LT(Share(-500, -370, -320, 370, notBlack), 0.01f);
    // Every control with a model: its rectangle is drawn.
    for (const wchar_t* name : {L"Back", L"EditBox", L"Slider", L"BOk", L"BCancel"}) {
        float l, b, r, t;
        ASSERT_TRUE(form.GetChild(name)->GetRect(l, b, r, t));
        EXPECT_GT(Share(l, b, r, t, notBlack), 0.9f) << qelcore::FromWide(name).string();
    }
    // The buttons keep their colours: green OK, red CANCEL, with light letters.
    auto green = [](std::array<int, 3> c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; };
    auto red = [](std::array<int, 3> c) { return c[0] > c[1] + 60 && c[0] > c[2] + 60; };
    auto white = [](std::array<int, 3> c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; };
    EXPECT_GT(Share(-230, -190, -30, -130, green), 0.4f);
    EXPECT_GT(Share(30, -190, 230, -130, red), 0.4f);
    EXPECT_GT(Share(-230, -175, -30, -145, white), 0.05f);
    // The labels show their text: the title in its yellow, the name label in white.
    auto yellow = [](std::array<int, 3> c) { return c[0] > 180 && c[1] > 160 && c[2] < 170; };
    float rect[8];
    auto* title = form.GetChildAs<qelgame::CGUILabel>(L"Title");
    title->GetTextRect(rect);
    ASSERT_GT(rect[4], 40.0f);
    EXPECT_GT(Share(rect[0] - 512, 384 - rect[3], rect[2] - 512, 384 - rect[1], yellow), 0.1f);
    EXPECT_LT(Share(-290, 135, -200, 160, yellow), 0.01f);   // nothing yellow left of the title text
    auto* name = form.GetChildAs<qelgame::CGUILabel>(L"LName");
    name->GetTextRect(rect);
    EXPECT_GT(Share(rect[0] - 512, 384 - rect[3], rect[2] - 512, 384 - rect[1], white), 0.05f);
}

} // namespace
