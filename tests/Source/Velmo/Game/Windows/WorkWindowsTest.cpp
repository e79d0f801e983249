// SPDX-License-Identifier: GPL-3.0-or-later
// The work-or-not popup and the shift window's ways out: the place picture,
// the tutorial's locked choices, the hand-overs, the leave through the
// overlay curtain, and the office's return to the map.
#include <algorithm>
#include <iterator>

#include "DrawnBoxes.h"
#include "EscMenu.h"
#include "Job.h"
#include "Effect/ParticleEffect.h"
#include "Velmo.h"
#include "WorkFixture.h"
#include "qelcore/Random.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUIButton.h"
#include "qelgame/InterfaceView.h"
#include "qelgame/StaticObject3D.h"
#include "UniHint.h"

namespace work_test {
namespace {

TEST_F(WorkTest, ThePopupShowsThePictureOfItsPlace) {
    struct SCase { int type; const wchar_t* icon; };
    for (const SCase& c : {SCase{5, L"mag_zveri"}, SCase{27, L"mag_zveri"}, SCase{17, L"mag_zveri"},
                           SCase{19, L"mag_tachki"}, SCase{28, L"layner"}, SCase{26, L"bank"}, SCase{20, nullptr},
                           SCase{4, nullptr}, SCase{0, nullptr}, SCase{99, nullptr}}) {
        owner.type = c.type;
        const qelgame::CGUIBaseObject* shown = popup->ShownPlaceIcon();
        EXPECT_EQ(shown ? shown->GetName() : std::wstring(L"none"), c.icon ? c.icon : L"none") << c.type;
    }
}

// The tutorial's gates as she has them at its steps: before her first job (both choices held back),
// at her first job before its first shift (only the leave held back), and after the tutorial.
struct SPopupGateRow { const char* save; bool somethingElse, leave; };
constexpr SPopupGateRow kPopupGateRows[] = {{"playthrough/tutorial06.vlm", false, false},
                                            {"playthrough/tutorial13.vlm", true, false},
                                            {"playthrough/level02.vlm", true, true}};

TEST_F(WorkTest, DuringTheTutorialOnlyTheOpenChoicesCanBeChosen) {
    for (const SPopupGateRow& c : kPopupGateRows) {
        SCOPED_TRACE(c.save);
        StartFrom(c.save);
        ASSERT_EQ(CPersonageFields(Data()).TutorialGate(CDoYouWantWorkWin::kSomethingElseGate) != 0, c.somethingElse);
        ASSERT_EQ(CPersonageFields(Data()).TutorialGate(CDoYouWantWorkWin::kLeaveGate) != 0, c.leave);
        delete g_pOverlayBlind;
        g_pOverlayBlind = CreateBlind(core.get());
        owner.calls.clear();
        OpenPopup();
        popup->Render();
        EXPECT_FLOAT_EQ(popup->Button(CDoYouWantWorkWin::kBDoSomethingElse)->GetAlpha(), c.somethingElse ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(popup->Button(CDoYouWantWorkWin::kBExit)->GetAlpha(), c.leave ? 1.0f : 0.5f);
        Click(*popup, 250.0f, 215.0f);    // BExit
        EXPECT_EQ(g_pOverlayBlind->m_slots[CBlind::kSlotPlace], c.leave ? &owner.place : nullptr);
        EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kNone);
        Click(*popup, 140.0f, -100.0f);   // BDoSomethingElse
        if (c.somethingElse) {
            EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kSomethingElse);
            Settle(*popup);
            EXPECT_EQ(owner.calls, std::vector<std::string>{"offers"});
            EXPECT_FALSE(popup->GetVisible());
            continue;
        }
        EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kNone);
        Click(*popup, -140.0f, -100.0f);  // BWork
        EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kWork);
        Settle(*popup);
        EXPECT_FALSE(popup->GetVisible());
        EXPECT_TRUE(working->GetVisible());
        EXPECT_EQ(owner.calls, std::vector<std::string>{"work"});
    }
}

// The choices the tutorial holds back say why while the cursor is on them, and the reason goes
// when the cursor leaves; an open choice has nothing to explain.
TEST_F(WorkTest, AHeldBackChoiceSaysWhyWhilePointedAt) {
    auto hint = std::make_unique<CUniHint>(core.get());
    hint->Load();
    g_pUniHint = hint.get();
    const std::wstring why = core->GetTextManager()->GetText(L"k_hint", CDoYouWantWorkWin::kLockedReasonKey);
    ASSERT_FALSE(why.empty());
    const auto pointAt = [&](const qelgame::CGUIBaseObject* control) {
        float l = 0, b = 0, r = 0, t = 0;
        if (control) control->GetRect(l, b, r, t);
        core->GetInput()->OnMouseMove(static_cast<int>((l + r) / 2 + 512), static_cast<int>(384 - (b + t) / 2));
        core->GetInput()->Update();
        cursor->Update(0.02f);
        popup->Update(0.02f, cursor.get());
    };
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        StartFrom(locked ? kPopupGateRows[0].save : kKeptSave);   // both choices held back, or none
        OpenPopup();
        for (auto button : {CDoYouWantWorkWin::kBExit, CDoYouWantWorkWin::kBDoSomethingElse}) {
            hint->Hide();
            hint->m_shown = 0;
            pointAt(popup->Button(button));
            ASSERT_EQ(hint->m_shown, locked ? 1 : 0);
            if (locked) {
                ASSERT_EQ(hint->Lines().size(), 1u);
                EXPECT_EQ(hint->Lines()[0]->label->GetText(), why);
            }
            pointAt(nullptr);   // the cursor away: the reason goes
            EXPECT_TRUE(hint->m_hiding == 1 || hint->m_shown == 0);
        }
        Click(*popup, -140.0f, -100.0f);   // WORK: the popup slides out and the next round opens it afresh
        Settle(*popup);
        ASSERT_FALSE(popup->GetVisible());
    }
    g_pUniHint = nullptr;
}

TEST_F(WorkTest, EachChoiceHandsOverAfterTheSlideForAnyPlaceScreen) {
    struct SCase { float x, z; const char* call; };
    for (bool derived : {false, true}) {
        CDerivedPlaceScreen derivedOwner;
        IWorkPlaceOwner* who = derived ? static_cast<IWorkPlaceOwner*>(&derivedOwner) : &owner;
        CDoYouWantWorkWin win(core.get(), who);
        win.LoadForm();
        derivedOwner.popup = &win;
        owner.popup = &win;
        for (const SCase& c : {SCase{-140.0f, -100.0f, "work"}, SCase{140.0f, -100.0f, "offers"}}) {
            SCOPED_TRACE(c.call);
            auto& calls = derived ? derivedOwner.calls : owner.calls;
            who->ShowWorkPopup();
            calls.clear();
            Settle(win);
            Click(win, c.x, c.z);
            EXPECT_TRUE(calls.empty()) << "not before the slide out";
            Settle(win);
            EXPECT_EQ(calls, std::vector<std::string>{c.call});
            EXPECT_FALSE(win.GetVisible());
        }
    }
}

TEST_F(WorkTest, ReopeningThePopupAsksAgain) {
    OpenPopup();
    Click(*popup, -140.0f, -100.0f);
    ASSERT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kWork);
    Settle(*popup);
    ASSERT_FALSE(popup->GetVisible());
    Settle(*working);
    Click(*working, 400.0f, -320.0f);   // BBack: the shift window closes into the popup
    Settle(*working);
    ASSERT_TRUE(popup->GetVisible());
    popup->Update(0.02f, cursor.get());
    EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kNone);
}

TEST_F(WorkTest, LeavingGoesToTheMapThroughTheOverlayCurtain) {
    g_pOverlayBlind = CreateBlind(core.get());
    ASSERT_NE(g_pOverlayBlind, nullptr);
    OpenPopup();
    Click(*popup, 250.0f, 215.0f);   // BExit
    EXPECT_EQ(g_pOverlayBlind->m_slots[CBlind::kSlotMainFrame], &owner.map);
    EXPECT_EQ(g_pOverlayBlind->m_slots[CBlind::kSlotPlace], &owner.place);
    EXPECT_EQ(popup->GetChoice(), CDoYouWantWorkWin::kNone);
}

TEST_F(WorkTest, ClosingTheShiftWindowAsksTheQuestionAgain) {
    OpenWorkingWin();
    Click(*working, 400.0f, -320.0f);   // BBack
    EXPECT_EQ(working->IsClosing(), 1);
    Settle(*working);
    EXPECT_FALSE(working->GetVisible());
    EXPECT_TRUE(popup->GetVisible());
    EXPECT_EQ(owner.calls, std::vector<std::string>{"popup"});
    EXPECT_EQ(working->CoinEffect(), nullptr);
}

TEST_F(WorkTest, TheBackButtonWaitsForItsTutorialGate) {
    StartFrom("playthrough/tutorial13.vlm");   // her first job, before its first shift
    ASSERT_EQ(CPersonageFields(Data()).TutorialGate(2), 0);
    OpenWorkingWin();
    EXPECT_FLOAT_EQ(working->BackButton()->GetAlpha(), 0.5f);
    Click(*working, 400.0f, -320.0f);
    EXPECT_EQ(working->IsClosing(), 0);
}

// The player leaves for the main menu while the window slides out: its curtain runs first.
TEST_F(WorkTest, AtTheOfficeClosingReturnsToTheMapEvenWhenTheCurtainIsBusyAtFirst) {
    owner.type = CWorkingWin::kOfficeType;
    g_blind = CreateBlind(core.get());
    ASSERT_NE(g_blind, nullptr);
    OpenWorkingWin();
    Click(*working, 400.0f, -320.0f);   // BBack
    EscBCExit();
    ASSERT_EQ(g_blind->m_active, 1);
    for (int i = 0; i < 60; ++i) working->Update(0.02f, cursor.get());
    EXPECT_EQ(working->IsClosing(), 1) << "still waiting for the curtain";
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], nullptr);
    for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(0.02f);
    ASSERT_EQ(g_blind->m_active, 0);
    working->Update(0.02f, cursor.get());
    EXPECT_EQ(working->IsClosing(), 0);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotMainFrame], &owner.map);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], &owner.place);
    EXPECT_FALSE(working->GetVisible()) << "the next office visit slides it in again";
    EXPECT_TRUE(owner.calls.empty()) << "no popup at the office";
}

// A place screen makes both windows when it loads: neither may show before a visit asks for it.
// Each row of the shift window reads "name ... value" inside its bar: every job of the catalogue, a
// five-digit wage and an expert's bonus, the title inside the panel.
TEST_F(WorkTest, EachRowOfTheShiftWindowKeepsItsNameAndValueApartInsideItsBar) {
    // Near the game's end the businesswoman is an expert at most jobs: each taken again at its card.
    StartFrom("playthrough/career-business.vlm");
    const rwtest::CJobBoard board(core.get());
    // Interface pixels (x right, y down): a control's box, a label's text.
    struct SBox { float left, top, right, bottom; };
    auto box = [&](const wchar_t* name) {
        float l = 0, b = 0, r = 0, t = 0;
        const qelgame::CGUIBaseObject* control = working->GetChild(name);
        EXPECT_TRUE(control && control->GetRect(l, b, r, t)) << qelcore::WideToUtf8(name);
        return SBox{l + 512.0f, 384.0f - t, r + 512.0f, 384.0f - b};
    };
    auto text = [&](CWorkingWin::ELabel label) {
        float r[8] = {};
        working->Label(label)->GetTextRect(r);
        return SBox{r[0], r[1], r[2], r[3]};
    };
    auto inside = [](const SBox& in, const SBox& out) {
        return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
    };
    const auto openAndMeasure = [&] {
        if (working->GetVisible()) {
            // BBack, and WORK in the popup it gives back: the window opens again with this job.
            Click(*working, 400.0f, -320.0f);
            Settle(*working);
            Click(*popup, -140.0f, -100.0f);
            Settle(*popup);
        }
        OpenWorkingWin();
        EXPECT_TRUE(inside(text(CWorkingWin::kLTitle), box(L"MiniWinBack")));
        const std::pair<CWorkingWin::ELabel, CWorkingWin::ELabel> rows[] = {{CWorkingWin::kLJob, CWorkingWin::kLJobName},
                                            {CWorkingWin::kLWage, CWorkingWin::kLWageVal},
                                            {CWorkingWin::kLSomeBonus, CWorkingWin::kLSomeBonusVal}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const SBox bar = box((L"BackForText" + std::to_wstring(i)).c_str());
            EXPECT_TRUE(inside(bar, box(L"MiniWinBack")));
            const auto [nameLabel, valueLabel] = rows[i];
            ASSERT_FALSE(working->Label(valueLabel)->GetText().empty());
            const SBox key = text(nameLabel), value = text(valueLabel);
            EXPECT_TRUE(inside(key, bar));
            EXPECT_TRUE(inside(value, bar));
            EXPECT_GE(value.left - key.right, 10.0f) << "the name and its value stay apart";
            EXPECT_NEAR(key.left - bar.left, bar.right - value.right, 1.0f) << "as far in from either end";
        }
    };
    int jobs = 0;
    for (int id = 0; id < kJobCount; ++id) {
        CJob* job = board.Job(id);
        if (!job || Data().jobExperience[id] < CWorkingWin::kExpert) continue;   // the bonus row shows
        SCOPED_TRACE(qelcore::WideToUtf8(job->m_name));
        if (id != Data().currentJob && board.Take(id) != 1) {
            DeleteMessageBoxes();
            continue;
        }
        DeleteMessageBoxes();
        ASSERT_EQ(Data().currentJob, id);
        openAndMeasure();
        ++jobs;
    }
    EXPECT_GT(jobs, 20);
    // No job pays five digits: the widest wage the row must still hold is written in, the one field
    // this test sets.
    Data().jobWage = 99999;
    SCOPED_TRACE("a five-digit wage");
    openAndMeasure();
}

// Each shift's coin burst, and only a shift's, flies where it covers nothing the player reads or presses: over its whole flight,
// frame by frame, no coin nor glint lies over the window's rows (the job, the wage, the bonus), its title, the
// experience bar or the work button, shift after shift (the effect's own randomness differs each time).
TEST_F(WorkTest, TheShiftsCoinBurstCoversNoRowTitleBarNorTheWorkButton) {
    auto coins = std::make_unique<Embervane::CParticleEffect>(core.get());
    ASSERT_TRUE(coins->LoadEffect(L"Data\\Velmo\\ParticleEffects\\Vm_money_fx_02", 0, 11));
    coins->Stop(2);
    struct SRestore {
        Embervane::CParticleEffect* saved = g_ModuleEffects[kFxMoney2];
        ~SRestore() { g_ModuleEffects[kFxMoney2] = saved; }
    } restore;
    g_ModuleEffects[kFxMoney2] = coins.get();
    // A pay at the money panel still playing as the window opens (the window's burst is a copy of that effect).
    coins->SetPosition3D(qelmath::Vec3(307.0f, 200.0f, 344.0f));
    coins->Start(1);
    coins->Update(0.1f, nullptr);
    StartFrom(kKeptSave);   // her own job, in which she is an expert: the bonus row shows with the other two
    ASSERT_FLOAT_EQ(Experience(), CWorkingWin::kExpert);
    OpenWorkingWin();
    ASSERT_NE(working->CoinEffect(), nullptr);
    auto& dev = *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    const qelgame::CInterfaceViewScope view(core->GetRender(), true);
    struct SRead { const char* name; rwtest::SDrawnBox box; };
    std::vector<SRead> read;
    for (int i = 0; i < 3; ++i) {
        qelgame::CGUIBaseObject* row = working->GetChild(L"BackForText" + std::to_wstring(i));
        ASSERT_NE(row, nullptr);
        read.push_back({"a row", rwtest::DrawnBox(dev, [&] { row->Render(); })});
    }
    rwtest::SDrawnBox title;
    ASSERT_TRUE(working->Label(CWorkingWin::kLTitle)->GetRect(title.l, title.b, title.r, title.t));
    read.push_back({"the title", title});
    ASSERT_NE(working->m_background, nullptr);
    read.push_back({"the experience bar", rwtest::DrawnBox(dev, [&] { working->m_background->Render(); })});
    read.push_back({"the work button", rwtest::DrawnBox(dev, [&] { working->WorkButton()->Render(); })});
    for (const SRead& r : read) ASSERT_FALSE(r.box.Empty()) << r.name;

    // First the frames before any shift (seed 0): nothing of the window's burst may show yet.
    for (const unsigned seed : {0u, 1u, 7u, 4242u}) {
        SCOPED_TRACE(seed);
        if (seed != 0) {
            qel::SRand(seed);
            working->WorkShift();
        }
        size_t seen = 0;
        // Sample times: every frame of the burst's 1.5 s and a little after.
        for (int frame = 0; frame < 100; ++frame) {
            const auto parts = rwtest::DrawnTriangles(dev, [&] { working->CoinEffect()->Render(); });
            for (const rwtest::SDrawnBox& part : parts) {
                if (part.OnScreen()) ++seen;
                for (const SRead& r : read)
                    ASSERT_FALSE(part.Overlaps(r.box)) << part << " over " << r.name << " " << r.box << " at frame " << frame;
            }
            working->Update(0.02f, cursor.get());
        }
        if (seed == 0)
            EXPECT_EQ(seen, 0u) << "no burst before a shift";
        else
            EXPECT_GT(seen, 100u) << "the burst shows on the screen";
    }
}

TEST_F(WorkTest, BothWindowsWaitHiddenAfterTheirLoad) {
    CWorkingWin shift(core.get(), &owner);
    shift.LoadForm();
    CDoYouWantWorkWin offer(core.get(), &owner);
    offer.LoadForm();
    for (int frame = 0; frame < 30; ++frame) {
        shift.Update(1.0f / 60.0f, nullptr);
        offer.Update(1.0f / 60.0f, nullptr);
    }
    EXPECT_FALSE(shift.GetVisible());
    EXPECT_FALSE(offer.GetVisible());
    EXPECT_TRUE(owner.calls.empty());
}

} // namespace
} // namespace work_test
