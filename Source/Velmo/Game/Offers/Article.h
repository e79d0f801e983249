// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offers paid with money. Every article kind derives from CArticle; a plain
// CArticle only takes the money (and is what the catalogue reader makes for
// kinds that have no class of their own yet).
#include <memory>
#include <string>
#include <vector>

#include "Item.h"
#include "Purchase.h"

class CColorObj;

class CArticle : public CItem {
public:
    CArticle();
    explicit CArticle(int kind);
    ~CArticle() override;

    int Load(const TiXmlElement* element, qelgame::CGameCore* core) override;
    // CItem::Load, then the article keys; kinds call it before their own keys.
    int LoadArticle(const TiXmlElement* element, qelgame::CGameCore* core);
    // Name, price, a happiness line when there is one, requirements.
    void BuildHint(CItemHints& hints) const override;
    // Purchase(0, 1).
    int Use() override;

    // The shared pay step: refuses with "NotEnoughMoney" when the money is below
    // the cost and with "DayTimeIsOver" when |hours| is not below the day time
    // left (nothing is taken then); else takes the money, shows the floating
    // digit when showDigit is set and plays the purchase sound.
    SPurchase Buy(float hours, int showDigit);
    // Buy for a plain article, 1 when paid; kinds add their own effects.
    virtual int Purchase(float hours, int showDigit);

    // The colour preview's parts (1 also without a preview).
    int LoadPreview(int flags) override;
    int UnLoadPreview(int flags) override;
    const std::wstring& CardPriceText() const override { return m_costText; }

    int Cost() const { return m_cost; }

    int m_cost = 0;
    std::wstring m_costText;   // "$" + the Cost attribute as written
    float m_happiness = 0.0f;
    float m_relaxationBonus = 0.0f;
    std::unique_ptr<CColorObj> m_preview;

private:
    void LoadColorPreview(const TiXmlElement* element);
};
