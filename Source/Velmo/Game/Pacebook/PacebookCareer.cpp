// SPDX-License-Identifier: GPL-3.0-or-later
// The social network's career part: the career tab, the cards a work shift or
// the network's opening finds reached, the new chapter's cards, and the cards'
// saved states (done, target and current place) in the player's record.
#include <algorithm>

#include "Blind.h"
#include "CurveMan.h"
#include "MainFrame.h"
#include "Pacebook.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "TabCareer.h"
#include "TabFriends.h"
#include "VelmoRegistry.h"
#include "WipeMark.h"

// LoadForm puts this tab at index 0; CareerTab gets it back by dynamic_cast, and while it is null
// every career method here returns early.
CPacebookTab* CPacebook::MakeCareerTab(qelgame::CGameCore* core) { return new CTabCareer(core); }

CTabCareer* CPacebook::CareerTab() const { return dynamic_cast<CTabCareer*>(m_tabs[kTabCareer]); }

void CPacebook::ShowCareerTab()
{
    SelectTab(kTabCareer);
    // SelectTab has just disabled this button, and UpdateBars dims it to 0.5 while the career is
    // locked, so full alpha is set back here.
    if (qelgame::CGUIBaseObject* button = m_tabButtons[kTabCareer]) button->SetAlpha(1.0f);
    // The network shown this way returns to the map, even if a home was set as its way back
    // before.
    m_returnMode = kReturnToMap;
}

void CPacebook::CheckCareerCards()
{
    // A negative first chapter means the career is still locked, so no card is checked then.
    if (CTabCareer* career = CareerTab(); career && g_pPersonage && g_pPersonage->Data().careerChapters[0] >= 0)
        career->CheckReachedCards();
}

bool CPacebook::OpenNewCareerChapter()
{
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return false;
    CPersonageFields fields(g_pPersonage->Data());
    // Only a chapter above the last one shown opens. For example, chapter 3 with chapter 2 shown
    // records 3 and opens it; a second call then finds 3 against 3 and returns false.
    if (fields.CareerChapter() <= fields.CareerChapterShown()) return false;
    fields.CareerChapterShown() = fields.CareerChapter();
    ShowCareerTab();
    career->CheckReachedCards();
    career->OpenCardsUpToChapter();
    return true;
}

bool CPacebook::OnJobChanged(ICurtainTarget* place)
{
    CTabCareer* career = CareerTab();
    // Every reached card counts, whether the network can open now or not: it shows it on its next opening.
    if (!career || career->CheckReachedCards() == 0 || !g_blind) return false;
    // The curtain closes `place`, or the map when `place` is null, and opens the network. If it
    // refuses, nothing else changes and the caller learns that the network did not open.
    if (!g_blind->FillAndStart({{place ? CBlind::kSlotPlace : CBlind::kSlotMainFrame,
                                 place ? place : static_cast<ICurtainTarget*>(g_pMainFrame)},
                                {CBlind::kSlotPacebook, this}},
                               1.0f, 7.0f, 0.1f))
        return false;
    ShowCareerTab();
    return true;
}

void CPacebook::ResetForUser()
{
    SelectTab(kTabTasks);
    if (CTabFriends* friends = FriendsTab(); friends && g_pPersonage) friends->Refresh();
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return;
    career->ResetCards();
    SPersonageData& d = g_pPersonage->Data();
    // The chapter is clamped to the last row; a negative chapter leaves the first loop without a
    // pass.
    const int chapter = std::min(d.careerChapters[0], CTabCareer::kRows - 1);
    for (int r = 0; r <= chapter; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            CCareerCard& card = career->Card(r, b);
            // Earlier rows stand further along. For chapter 2, rows 0, 1 and 2 get targets 0.99,
            // 0.66 and 0.33.
            card.m_targetPosition = 0.33f * static_cast<float>(chapter - r + 1);
            // Each card starts 0.01 short of its target, and its envelope curve is set near the
            // curve's end.
            card.m_currentPosition = card.m_targetPosition - 0.01f;
            if (CCurveMan* curve = card.EnvelopeCurve()) curve->SetT(0.999f);
        }
    for (int r = 0; r < CTabCareer::kRows; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            // The saved arrays are row-major, one slot per row and branch.
            const int i = r * CTabCareer::kBranches + b;
            CCareerCard& card = career->Card(r, b);
            // A record written before the career tab existed keeps the chapter's places.
            if (d.careerCardValuesA[i] > 0.0f) {
                card.m_targetPosition = d.careerCardValuesA[i];
                card.m_currentPosition = d.careerCardValuesB[i];
            }
            if (d.careerCards[i]) card.RestoreDone();
        }
}

void CPacebook::StoreCareerCards()
{
    CTabCareer* career = CareerTab();
    if (!career || !g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    for (int r = 0; r < CTabCareer::kRows; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            // This uses the same index and fields that ResetForUser reads back; there, a stored
            // target of zero or less is ignored.
            const int i = r * CTabCareer::kBranches + b;
            const CCareerCard& card = career->Card(r, b);
            d.careerCards[i] = card.m_done;
            d.careerCardValuesA[i] = card.m_targetPosition;
            d.careerCardValuesB[i] = card.m_currentPosition;
        }
}
