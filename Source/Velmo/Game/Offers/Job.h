// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A job offer of the employment centre: taking it makes it the player's job.
#include <string>
#include <vector>

#include "Item.h"

class CJob : public CItem {
public:
    static constexpr size_t kJobTitleUnits = 500;   // the record's title field, end included

    CJob() : CItem(kItemJob) {}
    ~CJob() override;

    // CItem::Load, then Wage, PlaceName, LossOfTime and the three marks.
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    // Name, wage, the time and happiness warnings, requirements.
    void BuildHint(CItemHints& hints) const override;
    // Takes the job: refuses an unqualified or held card and a closed place;
    // else writes the job into the player's record, sets the flags and posts
    // the feed message. 1 when taken.
    int Use() override;

    // The flags a job of this wage earns: every threshold reached, highest first.
    static std::vector<std::wstring> WageFlags(int wage);
    // The flags for this job: "SubTaskGetJob", the item-specific ones, the wage ones.
    std::vector<std::wstring> JobFlags() const;

    const std::wstring& CardPriceText() const override { return m_wageText; }
    // The gold mark and the player's hold on this job.
    SJobCardState JobCardState() const override;

    int m_wage = 0;
    int m_placeType = -1;          // GetBuildingType of PlaceName; -1 unknown
    float m_lossOfTime = 0.0f;
    int m_timeConsuming = 0;
    int m_depressive = 0;
    int m_gold = 0;                // read by the job card
    std::wstring m_wageText;       // "$" + the Wage attribute as written
    std::wstring m_placeName;      // a key of the k_places section
};

// The player's experience in job itemId; 0 without a player or outside the table.
float JobExperience(int itemId);
