// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A supermarket good: bought once; the requirement it grants is what keeps it.
#include "Article.h"

class CThing : public CArticle {
public:
    CThing() : CArticle(kItemThing) {}
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
