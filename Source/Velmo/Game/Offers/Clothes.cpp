// SPDX-License-Identifier: GPL-3.0-or-later
// Clothes: keys, hint and buying a piece into the wardrobe.
#include "Clothes.h"

#include "CharacterImages.h"
#include "ColorObj.h"
#include "ItemHints.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "ModelRegistry.h"
#include "qelcore/Xml.h"
#include "qelgame/ModelFile.h"

namespace {
// The clothing groups that own a wardrobe row: group 101 uses row 0 of ownedClothes and lookColors
// and group 104 uses row 3, so any group outside 101..104 has no row.
constexpr int kFirstGroup = 101, kLastGroup = 104;

// Counts the filled entries of one group's wardrobe row, where an itemId of -1 marks an empty
// slot; the index is not checked, so callers pass only groups 101..104.
int OwnedInGroup(const SPersonageData& d, int group) {
    int n = 0;
    for (const SItemColors& entry : d.ownedClothes[group - kFirstGroup]) n += entry.itemId != -1 ? 1 : 0;
    return n;
}
} // namespace

int CClothes::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    // The text section is set before LoadArticle, so the article's texts are read from the clothes
    // store's section.
    SetTextSection(L"k_clothesstore");
    if (!LoadArticle(element, core)) return 0;
    m_charm = qelxml::AttrInt(element, L"Charm", m_charm);
    uint32_t argb = 0;
    // The colour is kept only when the attribute is present and parses, and alpha is always 1.
    // Each 8-bit channel is scaled to 0..1, so 0xFF8040 gives red 1.0, green about 0.50 and blue
    // about 0.25.
    if (qelxml::HasAttr(element, L"Color") && qelgame::ParseColor(qelxml::AttrText(element, L"Color"), argb))
        m_cardColor = SColorRGBA{static_cast<float>((argb >> 16) & 0xFFu) / 255.0f,
                                 static_cast<float>((argb >> 8) & 0xFFu) / 255.0f,
                                 static_cast<float>(argb & 0xFFu) / 255.0f, 1.0f};
    return 1;
}

void CClothes::BuildHint(CItemHints& hints) const {
    hints.Add(m_name, 0, 0, 0, 1, 200.0f);
    hints.Add(m_costText, 1, 0, 0, 0, 200.0f);
    hints.AddValue(m_happiness, L"t_hint_happiness");
    // The charm line is shown only for a charm of at least 1.
    if (m_charm >= 1) hints.AddValue(static_cast<float>(m_charm), L"t_charm");
}

int CClothes::Purchase(float /*hours*/, int /*showDigit*/) { return BuyPiece().Done() ? 1 : 0; }

SPurchase CClothes::BuyPiece() {
    // Buy is called with no hours and no floating digit. A refused purchase is handed back
    // unchanged, so the caller still sees why it failed.
    const SPurchase bought = Buy(0.0f, 0);
    if (!bought.Done()) return bought;
    g_pPersonage->SpendTime(0.0f, m_happiness, 0.0f, 0.0f);
    SPersonageData& d = g_pPersonage->Data();
    SItemColors entry;
    entry.itemId = m_itemId;
    entry.value = m_charm;
    // Each of the three colour slots takes four floats, slot c at colors[4c..4c+3], so slot 2
    // fills entries 8..11. Without a body part object every slot is white.
    const CColorObj* part = CCharacterImages::GetBodyTypeCode(m_groupId, m_itemId);
    for (int c = 0; c < 3; ++c) {
        const SColorRGBA color = part ? part->GetColor(c) : SColorRGBA{1.0f, 1.0f, 1.0f, 1.0f};
        entry.colors[4 * c + 0] = color.r;
        entry.colors[4 * c + 1] = color.g;
        entry.colors[4 * c + 2] = color.b;
        entry.colors[4 * c + 3] = color.a;
    }
    // A piece of any other group is paid for and counted, but it is neither stored nor worn.
    if (m_groupId >= kFirstGroup && m_groupId <= kLastGroup) {
        g_pPersonage->AddOwnedClothes(m_groupId, entry);   // a full wardrobe keeps nothing
        // The piece replaces the group's current look even when the wardrobe had no room to keep
        // it.
        d.lookColors[m_groupId - kFirstGroup] = entry;
    }
    SetGroupFlags();
    g_pPersonage->SetFlagByName(L"SubTaskBuyClothes");
    CPersonageFields fields(d);
    fields.MoneySpentOnClothes() += m_cost;
    // The sum only grows and the test is strict: 250 and then 60 gives 310 and sets the flag,
    // while exactly 300 does not. Every later purchase sets the flag again.
    if (fields.MoneySpentOnClothes() > 300) g_pPersonage->SetFlagByName(L"SubTaskSpentToClothes300");
    // Needs five pieces in each of groups 102, 103 and 104, and a purchase in group 101 never runs
    // this check.
    if (m_groupId != kFirstGroup && OwnedInGroup(d, 102) >= 5 && OwnedInGroup(d, 103) >= 5 &&
        OwnedInGroup(d, 104) >= 5)
        g_pPersonage->SetFlagByName(L"FiveOutfits");
    PostOfferFeed(*this, 4, m_nameWithArticle, {});
    return bought;
}

// Sets at most one flag per purchase: gender 1 matches the ids under male, gender 0 those under
// female, and any other group or id sets nothing.
void CClothes::SetGroupFlags() const {
    const int male = g_pPersonage->Data().gender == 1;
    const int female = g_pPersonage->Data().gender == 0;
    const wchar_t* flag = nullptr;
    if (m_groupId == 102) {
        if (m_itemId == 21004) flag = L"Coat";
        if (m_itemId == 21021) flag = L"Kimono";
        if (m_itemId == 21022) flag = L"TheatreSuit";
    } else if (m_groupId == 103) {
        if ((male && m_itemId == 22009) || (female && (m_itemId == 22007 || m_itemId == 22008)))
            flag = L"FormalTrousers";
    } else if (m_groupId == 104) {
        if ((male && m_itemId == 23009) || (female && m_itemId == 23004)) flag = L"ClassicShoes";
    }
    if (flag) g_pPersonage->SetFlagByName(flag);
}
