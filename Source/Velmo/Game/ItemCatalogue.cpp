// The goods catalogue reader: one item per offer element, of the prototype's class.
#include "ItemCatalogue.h"

#include <typeinfo>

#include "Article.h"
#include "Job.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"

std::unique_ptr<CItem> CreateItemLike(const CItem& prototype) {
    const std::type_info& type = typeid(prototype);
    if (type == typeid(CJob)) return std::make_unique<CJob>();
    // One line per article kind, in this order, as each kind gets its class:
    // CDish, CCollegeCourse, CVehicle, CMovie, CThing, CPet, CJewel,
    // CUniversityCourse, CAircraft, CCircusProgram, CSportClass, CArtGalleryTour,
    // CHousewares, CBankAccount, CDolphinariumProgram, CAquaparkProgram,
    // CLinerCruise, CFoodPackage, CYacht, CNightAdventure.
    if (type == typeid(CArticle)) return std::make_unique<CArticle>();
    return nullptr;
}

int LoadGoods(std::vector<std::unique_ptr<CItem>>& items, const std::wstring& path,
              std::unique_ptr<CItem> prototype, qelgame::CGameCore* core) {
    if (!prototype) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: no prototype item", L"ItemCatalogue.cpp", __LINE__);
        return 0;
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) return 0;
    const TiXmlElement* root = doc.Root();
    if (!qelxml::HasAttr(root, L"GroupName")) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: the root has no GroupName", L"ItemCatalogue.cpp",
                            __LINE__);
        return 0;
    }
    if (!CreateItemLike(*prototype)) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: offers of this class are not made",
                            L"ItemCatalogue.cpp", __LINE__);
        return 0;
    }
    const std::wstring groupName = qelxml::AttrText(root, L"GroupName");
    int added = 0;
    for (const TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        std::unique_ptr<CItem> item = CreateItemLike(*prototype);
        item->SetTextSection(groupName);
        item->Load(e, core);   // an offer that fails to load keeps its defaults
        items.push_back(std::move(item));
        ++added;
    }
    return added;
}
