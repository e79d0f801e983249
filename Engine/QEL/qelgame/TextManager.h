// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyed texts by section and key. Our text file format is XML, see docs/formats.md:
// <Texts><Section Name="k_messbox"><Text Key="t_mess_x">...</Text></Section></Texts>
// Element and attribute names match without regard to ASCII case; section
// names and keys match exactly. Several files merge; the first definition wins.
#include <map>
#include <string>
#include <vector>

class TiXmlElement;

namespace qelgame {

class CTextManager {
public:
    virtual ~CTextManager() = default;
    // 1 on success; 0 when the file is missing or is not a text table.
    int Load(const std::wstring& file);
    void Release();
    // The text, or an empty text when absent.
    const std::wstring& GetText(const std::wstring& section, const std::wstring& key) const;
    // By key alone: the default section (LoadDefaultInitText) when it has the key,
    // else the first section (in load order) that has it.
    const std::wstring& GetText(const std::wstring& key) const;
    bool HasText(const std::wstring& section, const std::wstring& key) const;
    bool HasKey(const std::wstring& key) const;
    size_t Count() const;
    // Every section name, in load order.
    const std::vector<std::wstring>& GetSections() const { return m_order; }
private:
    std::map<std::wstring, std::map<std::wstring, std::wstring>> m_sections;
    std::map<std::wstring, std::wstring> m_byKey;  // first definition wins
    std::vector<std::wstring> m_order;
    std::wstring m_empty;
};

// Defaults from config.xml's DefaultInit elements. The text one reads the
// attribute Section: the section that key-alone lookups consult first (a null
// element or no attribute clears it). The font one lives in qelgame/FontInfo.h.
void LoadDefaultInitText(const TiXmlElement* element);
const std::wstring& GetDefaultTextSection();
void LoadDefaultInitFont(const TiXmlElement* element);

} // namespace qelgame
