// SPDX-License-Identifier: GPL-3.0-or-later
// The trophy bookkeeping: every reported progress goes through
// SetTrophyProgress, which stores it, keeps the cards and the two meta
// trophies in step and queues won trophies for the award popup.
#include <cmath>

#include "Bar.h"
#include "BootyCard.h"
#include "BootyWin.h"
#include "GiveTrophyWin.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"

namespace {

int WonCount(const SPersonageData& d) {
    int n = 0;
    for (float p : d.trophies)
        if (p >= CBootyWin::kCountsAt) ++n;
    return n;
}
} // namespace

void CBootyWin::SetTrophyProgress(int id, float percent) {
    if (!g_pPersonage) return;   // nothing to store into before a player is loaded
    if (id < 0 || id >= kTrophyCount) {
        // A bad id would write past the record's trophy table.
        qelcore::LogError(qelcore::FormatWide(L"Trophy id %d is not 0..%d", id, kTrophyCount - 1));
        return;
    }
    float& stored = g_pPersonage->Data().trophies[id];
    if (!(percent < stored || percent > stored)) return;   // equal, or not a number
    stored = percent;
    RefreshCards();
    UpdateMetaTrophies();
    if (g_pPersonage && percent >= kQueueAt) g_pPersonage->AddPending(id, percent);
}

// Each store below runs the whole bookkeeping again, so the final values agree
// with the final count (13 reaching 100 lifts the count and corrects 14).
void CBootyWin::UpdateMetaTrophies() {
    const int n = WonCount(g_pPersonage->Data());
    if (n == 10) {
        SetTrophyProgress(kTenTrophies, 100.0f);
        SetTrophyProgress(kTwentyTrophies, 50.0f);
    } else if (n < 10) {
        SetTrophyProgress(kTenTrophies, static_cast<float>(n) / 10.0f * 100.0f);
        SetTrophyProgress(kTwentyTrophies, static_cast<float>(n) / 20.0f * 100.0f);
    } else if (n < 20) {
        SetTrophyProgress(kTwentyTrophies, static_cast<float>(n) / 20.0f * 100.0f);
    } else if (n == 20) {
        SetTrophyProgress(kTwentyTrophies, 100.0f);
    }
}

void CBootyWin::RefreshCards() {
    m_have.clear();
    m_missed.clear();
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    for (size_t i = 0; i < m_cards.size() && i < static_cast<size_t>(kTrophyCount); ++i) {
        CBootyCard* card = m_cards[i];
        const float p = d.trophies[i];
        if (p >= 100.0f) {
            card->m_have = 1;
        } else {
            card->m_have = 0;
            if (card->Bar()) card->Bar()->SetProgress(0.0f);
        }
        if (card->Bar()) card->Bar()->SetProgressSmooth(p);
        card->ShowProgress(p);
    }
    // An open window keeps its views (a trophy won while it is shown).
    if (m_closed == 0 && GetVisible()) {
        RebuildFilterLists();
        ApplyFilter();
    }
}

void CBootyWin::ShowPendingTrophy() {
    if (!g_pPersonage || !g_pPersonage->HasPending() || !g_pGiveTrophyWin || g_pGiveTrophyWin->GetVisible())
        return;
    const CPersonage::SPending pending = g_pPersonage->TakePending();
    if (pending.id < 0) return;
    const CBootyCard* card = Card(pending.id);
    if (!card || !card->Title()) return;   // consumed without a popup
    g_pGiveTrophyWin->Show(card->Icon(), card->Title()->GetText());
}
