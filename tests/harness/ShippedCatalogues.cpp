// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShippedCatalogues.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>

#include "BuildingTypes.h"
#include "LevelTasks.h"
#include "PlaceGoods.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"

namespace rwtest {

namespace {

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

// Game paths use backslashes, so each one becomes a forward slash before the path is joined to the
// source tree; for example "Data\\Velmo\\XMLs\\Tasks.xml" becomes
// RW_SOURCE_DIR/Data/Velmo/XMLs/Tasks.xml.
std::filesystem::path SourcePath(const std::wstring& gamePath)
{
    std::wstring rel = gamePath;
    for (wchar_t& c : rel)
        if (c == L'\\') c = L'/';
    return std::filesystem::path(RW_SOURCE_DIR) / rel;
}

// Every attribute is kept as written. Name, ItemID and SatisfiedReq are then looked up through
// Text and Int, so the letter case in the file does not matter, and a missing ItemID leaves -1.
// The requirements are the offer's child element names, in document order.
SShippedOffer ReadOffer(const TiXmlElement* e, const std::wstring& catalogue, int placeType)
{
    SShippedOffer o;
    o.catalogue = catalogue;
    o.placeType = placeType;
    o.element = qelxml::ElementName(e);
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
        o.attributes[qelcore::Utf8ToWide(a->Name())] = qelxml::ValueUtf8(a);
    o.name = o.Text(L"Name");
    o.itemId = o.Int(L"ItemID", -1);
    o.satisfiedReq = o.Text(L"SatisfiedReq");
    for (const TiXmlElement* r = qelxml::FirstChildElementAny(e); r; r = qelxml::NextSiblingElementAny(r))
        o.requirements.push_back(qelxml::ElementName(r));
    return o;
}

} // namespace

// This is a linear scan that lowercases both sides. If two attributes differ only in letter case,
// both stay in the map, and Text returns the first one in the map's sorted order.
bool SShippedOffer::Has(const std::wstring& key) const
{
    const std::wstring k = Lower(key);
    for (const auto& [name, value] : attributes)
        if (Lower(name) == k) return true;
    return false;
}

std::wstring SShippedOffer::Text(const std::wstring& key) const
{
    const std::wstring k = Lower(key);
    for (const auto& [name, value] : attributes)
        if (Lower(name) == k) return value;
    return L"";
}

// A missing key gives the fallback. A present value is parsed as far as it goes: "12abc" gives 12,
// and a value with no digits gives 0, not the fallback.
int SShippedOffer::Int(const std::wstring& key, int fallback) const
{
    return Has(key) ? static_cast<int>(std::wcstol(Text(key).c_str(), nullptr, 10)) : fallback;
}

// This follows the same rule as Int: the fallback is used only when the key is absent, and a
// non-numeric value gives 0.
float SShippedOffer::Float(const std::wstring& key, float fallback) const
{
    return Has(key) ? std::wcstof(Text(key).c_str(), nullptr) : fallback;
}

// The goods files are read in the order of the places' table, and the clothes folder is read after
// them. A file that fails to load is recorded with the parser's error and skipped, so the other
// catalogues are still read.
CShippedCatalogues::CShippedCatalogues()
{
    for (const SPlaceGoods& row : PlaceGoodsTable()) {
        const std::filesystem::path path = SourcePath(row.goodsFile);
        const std::wstring catalogue = path.filename().wstring();
        qelxml::CXmlDocument doc;
        if (!doc.Load(path.wstring()) || !doc.Root()) {
            m_errors.push_back(path.string() + ": " + doc.Error());
            continue;
        }
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
            m_offers.push_back(ReadOffer(e, catalogue, row.placeType));
    }
    // The clothes store reads its own catalogues, one per gender and body part.
    const std::filesystem::path clothes = SourcePath(L"Data\\Velmo\\XMLs\\ClothesStoreStuff");
    std::vector<std::filesystem::path> files;
    // A missing folder makes directory_iterator throw. Directory order is unspecified, so the list
    // is sorted to keep the offers' order stable.
    for (const auto& entry : std::filesystem::directory_iterator(clothes))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        qelxml::CXmlDocument doc;
        if (!doc.Load(path.wstring()) || !doc.Root()) {
            m_errors.push_back(path.string() + ": " + doc.Error());
            continue;
        }
        const std::wstring catalogue = L"ClothesStoreStuff/" + path.filename().wstring();
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e))
            m_offers.push_back(ReadOffer(e, catalogue, kClothesStoreType));
    }
}

// The pointers point into m_offers. Only the constructor fills that vector, so they stay valid for
// as long as this object lives.
std::vector<const SShippedOffer*> CShippedCatalogues::In(const std::wstring& catalogue) const
{
    std::vector<const SShippedOffer*> out;
    for (const SShippedOffer& o : m_offers)
        if (o.catalogue == catalogue) out.push_back(&o);
    return out;
}

// An empty name matches nothing, even though every offer that grants nothing has an empty
// satisfiedReq.
std::vector<const SShippedOffer*> CShippedCatalogues::Granting(const std::wstring& name) const
{
    std::vector<const SShippedOffer*> out;
    for (const SShippedOffer& o : m_offers)
        if (!name.empty() && o.satisfiedReq == name) out.push_back(&o);
    return out;
}

// The result of Load is not checked. A level without a list still gets an empty entry, so each
// index equals its level number.
std::vector<std::vector<std::wstring>> ShippedLevelTasks()
{
    CLevelTasks tasks(nullptr);
    tasks.Load(SourcePath(L"Data\\Velmo\\XMLs\\Tasks.xml").wstring());
    std::vector<std::vector<std::wstring>> levels;
    for (int level = 0; level < tasks.LevelCount(); ++level) {
        levels.emplace_back();
        if (const SLevelTaskList* list = tasks.Level(level))
            for (const auto& task : list->tasks) levels.back().push_back(task->name);
    }
    return levels;
}

} // namespace rwtest
