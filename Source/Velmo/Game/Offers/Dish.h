// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dish of a fast food or a restaurant: eaten at once while the player is
// not full; restaurant dishes are remembered one by one for a trophy.
#include "Article.h"

class CDish : public CArticle {
public:
    CDish() : CArticle(kItemDish) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    float m_satiety = 0.0f;   // Satiety
    int m_restaurant = 0;     // Restaurant present
};
