// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-won and level-lost screens made and loaded as the game's start
// makes them, over the shared fixture, with friend names and two test tasks'
// texts laid under the shipped texts (a shipped text wins where it exists).
#include "LevelEndFixture.h"
#include "CurveMan.h"
#include "CurveParticle.h"
#include "KeptSave.h"
#include "MaxAnim.h"
#include "YouLoseScreen.h"
#include "YouWinScreen.h"
#include "qelgame/GUILabel.h"

namespace levelend_test {

class OutcomeTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        std::string texts = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Texts>\n<Section Name=\"k_messfromfriend\">\n";
        for (int i = 0; i < 21; ++i) {
            char line[96];
            std::snprintf(line, sizeof line, "<Text Key=\"t_friend_name_%02d\">Friend %02d</Text>\n", i, i);
            texts += line;
        }
        texts += "</Section>\n<Section Name=\"k_requirements\">\n"
                 "<Text Key=\"TestTaskJobs\">NumJobs jobs still to master, NumJobs at most</Text>\n"
                 "<Text Key=\"TestTaskFood\">Spend more than AmountMoneySpentToFood on food</Text>\n"
                 "</Section>\n</Texts>\n";
        Write("extra_texts.xml", texts);
        ASSERT_EQ(core->GetTextManager()->Load(Path("extra_texts.xml")), 1);
        ASSERT_EQ(CVelmo::LoadParticleEffects(), 1);
        win = std::make_unique<CYouWinScreen>(core.get());
        win->LoadForm();
        lose = std::make_unique<CYouLoseScreen>(core.get());
        lose->LoadForm();
    }
    void TearDown() override {
        CParentForYouWinScreenAndYouLoseScreen::s_drawFriendCard = nullptr;
        win.reset();
        lose.reset();
        LevelEndTest::TearDown();
    }
    // Appends a task of that name to a level's list.
    void AddTask(int level, const std::wstring& name, int done = 0) {
        auto task = std::make_unique<SLevelTask>();
        task->name = name;
        task->done = done;
        g_pLevelTasks->Level(level)->tasks.push_back(std::move(task));
    }
    // A save the scripted player kept (relative to tests/data), loaded as Play loads it, her level's tasks
    // marked from her flags as the world update marks them.
    void PlaySave(const char* relative) {
        CVelmo::InitRequirementNames();
        g_pLevelTasks->ResetDone();
        ASSERT_EQ(rwtest::PlayKeptSave(*personage, relative, 0), 1) << relative;
        g_pLevelTasks->CheckLevel(Data().level, nullptr, 1);
    }
    // The screen opened as the tasks tab's decision opens it: the curtain filled with it, run until it is shown.
    void OpenByDecision(bool won) {
        ICurtainTarget* screen = won ? static_cast<ICurtainTarget*>(win.get()) : lose.get();
        ASSERT_EQ(screen->GetCurtainClosed(), 1);
        ASSERT_TRUE(g_blind->FillAndStart({{won ? CBlind::kSlotYouWin : CBlind::kSlotYouLose, screen}}, 1.0f, 7.0f,
                                          0.1f));
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(kDt);
        ASSERT_EQ(screen->GetCurtainClosed(), 0) << "the curtain showed the screen";
    }
    // NEXT clicked on the open screen, its curtain run to the city map.
    void LeaveByNext(bool won) {
        if (won) ClickControl(*win, *win->NextButton());
        else ClickControl(*lose, *lose->NextButton());
        for (int i = 0; i < 200 && g_blind->m_active; ++i) g_blind->Update(kDt);
        ASSERT_EQ((won ? static_cast<ICurtainTarget*>(win.get()) : lose.get())->GetCurtainClosed(), 1);
    }
    std::wstring FriendName(int level) { return Text(L"k_messfromfriend", L"t_friend_name_" + Two(level)); }
    static std::wstring Two(int n) { return (n < 10 ? L"0" : L"") + std::to_wstring(n); }
    // The labels' texts of the hint panel, in order.
    std::vector<std::wstring> HintTexts() const {
        std::vector<std::wstring> out;
        for (const CUniHint::SLine* line : g_pUniHint->Lines()) out.push_back(line->label->GetText());
        return out;
    }

    std::unique_ptr<CYouWinScreen> win;
    std::unique_ptr<CYouLoseScreen> lose;
};

} // namespace levelend_test
