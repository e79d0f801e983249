// SPDX-License-Identifier: GPL-3.0-or-later
// Articles: the money keys, the colour preview, the hint and the pay step.
#include "Article.h"

#include <cmath>

#include "ColorObj.h"
#include "ItemHints.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "SoaringDigits.h"
#include "OfferSteps.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"
#include "qelgame/StaticObject3D.h"

CArticle::CArticle() : CItem(kItemPlainArticle) {}
CArticle::CArticle(int kind) : CItem(kind) {}
CArticle::~CArticle() = default;

int CArticle::Load(const TiXmlElement* element, qelgame::CGameCore* core) { return LoadArticle(element, core); }

// A failing CItem::Load stops before any article key is read; without Cost both m_cost and
// m_costText keep their earlier values.
int CArticle::LoadArticle(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!CItem::Load(element, core)) return 0;
    using namespace qelxml;
    if (HasAttr(element, L"Cost")) {
        m_cost = AttrInt(element, L"Cost", 0);
        // e.g. Cost="250" gives m_cost 250 and the text "$250"; a longer text is cut to kShortText
        // - 1 characters.
        std::wstring text = L"$" + AttrText(element, L"Cost");
        if (text.size() > kShortText - 1) text.resize(kShortText - 1);
        m_costText = text;
    }
    // Missing keys keep the current values.
    m_happiness = AttrFloat(element, L"Happiness", m_happiness);
    m_relaxationBonus = AttrFloat(element, L"RelaxationBonus", m_relaxationBonus);
    // Both preview attributes are needed; with only one the article has no preview and LoadPreview
    // does nothing.
    if (HasAttr(element, L"PreviewFile") && HasAttr(element, L"PreviewModel")) LoadColorPreview(element);
    return 1;
}

// Part names come from the model name: the model itself, then c_, c2_ unless OneColor is present,
// and c3_ with TreeColors; part loads run on m_core.
void CArticle::LoadColorPreview(const TiXmlElement* element) {
    using namespace qelxml;
    const std::wstring file = AttrText(element, L"PreviewFile");
    const std::wstring model = AttrText(element, L"PreviewModel");
    m_preview = std::make_unique<CColorObj>(m_core);
    // A part that does not load stays empty; the preview exists anyway.
    auto part = [&](CColorObj::EPart slot, const std::wstring& name) {
        auto object = std::make_shared<qelgame::CStaticObject3D>(m_core);
        if (object->LoadModel(file, name, 9, 0) > 0) m_preview->SetPart(slot, std::move(object));
    };
    part(CColorObj::kModel, model);
    part(CColorObj::kColor1, L"c_" + model);
    // The colour part count is 2 by default and 3 with TreeColors; with OneColor and no TreeColors
    // it stays as CColorObj sets it.
    if (!HasAttr(element, L"OneColor")) {
        part(CColorObj::kColor2, L"c2_" + model);
        m_preview->SetColorParts(2);
    }
    if (HasAttr(element, L"TreeColors")) {
        part(CColorObj::kColor3, L"c3_" + model);
        m_preview->SetColorParts(3);
    }
}

int CArticle::LoadPreview(int flags) {
    if (m_preview) m_preview->LoadParts(flags);
    return 1;
}

int CArticle::UnLoadPreview(int flags) {
    if (m_preview) m_preview->UnLoadParts(flags);
    return 1;
}

// The happiness line appears only for positive happiness.
void CArticle::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    if (m_happiness > 0.0f) hints.AddValue(m_happiness, L"t_hint_happiness");
    hints.AddRequirements(m_requirements);
}

// Purchase is virtual, so Use runs the kind's own purchase.
int CArticle::Use() { return Purchase(0.0f, 1); }

// 1 only when Buy reports no refusal.
int CArticle::Purchase(float hours, int showDigit) { return Buy(hours, showDigit).Done() ? 1 : 0; }

// The money check comes first: an article costing 100 with 50 money refuses with NotEnoughMoney
// even when the day is over; NoCharacter returns before any message or sound.
SPurchase CArticle::Buy(float hours, int showDigit) {
    if (!g_pPersonage) return SPurchase::Refused(ERefusal::NoCharacter);
    CWallet wallet = g_pPersonage->Wallet();
    // The money refusal comes before the time refusal.
    SPurchase bought = SPurchase::Refused(ERefusal::NotEnoughMoney);
    // hours is compared by absolute value and must be strictly below the time left: with 5 left,
    // both -5 and 5 refuse.
    if (wallet.CanAfford(m_cost))
        bought = std::fabs(hours) < g_pPersonage->Data().dayTimeLeft ? wallet.Pay(m_cost)
                                                                     : SPurchase::Refused(ERefusal::DayTimeIsOver);
    // Each shown refusal plays its own sound; any other refusal the wallet reports is neither
    // shown nor heard.
    switch (bought.refusal) {
    case ERefusal::None:
        // The digit shows the payment as a negative amount.
        if (showDigit) ShowMoneyDigit(-bought.paid);
        PlaySound(L"Sovershenie_pokypki");
        break;
    case ERefusal::NotEnoughMoney:
        ShowMessage(L"NotEnoughMoney", 1);
        PlaySound(L"Error_Pokypki");
        break;
    case ERefusal::DayTimeIsOver:
        ShowMessage(L"DayTimeIsOver", 1);
        PlaySound(L"Konec_dnya");
        break;
    default: break;
    }
    return bought;
}
