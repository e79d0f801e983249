// SPDX-License-Identifier: GPL-3.0-or-later
// The demo place's carousel drawn by the OpenGL device on a real display (Xvfb
// in CI): the circus's shows as cards, the one needing charm red in the
// middle, an available one blue beside it. Kept as build/carousel_demo.png.
// Without a display the test skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "KeptPicture.h"
#include "qelcore/Path.h"
#include "Article.h"
#include "Carousel.h"
#include "GLTestWindow.h"
#include "ItemCatalogue.h"
#include "PixelProbe.h"
#include "Personage.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSetingsManager.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/ModelFile.h"
#include "qelgame/TextManager.h"
#include "SkipOrFail.h"

namespace carousel_test {
namespace {

// Fixture that opens a 1024x768 window, starts the real game core on it and publishes g_pGameCore
// and g_pPersonage for the carousel code; the probe base supplies the pixel buffer, the Rgb type
// and Share used by the test.
class CarouselScreenshot : public ::testing::Test, public rwtest::CPixelProbe {
protected:
    static constexpr int kW = 1024, kH = 768;
    // Vertical interface coordinate of the card row, passed to Load and reused for the probe
    // rectangles, e.g. kRow - 40 .. kRow - 25 is -240 .. -225.
    static constexpr float kRow = -200.0f;

    void SetUp() override
    {
        std::string why;
        // Without a display the test is skipped, or failed where the macro demands it in CI; SetUp
        // stops here before touching the working directory.
        if (!window.Open("carousel", kW, kH, why)) RW_SKIP_OR_FAIL_IN_CI(why);
        // The old directory is kept so TearDown can restore it, because the relative Data paths
        // below resolve only from the source folder.
        oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(RW_SOURCE_DIR);
        core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Real);
        qelcore::CRenderSystem* render = core->GetRender();
        qelcore::SDevInitParams params;
        ASSERT_EQ(render->Init(window.Get(), params), 0);
        qelgame::CalculateInterfaceKoef(core.get());
        auto* files = core->GetFileSystem();
        files->InsertPath(L"Data/Models", qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML);
        render->SetFileSystem(files);
        // A positive count means the settings were read.
        ASSERT_GT(render->GetRenderSetingsManager()->LoadSetingsFromXml(L"Data\\Settings\\BaseSetings.xml", 1), 0);
        ASSERT_EQ(render->AddResourceFont(L"Data/Fonts/DejaVuSans.ttf", L"Data/Fonts/DejaVuSans.metrik.xml"), 0);
        qelxml::CXmlDocument doc;
        ASSERT_TRUE(doc.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>"));
        qelgame::LoadDefaultInitFont(doc.Root());
        ASSERT_GT(core->GetTextManager()->Load(L"DataLoc/Texts/Texts.xml"), 0);
        // Globals are published only after the core, fonts and texts are loaded; TearDown clears
        // them before deleting the objects they point to.
        g_pGameCore = core.get();
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        personage = std::make_unique<CPersonage>(nullptr, nullptr);
        g_pPersonage = personage.get();
    }
    // Teardown runs in reverse of ownership: the carousel holds raw pointers into items, so it
    // goes first, then items, then the personage and core they were built with.
    void TearDown() override
    {
        carousel.reset();
        items.clear();
        g_pPersonage = nullptr;
        personage.reset();
        g_pGameCore = nullptr;
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        // The directory was changed only when the window opened, so it is restored only then.
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }

    std::filesystem::path oldCwd;
    rwtest::CGLTestWindow window;
    std::unique_ptr<qelgame::CGameCore> core;
    std::unique_ptr<CPersonage> personage;
    // Owns the goods; the carousel receives only ICardSubject pointers to them.
    std::vector<std::unique_ptr<CItem>> items;
    std::unique_ptr<CCarousel> carousel;
};

TEST_F(CarouselScreenshot, DemoPlaceCarousel)
{
    // At least four goods must come from the circus file so the carousel has cards on both sides
    // of the middle.
    ASSERT_GE(LoadGoods(items, L"Data\\Velmo\\XMLs\\Stuff\\Circus.xml", std::make_unique<CArticle>(), core.get()), 4);
    std::vector<ICardSubject*> offers;
    for (auto& i : items) offers.push_back(i.get());
    carousel = std::make_unique<CCarousel>(core.get(), nullptr);
    carousel->Load(CCarousel::kOfferLayout, offers, kRow);
    carousel->ResetMotion();
    // Every personage flag is set to -1 before each ticket re-checks its requirement, giving the
    // states the colour checks expect.
    for (auto& f : personage->Data().flags) f = -1;
    for (CTicket* t : carousel->Tickets()) t->UpdateRequirementState(0);
    // Five 0.02 s steps (0.1 s) let the cards settle after ResetMotion.
    for (int i = 0; i < 5; ++i) carousel->Update(0.02f, nullptr);
    const int middle = carousel->Nearest();
    // With an odd count the middle is exact, e.g. 5 cards gives index 2.
    ASSERT_EQ(middle, carousel->Count() / 2);

    qelcore::CRenderSystem* render = core->GetRender();
    ASSERT_EQ(render->Clear(), 0);
    ASSERT_EQ(render->Begin(), 0);
    {
        qelgame::CInterfaceViewScope view(render, true);
        carousel->ScrollCards();
    }
    int w = 0, h = 0;
    ASSERT_TRUE(render->GetDevice()->ReadPixels(pixels, w, h));
    ASSERT_EQ(w, kW);
    render->SaveScreenshot(qelcore::ToWide(rwtest::KeptPicture("carousel_demo.png")));
    EXPECT_EQ(render->End(), 0);

    // Red above 100 and over blue by more than 40, e.g. (180, 30, 60) passes and (120, 30, 90)
    // does not.
    auto reddish = [](const Rgb& c) { return c[0] > 100 && c[0] > c[2] + 40; };
    auto bluish = [](const Rgb& c) { return c[2] > 80 && c[2] > c[0] + 30; };
    // Each card's colour below its icon, on its side away from the middle card
    // (unqualified cards red, available ones blue).
    for (int i : {middle - 1, middle}) {
        const CTicket* t = carousel->Tickets()[i];
        // The card left of the middle is probed 8 units further left, away from the middle card;
        // the middle card is probed at its own x.
        const float x = t->m_position.x - (i == middle ? 0.0f : 8.0f);
        // The probe is a 14x15 patch left of the card centre, e.g. for x = 0 it spans -50 .. -36
        // across and -240 .. -225 up; the colour test is chosen by the ticket's state.
        const float share = t->m_state == CTicket::kUnqualified ? Share(x - 50, kRow - 40, x - 36, kRow - 25, reddish)
                                                                : Share(x - 50, kRow - 40, x - 36, kRow - 25, bluish);
        // Streaming i names the failing card.
        EXPECT_GT(share, 0.9f) << i;
    }
    EXPECT_EQ(carousel->Tickets()[middle]->m_state, CTicket::kUnqualified);   // the animal show needs charm
    // Nothing above the row.
    EXPECT_EQ(Share(-100, 150, 100, 250, reddish), 0.0f);
}

} // namespace
} // namespace carousel_test
