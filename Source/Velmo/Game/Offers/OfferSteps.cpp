// SPDX-License-Identifier: GPL-3.0-or-later
// Steps shared by the article kinds.
#include "OfferSteps.h"

#include "Article.h"
#include "Carousel.h"
#include "Item.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferReports.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "RequirementNames.h"
#include "SoaringDigits.h"
#include "Ticket.h"
#include "CoreAccess.h"
#include "ModelRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"
#include "qelmath/Saturate.h"

// A missing card lets the purchase go on, and so does any state other than owned or unqualified.
int CardCheckA(const CItem& item) {
    if (!item.m_ticket) return -1;
    if (item.m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (item.m_ticket->m_state == kTicketUnqualified) return 1;
    return -1;
}

// Unlike CardCheckA, a missing card is refused here with the message.
int CardCheckB(const CItem& item) {
    if (item.m_ticket && item.m_ticket->m_state == kTicketAvailable) return -1;
    ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
    return 0;
}

void SetCardState(const CItem& item, int state) {
    if (item.m_ticket) item.m_ticket->m_state = state;
}

// Goes through whichever reports object is installed; CAbsentOfferReports writes the value into
// the player's record.
void ReportTrophy(int trophy, float percent) {
    IOfferReports::Current().SetTrophy(trophy, percent);
}

// The test compares addresses. Only the player's own record goes through the reports; any other
// record, or any record when there is no player, is written directly.
void ReportTrophy(SPersonageData& record, int trophy, float percent) {
    if (g_pPersonage && &g_pPersonage->Data() == &record) ReportTrophy(trophy, percent);
    else CPersonageFields(record).Trophy(trophy) = percent;
}

void PostOfferFeed(const CItem& item, int type, const std::wstring& itemName, const std::wstring& location,
                   const std::wstring& statsName, const std::wstring& statsValue) {
    // Both a card and a player are needed, so without them no line is posted even when a feed
    // screen is installed.
    if (!item.m_ticket || !g_pPersonage) return;
    IOfferReports::Current().PostFeed(type, itemName, location, item, statsName, statsValue);
}

void RefreshCarouselRequirements(const CItem& item) {
    // Without an owning carousel, nothing is rechecked.
    if (!item.m_ticket || !item.m_ticket->m_owner) return;
    for (CTicket* card : item.m_ticket->m_owner->Tickets())
        if (card) card->UpdateRequirementState(0);
}

void ShowBoughtMessage(const CItem& item) {
    if (item.m_nameWithArticle.empty()) {
        ShowMessage(L"YouJustBuySomething", 1);
        return;
    }
    // With the name "a glider", the text is the t_mess_YouJustBought text, then " a glider."; the
    // title also comes from k_messbox.
    ShowMessageText(KeyedText(item.m_core, L"k_messbox", L"t_title_YouJustBuySomething"),
                    KeyedText(item.m_core, L"k_messbox", L"t_mess_YouJustBought") + L" " + item.m_nameWithArticle + L".",
                    1);
}

void ShowMoneyDigit(int amount) {
    g_soaringDigits.Add({426.0f, 0.0f, 358.0f}, {0.0f, 0.0f, -10000.0f}, 8, amount, {0.0f, -1.0f, 0.0f}, 4.0f, 0.05f);
}

std::wstring KeyedText(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key) {
    // Falls back to the global core. The result is empty when neither core has a text manager.
    if (!core) core = g_pGameCore;
    if (!core || !core->GetTextManager()) return {};
    return core->GetTextManager()->GetText(section, key);
}

void BuildPriceAndHappinessHint(const CArticle& article, CItemHints& hints) {
    hints.Add(article.m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(article.m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(article.m_happiness, L"t_hint_happiness");
    hints.AddRequirements(article.m_requirements);
}

EReqFlag AddSatisfiedReqFlag(const CItem& item) {
    // An item with no SatisfiedReq, or a call with no player, writes nothing.
    if (item.m_satisfiedReq.empty() || !g_pPersonage) return EReqFlag::NoKey;
    const int id = CRequirementNames::GetRequirementId(item.m_satisfiedReq);
    switch (g_pPersonage->AddFlagResult(id)) {
    // Added and Already both map to Written, so callers cannot tell a first write from a repeat.
    case CPersonage::EFlagAdd::Added:
    case CPersonage::EFlagAdd::Already: return EReqFlag::Written;
    case CPersonage::EFlagAdd::Full: return EReqFlag::Full;
    // Any other result from AddFlagResult is reported as Unknown.
    default: return EReqFlag::Unknown;
    }
}

// Without a card, an owning carousel or a player, nothing is given back.
void TradeIn(const CItem& item, int ownedType) {
    if (!item.m_ticket || !item.m_ticket->m_owner || !g_pPersonage) return;
    for (CTicket* ticket : item.m_ticket->m_owner->Tickets()) {
        if (!ticket || ticket->m_state != kTicketOwned) continue;
        ticket->m_state = kTicketAvailable;
        // A card with no subject becomes available again, but nothing is paid back.
        if (ticket->m_subject) {
            const int amount =
                qelmath::SaturateToInt(g_pPersonage->RemMemForPurchasedItem(ownedType, ticket->m_subject->ItemID()));
            ShowMoneyDigit(amount);
            g_pPersonage->Wallet().Earn(amount);
        }
        return;   // only the first owned card is given back
    }
}

// Does nothing without a player.
void GainHappiness(const CArticle& article) {
    if (!g_pPersonage) return;
    g_pPersonage->Data().happiness += article.m_happiness;
    g_pPersonage->MoveHudBarsSmoothly();
}

// Computed in double, then narrowed to float: a cost of 250 gives 75.0.
float TradeInValue(int cost) { return static_cast<float>(static_cast<double>(cost) * 0.3); }
