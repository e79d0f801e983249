// SPDX-License-Identifier: GPL-3.0-or-later
// The career final screens: trophies 1 and 2, the head at the face plate (or the
// branch's default), the figure drawn in the character's build and skin, and the
// way back to the career tab whatever the hint and the curtain do.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "CareersFixture.h"
#include "CharacterWindows.h"
#include "ChooseBodyWin.h"
#include "ChooseGender.h"
#include "ColorWinMoreFlex.h"
#include "FinalFrame.h"
#include "FinalFrameMovie.h"
#include "KeptSave.h"
#include "MapEndings.h"
#include "MessageBox.h"
#include "MessageBoxQueue.h"
#include "Velmo.h"
#include "VelmoEndings.h"
#include "WorkingWin.h"
#include "ColorObj.h"
#include "qelgame/GUIBaseObject.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace careers_test {

class FinalFrameTest : public CareersTest {
protected:
    void SetUp() override {
        CareersTest::SetUp();
        for (int i = 0; i < kFinalFrameCount; ++i) LoadFinalFrame(core.get(), i);
        savedTab = CFinalFrame::s_careerTabTarget;
        savedCards = CFinalFrame::s_reachedCardsInBestBranch;
        InstallEndingHooks();   // the map's way to the final screens
        CFinalFrame::s_careerTabTarget = [] { return static_cast<ICurtainTarget*>(&s_careerTab); };
        s_careerTab = SScreen{};
        // The scripted player past the last level, four branches finished: the character the final
        // screens show unless a test makes another.
        ASSERT_EQ(personage->LoadFromFile(rwtest::KeptSavePath("playthrough/level21.vlm").wstring(), 0), 1);
    }
    void TearDown() override {
        DropCharacterWindows();
        CFinalFrame::s_careerTabTarget = savedTab;
        CFinalFrame::s_reachedCardsInBestBranch = savedCards;
        DeleteEndings();
        DeleteMessageBoxes();   // the expert messages the shifts queued
        CMessageBox::ClearCore();
        CareersTest::TearDown();
    }
    CFinalFrame& Movie() { return *g_FinalFrames[kFinalMovie]; }
    // The screen shown as the curtain's open hook shows it.
    void Open(CFinalFrame& frame) {
        frame.CurtainShowFinal();
        frame.CurtainLoad(2);
    }
    void Frames(CFinalFrame& frame, int count) {
        for (int i = 0; i < count; ++i) {
            frame.Update(0.02f, cursor.get());
            g_TutorialHints.Update(0.02f, cursor.get());
            if (g_blind) g_blind->Update(0.02f);
        }
    }
    bool BackOnCareerTab(CFinalFrame& frame) { return frame.IsClosed() && s_careerTab.closed == 0; }
    int Endings() {
        return static_cast<int>(std::count(std::begin(Data().careerEndings), std::end(Data().careerEndings), 1));
    }
    // The scripted player as she stood before a branch's last shifts: they are worked in the shift
    // window until she is its job's expert, then the map's career update opens the branch's final
    // screen and marks its ending.
    void EndTheBranchFrom(const char* keptSave, ECareer branch) {
        const std::string relative = std::string("playthrough/") + keptSave;
        ASSERT_EQ(personage->LoadFromFile(rwtest::KeptSavePath(relative.c_str()).wstring(), 0), 1);
        const int before = Endings();
        CMessageBox::SetCore(core.get());
        CWorkingWin shift(core.get(), nullptr);
        ASSERT_EQ(shift.LoadForm(), 0);
        const float* experience = CWorkingWin::JobExperience(Data(), false);
        ASSERT_NE(experience, nullptr);
        for (int i = 0; i < 10 && *experience < CWorkingWin::kExpert; ++i) shift.WorkShift();   // what its BWork does
        ASSERT_GE(*experience, CWorkingWin::kExpert);
        MakeCurtains();
        SScreen map;
        CMapEndings endings(map);
        endings.UpdateCareers();
        EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], g_FinalFrames[static_cast<size_t>(branch)]);
        EXPECT_EQ(Fields().CareerEnding(branch), 1);
        EXPECT_EQ(Endings(), before + 1);
        TearDownRound();
    }

    // A new character made in the character windows as a player makes one: the gender window's
    // button, the arrows until the wanted body and head (the choosers' indices) stand in front, OK.
    void MakeCharacter(int gender, int body, int head) {
        if (!g_pChooseBodyWin) {
            ASSERT_TRUE(rwtest::MakeCharacterWindows(core.get()));
        }
        MakeCurtains();
        personage->ResetData();
        g_pChooseGender->Show();
        ClickControl(g_pChooseGender->GetChild(gender ? L"BMale" : L"BFemale"));
        RunCurtain();
        ASSERT_TRUE(g_pChooseBodyWin->GetVisible());
        ASSERT_EQ(Data().gender, gender);
        const bool man = gender == 1;
        const struct { CChooseBodyWin::ETurntable table; const wchar_t* arrow; int front; } turns[] = {
            {man ? CChooseBodyWin::kMaleBodies : CChooseBodyWin::kFemaleBodies, L"BBodyLeft", body},
            {man ? CChooseBodyWin::kMaleHeads : CChooseBodyWin::kFemaleHeads, L"BHeadLeft", head},
        };
        for (const auto& t : turns) {
            CTurntable& table = g_pChooseBodyWin->Turntable(t.table);
            for (int i = 0; i < 30 && table.m_front != t.front; ++i) {
                ClickControl(g_pChooseBodyWin->GetChild(t.arrow));
                for (int f = 0; f < 100; ++f) g_pChooseBodyWin->Update(0.02f, cursor.get());
            }
            ASSERT_EQ(table.m_front, t.front);
        }
        ClickControl(g_pChooseBodyWin->GetChild(L"BOk"));
        RunCurtain();
        TearDownRound();
    }
    void ClickControl(const qelgame::CGUIBaseObject* control) {
        ASSERT_NE(control, nullptr);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(control->GetRect(l, b, r, t));
        MoveMouse((l + r) / 2, (b + t) / 2);
        Click([&] {
            if (g_pChooseGender->GetVisible()) g_pChooseGender->Update(0.02f, cursor.get());
            g_pChooseBodyWin->Update(0.02f, cursor.get());
        });
    }
    void DropCharacterWindows() {
        if (!g_pChooseBodyWin) return;
        delete g_pChooseBodyWin;
        delete g_pChooseGender;
        delete g_pColorWinMoreFlex;
        delete g_pBodyColorWinMoreFlex;
        g_pChooseBodyWin = nullptr;
        g_pChooseGender = nullptr;
        g_pColorWinMoreFlex = g_pBodyColorWinMoreFlex = nullptr;
        CVelmo::ReleasePersImages();
        g_pGameCore = nullptr;
    }

    static inline SScreen s_careerTab;
    ICurtainTarget* (*savedTab)() = nullptr;
    int (*savedCards)() = nullptr;
};

// Each row's endings as play reaches them: a branch's last shift from the save kept before it.
// Five endings no play leaves in the record with the final screen to come: the career tab ends
// the game at the fifth, so that row writes them.
TEST_F(FinalFrameTest, TrophiesFollowTheFinishedBranchesAndTheBestBranchsCards) {
    const struct { const char* save; ECareer branch; int endings; int cards; float trophy1, trophy2; } cases[] = {
        {"career-fashion.vlm", ECareer::Fashion, 3, 2, 60.0f, 66.67f},
        {"career-sport.vlm", ECareer::Sport, 1, 0, 20.0f, 0.0f},
        {"career-movie.vlm", ECareer::Movie, 4, 1, 80.0f, 33.33f},
        {nullptr, ECareer::Movie, 5, 3, 100.0f, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save ? c.save : "five endings");
        if (c.save) {
            ASSERT_NO_FATAL_FAILURE(EndTheBranchFrom(c.save, c.branch));
        } else {
            for (int b = 0; b < 5; ++b) Data().careerEndings[b] = 1;
        }
        ASSERT_EQ(Endings(), c.endings);
        static int cards;
        cards = c.cards;
        CFinalFrame::s_reachedCardsInBestBranch = [] { return cards; };
        Open(Movie());
        EXPECT_NEAR(Trophy(1), c.trophy1, 0.01f) << c.endings;
        EXPECT_NEAR(Trophy(2), c.trophy2, 0.01f) << c.cards;
        Movie().Hide();
    }
    EXPECT_TRUE(personage->HasFlagByName(L"SubTaskGetSuccessInOneOfCareerBranch"));
}

TEST_F(FinalFrameTest, TheHeadStandsOnTheFacePlateOrAtTheBranchDefault) {
    ASSERT_NO_FATAL_FAILURE(MakeCharacter(1, 0, 4));
    ASSERT_EQ(Data().lookParts[CPersonageFields::kFace], 5);
    qelgame::CTriangleObject3D* plate = Movie().FacePlate(1, 5);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(Movie().FacePlate(0, 20), nullptr);
    EXPECT_EQ(Movie().FacePlate(1, 21), nullptr);
    plate->SetPosition3D(40.0f, 0.0f, -90.0f);   // somewhere else than the default
    Data().lookParts[CPersonageFields::kFace] = 21;   // only a damaged file holds a face past the choosers' 20
    const size_t errors = NewEntries(qelcore::LogLevel::Error).size();
    Open(Movie());
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Error).size(), errors + 1);
    EXPECT_TRUE(qelcore::LogHasText(L"FaceID out of range!"));
    EXPECT_EQ(Movie().HeadPosition(CFinalFrame::kHeadMan), qelmath::Vec3(15.0f, 0.0f, -110.0f));
    Movie().Hide();
    Data().lookParts[CPersonageFields::kFace] = 5;
    Open(Movie());
    EXPECT_EQ(Movie().HeadPosition(CFinalFrame::kHeadMan), qelmath::Vec3(40.0f, 0.0f, -90.0f));
    EXPECT_EQ(Movie().HeadPosition(CFinalFrame::kHeadManMuscular), qelmath::Vec3(40.0f, 0.0f, -90.0f));
    EXPECT_EQ(Movie().HeadPosition(CFinalFrame::kHeadWoman), qelmath::Vec3(30.0f, 0.0f, -108.0f));
}

// Each figure's character made in the character windows; look 33 (a shoe form) is written: the
// game sets a look only in the chooser (1 to 6), so only a file holds it. The skin is written: the
// colour window is not driven here.
TEST_F(FinalFrameTest, TheFigureIsDrawnInTheCharactersBuildAndSkin) {
    const float skin[4] = {0.8f, 0.6f, 0.4f, 1.0f};
    const struct { int gender, body, look; int skin, outfit, never; } cases[] = {
        {1, 2, 3, CFinalFrame::kSkinManMuscular, CFinalFrame::kManMuscular, CFinalFrame::kSkinMan},
        {1, -1, 33, CFinalFrame::kSkinManMuscular, CFinalFrame::kManMuscular, CFinalFrame::kSkinMan},
        {1, 0, 1, CFinalFrame::kSkinMan, CFinalFrame::kMan, CFinalFrame::kSkinManMuscular},
        {0, 4, 5, CFinalFrame::kSkinWoman, CFinalFrame::kWoman, CFinalFrame::kSkinMan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        if (c.body >= 0) {
            ASSERT_NO_FATAL_FAILURE(MakeCharacter(c.gender, c.body, 4));
        } else {
            Data().gender = c.gender;
            Data().lookId = c.look;
        }
        ASSERT_EQ(Data().lookId, c.look);
        std::copy(skin, skin + 4, Data().bodyColors);
        for (int i = 0; i < kFinalFrameCount; ++i) {
            CFinalFrame& frame = *g_FinalFrames[i];
            Open(frame);
            ASSERT_EQ(frame.DrawnSkin(), frame.Part(c.skin));
            Device()->ClearRecords();
            frame.Render();
            std::vector<uint32_t> textures;
            for (const auto& d : Device()->Draws()) textures.push_back(d.state.texture);
            auto at = [&](int part) {
                return std::find(textures.begin(), textures.end(), frame.Part(part)->GetTexture()->Handle()) - textures.begin();
            };
            ASSERT_LT(at(c.skin), static_cast<long>(textures.size()));
            EXPECT_LT(at(c.skin), at(c.outfit)) << "the skin under the outfit";
            EXPECT_EQ(at(c.never), static_cast<long>(textures.size())) << "never the other build";
            // The skin part is one flat colour: the character's skin.
            const auto& tinted = Device()->Draws()[at(c.skin)];
            uint32_t colour = 0;
            std::memcpy(&colour, tinted.vertexBytes.data() + 12, 4);
            EXPECT_EQ(colour & 0x00FFFFFFu, CColorObj::ToArgb({0.8f, 0.6f, 0.4f, 1.0f}) & 0x00FFFFFFu);
            frame.Hide();
        }
    }
}

// Every ending shows the whole figure, whichever build the character has: from the head
// to the feet on the screen.
TEST_F(FinalFrameTest, TheFigureStandsWhollyOnEveryEndingsScreen) {
    for (int i = 0; i < kFinalFrameCount; ++i)
        for (int part = 0; part < CFinalFrame::kPartCount; ++part) {
            SCOPED_TRACE(testing::Message() << "ending " << i << " part " << part);
            const qelgame::CStaticObject3D* figure = g_FinalFrames[i]->Part(part);
            ASSERT_NE(figure, nullptr);
            qelmath::Vec3 low, high;
            figure->GetAABBox(low, high, 1);
            EXPECT_GE(low.z, -384.0f) << "the feet on the screen";
            EXPECT_LE(high.z, 384.0f);
            EXPECT_GE(low.x, -512.0f);
            EXPECT_LE(high.x, 512.0f);
        }
}

// The end-of-chapter tip stands wholly on screen, beside the figure in the middle, where
// it covers nothing the picture shows (tools/gen_careers.py): the lamp post and the stars
// of the premiere, the sign of the business, the podium, the stage panel and the runway of
// the fashion show, the science's flasks on their bench (so its tip goes to the right).
TEST_F(FinalFrameTest, TheEndOfChapterTipStandsOnScreenBesideTheFigure) {
    struct SRect { float l, b, r, t; };
    const struct { int frame; int side; std::vector<SRect> keepFree; } cases[] = {
        {kFinalMovie, -1, {{-328.0f, -216.0f, -296.0f, -20.0f}, {-512.0f, 175.0f, 512.0f, 223.0f}}},
        {kFinalBussiness, -1, {{88.0f, -384.0f, 308.0f, -176.0f}}},
        {kFinalSport, -1, {{-182.0f, -384.0f, 178.0f, -266.0f}}},
        {kFinalFashion, -1, {{-432.0f, -36.0f, -342.0f, 164.0f}, {-85.0f, -384.0f, 120.0f, -216.0f}}},
        {kFinalScience, 1, {{-452.0f, -246.0f, -212.0f, -116.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        MakeHintMenu();
        CFinalFrame& frame = *g_FinalFrames[c.frame];
        Open(frame);
        const CHintMenu* hints = static_cast<CHintMenuSlot*>(g_pHintMenu)->Menu();
        qelgame::CGUIMessageBox* box = hints->GetMessageBox();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(hints->IsBoxPlaced());
        float left = 0, bottom = 0, right = 0, top = 0;
        ASSERT_TRUE(box->GetRect(left, bottom, right, top));
        EXPECT_GE(left, -512.0f);
        EXPECT_LE(right, 512.0f);
        EXPECT_GE(bottom, -384.0f) << "its OK button on screen";
        EXPECT_LE(top, 384.0f);
        if (c.side < 0) {
            EXPECT_LT(right, -80.0f) << "clear of the figure";
        } else {
            EXPECT_GT(left, 80.0f) << "clear of the figure";
        }
        for (const SRect& k : c.keepFree)
            EXPECT_TRUE(right <= k.l || k.r <= left || top <= k.b || k.t <= bottom)
                << "over the picture at " << k.l << " " << k.b << " " << k.r << " " << k.t;
        frame.Hide();
        TearDownRound();
    }
}

// However the end-of-chapter hint fares, the player gets back to the career tab, once; a tip
// already up delays the hint, not the screen.
TEST_F(FinalFrameTest, ThePlayerAlwaysGetsBackToTheCareerTabOnce) {
    const struct { const char* name; bool hintMenu, otherHint, busyCurtain, close; } cases[] = {
        {"the hint closes", true, false, false, false},
        {"no hint menu", false, false, false, false},
        {"another hint is up", true, true, false, false},
        {"BClose", true, false, false, true},
        {"a busy curtain", false, false, true, false},
        {"a busy curtain, the hint closes", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCurtains();
        if (c.hintMenu) MakeHintMenu();
        if (c.otherHint) {
            ASSERT_TRUE(g_TutorialHints.ShowHintByKey(L"t_hint_kafe", 0, 0, 0));
        }
        s_careerTab = SScreen{};
        if (c.busyCurtain) {
            ASSERT_NO_FATAL_FAILURE(BusyCurtain());
        }
        Open(Movie());
        EXPECT_TRUE(Movie().GetVisible());
        const bool hintShown = c.hintMenu && !c.otherHint;
        EXPECT_EQ(g_TutorialHints.OnFinished() != nullptr, hintShown);
        if (c.busyCurtain) {
            EXPECT_EQ(g_blind->m_slots[CBlind::kSlotFinal], nullptr) << "no slot filled while the curtain is busy";
            EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPacebook], nullptr);
        }
        if (c.close) {
            for (int i = 0; i < 20; ++i) g_TutorialHints.Update(0.05f, cursor.get());   // the hint fades in
            ASSERT_NE(Movie().CloseButton(), nullptr);
            float l = 0, b = 0, r = 0, t = 0;
            ASSERT_TRUE(Movie().CloseButton()->GetRect(l, b, r, t));
            MoveMouse((l + r) / 2, (b + t) / 2);
            Click([&] { Movie().Update(0.02f, cursor.get()); });
            EXPECT_EQ(g_TutorialHints.IsBusy(), 0) << "the hint goes with the screen";
        } else if (hintShown) {
            if (c.busyCurtain) Frames(Movie(), 10);
            g_TutorialHints.OnFinished()();   // the hint's close
        } else if (c.otherHint) {
            // The tip up holds the screen; once it is closed the end-of-chapter hint comes.
            Frames(Movie(), 200);
            EXPECT_TRUE(Movie().GetVisible());
            EXPECT_EQ(s_careerTab.shows, 0);
            g_TutorialHints.FinishHint();
            Frames(Movie(), 1);
            ASSERT_NE(g_TutorialHints.OnFinished(), nullptr);
            EXPECT_EQ(g_TutorialHints.IsBusy(), 1);
            g_TutorialHints.OnFinished()();
        }
        Frames(Movie(), 200);
        EXPECT_TRUE(BackOnCareerTab(Movie()));
        EXPECT_EQ(s_careerTab.shows, 1);
        if (g_TutorialHints.OnFinished()) g_TutorialHints.OnFinished()();   // a late close changes nothing
        Frames(Movie(), 100);
        EXPECT_EQ(s_careerTab.shows, 1);
        EXPECT_TRUE(Movie().IsClosed());
        TearDownRound();
    }
}

} // namespace careers_test
