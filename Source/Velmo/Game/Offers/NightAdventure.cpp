// SPDX-License-Identifier: GPL-3.0-or-later
// A party at the night club.
#include "NightAdventure.h"

#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

int CNightAdventure::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_takenTime = qelxml::AttrFloat(element, L"TakenTime", m_takenTime);
    return 1;
}

void CNightAdventure::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

int CNightAdventure::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!CArticle::Purchase(5.0f, 1) || !g_pPersonage) return 0;
    SetCardState(*this, kTicketOwned);
    // The pay step has already checked the five hours; the party goes ahead
    // whatever the needs answer.
    g_pPersonage->SpendTime(-5.0f, m_happiness, -10.0f, 3.0f);
    g_pPersonage->SetFlagByName(L"SubTaskVisitNightClub");
    // The flag's name says ten; the club gives it at the fifth party.
    if (++CPersonageFields(g_pPersonage->Data()).NightClubVisits() == 5)
        g_pPersonage->SetFlagByName(L"TenNightClubVisits");
    PostOfferFeed(*this, 15, m_name, {});
    return 1;
}
