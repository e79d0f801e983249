// SPDX-License-Identifier: GPL-3.0-or-later
// A film at the cinema.
#include "Movie.h"

#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

int CMovie::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_takenTime = qelxml::AttrFloat(element, L"TakenTime", m_takenTime);
    return 1;
}

void CMovie::BuildHint(CItemHints& hints) const { BuildPriceAndHappinessHint(*this, hints); }

int CMovie::Purchase(float /*hours*/, int /*showDigit*/) {
    if (const int done = CardCheckA(*this); done >= 0) return done;
    if (!CArticle::Purchase(-5.0f, 1) || !g_pPersonage) return 0;
    if (!g_pPersonage->SpendTime(-5.0f, m_happiness, -3.0f, 1.0f)) return 0;
    SetCardState(*this, kTicketOwned);
    // Set by name, so a flag already there is not written a second time.
    if (++CPersonageFields(g_pPersonage->Data()).CinemaVisits() == 2)
        g_pPersonage->SetFlagByName(L"TwoMovieThetreTickets");
    g_pPersonage->SetFlagByName(L"SubTaskWatchMovieInCinema");
    PostOfferFeed(*this, 18, m_name, {});
    return 1;
}
