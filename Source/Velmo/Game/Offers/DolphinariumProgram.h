// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dolphin show: one visit a day, paid and spent in time and needs.
#include "Article.h"

class CDolphinariumProgram : public CArticle {
public:
    CDolphinariumProgram() : CArticle(kItemDolphinarium) {}
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
