// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A yacht of the yacht club: bought once, kept for good, with its own colour
// record; the five yachts make a trophy.
#include "Article.h"

class CYacht : public CArticle {
public:
    CYacht() : CArticle(kItemYacht) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
