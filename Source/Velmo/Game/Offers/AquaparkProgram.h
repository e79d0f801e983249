// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A day at the water park: one visit a day, paid and spent in time and needs.
#include "Article.h"

class CAquaparkProgram : public CArticle {
public:
    CAquaparkProgram() : CArticle(kItemAquapark) {}
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
