// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real window and core for screenshots of interface forms: the tree's
// Data/Interface on the search path, the render settings, the DejaVu font as
// the default font and the game's texts. Skips without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GLTestWindow.h"
#include "KeptPicture.h"
#include "PixelProbe.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "SkipOrFail.h"

namespace rwtest {

class CInterfaceShotTest : public ::testing::Test, protected CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;
    using Rgb = CPixelProbe::Rgb;

    // Opens the window titled `title` and sets the core up; skips without a display.
    void OpenInterface(const char* title) {
        std::string why;
        if (!window.Open(title, kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        const std::filesystem::path src(RW_SOURCE_DIR);
        const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src / "Data/Interface"), kinds);
        core->GetFileSystem()->InsertPath(qelcore::ToWide(src), qelfile::PATH_XML);
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(
                      qelcore::ToWide(src / "Data/Settings/BaseSetings.xml"), 1), 0);
        ASSERT_EQ(render->AddResourceFont(qelcore::ToWide(src / "Data/Fonts/DejaVuSans.ttf"),
                                          qelcore::ToWide(src / "Data/Fonts/DejaVuSans.metrik.xml")), 0);
        qelxml::CXmlDocument font;
        ASSERT_TRUE(font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(font.Root());
        ASSERT_GT(core->GetTextManager()->Load(qelcore::ToWide(src / "DataLoc/Texts/Texts.xml")), 0);
    }
    void TearDown() override {
        qelgame::ResetDefInitFont();
        core.reset();
        window.Close();
    }
    // Draws through `draw`, reads the picture back and keeps it as `file` (a
    // relative name in the build folder).
    template <class F> void Shoot(F draw, const wchar_t* file) {
        qelcore::CRenderSystem* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        draw();
        int w = 0, h = 0;
        ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kW);
        const std::filesystem::path path(file);
        render->SaveScreenshot(path.is_relative() ? qelcore::ToWide(KeptPicture(path.native())) : std::wstring(file));
        EXPECT_EQ(render->End(), 0);
    }
    // The share of a child's rectangle that passes test; -1 when the child or its rectangle is missing.
    template <class F> float ShareOfChild(const qelgame::CGUIForm& form, const wchar_t* name, F test) const {
        float l = 0, b = 0, r = 0, t = 0;
        auto* child = form.GetChild(name);
        if (!child || !child->GetRect(l, b, r, t)) return -1.0f;
        return Share(l, b, r, t, test);
    }

    static bool NotBlack(Rgb c) { return c[0] + c[1] + c[2] > 40; }
    static bool Green(Rgb c) { return c[1] > c[0] + 40 && c[1] > c[2] + 40; }
    static bool White(Rgb c) { return c[0] > 200 && c[1] > 200 && c[2] > 200; }

    CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
};

} // namespace rwtest
