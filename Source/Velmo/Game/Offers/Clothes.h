// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of clothing of the clothes store: bought, added to the wardrobe of
// its group and worn at once. Names come from the clothes store's section.
#include <optional>

#include "Article.h"
#include "ColorConvert.h"

class CClothes : public CArticle {
public:
    CClothes() : CArticle(kItemClothes) {}
    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    void BuildHint(CItemHints& hints) const override;
    // BuyPiece, 1 when bought.
    int Purchase(float hours, int showDigit) override;
    // Pays (no floating digit: the cart shows one for all its pieces), then puts
    // the piece into the wardrobe and on the character.
    SPurchase BuyPiece();

    int m_charm = 0;   // Charm
    // The main colour of the piece's card picture ("Color"): a piece picked in the store is worn in it.
    std::optional<SColorRGBA> m_cardColor;

private:
    void SetGroupFlags() const;
};
