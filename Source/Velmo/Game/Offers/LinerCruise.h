// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A liner trip or a sea outing from the liner quay: one a day. Trips and
// outings are counted apart and earn their flags at fixed counts.
#include "Article.h"

class CLinerCruise : public CArticle {
public:
    CLinerCruise() : CArticle(kItemLinerCruise) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // Answers 0 also when the trip took place (1 only without a card).
    int Purchase(float hours, int showDigit) override;

    int m_outIntoSea = 0;   // 1: a sea outing (OutIntoSea present), else a liner trip
};
