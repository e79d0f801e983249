// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Thin access layer over TinyXML 1: documents opened by wide path (resolved
// like every game path), element and attribute lookup by name with ASCII case
// ignored ("Upper" forms) or exact, attribute values as wide text (from UTF-8),
// int, float, dword and bool. Documents are capped in size and nesting depth.
#include <cstdint>
#include <string>
#include <string_view>
#include <tinyxml.h>

namespace qelxml {

constexpr size_t kMaxDocumentBytes = 16u * 1024u * 1024u;
constexpr int kMaxDepth = 64;
constexpr size_t kParsePadding = 4;   // NUL bytes after the text handed to TinyXML

class CXmlDocument {
public:
    // Resolves the path (backslashes, letter case), refuses files over the size
    // cap or nested deeper than the depth cap. False on any failure.
    bool Load(std::wstring_view path);
    bool Parse(const std::string& utf8Text);   // same checks, from memory
    // Keep the white space of texts as written (line breaks in keyed texts);
    // by default runs of white space condense to one space, as TinyXML does.
    void SetKeepWhiteSpace(bool keep) { m_keepWhiteSpace = keep; }
    bool IsLoaded() const { return m_loaded; }
    TiXmlDocument& Doc() { return m_doc; }
    TiXmlElement* Root() { return m_doc.RootElement(); }
    const std::string& Error() const { return m_error; }
private:
    TiXmlDocument m_doc;
    bool m_loaded = false;
    bool m_keepWhiteSpace = false;
    std::string m_error;
};

// Reads a document's bytes by game path, refusing files over the size cap.
bool ReadDocumentText(std::wstring_view path, std::string& out, std::string* error = nullptr);

// First child element of that name, ASCII case ignored. parent may be a document.
TiXmlElement* FirstChildElementUpper(const TiXmlNode* parent, std::wstring_view name);
// Exact-name variant.
TiXmlElement* FirstChildElementExact(const TiXmlNode* parent, std::wstring_view name);
// Next sibling of previous with that name (case ignored); previous == nullptr gives the first.
TiXmlElement* IterateChildrenElementUpper(const TiXmlNode* parent, std::wstring_view name,
                                          const TiXmlElement* previous);
// Every child element regardless of name: first, then next.
TiXmlElement* FirstChildElementAny(const TiXmlNode* parent);
TiXmlElement* NextSiblingElementAny(const TiXmlElement* previous);

const TiXmlAttribute* FindUpper(const TiXmlElement* element, std::wstring_view name);
const TiXmlAttribute* FindExact(const TiXmlElement* element, std::wstring_view name);
std::wstring ValueUtf8(const TiXmlAttribute* attribute);   // empty for null
std::wstring ElementName(const TiXmlElement* element);
std::wstring ElementText(const TiXmlElement* element);     // first text child, wide

// Deepest element nesting of the text (root = 1), found without recursion; it
// stops counting once past limit. Parse uses it before TinyXML, which recurses,
// so it reads the text as TinyXML does: declarations with their quoted values,
// comments, CDATA, unknown tags up to the first '>', attribute values in either
// quote, byte-order marks as white space, and nothing after a NUL or an error.
int ScanNestingDepth(std::string_view utf8Text, int limit);
// Every sequence complete (lead byte C2..F4 and its continuation bytes) up to
// the first NUL, which ends the text as the parser sees it.
bool IsWellFormedUtf8(std::string_view text);

// Attribute readers, case ignored; the fallback when the attribute is absent.
bool HasAttr(const TiXmlElement* e, std::wstring_view name);
std::wstring AttrText(const TiXmlElement* e, std::wstring_view name, std::wstring_view fallback = L"");
int AttrInt(const TiXmlElement* e, std::wstring_view name, int fallback = 0);
float AttrFloat(const TiXmlElement* e, std::wstring_view name, float fallback = 0.0f);
double AttrDouble(const TiXmlElement* e, std::wstring_view name, double fallback = 0.0);
uint32_t AttrDword(const TiXmlElement* e, std::wstring_view name, uint32_t fallback = 0); // decimal or 0x hex
bool AttrBool(const TiXmlElement* e, std::wstring_view name, bool fallback = false);      // 1/true/yes
// Exact-name readers where the data's names are matched exactly.
bool HasAttrExact(const TiXmlElement* e, std::wstring_view name);
float AttrFloatExact(const TiXmlElement* e, std::wstring_view name, float fallback = 0.0f);
int AttrIntExact(const TiXmlElement* e, std::wstring_view name, int fallback = 0);

} // namespace qelxml
