// The purchase of an article kind after the pay step: time and needs, the
// card, flags, trophy and the feed message.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Article.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "Ticket.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"

int CArticle::Buy(const SPurchaseEffects& effects) {
    if (m_ticket && m_ticket->m_state == kTicketOwned) {
        ShowMessage(L"YouAlreadyAcquiredThisItem", 1);
        return 0;
    }
    if (m_ticket && m_ticket->m_state == kTicketUnqualified) return 0;
    if (!g_pPersonage) return 0;
    // The pay step tests the larger of the two times, so that the time spent
    // below can never be refused after the money has been taken.
    const float hours = std::max(std::fabs(effects.hours), std::fabs(effects.dayTime));
    if (!Purchase(hours, 1)) return 0;
    if (!g_pPersonage->SpendTime(effects.dayTime, effects.happiness, effects.satiety, effects.fatigue)) return 0;
    if (m_ticket) m_ticket->m_state = kTicketOwned;
    SPersonageData& d = g_pPersonage->Data();
    if (effects.visitCounter >= 0 && effects.visitCounter < static_cast<int>(std::size(d.visitCounters)))
        ++d.visitCounters[effects.visitCounter];
    else if (effects.visitCounter >= 0)
        qelcore::LogError(L"Visit counter " + std::to_wstring(effects.visitCounter) + L" does not exist",
                          L"ArticleBuy.cpp", __LINE__);
    for (const std::wstring& flag : effects.flags) g_pPersonage->SetFlagByName(flag);
    if (effects.trophy >= 0 && g_offerHooks.setTrophy) g_offerHooks.setTrophy(effects.trophy, effects.trophyProgress);
    if (effects.messageType >= 0 && m_ticket && g_offerHooks.postFeed)
        g_offerHooks.postFeed(effects.messageType, m_nameWithArticle.empty() ? m_name : m_nameWithArticle,
                              effects.location, *this);
    return 1;
}
