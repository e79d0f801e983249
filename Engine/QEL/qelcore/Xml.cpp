// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/Xml.h"

#include "qelcore/LoadCache.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"

namespace qelxml {
namespace {
bool ReadDocumentFile(std::wstring_view path, std::string& out, std::string* error) {
    std::string ignored;
    std::string& why = error ? *error : ignored;
    // The name as written is opened straight away: a file that is there costs
    // one open and no stat. Only a miss goes to the letter-case lookup.
    const std::filesystem::path normal = qelcore::NormalizePath(path);
    if (normal.empty()) { why = "file not found"; return false; }
    std::string bytes;
    qelcore::EReadFile read = qelcore::ReadFileBytes(normal, bytes, kMaxDocumentBytes);
    if (read == qelcore::EReadFile::Missing) {
        const std::filesystem::path file = qelcore::ResolvePath(path);
        if (file.empty()) { why = "file not found"; return false; }
        read = qelcore::ReadFileBytes(file, bytes, kMaxDocumentBytes);
    }
    if (read == qelcore::EReadFile::Missing || read == qelcore::EReadFile::Unopenable) {
        why = "cannot open file";
        return false;
    }
    if (read == qelcore::EReadFile::Unreadable) { why = "not a readable file"; return false; }
    if (bytes.size() > kMaxDocumentBytes) {
        why = "document larger than the size cap";
        qelcore::LogError(std::wstring(path) + L" is larger than the cap of " + std::to_wstring(kMaxDocumentBytes) +
                              L" bytes for a document; it is not read.");
        return false;
    }
    out = std::move(bytes);
    return true;
}
} // namespace

bool ReadDocumentText(std::wstring_view path, std::string& out, std::string* error) {
    // A layout that many objects load (a card, a bar) is read once per load.
    return qelcore::ReadThroughLoadCache(path, out, [&](std::string& bytes) {
        return ReadDocumentFile(path, bytes, error);
    });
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
    if (m_doc.Error()) {
        // Where the parser stopped, so that a person can find the fault in an editor.
        m_error = std::string(m_doc.ErrorDesc() ? m_doc.ErrorDesc() : "parse error") + " (line " +
                  std::to_string(m_doc.ErrorRow()) + ", column " + std::to_string(m_doc.ErrorCol()) + ")";
        return false;
    }
    if (!m_doc.RootElement()) { m_error = "no root element"; return false; }
    m_loaded = true;
    return true;
}

} // namespace qelxml
