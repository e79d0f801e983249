#include "qelcore/Xml.h"

#include <fstream>
#include <sstream>
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelxml {
namespace {

bool StartsAt(std::string_view t, size_t i, std::string_view what) { return t.substr(i, what.size()) == what; }

bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

// The index of the '>' that ends the tag starting at i, skipping quoted values.
size_t TagEnd(std::string_view t, size_t i) {
    while (i < t.size() && t[i] != '>') {
        if (t[i] == '"' || t[i] == '\'') {
            const size_t close = t.find(t[i], i + 1);
            if (close == std::string_view::npos) return t.size();
            i = close;
        }
        ++i;
    }
    return i;
}

size_t SkipPast(std::string_view t, size_t from, std::string_view end) {
    const size_t at = t.find(end, from);
    return at == std::string_view::npos ? t.size() : at + end.size();
}

} // namespace

int ScanNestingDepth(std::string_view t, int limit) {
    int depth = 0, deepest = 0;
    size_t i = 0;
    while (i < t.size() && deepest <= limit) {
        const size_t lt = t.find('<', i);
        if (lt == std::string_view::npos) break;
        i = lt + 1;
        if (StartsAt(t, i, "!--")) { i = SkipPast(t, i + 3, "-->"); continue; }
        if (StartsAt(t, i, "![CDATA[")) { i = SkipPast(t, i + 8, "]]>"); continue; }
        if (i < t.size() && (t[i] == '?' || t[i] == '!')) { i = SkipPast(t, i, ">"); continue; }
        if (i < t.size() && t[i] == '/') {
            if (depth > 0) --depth;
            i = SkipPast(t, i, ">");
            continue;
        }
        if (i >= t.size() || !IsNameStart(static_cast<unsigned char>(t[i]))) continue;
        const size_t end = TagEnd(t, i);
        const bool selfClosing = end < t.size() && t[end - 1] == '/';
        if (depth + 1 > deepest) deepest = depth + 1;
        if (!selfClosing) ++depth;
        i = end < t.size() ? end + 1 : end;
    }
    return deepest;
}

bool ReadDocumentText(std::wstring_view path, std::string& out, std::string* error) {
    std::string ignored;
    std::string& why = error ? *error : ignored;
    const std::filesystem::path file = qelcore::ResolvePath(path);
    if (file.empty()) { why = "file not found"; return false; }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) { why = "not a readable file"; return false; }
    if (size > kMaxDocumentBytes) { why = "document larger than the size cap"; return false; }
    std::ifstream in(file, std::ios::binary);
    if (!in) { why = "cannot open file"; return false; }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool CXmlDocument::Load(std::wstring_view path) {
    m_loaded = false;
    m_doc.Clear();
    std::string text;
    if (!ReadDocumentText(path, text, &m_error)) return false;
    return Parse(text);
}

bool CXmlDocument::Parse(const std::string& utf8Text) {
    m_loaded = false;
    m_error.clear();
    m_doc.Clear();
    if (utf8Text.size() > kMaxDocumentBytes) { m_error = "document larger than the size cap"; return false; }
    if (ScanNestingDepth(utf8Text, kMaxDepth) > kMaxDepth) { m_error = "document nested deeper than the cap"; return false; }
    // TinyXML keeps this setting globally: set it for this parse only.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(!m_keepWhiteSpace);
    m_doc.Parse(utf8Text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    if (m_doc.Error()) { m_error = m_doc.ErrorDesc() ? m_doc.ErrorDesc() : "parse error"; return false; }
    if (!m_doc.RootElement()) { m_error = "no root element"; return false; }
    m_loaded = true;
    return true;
}

} // namespace qelxml
