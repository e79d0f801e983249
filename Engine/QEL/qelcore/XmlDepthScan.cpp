// SPDX-License-Identifier: GPL-3.0-or-later
// The nesting-depth cap must see the elements TinyXML will recurse into, so
// the scan follows TinyXML 1's own reading of the text (UTF-8 mode) step by
// step; where TinyXML would stop with an error, the scan stops too.
#include <string>
#include <vector>

#include "qelcore/Xml.h"

namespace qelxml {
namespace {

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsAsciiAlpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// TinyXML counts every byte from 127 up as a letter.
bool IsAlpha(unsigned char c) { return c >= 127 || IsAsciiAlpha(c); }
bool IsNameChar(unsigned char c) {
    return IsAlpha(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}
unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

class CDepthScan {
public:
    CDepthScan(std::string_view text, int limit) : m_t(text.substr(0, text.find('\0'))), m_limit(limit) {}

    int Run() {
        // The document level: nodes separated by white space; anything else ends it.
        while (m_deepest <= m_limit) {
            SkipSpace();
            if (m_p >= m_t.size() || At(m_p) != '<' || !Node()) break;
            while (!m_open.empty() && m_deepest <= m_limit)
                if (!Content()) return m_deepest;
        }
        return m_deepest;
    }

private:
    unsigned char At(size_t i) const { return i < m_t.size() ? static_cast<unsigned char>(m_t[i]) : 0; }
    bool Starts(std::string_view s, bool noCase = false) const {
        if (m_t.size() - m_p < s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            const unsigned char a = At(m_p + i), b = static_cast<unsigned char>(s[i]);
            if (noCase ? Lower(a) != Lower(b) : a != b) return false;
        }
        return true;
    }
    // White space, and the byte-order marks TinyXML skips as such.
    void SkipSpace() {
        while (m_p < m_t.size()) {
            if (At(m_p) == 0xEF && ((At(m_p + 1) == 0xBB && At(m_p + 2) == 0xBF) ||
                                    (At(m_p + 1) == 0xBF && (At(m_p + 2) == 0xBE || At(m_p + 2) == 0xBF)))) {
                m_p += 3;
            } else if (IsSpace(At(m_p))) {
                ++m_p;
            } else {
                break;
            }
        }
    }
    bool SkipPast(std::string_view end) {
        const size_t at = m_t.find(end, m_p);
        if (at == std::string_view::npos) return false;
        m_p = at + end.size();
        return true;
    }
    bool Name() {
        if (!IsAlpha(At(m_p)) && At(m_p) != '_') return false;
        while (m_p < m_t.size() && IsNameChar(At(m_p))) ++m_p;
        return true;
    }
    // name = "value", 'value' or a bare value.
    bool Attribute() {
        if (!Name()) return false;
        SkipSpace();
        if (At(m_p) != '=') return false;
        ++m_p;
        SkipSpace();
        const unsigned char q = At(m_p);
        if (q == '"' || q == '\'') {
            ++m_p;
            return SkipPast(std::string_view(reinterpret_cast<const char*>(&q), 1));
        }
        while (m_p < m_t.size() && !IsSpace(At(m_p)) && At(m_p) != '/' && At(m_p) != '>') {
            if (At(m_p) == '"' || At(m_p) == '\'') return false;
            ++m_p;
        }
        return m_p < m_t.size();
    }
    // "<?xml": only version, encoding and standalone are read as attributes.
    bool Declaration() {
        m_p += 5;
        while (m_p < m_t.size()) {
            if (At(m_p) == '>') { ++m_p; return true; }
            SkipSpace();
            if (Starts("version", true) || Starts("encoding", true) || Starts("standalone", true)) {
                if (!Attribute()) return false;
            } else {
                while (m_p < m_t.size() && At(m_p) != '>' && !IsSpace(At(m_p))) ++m_p;
            }
        }
        return false;
    }
    bool Element() {
        ++m_p;
        SkipSpace();
        const size_t nameAt = m_p;
        if (!Name()) return false;
        const std::string_view name = m_t.substr(nameAt, m_p - nameAt);
        const int depth = static_cast<int>(m_open.size()) + 1;
        if (depth > m_deepest) m_deepest = depth;
        while (true) {
            SkipSpace();
            if (m_p >= m_t.size()) return false;
            if (At(m_p) == '/') {
                m_p += 1;
                if (At(m_p) != '>') return false;
                ++m_p;
                return true;
            }
            if (At(m_p) == '>') {
                ++m_p;
                m_open.push_back(name);
                return true;
            }
            if (!Attribute()) return false;
        }
    }
    // One node starting at '<'; false where TinyXML would stop.
    bool Node() {
        if (Starts("<?xml", true)) return Declaration();
        // Their ends are looked for after the opening, so "<!-->" does not close itself.
        if (Starts("<!--")) { m_p += 4; return SkipPast("-->"); }
        if (Starts("<![CDATA[")) { m_p += 9; return SkipPast("]]>"); }
        if (Starts("<!") || !(IsAlpha(At(m_p + 1)) || At(m_p + 1) == '_')) {
            const size_t end = m_t.find('>', m_p);
            m_p = end == std::string_view::npos ? m_t.size() : end + 1;
            return true;
        }
        return Element();
    }
    // Inside the innermost open element: text up to '<', then its end tag or a node.
    bool Content() {
        SkipSpace();
        const size_t lt = m_t.find('<', m_p);
        if (lt == std::string_view::npos) return false;
        m_p = lt;
        if (!Starts("</")) return Node();
        m_p += 2;
        const std::string_view name = m_open.back();
        if (m_t.substr(m_p, name.size()) != name) return false;
        m_p += name.size();
        SkipSpace();
        if (At(m_p) != '>') return false;
        ++m_p;
        m_open.pop_back();
        return true;
    }

    std::string_view m_t;
    size_t m_p = 0;
    int m_limit;
    int m_deepest = 0;
    std::vector<std::string_view> m_open;
};

} // namespace

int ScanNestingDepth(std::string_view t, int limit) { return CDepthScan(t, limit).Run(); }

bool IsWellFormedUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n && s[i] != 0;) {
        const unsigned char c = s[i];
        size_t more = 0;
        if (c < 0x80) more = 0;
        else if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c >= 0xE0 && c <= 0xEF) more = 2;
        else if (c >= 0xF0 && c <= 0xF4) more = 3;
        else return false;
        if (n - i <= more) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((s[i + k] & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

} // namespace qelxml
