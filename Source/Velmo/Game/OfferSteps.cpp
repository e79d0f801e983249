// Steps shared by the article kinds.
#include "OfferSteps.h"

#include "Article.h"
#include "Carousel.h"
#include "Item.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "SoaringDigits.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

// A missing card answers -1, so an item without a card always goes on; an available card also goes
// on.
int CardCheckA(const CItem& item) {
    if (!item.m_ticket) return -1;
    if (item.m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (item.m_ticket->m_state == kTicketUnqualified) return 1;
    return -1;
}

// Unlike A, a missing card refuses too, since only an available card passes.
int CardCheckB(const CItem& item) {
    if (item.m_ticket && item.m_ticket->m_state == kTicketAvailable) return -1;
    ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
    return 0;
}

void SetCardState(const CItem& item, int state) {
    if (item.m_ticket) item.m_ticket->m_state = state;
}

// When the hook is set it takes the report, and the record is not written here.
void ReportTrophy(int trophy, float percent) {
    if (g_offerHooks.setTrophy) g_offerHooks.setTrophy(trophy, percent);
    // Without the trophies window the progress is still kept in the record.
    else if (g_pPersonage) CPersonageFields(g_pPersonage->Data()).Trophy(trophy) = percent;
}

// Nothing is posted without a card or a character.
void PostOfferFeed(const CItem& item, int type, const std::wstring& itemName, const std::wstring& location,
                   const std::wstring& statsName, const std::wstring& statsValue) {
    if (!item.m_ticket || !g_pPersonage) return;
    // The stats hook is used only when statsName or statsValue is non-empty; otherwise, or when
    // that hook is unset, the plain hook gets the message.
    if (g_offerHooks.postFeedStats && !(statsName.empty() && statsValue.empty()))
        g_offerHooks.postFeedStats(type, itemName, location, statsName, statsValue, item);
    else if (g_offerHooks.postFeed)
        g_offerHooks.postFeed(type, itemName, location, item);
}

// UpdateRequirementState(0) runs on every non-null card of the carousel, the item's own card
// included.
void RefreshCarouselRequirements(const CItem& item) {
    if (!item.m_ticket || !item.m_ticket->m_owner) return;
    for (CTicket* card : item.m_ticket->m_owner->Tickets())
        if (card) card->UpdateRequirementState(0);
}

// Every money figure starts at the same point; callers pass a negative amount for spending (Buy
// passes -paid) and a positive one for income.
void ShowMoneyDigit(int amount) {
    g_soaringDigits.Add({426.0f, 0.0f, 358.0f}, {0.0f, 0.0f, -10000.0f}, 8, amount, {0.0f, -1.0f, 0.0f}, 4.0f, 0.05f);
}

// A null core falls back to g_pGameCore; with no core or no text manager the answer is empty.
std::wstring KeyedText(qelgame::CGameCore* core, const wchar_t* section, const std::wstring& key) {
    if (!core) core = g_pGameCore;
    if (!core || !core->GetTextManager()) return {};
    return core->GetTextManager()->GetText(section, key);
}

// Unlike CArticle::BuildHint, the happiness line is added even when happiness is zero or negative.
void BuildPriceAndHappinessHint(const CArticle& article, CItemHints& hints) {
    hints.Add(article.m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(article.m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(article.m_happiness, L"t_hint_happiness");
    hints.AddRequirements(article.m_requirements);
}
