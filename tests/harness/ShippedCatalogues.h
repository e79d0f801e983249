// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped catalogues as the data checks read them: every offer of every place's goods
// file (the places' own table says which file a place reads) and of the clothes store's
// catalogues, with its keys and requirements, and the level tasks. Read from the source tree.
#include <map>
#include <string>
#include <vector>

namespace rwtest {

struct SShippedOffer {
    std::wstring catalogue;                  // "College.xml" (under Stuff), "ClothesStoreStuff/MaleShoes.xml"
    int placeType = -1;                      // the place whose screen offers it
    std::wstring element;                    // the offer's element name
    std::wstring name;                       // its Name text key
    int itemId = -1;
    std::wstring satisfiedReq;               // what the offer grants, empty for none
    std::vector<std::wstring> requirements;  // its requirement keys, in file order
    std::map<std::wstring, std::wstring> attributes;   // as written

    // An attribute by name, letter case ignored as the game reads it.
    bool Has(const std::wstring& key) const;
    std::wstring Text(const std::wstring& key) const;
    int Int(const std::wstring& key, int fallback = 0) const;
    float Float(const std::wstring& key, float fallback = 0.0f) const;
};

class CShippedCatalogues {
public:
    // Reads every goods file of the places' table and every clothes catalogue; a file that does
    // not load is named in Errors().
    CShippedCatalogues();
    const std::vector<SShippedOffer>& Offers() const { return m_offers; }
    // The offers of one catalogue ("EmploymentCenter.xml"), in file order.
    std::vector<const SShippedOffer*> In(const std::wstring& catalogue) const;
    // The offers whose SatisfiedReq is name.
    std::vector<const SShippedOffer*> Granting(const std::wstring& name) const;
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::vector<SShippedOffer> m_offers;
    std::vector<std::string> m_errors;
};

// Tasks.xml read by the game's own task catalogue: one list of task names per level.
std::vector<std::vector<std::wstring>> ShippedLevelTasks();

} // namespace rwtest
