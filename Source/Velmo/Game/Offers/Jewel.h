// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A jewel of the jeweller: bought once; the most expensive one is a trophy.
#include "Article.h"

class CJewel : public CArticle {
public:
    CJewel() : CArticle(kItemJewel) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;

    float m_charm = 0.0f;   // kept with the jewel; nothing reads it yet
};
