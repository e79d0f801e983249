// SPDX-License-Identifier: GPL-3.0-or-later
// Element and attribute lookup of the XML access layer (Xml.h).
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace qelxml {
namespace {

using qelcore::EqualsNoCaseAscii;
using qelcore::WideToUtf8;

// Walks the element children of parent in document order, starting after `after` when that is
// given and at the first child otherwise, and returns the first whose name matches. The wide name
// is turned to UTF-8 once per call; the exact form compares bytes, and the other folds only ASCII
// letters. A null parent gives null.
TiXmlElement* FindChild(const TiXmlNode* parent, std::wstring_view name, const TiXmlElement* after, bool exact) {
    if (!parent) return nullptr;
    const std::string wanted = WideToUtf8(name);
    const TiXmlElement* e = after ? after->NextSiblingElement() : parent->FirstChildElement();
    for (; e; e = e->NextSiblingElement()) {
        const char* value = e->Value();
        if (exact ? wanted == value : EqualsNoCaseAscii(std::string_view(wanted), std::string_view(value)))
            return const_cast<TiXmlElement*>(e);
    }
    return nullptr;
}

// Attributes are checked in the element's attribute order with the same two ways of matching, so
// the first attribute that matches wins.
const TiXmlAttribute* FindAttribute(const TiXmlElement* element, std::wstring_view name, bool exact) {
    if (!element) return nullptr;
    const std::string wanted = WideToUtf8(name);
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        if (exact ? wanted == a->Name() : EqualsNoCaseAscii(std::string_view(wanted), std::string_view(a->Name())))
            return a;
    }
    return nullptr;
}

// Leading integer of an attribute value; false when the value does not start with one.
bool ParseInt(const char* text, long long& out, int base) {
    // strtoll skips leading white space and takes a sign, so "12px" gives 12, while "px" moves no
    // character and gives false.
    char* end = nullptr;
    out = std::strtoll(text, &end, base);
    return end != text;
}

bool ParseIntAttr(const TiXmlAttribute* a, int& out) {
    long long v = 0;
    if (!a || !ParseInt(a->Value(), v, 10)) return false;
    // Clamps to the 32-bit range: "3000000000" gives 2147483647, and "-3000000000" gives
    // -2147483648.
    out = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
    return true;
}

bool ParseFloatAttr(const TiXmlAttribute* a, float& out) {
    if (!a) return false;
    bool ok = false;
    // The value goes through wide text to ParseFloatC; out stays as it was when the parse fails.
    const float v = qelcore::ParseFloatC(qelcore::Utf8ToWide(a->Value()), &ok);
    if (ok) out = v;
    return ok;
}

} // namespace

TiXmlElement* FirstChildElementUpper(const TiXmlNode* parent, std::wstring_view name) {
    return FindChild(parent, name, nullptr, false);
}
TiXmlElement* FirstChildElementExact(const TiXmlNode* parent, std::wstring_view name) {
    return FindChild(parent, name, nullptr, true);
}
TiXmlElement* IterateChildrenElementUpper(const TiXmlNode* parent, std::wstring_view name,
                                          const TiXmlElement* previous) {
    return FindChild(parent, name, previous, false);
}
TiXmlElement* FirstChildElementAny(const TiXmlNode* parent) {
    // No filtering by name; a null parent gives null, as FindChild does.
    return parent ? const_cast<TiXmlElement*>(parent->FirstChildElement()) : nullptr;
}
TiXmlElement* NextSiblingElementAny(const TiXmlElement* previous) {
    return previous ? const_cast<TiXmlElement*>(previous->NextSiblingElement()) : nullptr;
}

const TiXmlAttribute* FindUpper(const TiXmlElement* element, std::wstring_view name) {
    return FindAttribute(element, name, false);
}
const TiXmlAttribute* FindExact(const TiXmlElement* element, std::wstring_view name) {
    return FindAttribute(element, name, true);
}

std::wstring ValueUtf8(const TiXmlAttribute* attribute) {
    return attribute ? qelcore::Utf8ToWide(attribute->Value()) : std::wstring();
}
std::wstring ElementName(const TiXmlElement* element) {
    return element ? qelcore::Utf8ToWide(element->Value()) : std::wstring();
}
std::wstring ElementText(const TiXmlElement* element) {
    if (!element) return {};
    // Nodes before the text that are not text are skipped, so <a><b/>hi</a> gives "hi"; only that
    // first text node is read, not any text after a later child.
    for (const TiXmlNode* n = element->FirstChild(); n; n = n->NextSibling())
        if (const TiXmlText* t = n->ToText()) return qelcore::Utf8ToWide(t->Value());
    return {};
}

bool HasAttr(const TiXmlElement* e, std::wstring_view name) { return FindUpper(e, name) != nullptr; }

std::wstring AttrText(const TiXmlElement* e, std::wstring_view name, std::wstring_view fallback) {
    const TiXmlAttribute* a = FindUpper(e, name);
    // A present but empty attribute gives an empty string, not the fallback.
    return a ? ValueUtf8(a) : std::wstring(fallback);
}

int AttrInt(const TiXmlElement* e, std::wstring_view name, int fallback) {
    int v = fallback;
    // A value that does not start with an integer gives the fallback, just as an absent attribute
    // does.
    return ParseIntAttr(FindUpper(e, name), v) ? v : fallback;
}

float AttrFloat(const TiXmlElement* e, std::wstring_view name, float fallback) {
    float v = fallback;
    return ParseFloatAttr(FindUpper(e, name), v) ? v : fallback;
}

double AttrDouble(const TiXmlElement* e, std::wstring_view name, double fallback) {
    const TiXmlAttribute* a = FindUpper(e, name);
    if (!a) return fallback;
    // strtod rules in the C locale: blanks, a sign, then the longest number.
    std::string_view t = a->Value();
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    // from_chars takes neither blanks nor a '+', so both are stripped here and a '-' is applied
    // after the parse: " -2.5e3" gives -2500.
    const bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    double v = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // No characters consumed means no number, so the fallback is returned.
    if (r.ptr == t.data()) return fallback;
    return negative ? -v : v;
}

uint32_t AttrDword(const TiXmlElement* e, std::wstring_view name, uint32_t fallback) {
    const TiXmlAttribute* a = FindUpper(e, name);
    if (!a) return fallback;
    const char* text = a->Value();
    while (*text == ' ' || *text == '\t') ++text;
    // The "0x" is stepped over and the digits are read in base 16; a bare "0x" consumes nothing
    // and gives the fallback.
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    const unsigned long long v = std::strtoull(hex ? text + 2 : text, &end, hex ? 16 : 10);
    if (end == (hex ? text + 2 : text)) return fallback;
    // Only the low 32 bits are kept: "0x1FFFFFFFF" gives 0xFFFFFFFF.
    return static_cast<uint32_t>(v);
}

bool AttrBool(const TiXmlElement* e, std::wstring_view name, bool fallback) {
    const TiXmlAttribute* a = FindUpper(e, name);
    if (!a) return fallback;
    // The words are compared with the whole lowered value, so " yes" goes on to the integer test,
    // fails it and gives the fallback. Otherwise a leading integer decides: "2" gives true and "0"
    // gives false.
    const std::string v = qelcore::ToLowerAscii(std::string_view(a->Value()));
    if (v == "true" || v == "yes") return true;
    if (v == "false" || v == "no") return false;
    long long n = 0;
    return ParseInt(v.c_str(), n, 10) ? n != 0 : fallback;
}

bool HasAttrExact(const TiXmlElement* e, std::wstring_view name) { return FindExact(e, name) != nullptr; }

// Same parsing as AttrFloat, but the name must match exactly.
float AttrFloatExact(const TiXmlElement* e, std::wstring_view name, float fallback) {
    float v = fallback;
    return ParseFloatAttr(FindExact(e, name), v) ? v : fallback;
}

// Same parsing and clamping as AttrInt, but the name must match exactly.
int AttrIntExact(const TiXmlElement* e, std::wstring_view name, int fallback) {
    int v = fallback;
    return ParseIntAttr(FindExact(e, name), v) ? v : fallback;
}

} // namespace qelxml
