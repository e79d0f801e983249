// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An aircraft of the flying club: bought once, kept for good, with its own
// colour record; three of them make a trophy.
#include "Article.h"

class CAircraft : public CArticle {
public:
    CAircraft() : CArticle(kItemAircraft) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    float m_speed = 0.0f;   // Speed
};
