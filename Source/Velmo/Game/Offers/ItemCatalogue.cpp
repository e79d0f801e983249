// SPDX-License-Identifier: GPL-3.0-or-later
// The goods catalogue reader: one item per offer element, of the prototype's class.
#include "ItemCatalogue.h"

#include <typeinfo>

#include "Article.h"
#include "Job.h"
// Aircraft, day visits, the bank, clothes, college courses and food.
#include "Aircraft.h"
#include "AquaparkProgram.h"
#include "ArtGalleryTour.h"
#include "BankAccount.h"
#include "CircusProgram.h"
#include "CollegeCourse.h"
#include "Clothes.h"
#include "Dish.h"
#include "DolphinariumProgram.h"
#include "FoodPackage.h"
// The liner, films, parties and the stadium and university courses.
#include "LinerCruise.h"
#include "Movie.h"
#include "NightAdventure.h"
#include "SportClass.h"
#include "UniversityCourse.h"
// Kept goods.
#include "Housewares.h"
#include "Jewel.h"
#include "Pet.h"
#include "Thing.h"
#include "Vehicle.h"
#include "Yacht.h"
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
    if (type == typeid(CDish)) return std::make_unique<CDish>();
    if (type == typeid(CCollegeCourse)) return std::make_unique<CCollegeCourse>();
    if (type == typeid(CAircraft)) return std::make_unique<CAircraft>();
    if (type == typeid(CCircusProgram)) return std::make_unique<CCircusProgram>();
    if (type == typeid(CArtGalleryTour)) return std::make_unique<CArtGalleryTour>();
    if (type == typeid(CBankAccount)) return std::make_unique<CBankAccount>();
    if (type == typeid(CDolphinariumProgram)) return std::make_unique<CDolphinariumProgram>();
    if (type == typeid(CAquaparkProgram)) return std::make_unique<CAquaparkProgram>();
    if (type == typeid(CFoodPackage)) return std::make_unique<CFoodPackage>();
    if (type == typeid(CClothes)) return std::make_unique<CClothes>();
    if (type == typeid(CHousewares)) return std::make_unique<CHousewares>();
    if (type == typeid(CPet)) return std::make_unique<CPet>();
    if (type == typeid(CJewel)) return std::make_unique<CJewel>();
    if (type == typeid(CThing)) return std::make_unique<CThing>();
    if (type == typeid(CVehicle)) return std::make_unique<CVehicle>();
    if (type == typeid(CYacht)) return std::make_unique<CYacht>();
    if (type == typeid(CMovie)) return std::make_unique<CMovie>();
    if (type == typeid(CNightAdventure)) return std::make_unique<CNightAdventure>();
    if (type == typeid(CLinerCruise)) return std::make_unique<CLinerCruise>();
    if (type == typeid(CSportClass)) return std::make_unique<CSportClass>();
    if (type == typeid(CUniversityCourse)) return std::make_unique<CUniversityCourse>();
    if (type == typeid(CArticle)) return std::make_unique<CArticle>();
    return nullptr;
}

int LoadGoods(std::vector<std::unique_ptr<CItem>>& items, const std::wstring& path,
              std::unique_ptr<CItem> prototype, qelgame::CGameCore* core) {
    if (!prototype) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: no prototype item");
        return 0;
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) return 0;
    const TiXmlElement* root = doc.Root();
    if (!qelxml::HasAttr(root, L"GroupName")) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: the root has no GroupName");
        return 0;
    }
    if (!CreateItemLike(*prototype)) {
        qelcore::LogWarning(L"Goods of " + path + L" not read: offers of this class are not made");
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
