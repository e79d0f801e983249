// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pets of the zoo store. Like housewares, a group entry (cats, dogs, fish)
// holds its animals in a carousel of its own; one pet of a group lives at home.
#include <string>

#include "Article.h"

class CPet : public CArticle {
public:
    CPet() : CArticle(kItemPet) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    static std::wstring SubCatalogue(int itemId);
    // The owned-item type of a pet group, -1 for another group.
    static int OwnedType(int groupId);
};
