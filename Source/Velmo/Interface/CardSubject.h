// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a card (a carousel ticket or a store card) needs of the offer it shows.
// The cards sit below the offers, so they see an offer only through this.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CTicket;
class CUniHint;
namespace qelgame { class CGameCore; }

// A job offer as its card shows it: the gold mark and the player's hold on the job.
struct SJobCardState {
    int isJob = 0;               // 0: not a job offer, the rest stays unset
    int gold = 0;
    int grantsRequirement = 0;   // the job earns a requirement, so its card follows the player
    int hasPlayer = 0;           // 0: no player character, held and experience stay unset
    int held = 0;                // the player's current job
    float experience = 0.0f;     // the player's experience in it
};

class ICardSubject {
public:
    virtual ~ICardSubject() = default;

    virtual int ItemID() const = 0;
    virtual const std::wstring& CardName() const = 0;
    virtual const std::wstring& CardDescription() const = 0;
    // The icon model; an empty file means the card's default one, an empty name no icon.
    virtual const std::wstring& CardIconFile() const = 0;
    virtual const std::wstring& CardIconName() const = 0;
    // The cost or the wage as written ("$1200"); empty when the offer shows none.
    virtual const std::wstring& CardPriceText() const = 0;
    virtual const std::wstring& CardClickSound() const = 0;
    // Requirement names; the card checks them against achievement flags.
    virtual const std::vector<std::wstring>& CardRequirements() const = 0;
    // The achievement flag a requirement name stands for; 0 when it names none.
    virtual int RequirementId(const std::wstring& name) const = 0;
    // The achievement flags (-1 free) of the player the card is checked for; none without a player.
    virtual std::optional<std::span<const int32_t>> PlayerFlags() const = 0;
    virtual SJobCardState JobCardState() const = 0;

    // The card showing this offer, kept by the offer; the card sets and clears it.
    virtual CTicket* CardTicket() const = 0;
    virtual void SetCardTicket(CTicket* ticket) = 0;

    // Builds the offer's hint and hands it to the panel.
    virtual void ShowHint(CUniHint* panel, qelgame::CGameCore* core) = 0;
    // The offer's own preview parts beside the card's (1 also without any).
    virtual int LoadPreview(int flags) = 0;
    virtual int UnLoadPreview(int flags) = 0;
};
