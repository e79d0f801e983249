#include "qelcore/Xml.h"

#include <fstream>
#include <sstream>
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelxml {
bool ReadDocumentText(std::wstring_view path, std::string& out, std::string* error) {
    std::string ignored;
    std::string& why = error ? *error : ignored;
    const std::filesystem::path file = qelcore::ResolvePath(path);
    if (file.empty()) { why = "file not found"; return false; }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) { why = "not a readable file"; return false; }
    if (size > kMaxDocumentBytes) {
        why = "document larger than the size cap";
        qelcore::LogError(std::wstring(path) + L" is larger than the cap of " + std::to_wstring(kMaxDocumentBytes) +
                              L" bytes for a document; it is not read.",
                          L"Engine\\QEL\\qelcore\\Xml", __LINE__);
        return false;
    }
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
    // TinyXML steps over a UTF-8 sequence by its lead byte: a broken one would
    // swallow the quote or the terminator after it.
    if (!IsWellFormedUtf8(utf8Text)) { m_error = "document is not UTF-8"; return false; }
    if (ScanNestingDepth(utf8Text, kMaxDepth) > kMaxDepth) { m_error = "document nested deeper than the cap"; return false; }
    // Terminators to spare, whatever the parser reads ahead of its position.
    std::string padded;
    padded.reserve(utf8Text.size() + kParsePadding);
    padded.assign(utf8Text).append(kParsePadding, '\0');
    // TinyXML keeps this setting globally: set it for this parse only.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(!m_keepWhiteSpace);
    m_doc.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    if (m_doc.Error()) { m_error = m_doc.ErrorDesc() ? m_doc.ErrorDesc() : "parse error"; return false; }
    if (!m_doc.RootElement()) { m_error = "no root element"; return false; }
    m_loaded = true;
    return true;
}

} // namespace qelxml
