// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/TextTableText.h"

#include <string_view>
#include "qelcore/StringUtil.h"

namespace qelgame {
namespace {

// The marker for code c is U+E000 + c; FinishText turns every value below U+E021 back, which
// covers codes 0 to 32.
constexpr wchar_t kMarkerBase = 0xE000;   // private use: U+E000 + the white-space code

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The white-space code a character reference stands for, or 0.
int BlankReference(std::string_view ref) {
    // Only these exact spellings count. Any other reference makes the body count as not blank, and
    // it is left to the parser as written.
    static const struct { const char* text; int code; } refs[] = {
        {"&#32;", 32}, {"&#x20;", 32}, {"&#9;", 9}, {"&#x9;", 9}, {"&#10;", 10}, {"&#xA;", 10},
        {"&#xa;", 10}, {"&#13;", 13}, {"&#xD;", 13}, {"&#xd;", 13}};
    for (const auto& r : refs)
        if (ref.substr(0, std::string_view(r.text).size()) == r.text) return r.code;
    return 0;
}

// The marker is written as UTF-8 because it goes into the UTF-8 document before parsing.
std::string Marker(int code) { return qelcore::WideToUtf8(std::wstring(1, static_cast<wchar_t>(kMarkerBase + code))); }

// The body [from, to) rewritten with markers, or false when it is not blank.
bool MarkBlank(std::string_view body, std::string& out) {
    out.clear();
    for (size_t i = 0; i < body.size();) {
        if (IsBlank(body[i])) { out += Marker(body[i]); ++i; continue; }
        const int code = BlankReference(body.substr(i));
        if (!code) return false;
        out += Marker(code);
        // BlankReference only matched a spelling that ends in ';', so this search always finds one
        // inside the body.
        i = body.find(';', i) + 1;
    }
    // An empty body gives false, so <Text></Text> is left as it is.
    return !out.empty();
}

// Returns the index of the '>' that closes the tag. Quoted attribute values are skipped, so
// Key="a>b" does not end the tag; an unclosed quote or tag gives t.size().
size_t TagEnd(std::string_view t, size_t i) {
    for (; i < t.size() && t[i] != '>'; ++i)
        if (t[i] == '"' || t[i] == '\'') {
            i = t.find(t[i], i + 1);
            if (i == std::string_view::npos) return t.size();
        }
    return i;
}

} // namespace

void ProtectBlankTexts(std::string& doc) {
    for (size_t at = doc.find('<'); at != std::string::npos; at = doc.find('<', at + 1)) {
        // The view is rebuilt on each pass because replace may reallocate doc.
        const std::string_view view(doc);
        if (!qelcore::EqualsNoCaseAscii(view.substr(at + 1, 4), std::string_view("text"))) continue;
        // Needs a blank or '>' right after the name, so <Texts> and <TextX> are skipped.
        if (at + 5 >= doc.size() || !(IsBlank(doc[at + 5]) || doc[at + 5] == '>')) continue;
        const size_t end = TagEnd(view, at + 5);
        // Skips unterminated tags and self-closing tags such as <Text Key="a"/>.
        if (end >= doc.size() || doc[end - 1] == '/') continue;
        const size_t close = doc.find('<', end + 1);
        // The body must run straight to a closing </text. A child element or comment in between
        // makes the body count as not blank.
        if (close == std::string::npos || !qelcore::EqualsNoCaseAscii(view.substr(close, 6), std::string_view("</text")))
            continue;
        std::string marked;
        if (!MarkBlank(view.substr(end + 1, close - end - 1), marked)) continue;
        doc.replace(end + 1, close - end - 1, marked);
        // Resuming at end makes the next search start inside the marked body, whose UTF-8 marker
        // bytes hold no '<'.
        at = end;
    }
}

std::wstring FinishText(std::wstring text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= kMarkerBase && c < kMarkerBase + 0x21) c -= kMarkerBase;
        // Drops a CR that comes before a real or marked LF, so "a\r\nb" becomes "a\nb".
        if (c == L'\r' && i + 1 < text.size() && (text[i + 1] == L'\n' || text[i + 1] == kMarkerBase + L'\n')) continue;
        out += c;
    }
    // For example, " " stays " ", but "\n  Hello\n  " becomes "Hello".
    if (out.find(L'\n') == std::wstring::npos) return out;
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; };
    size_t b = 0, e = out.size();
    while (b < e && blank(out[b])) ++b;
    while (e > b && blank(out[e - 1])) --e;
    return out.substr(b, e - b);
}

} // namespace qelgame
