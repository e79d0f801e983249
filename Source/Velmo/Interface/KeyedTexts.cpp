// SPDX-License-Identifier: GPL-3.0-or-later
// Keyed texts searched over several sections, placeholder replacement and
// digit grouping of numbers inside texts.
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "KeyedTexts.h"
#include "qelcore/Log.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

// The module's engine core (defined and set by the module); the texts are read through it.
extern qelgame::CGameCore* g_pGameCore;

// This list is filled only by InitTextSections; until then GetText finds nothing.
std::vector<std::wstring> g_TextSections;

namespace {
// The digit-group separator, read from the texts once per run.
wchar_t s_numberSeparator = 0;
// The flag is cleared before the read, so a read that fails is not tried again until
// ResetNumberSeparator.
bool s_numberSeparatorUnread = true;

// This is a function-local static, so the reference handed out by GetText stays valid.
const std::wstring& EmptyKeyedText() {
    static const std::wstring empty;
    return empty;
}

void ReadNumberSeparator() {
    // Without a core or text manager the flag stays set, so a later call tries again.
    if (!s_numberSeparatorUnread || !g_pGameCore || !g_pGameCore->GetTextManager()) return;
    s_numberSeparatorUnread = false;
    const std::wstring& text = g_pGameCore->GetTextManager()->GetText(L"char_for_deviding_big_numbers");
    // The separator is the first non-digit character of the text. An empty or all-digit text logs
    // an error and leaves the separator at 0, and FormatBigNumber then returns texts unchanged.
    auto it = std::find_if(text.begin(), text.end(), [](wchar_t c) { return !CKeyedTexts::IsDigit(c); });
    if (it == text.end()) {
        qelcore::InitError(L"Char for deviding not found!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    s_numberSeparator = *it;
}
} // namespace

void CKeyedTexts::InitTextSections() {
    g_TextSections = {L"k_clothesstore", L"k_requirements", L"k_jobpostings", L"k_fastdish",
                      L"k_collegecourses", L"k_vehicles", L"k_movie", L"k_things",
                      L"k_requirements_randomevents", L"k_requirements_jobexperts", L"k_stadium",
                      L"k_hint"};
}

// Sections are searched in list order and the first non-empty text wins, so a key found in an
// earlier section hides the same key in later ones.
const std::wstring& CKeyedTexts::GetText(std::wstring key) {
    if (!g_pGameCore || !g_pGameCore->GetTextManager()) return EmptyKeyedText();
    const qelgame::CTextManager* texts = g_pGameCore->GetTextManager();
    for (const std::wstring& section : g_TextSections) {
        const std::wstring& text = texts->GetText(section, key);
        if (!text.empty()) return text;
    }
    return EmptyKeyedText();
}

int CKeyedTexts::ReplaceFirst(std::wstring& text, const std::wstring& pattern, const std::wstring& replacement) {
    // An empty pattern would match at position 0, so it is refused.
    if (pattern.empty()) return 0;
    const size_t at = text.find(pattern);
    if (at == std::wstring::npos) return 0;
    text.replace(at, pattern.size(), replacement);
    return 1;
}

int CKeyedTexts::IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9' ? 1 : 0;
}

void CKeyedTexts::ResetNumberSeparator() {
    s_numberSeparator = 0;
    s_numberSeparatorUnread = true;
}

std::wstring CKeyedTexts::FormatBigNumber(const std::wstring& text) {
    ReadNumberSeparator();
    if (!s_numberSeparator) return text;
    std::wstring out;
    // At most one separator is added per three characters.
    out.reserve(text.size() + text.size() / 3);
    size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        // A separator goes before every group of three that has digits to its left.
        for (size_t k = i; k < end; ++k) {
            // A separator is added where a multiple of three digits remains and at least one digit
            // lies to the left. Example: with ',' the run "1234567" (end - i = 7) gets a separator
            // before the digits with 6 and 3 left, giving "1,234,567".
            if (k > i && (end - k) % 3 == 0) out += s_numberSeparator;
            out += text[k];
        }
        i = end;
    }
    return out;
}

void CopyToField(wchar_t* field, size_t size, const std::wstring& text) {
    if (!field || size == 0) return;
    // One unit is kept for the terminator; "hello" into a field of size 4 becomes "hel".
    const size_t n = std::min(text.size(), size - 1);
    std::copy_n(text.data(), n, field);
    field[n] = L'\0';
}
