// SPDX-License-Identifier: GPL-3.0-or-later
// Job offers: their keys, hint, the flags a job earns and taking the job.
#include "Job.h"

#include <utility>

#include "BuildingTypes.h"
#include "ItemHints.h"
#include "KeyedTexts.h"
#include "qelcore/Xml.h"
#include "Bar.h"
#include "Carousel.h"
#include "OfferSteps.h"
#include "MessageBoxQueue.h"
#include "OfferReports.h"
#include "Personage.h"
#include "RequirementNames.h"
#include "Ticket.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

CJob::~CJob() = default;

// Wage sets both the integer and a "$"-prefixed copy of the raw attribute text cut to 199 units:
// Wage="46" gives 46 and "$46".
int CJob::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!CItem::Load(element, core)) return 0;
    using namespace qelxml;
    if (HasAttr(element, L"Wage")) {
        m_wage = AttrInt(element, L"Wage", 0);
        std::wstring text = L"$" + AttrText(element, L"Wage");
        if (text.size() > kShortText - 1) text.resize(kShortText - 1);
        m_wageText = text;
    }
    if (HasAttr(element, L"PlaceName")) {
        m_placeName = AttrText(element, L"PlaceName");
        if (m_placeName.size() > kShortText - 1) m_placeName.resize(kShortText - 1);
        // The building type comes from the cut name and is later used by Use to index the place
        // tables.
        m_placeType = GetBuildingType(m_placeName);
    }
    m_lossOfTime = AttrFloat(element, L"LossOfTime", m_lossOfTime);
    // These three are set by the attribute's presence alone, whatever its value; when absent they
    // are reset to 0.
    m_timeConsuming = HasAttr(element, L"TimeConsumingJob") ? 1 : 0;
    m_depressive = HasAttr(element, L"DepressiveJob") ? 1 : 0;
    m_gold = HasAttr(element, L"Gold") ? 1 : 0;
    return 1;
}

void CJob::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_wageText, 1, 0, 0, 0, 200.0f);
    if (m_timeConsuming) hints.Add(CKeyedTexts::GetText(L"t_default_time"), 0, 1, 0, 1, 300.0f);
    if (m_depressive) hints.Add(CKeyedTexts::GetText(L"t_default_happiness"), 0, 1, 0, 1, 300.0f);
    hints.AddRequirements(m_requirements);
}

// Every threshold the wage reaches adds its flag: a wage of 120 passes 100, 46, 33, 17, 16, 14 and
// 12, giving seven flags.
std::vector<std::wstring> CJob::WageFlags(int wage) {
    static const std::pair<int, const wchar_t*> kThresholds[] = {
        {200, L"WageAbove200"}, {122, L"SubTaskJobWith122BucksWage"}, {100, L"WageAbove100"},
        {46, L"SubTaskJobWith46BucksWage"}, {33, L"SubTaskJobWith33BucksWage"},
        {17, L"SubTaskJobWith17BucksWage"}, {16, L"SubTaskJobWith16BucksWage"},
        {14, L"SubTaskJobWith14BucksWage"}, {12, L"SubTaskJobWith12BucksWage"},
    };
    std::vector<std::wstring> flags;
    for (const auto& [threshold, flag] : kThresholds)
        if (wage >= threshold) flags.emplace_back(flag);
    return flags;
}

// SubTaskGetJob is always first, then the flags for items 40 and 2, then the wage flags.
std::vector<std::wstring> CJob::JobFlags() const {
    std::vector<std::wstring> flags{L"SubTaskGetJob"};
    if (m_itemId == 40) flags.emplace_back(L"SubTaskGetTestPilotJob");
    if (m_itemId == 2) flags.emplace_back(L"SubTaskStayProfyActorLeadRole");
    // The producer's job names no requirement (no task asks for it): it earns only the common flags.
    for (std::wstring& f : WageFlags(m_wage)) flags.push_back(std::move(f));
    return flags;
}

// Taking a job: the card checks, the player's job record, flags and the feed.
namespace {

constexpr int kTutorialJobStep = 11;
constexpr int kCityHallType = 4;
constexpr float kDepressiveShiftLoss = 7.0f;
constexpr float kShiftLoss = 3.0f;

bool IsPlaceIndex(int type) { return type >= 0 && type < kPlaceTypeTableSize; }

// Copies at most kJobTitleUnits-1 units and zero-fills the rest, so the field always ends in 0.
void CopyTitle(char16_t (&field)[CJob::kJobTitleUnits], const std::wstring& title) {
    size_t n = 0;
    for (; n < title.size() && n + 1 < CJob::kJobTitleUnits; ++n) field[n] = static_cast<char16_t>(title[n]);
    for (; n < CJob::kJobTitleUnits; ++n) field[n] = 0;
}

} // namespace

// Returns 0 when there is no player or the id lies outside [0, kJobCount).
float JobExperience(int itemId) {
    if (!g_pPersonage || itemId < 0 || itemId >= kJobCount) return 0.0f;
    return g_pPersonage->Data().jobExperience[itemId];
}

// isJob, gold and grantsRequirement are always filled; hasPlayer, held and experience are filled
// only when a player exists.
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
    // A card that is not available refuses with a message for the unqualified and owned states,
    // and returns 0.
    if (m_ticket->m_state != kTicketAvailable) {
        if (m_ticket->m_state == kTicketUnqualified) ShowMessage(L"YouAreUnqualified", 1);
        else if (m_ticket->m_state == kTicketOwned) ShowMessage(L"YouAreHaveThisJob", 1);
        return 0;
    }
    SPersonageData& d = g_pPersonage->Data();
    // At tutorial step 11 places 17, 19 and 9 are opened before this job's place is checked, so a
    // job in one of them is not refused as closed.
    if (d.tutorialStep == kTutorialJobStep)
        for (int type : {17, 19, 9}) d.placeOpen[type] = 1;
    // Place type 0 or any type outside the table is refused without a message.
    if (!IsPlaceIndex(m_placeType) || m_placeType < 1) return 0;   // unknown place: no message
    if (d.placeOpen[m_placeType] == 0) {
        ShowMessage(L"LocationClosed", 1);
        return 0;
    }
    // When the player holds a job, every owned card in the same carousel goes back to available. A
    // card whose job has no experience also loses its worked mark. This card is marked owned only
    // after the loop.
    if (d.currentJob != -1 && m_ticket->m_owner)
        for (CTicket* card : m_ticket->m_owner->Tickets()) {
            if (!card || card->m_state != kTicketOwned) continue;
            card->m_state = kTicketAvailable;
            if (!card->m_subject || JobExperience(card->m_subject->ItemID()) <= 0.0f) card->m_worked = 0;
        }
    m_ticket->m_state = kTicketOwned;
    m_ticket->m_worked = 1;
    m_ticket->UpdateJobBar();
    // When the player already holds this job id, the bar is set to its experience.
    if (d.currentJob == m_itemId && m_ticket->m_bar) m_ticket->m_bar->SetProgress(JobExperience(m_itemId));
    PlaySound(L"Kartochka");

    d.jobLossOfTime = m_lossOfTime;
    // Happiness lost per shift is 7 for a depressive job and 3 otherwise.
    d.jobHappiness = m_depressive ? kDepressiveShiftLoss : kShiftLoss;
    d.jobWage = m_wage;
    // A job that grants no requirement stores 0.
    d.jobRequirement = m_satisfiedReq.empty() ? 0 : CRequirementNames::GetRequirementId(m_satisfiedReq);
    d.currentJob = m_itemId;
    d.jobSlots[0] = m_placeType;
    CopyTitle(d.jobName, m_name);
    ShowMessage(L"YouGotNewJob", 1);
    d.daySwitches[0] = 1;

    for (const std::wstring& flag : JobFlags()) g_pPersonage->SetFlagByName(flag);
    // The tutorial moves its highlight from the city hall to the new job's place.
    if (d.tutorialStep == kTutorialJobStep) {
        d.placeHighlight[kCityHallType] = 0;
        d.placeHighlight[m_placeType] = 1;
    }
    // The feed names the place by its k_places text.
    IOfferReports::Current().PostFeed(0, m_name, KeyedText(m_core, L"k_places", m_placeName), *this, {}, {});
    return 1;
}
