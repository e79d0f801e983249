#pragma once
// Keyed texts by section and key. Our text file format is XML, see docs/formats.md:
// <Texts><Section Name="k_messbox"><Text Key="t_mess_x">...</Text></Section></Texts>
#include <map>
#include <string>

class TiXmlElement;

namespace qelgame {

class CTextManager {
public:
    virtual ~CTextManager() = default;
    int Load(const std::wstring& file);   // 0 on failure
    void Release();
    // The text, or an empty text when absent.
    const std::wstring& GetText(const std::wstring& section, const std::wstring& key) const;
    // By key alone: the first section (in load order) that has the key.
    const std::wstring& GetText(const std::wstring& key) const;
    bool HasText(const std::wstring& section, const std::wstring& key) const;
    bool HasKey(const std::wstring& key) const;
    size_t Count() const;
private:
    std::map<std::wstring, std::map<std::wstring, std::wstring>> m_sections;
    std::map<std::wstring, std::wstring> m_byKey;  // first definition wins
    std::wstring m_empty;
};

// Defaults from config.xml's DefaultInit elements.
void LoadDefaultInitText(const TiXmlElement* element);
void LoadDefaultInitFont(const TiXmlElement* element);

} // namespace qelgame
