// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tour of the art gallery: one a day; visits count toward a trophy.
#include "Article.h"

class CArtGalleryTour : public CArticle {
public:
    CArtGalleryTour() : CArticle(kItemTour) {}
    void BuildHint(CItemHints& hints) const override;
    int Purchase(float hours, int showDigit) override;
};
