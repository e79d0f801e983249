// SPDX-License-Identifier: GPL-3.0-or-later
// Job offers: their keys, hint and the flags a job earns.
#include "Job.h"

#include <utility>

#include "BuildingTypes.h"
#include "ItemHints.h"
#include "KeyedTexts.h"
#include "qelcore/Xml.h"

CJob::~CJob() = default;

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
        m_placeType = GetBuildingType(m_placeName);
    }
    m_lossOfTime = AttrFloat(element, L"LossOfTime", m_lossOfTime);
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

std::vector<std::wstring> CJob::JobFlags() const {
    std::vector<std::wstring> flags{L"SubTaskGetJob"};
    if (m_itemId == 40) flags.emplace_back(L"SubTaskGetTestPilotJob");
    if (m_itemId == 2) flags.emplace_back(L"SubTaskStayProfyActorLeadRole");
    if (m_itemId == 1) flags.emplace_back(L"SubTaskStayProfyProducer");
    for (std::wstring& f : WageFlags(m_wage)) flags.push_back(std::move(f));
    return flags;
}
