// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A food package of the grocery store: stored in the fridge, one unit per
// free slot, each unit a random kind of food.
#include "Article.h"

class CFoodPackage : public CArticle {
public:
    CFoodPackage() : CArticle(kItemFoodPackage) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    int m_amountOfFood = 0;   // AmountOfFood
};
