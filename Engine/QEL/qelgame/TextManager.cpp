#include "qelgame/TextManager.h"

#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace qelgame {
namespace {

std::wstring g_defaultSection;

// The element's text: CR LF becomes LF and the white space around the whole
// text goes, so texts may be laid out over indented lines in the file.
std::wstring CleanText(std::wstring text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')) out += text[i];
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; };
    size_t b = 0, e = out.size();
    while (b < e && blank(out[b])) ++b;
    while (e > b && blank(out[e - 1])) --e;
    return out.substr(b, e - b);
}

} // namespace

int CTextManager::Load(const std::wstring& file) {
    qelxml::CXmlDocument doc;
    doc.SetKeepWhiteSpace(true);
    if (!doc.Load(file)) return 0;
    const TiXmlElement* root = doc.Root();
    if (!root || !qelcore::EqualsNoCaseAscii(qelxml::ElementName(root), L"Texts")) return 0;
    for (const TiXmlElement* s = qelxml::IterateChildrenElementUpper(root, L"Section", nullptr); s;
         s = qelxml::IterateChildrenElementUpper(root, L"Section", s)) {
        if (!qelxml::HasAttr(s, L"Name")) continue;
        const std::wstring section = qelxml::AttrText(s, L"Name");
        auto [sit, added] = m_sections.try_emplace(section);
        if (added) m_order.push_back(section);
        for (const TiXmlElement* t = qelxml::IterateChildrenElementUpper(s, L"Text", nullptr); t;
             t = qelxml::IterateChildrenElementUpper(s, L"Text", t)) {
            if (!qelxml::HasAttr(t, L"Key")) continue;
            const std::wstring key = qelxml::AttrText(t, L"Key");
            const std::wstring text = CleanText(qelxml::ElementText(t));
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

const std::wstring& CTextManager::GetText(const std::wstring& section, const std::wstring& key) const {
    auto s = m_sections.find(section);
    if (s == m_sections.end()) return m_empty;
    auto t = s->second.find(key);
    return t == s->second.end() ? m_empty : t->second;
}

const std::wstring& CTextManager::GetText(const std::wstring& key) const {
    if (!g_defaultSection.empty() && HasText(g_defaultSection, key)) return GetText(g_defaultSection, key);
    auto t = m_byKey.find(key);
    return t == m_byKey.end() ? m_empty : t->second;
}

bool CTextManager::HasText(const std::wstring& section, const std::wstring& key) const {
    auto s = m_sections.find(section);
    return s != m_sections.end() && s->second.count(key) != 0;
}

bool CTextManager::HasKey(const std::wstring& key) const { return m_byKey.count(key) != 0; }

size_t CTextManager::Count() const {
    size_t n = 0;
    for (const auto& s : m_sections) n += s.second.size();
    return n;
}

void LoadDefaultInitText(const TiXmlElement* element) {
    g_defaultSection = qelxml::AttrText(element, L"Section");
}

const std::wstring& GetDefaultTextSection() { return g_defaultSection; }

} // namespace qelgame
