// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every offer shares, the hint hand-over, sounds and the requirement checks.
#include "Item.h"

#include "OfferSteps.h"

#include "ItemHints.h"
#include "KeyedTexts.h"
#include "UniHint.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TextManager.h"
#include "Personage.h"
#include "ModelRegistry.h"
#include "RequirementNames.h"

namespace {

// Keeps at most units-1 characters, leaving room for the end unit the size constants count: 250
// characters cut with 200 leave 199. Since units is size_t, a units of 0 wraps around to the
// largest value and cuts nothing.
std::wstring Cut(std::wstring text, size_t units) {
    if (text.size() > units - 1) text.resize(units - 1);
    return text;
}

} // namespace

CItem::~CItem() = default;

// Returns a reference to one function-local static empty string, so the reference stays valid
// after the call.
const std::wstring& CItem::CardPriceText() const
{
    static const std::wstring kNoPrice;
    return kNoPrice;
}

void CItem::SetTextSection(const std::wstring& section) { m_textSection = Cut(section, kShortText); }

// The core is kept before anything is read so that PlaySound works later. Absent attributes keep
// the members' current values, because each current value is passed as the default. Names are
// looked up in m_textSection, so SetTextSection must come before Load.
int CItem::Load(const TiXmlElement* element, qelgame::CGameCore* core) {
    if (!element) return 0;
    m_core = core;
    using namespace qelxml;
    if (HasAttr(element, L"Name")) {
        const std::wstring key = AttrText(element, L"Name");
        m_name = Cut(KeyedText(core, m_textSection.c_str(), key), kShortText);
        m_nameWithArticle = Cut(KeyedText(core, (m_textSection + L"_with_article").c_str(), key), kShortText);
    }
    m_needChooseColor = AttrInt(element, L"NeedChooseColor", m_needChooseColor);
    if (HasAttr(element, L"StuffType")) {
        const std::wstring type = AttrText(element, L"StuffType");
        // Any StuffType other than these two leaves m_stuffType unchanged.
        if (type == L"Appartment") m_stuffType = kStuffAppartment;
        else if (type == L"Kitchen") m_stuffType = kStuffKitchen;
    }
    m_itemId = AttrInt(element, L"ItemID", m_itemId);
    m_groupId = AttrInt(element, L"GroupID", m_groupId);
    if (HasAttr(element, L"IcoName")) m_icoName = Cut(AttrText(element, L"IcoName"), kShortText);
    if (HasAttr(element, L"IcoFile")) m_icoFile = Cut(AttrText(element, L"IcoFile"), kShortText);
    if (HasAttr(element, L"SatisfiedReq")) m_satisfiedReq = Cut(AttrText(element, L"SatisfiedReq"), kShortText);
    if (HasAttr(element, L"SoundOnClick")) m_clickSound = Cut(AttrText(element, L"SoundOnClick"), kLongText);
    if (HasAttr(element, L"Description"))
        m_description = Cut(CKeyedTexts::GetText(AttrText(element, L"Description")), kLongText);
    // Every child element counts as a requirement, keyed by its element name and appended, so
    // loading the same item twice repeats the keys.
    for (const TiXmlElement* req = FirstChildElementAny(element); req; req = NextSiblingElementAny(req))
        m_requirements.push_back(ElementName(req));
    return 1;
}

// The core argument is unused. The lines are built fresh on each call and pass to the panel
// through Release; a null panel skips the building.
void CItem::ShowHint(CUniHint* panel, qelgame::CGameCore* /*core*/) {
    if (!panel) return;
    CItemHints hints;
    BuildHint(hints);
    panel->Show(hints.Release());
}

void CItem::PlaySound(const std::wstring& name) const {
    // Does nothing without a core or a sound service.
    if (!m_core || !m_core->GetSound()) return;
    m_core->GetSound()->Play(name, 0.0f, 1);
}

// Requirement checks against the player's achievement flags.
int CItem::RequirementId(const std::wstring& name) const { return CRequirementNames::GetRequirementId(name); }

// Gives nullopt when there is no player character; otherwise a view over the player data's flags
// array, valid only while that data lives.
std::optional<std::span<const int32_t>> CItem::PlayerFlags() const {
    if (!g_pPersonage) return std::nullopt;
    return std::span<const int32_t>(g_pPersonage->Data().flags);
}

int IsRequirementSatisfied(const std::wstring& key) {
    return g_pPersonage && g_pPersonage->HasFlagByName(key) ? 1 : 2;
}
