// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Furniture, electronics and other home goods. A group entry (its ItemID names
// a sub-catalogue) holds the group's items in a carousel of its own; an item
// entry (its GroupID names the group) is what is bought.
#include <string>

#include "Article.h"

struct SFurnishing;

class CHousewares : public CArticle {
public:
    static constexpr float kSubCarouselZ = -288.0f;

    CHousewares() : CArticle(kItemHousewares) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    // The sub-catalogue of a group ItemID, empty for an id that names none.
    static std::wstring SubCatalogue(int itemId);
    // The owned-item type of a group, -1 for a group that is not recorded.
    static int OwnedType(int groupId);
    static bool IsApplianceGroup(int groupId);
    // Fills the fridge model itemId from the stored food (see the kitchen).
    static void FillFridge(int itemId);

    int m_applianceMark = 0;

private:
    void LoadSubItems(qelgame::CGameCore* core);
    // The home's slot of the group takes the piece and the colours of its home object.
    void RecordInHome(SFurnishing& slot) const;
};

// Loads the catalogue at path into owner's sub-items, one object of the
// prototype's class each, and gives owner a carousel of them when any were read.
void LoadSubCarousel(CItem& owner, const std::wstring& path, std::unique_ptr<CItem> prototype,
                     qelgame::CGameCore* core);
