// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A circus show: one visit a day; the second visit ever earns its flag.
#include "Article.h"

class CCircusProgram : public CArticle {
public:
    CCircusProgram() : CArticle(kItemTour) {}
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
