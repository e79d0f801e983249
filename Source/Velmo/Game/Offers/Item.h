// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An offer of a place: a good to buy, an activity to pay for, or a job to take.
// Items are read from a place's catalogue (ItemCatalogue.h), shown as carousel
// cards (CTicket) and used from the place screen. CItem holds what every offer
// has; CArticle (paid with money) and CJob add their own keys.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardSubject.h"
// A purchase or a course that changes a skill re-derives the skill flags.
#include "SkillFlags.h"

class TiXmlElement;
class CTicket;
class CCarousel;
class CUniHint;
class CItemHints;
namespace qelgame { class CGameCore; }

// What kind of offer an item is, for code that does not know the class.
enum EItemKind : int {
    kItemJob = 0, kItemCourse = 1, kItemDish = 2, kItemMovie = 3, kItemNightAdventure = 4,
    kItemVehicle = 5, kItemYacht = 6, kItemJewel = 7, kItemPet = 8, kItemThing = 9,
    kItemAircraft = 11, kItemTour = 12, kItemSportClass = 13, kItemHousewares = 15,
    kItemBankAccount = 16, kItemDolphinarium = 17, kItemAquapark = 18, kItemLinerCruise = 19,
    kItemFoodPackage = 20, kItemClothes = 21,
    kItemPlainArticle = 22,   // a CArticle made directly (no kind of its own yet)
};

// Where a bought good goes.
enum EStuffType : int { kStuffNone = 0, kStuffKitchen = 1, kStuffAppartment = 2 };

// Card states as the ticket keeps them.
enum ETicketState : int { kTicketAvailable = 0, kTicketOwned = 1, kTicketUnqualified = 2 };

class CItem : public ICardSubject {
public:
    static constexpr size_t kShortText = 200;   // names, icon, section: 199 units + end
    static constexpr size_t kLongText = 512;    // description, click sound: 511 units + end

    explicit CItem(int kind) : m_kind(kind) {}
    ~CItem() override;
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    // Reads the common keys (attribute names in any letter case) and keeps the
    // core. A null element reads nothing. 1 when an element was read.
    virtual int Load(const TiXmlElement* element, qelgame::CGameCore* core);
    // Fills the hint lines of this offer (at most CItemHints::kMaxLines).
    virtual void BuildHint(CItemHints& hints) const = 0;
    // Builds the hint and hands the lines to the panel (which frees them).
    void ShowHint(CUniHint* panel, qelgame::CGameCore* core) override;
    // The offer's action: 1 when it took place, 0 when refused.
    virtual int Use() = 0;

    // Plays a sound by name through the core's sound service; skipped without a core.
    void PlaySound(const std::wstring& name) const;
    // The text section of the names (the catalogue's GroupName), cut to 199 units.
    void SetTextSection(const std::wstring& section);

    int ItemID() const override { return m_itemId; }
    int GroupID() const { return m_groupId; }
    int Kind() const { return m_kind; }

    // What a card shows of the offer: the common keys; articles add the cost, jobs the wage and state.
    const std::wstring& CardName() const override { return m_name; }
    const std::wstring& CardDescription() const override { return m_description; }
    const std::wstring& CardIconFile() const override { return m_icoFile; }
    const std::wstring& CardIconName() const override { return m_icoName; }
    const std::wstring& CardPriceText() const override;
    const std::wstring& CardClickSound() const override { return m_clickSound; }
    const std::vector<std::wstring>& CardRequirements() const override { return m_requirements; }
    // The requirement table's id and the player character's flags.
    int RequirementId(const std::wstring& name) const override;
    std::optional<std::span<const int32_t>> PlayerFlags() const override;
    SJobCardState JobCardState() const override { return {}; }
    CTicket* CardTicket() const override { return m_ticket; }
    void SetCardTicket(CTicket* ticket) override { m_ticket = ticket; }
    int LoadPreview(int) override { return 1; }
    int UnLoadPreview(int) override { return 1; }

    qelgame::CGameCore* m_core = nullptr;
    CTicket* m_ticket = nullptr;   // the card showing this item; set by the card, not owned
    int m_itemId = -1;
    int m_groupId = -1;
    int m_kind;
    int m_stuffType = kStuffNone;
    std::wstring m_name;              // keyed text of Name in the text section
    std::wstring m_nameWithArticle;   // same key in "<section>_with_article"
    std::wstring m_description;       // keyed text of Description (any section)
    std::wstring m_clickSound;        // SoundOnClick
    std::wstring m_icoFile;           // IcoFile
    std::wstring m_icoName;           // IcoName; also given to the message feed
    std::wstring m_textSection;       // GroupName of the catalogue
    std::wstring m_satisfiedReq;      // the requirement this offer grants
    int m_needChooseColor = 0;        // the place screen picks a colour before Use
    std::vector<std::unique_ptr<CItem>> m_subItems;   // offers grouped under this one
    // The group carousel of this offer. Shared ownership only so that it can be
    // released where the carousel's type is not known; nobody else keeps it.
    std::shared_ptr<CCarousel> m_ownCarousel;
    std::vector<std::wstring> m_requirements;   // requirement keys in file order
};

// The item a card shows; null for none or for a subject that is not an offer.
inline CItem* ItemOf(ICardSubject* subject) { return dynamic_cast<CItem*>(subject); }

// 1 when the requirement named by key is among the player's achievement
// flags, else 2 (also for an unknown name or with no player character).
int IsRequirementSatisfied(const std::wstring& key);

