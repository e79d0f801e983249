// SPDX-License-Identifier: GPL-3.0-or-later
// Dishes: keys, hint and eating one.
#include "Dish.h"

#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"

namespace {
constexpr int kTrophyGourmet = 10;
constexpr float kGourmetDishes = 11.0f;
} // namespace

int CDish::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!LoadArticle(element, core)) return 0;
    m_satiety = qelxml::AttrFloat(element, L"Satiety", m_satiety);
    m_restaurant = qelxml::HasAttr(element, L"Restaurant") ? 1 : 0;
    return 1;
}

void CDish::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(m_happiness, L"t_hint_happiness");
    hints.AddValue(m_satiety, L"t_hint_satiety");
    hints.AddRequirements(m_requirements);
}

int CDish::Purchase(float /*hours*/, int /*showDigit*/) {
    if (!g_pPersonage) return 0;
    SPersonageData& d = g_pPersonage->Data();
    if (d.satiety >= 100.0f) {
        ShowMessage(L"YouAreNotHungry", 1);
        return 0;
    }
    if (!CArticle::Purchase(0.0f, 1)) return 0;
    PlaySound(L"Vm_eat");
    // Not clamped: a dish eaten just below full may take the player past it.
    d.happiness += m_happiness;
    d.satiety += m_satiety;
    g_pPersonage->MoveHudBarsSmoothly();
    d.moneySpentOnFood += static_cast<float>(m_cost);
    if (d.moneySpentOnFood >= 30.0f) g_pPersonage->SetFlagByName(L"SubTaskSpendToFood30");
    if (!m_restaurant) return 1;
    g_pPersonage->SetFlagByName(L"SubTaskEatAtRestaurant");
    CPersonageFields(d).DishValue(m_itemId) = 1;   // an id outside the marks is logged
    int tasted = 0;
    for (int32_t mark : d.dishValues) tasted += mark != 0 ? 1 : 0;
    // Eleven dishes make the trophy; more take it past 100.
    ReportTrophy(kTrophyGourmet, static_cast<float>(tasted) / kGourmetDishes * 100.0f);
    PostOfferFeed(*this, 16, m_name, {});
    return 1;
}
