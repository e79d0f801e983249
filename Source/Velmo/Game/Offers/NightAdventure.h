// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A party at the night club: one a day; the fifth party ever earns its flag.
#include "Article.h"

class CNightAdventure : public CArticle {
public:
    CNightAdventure() : CArticle(kItemNightAdventure) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // The kind's own hours take the place of the arguments.
    int Purchase(float hours, int showDigit) override;

    float m_takenTime = 0.0f;   // TakenTime; kept for the catalogue, not used here
};
