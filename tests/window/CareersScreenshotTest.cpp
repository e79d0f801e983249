// SPDX-License-Identifier: GPL-3.0-or-later
// The careers drawn by the OpenGL device on a real display (Xvfb in CI): the
// social network on its career tab at chapter 2 (cards under the branches,
// envelopes under the cards, one branch finished), the sport final screen with
// a muscular man standing in it, and the end of the game with a firework; and
// each final screen with its end-of-chapter tip over the picture.
// Kept as build/careers_tab.png, build/careers_final_sport.png,
// build/careers_end_of_game.png and build/careers_tip_<branch>.png. Without a
// display the test skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "KeptPicture.h"
#include "KeptSave.h"
#include "qelcore/Path.h"
#include "AppConfig.h"
#include "Blind.h"
#include "EndOfGameWin.h"
#include "FinalFrame.h"
#include "HintMenu.h"
#include "HintMenuSlot.h"
#include "Game.h"
#include "qelgame/GUIMessageBox.h"
#include "TutorialHints.h"
#include "GameDataWindow.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PixelProbe.h"
#include "TabCareer.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoEndings.h"
#include "VelmoRegistry.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/FontInfo.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/GameCore.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/ModelFile.h"
#include "SkipOrFail.h"

namespace {

class CareersScreenshot : public rwtest::CGameDataWindowTest {
protected:
    void SetUp() override {
        OpenGameData("careers");
        if (!Ready()) return;
        CVelmo::ResetGlobals(nullptr);
        g_pGameCore = core.get();
        CVelmo::InitTextSections();
        CVelmo::InitRequirementNames();
        CVelmo::LoadParticleEffects();
        CVelmo::LoadPersImageStuff();
        CVelmo::LoadPersImageClothes();
        CVelmo::LoadPersImageAccessories();
        g_pUniHint = new CUniHint(core.get());
        g_pUniHint->Load();
        g_pPersonage = new CPersonage(core.get(), nullptr);
        g_pPersonage->ResetData();
        SPersonageData& d = g_pPersonage->Data();
        d.gender = 1;
        d.lookId = 3;   // the muscular build
        d.lookParts[0] = 1;
        d.lookParts[1] = 4;
        d.lookParts[2] = 6;
        const float skin[4] = {0.86f, 0.66f, 0.5f, 1.0f};
        std::copy(skin, skin + 4, d.bodyColors);
        g_pPersonage->SyncImageLook();
    }
    void TearDown() override {
        DeleteEndings();
        delete g_pPacebook;
        g_pPacebook = nullptr;
        delete g_pPersonage;
        g_pPersonage = nullptr;
        delete g_pUniHint;
        g_pUniHint = nullptr;
        CVelmo::ReleasePersImages();
        CVelmo::ReleaseParticleEffects();
        g_pGameCore = nullptr;
        core.reset();
        qelgame::CModelFile::ClearCache();
        qelgame::ResetDefInitFont();
        if (window.Get()) std::filesystem::current_path(oldCwd);
        window.Close();
    }
    static bool Gold(Rgb c) { return c[0] > 180 && c[1] > 140 && c[2] < 140; }

};

// Ann at the start of level 20 as the scripted player kept her: the last chapter, the sport branch finished,
// cards of the others reached.
TEST_F(CareersScreenshot, TheCareerTabOfAKeptSave) {
    g_pPacebook = new CPacebook(core.get());
    g_pPacebook->LoadForm();
    ASSERT_EQ(rwtest::PlayKeptSave(*g_pPersonage, "playthrough/level20.vlm", 0), 1);
    ASSERT_EQ(g_pPersonage->Data().careerChapters[0], 2);
    g_pPacebook->Show();
    g_pPacebook->OpenNewCareerChapter();
    g_pPacebook->CheckCareerCards();
    for (int i = 0; i < 200; ++i) g_pPacebook->Update(0.02f, nullptr);
    Shoot([] { g_pPacebook->Render(); }, "careers_tab.png");
    CTabCareer* tab = g_pPacebook->CareerTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->BranchState(2), CTabCareer::kFinished);
    // Every card shows its navy face with its gold edge, the first row's too.
    for (int row = 0; row < 3; ++row)
        for (int branch = 0; branch < 5; ++branch) {
            const qelmath::Vec3 at = tab->Card(row, branch).Picture()->GetPosition3D();
            const auto navy = [](Rgb c) { return c[2] > 50 && c[2] > c[0] + 15 && c[0] < 80; };
            EXPECT_GT(Share(at.x - 40, at.z + 282 - 14, at.x + 60, at.z + 282 + 14, navy), 0.2f) << row << branch;
        }
    // The sport branch's cup stands where its name was.
    float l = 0, b = 0, r = 0, t = 0;
    ASSERT_TRUE(tab->BranchControl(2)->GetRect(l, b, r, t));
    EXPECT_GT(Share(l, b, r, t, Gold), 0.05f);
}

// The muscular man the creation windows would make (no kept save holds a man): his sport ending, then the end of
// the game.
TEST_F(CareersScreenshot, TheSportEndingAndTheEndOfTheGame) {
    for (int i = 0; i < kFinalFrameCount; ++i) LoadFinalFrame(core.get(), i);
    CFinalFrame& sport = *g_FinalFrames[kFinalSport];
    sport.CurtainShowFinal();
    sport.CurtainLoad(2);
    Shoot([&] { sport.Render(); }, "careers_final_sport.png");
    const qelmath::Vec3 head = sport.HeadPosition(CFinalFrame::kHeadManMuscular);
    // Skin at the head and at the neck just under it: the head sits on the body.
    const auto skin = [](Rgb c) { return std::abs(c[0] - 219) < 30 && std::abs(c[1] - 168) < 30 && std::abs(c[2] - 128) < 30; };
    EXPECT_GT(Share(head.x - 8, head.z + 84, head.x + 8, head.z + 96, skin), 0.3f);
    sport.Hide();

    LoadEndOfGameWin(core.get());
    g_pEndOfGameWin->CurtainShow();
    g_pEndOfGameWin->CurtainLoad(2);
    for (int i = 0; i < 150; ++i) g_pEndOfGameWin->Update(0.02f, nullptr);
    Shoot([] { g_pEndOfGameWin->Render(); }, "careers_end_of_game.png");
    EXPECT_GT(Share(-60, -100, 60, 80, Gold), 0.15f) << "the cup in the middle";
}

// Each final screen with its tip drawn over it, where the picture has room for it.
TEST_F(CareersScreenshot, EachFinalScreenShowsItsTipBesideTheFigure) {
    for (int i = 0; i < kFinalFrameCount; ++i) LoadFinalFrame(core.get(), i);
    const char* const names[kFinalFrameCount] = {"movie", "business", "sport", "fashion", "science"};
    for (int f = 0; f < kFinalFrameCount; ++f) {
        SCOPED_TRACE(names[f]);
        auto menu = std::make_unique<CHintMenu>(core.get());
        ASSERT_TRUE(menu->Load(L"Data\\Interface\\HintMenu.xml"));
        g_pHintMenu = new CHintMenuSlot(std::move(menu));
        g_TutorialHints.SetOwner(&g_pHintMenu, &g_pPersonage);
        g_TutorialHints.InitHints();
        CFinalFrame& frame = *g_FinalFrames[f];
        frame.CurtainShowFinal();
        frame.CurtainLoad(2);
        for (int i = 0; i < 60; ++i) g_TutorialHints.Update(0.02f, nullptr);
        const CHintMenu* hints = static_cast<CHintMenuSlot*>(g_pHintMenu)->Menu();
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(hints->GetMessageBox() && hints->GetMessageBox()->GetRect(l, b, r, t));
        Shoot([&] {
            frame.Render();
            g_pHintMenu->Render();
        }, (std::string("careers_tip_") + names[f] + ".png").c_str());
        // The tip's dark box is drawn where its layout says, over the picture.
        const auto dark = [](Rgb c) { return c[0] < 90 && c[1] < 100 && c[2] < 120; };
        EXPECT_GT(Share(l + 20, b + 50, r - 20, t - 50, dark), 0.5f);
        g_TutorialHints.SetOnFinished(nullptr);
        g_TutorialHints.FinishHint();
        g_TutorialHints.SetOwner(nullptr, nullptr);
        frame.Hide();
        delete g_pHintMenu;
        g_pHintMenu = nullptr;
    }
}

} // namespace
