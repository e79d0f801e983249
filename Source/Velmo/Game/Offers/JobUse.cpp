// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a job: the card checks, the player's job record, flags and the feed.
#include "Bar.h"
#include "Carousel.h"
#include "OfferSteps.h"
#include "Job.h"
#include "MessageBoxQueue.h"
#include "OfferReports.h"
#include "Personage.h"
#include "RequirementNames.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

// During this tutorial step, taking a job also opens three places, and the highlight moves from
// the city hall to the job's place.
constexpr int kTutorialJobStep = 11;
constexpr int kCityHallType = 4;
// The happiness cost per shift written into jobHappiness: 7 for a depressive job, 3 for any other.
constexpr float kDepressiveShiftLoss = 7.0f;
constexpr float kShiftLoss = 3.0f;

// Bounds for indexing placeOpen and placeHighlight.
bool IsPlaceIndex(int type) { return type >= 0 && type < kPlaceTypeTableSize; }

// Copies at most 499 units and zero-fills the rest, so the field always ends with 0. For example,
// a 600-character title keeps its first 499 units, and unit 499 is 0.
void CopyTitle(char16_t (&field)[CJob::kJobTitleUnits], const std::wstring& title) {
    size_t n = 0;
    for (; n < title.size() && n + 1 < CJob::kJobTitleUnits; ++n) field[n] = static_cast<char16_t>(title[n]);
    for (; n < CJob::kJobTitleUnits; ++n) field[n] = 0;
}

} // namespace

float JobExperience(int itemId) {
    if (!g_pPersonage || itemId < 0 || itemId >= kJobCount) return 0.0f;
    return g_pPersonage->Data().jobExperience[itemId];
}

// gold and grantsRequirement are always filled in. hasPlayer, held and experience keep their
// defaults when there is no player.
SJobCardState CJob::JobCardState() const {
    SJobCardState state;
    state.isJob = 1;
    state.gold = m_gold;
    state.grantsRequirement = m_satisfiedReq.empty() ? 0 : 1;
    if (!g_pPersonage) return state;
    state.hasPlayer = 1;
    state.held = g_pPersonage->Data().currentJob == m_itemId ? 1 : 0;
    state.experience = JobExperience(m_itemId);
    return state;
}

int CJob::Use() {
    if (!m_ticket || !g_pPersonage) return 0;
    // Only an available card goes on. A state other than unqualified or owned is refused with no
    // message.
    if (m_ticket->m_state != kTicketAvailable) {
        if (m_ticket->m_state == kTicketUnqualified) ShowMessage(L"YouAreUnqualified", 1);
        else if (m_ticket->m_state == kTicketOwned) ShowMessage(L"YouAreHaveThisJob", 1);
        return 0;
    }
    SPersonageData& d = g_pPersonage->Data();
    // The places are opened before the closed-place check below, so the tutorial job's place can
    // already be open by then.
    if (d.tutorialStep == kTutorialJobStep)
        for (int type : {17, 19, 9}) d.placeOpen[type] = 1;
    // Type 0 and the unknown type -1 are refused here.
    if (!IsPlaceIndex(m_placeType) || m_placeType < 1) return 0;   // unknown place: no message
    if (d.placeOpen[m_placeType] == 0) {
        ShowMessage(L"LocationClosed", 1);
        return 0;
    }
    // Taking a new job gives back every owned card of the carousel. A card keeps its worked mark
    // only if the player has experience in that job.
    if (d.currentJob != -1 && m_ticket->m_owner)
        for (CTicket* card : m_ticket->m_owner->Tickets()) {
            if (!card || card->m_state != kTicketOwned) continue;
            card->m_state = kTicketAvailable;
            if (!card->m_subject || JobExperience(card->m_subject->ItemID()) <= 0.0f) card->m_worked = 0;
        }
    m_ticket->m_state = kTicketOwned;
    m_ticket->m_worked = 1;
    m_ticket->UpdateJobBar();
    // This runs before currentJob is overwritten, so it applies only when this job was already the
    // current one.
    if (d.currentJob == m_itemId && m_ticket->m_bar) m_ticket->m_bar->SetProgress(JobExperience(m_itemId));
    PlaySound(L"Kartochka");

    d.jobLossOfTime = m_lossOfTime;
    d.jobHappiness = m_depressive ? kDepressiveShiftLoss : kShiftLoss;
    d.jobWage = m_wage;
    // 0 when the job grants no requirement.
    d.jobRequirement = m_satisfiedReq.empty() ? 0 : CRequirementNames::GetRequirementId(m_satisfiedReq);
    d.currentJob = m_itemId;
    d.jobSlots[0] = m_placeType;
    CopyTitle(d.jobName, m_name);
    ShowMessage(L"YouGotNewJob", 1);
    d.daySwitches[0] = 1;

    // The flags are set after the job record is written.
    for (const std::wstring& flag : JobFlags()) g_pPersonage->SetFlagByName(flag);
    if (d.tutorialStep == kTutorialJobStep) {
        d.placeHighlight[kCityHallType] = 0;
        d.placeHighlight[m_placeType] = 1;
    }
    // Feed type 0, with the place's display name from the k_places section.
    IOfferReports::Current().PostFeed(0, m_name, KeyedText(m_core, L"k_places", m_placeName), *this, {}, {});
    return 1;
}
