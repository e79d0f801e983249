// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/TextManager.h"

#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/TextTableText.h"

namespace qelgame {
namespace {

// Every CTextManager consults this section first in key-alone lookups; LoadDefaultInitText
// overwrites it, and Release does not reset it.
std::wstring g_defaultSection;

} // namespace

// Blank Text bodies are masked before parsing and unmasked by FinishText, so a body of one space
// comes out as " ". try_emplace keeps the first text for a section and key, and m_byKey keeps the
// first text for a key across all sections and files loaded so far.
int CTextManager::Load(const std::wstring& file) {
    std::string source;
    if (!qelxml::ReadDocumentText(file, source)) return 0;
    ProtectBlankTexts(source);
    qelxml::CXmlDocument doc;
    doc.SetKeepWhiteSpace(true);
    if (!doc.Parse(source)) return 0;
    const TiXmlElement* root = doc.Root();
    if (!root || !qelcore::EqualsNoCaseAscii(qelxml::ElementName(root), L"Texts")) return 0;
    for (const TiXmlElement* s = qelxml::IterateChildrenElementUpper(root, L"Section", nullptr); s;
         s = qelxml::IterateChildrenElementUpper(root, L"Section", s)) {
        if (!qelxml::HasAttr(s, L"Name")) continue;
        const std::wstring section = qelxml::AttrText(s, L"Name");
        // A section met again, in this file or a later one, merges into the existing map and is
        // not added to m_order a second time.
        auto [sit, added] = m_sections.try_emplace(section);
        if (added) m_order.push_back(section);
        for (const TiXmlElement* t = qelxml::IterateChildrenElementUpper(s, L"Text", nullptr); t;
             t = qelxml::IterateChildrenElementUpper(s, L"Text", t)) {
            if (!qelxml::HasAttr(t, L"Key")) continue;
            const std::wstring key = qelxml::AttrText(t, L"Key");
            const std::wstring text = FinishText(qelxml::ElementText(t));
            sit->second.try_emplace(key, text);
            m_byKey.try_emplace(key, text);
        }
    }
    return 1;
}

void CTextManager::Release() {
    m_sections.clear();
    m_byKey.clear();
    m_order.clear();
}

// Returns a reference into the maps or to m_empty, so it stays valid until Release or until the
// manager is destroyed.
const std::wstring& CTextManager::GetText(const std::wstring& section, const std::wstring& key) const {
    auto s = m_sections.find(section);
    if (s == m_sections.end()) return m_empty;
    auto t = s->second.find(key);
    return t == s->second.end() ? m_empty : t->second;
}

const std::wstring& CTextManager::GetText(const std::wstring& key) const {
    // If default section "menu" has key "ok", GetText(L"ok") returns that text even when an
    // earlier-loaded section defined "ok" first.
    if (!g_defaultSection.empty() && HasText(g_defaultSection, key)) return GetText(g_defaultSection, key);
    auto t = m_byKey.find(key);
    return t == m_byKey.end() ? m_empty : t->second;
}

bool CTextManager::HasText(const std::wstring& section, const std::wstring& key) const {
    auto s = m_sections.find(section);
    return s != m_sections.end() && s->second.count(key) != 0;
}

bool CTextManager::HasKey(const std::wstring& key) const { return m_byKey.count(key) != 0; }

// Sums the sizes of all sections, so a key defined in two sections counts twice, though m_byKey
// holds it once.
size_t CTextManager::Count() const {
    size_t n = 0;
    for (const auto& s : m_sections) n += s.second.size();
    return n;
}

void LoadDefaultInitText(const TiXmlElement* element) {
    // Each call replaces the section for every manager at once.
    g_defaultSection = qelxml::AttrText(element, L"Section");
}

const std::wstring& GetDefaultTextSection() { return g_defaultSection; }

} // namespace qelgame
