// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the three character image catalogues. Names in these files are
// matched exactly; an element without its keys is skipped, and a key pair
// seen twice keeps the part stored first.
#include <memory>

#include "CharacterImages.h"

#include "ColorObj.h"
#include "PersImageCatalogues.h"
#include "CoreAccess.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"

std::array<PersImageGroups, 2> g_PersImageStuff;
std::array<PersImageClothes, 2> g_PersImageClothes;

namespace {
// The clothes catalogue holds a part per piece, body and gender: one
// loading step (a presented frame) per few parts keeps the load as short as before.
constexpr int kPartsPerStep = 4;

constexpr int kFemale = 0, kMale = 1;

// Calls store(gender, element) for every part element of Male, then of Female.
template <class Store>
void ReadCatalogue(const wchar_t* file, const wchar_t* rootName, Store store) {
    qelxml::CXmlDocument doc;
    if (!doc.Load(file)) return;
    const TiXmlElement* root = qelxml::FirstChildElementExact(&doc.Doc(), rootName);
    if (!root) return;
    for (auto [name, gender] : {std::pair{L"Male", kMale}, std::pair{L"Female", kFemale}}) {
        const TiXmlElement* list = qelxml::FirstChildElementExact(root, name);
        for (const TiXmlElement* e = qelxml::FirstChildElementAny(list); e; e = qelxml::NextSiblingElementAny(e))
            store(gender, e);
    }
}

// Stores a new part unless the key is taken; false when it was not stored.
CColorObj* StoreNew(PersImageItems& items, int itemId, const TiXmlElement* e) {
    if (items.count(itemId)) return nullptr;
    auto* part = new CColorObj(g_pGameCore, e);
    items[itemId] = part;
    return part;
}

void SetBothColours(CColorObj& part, float r, float g, float b) {
    part.SetColor(r, g, b, 1.0f);
    part.SetColor2(r, g, b, 1.0f);
}

// A starting colour for the face and hair parts by group.
void ColourByGroup(CColorObj& part, int group, int gender) {
    switch (group) {
    case kImageBody:
    case kImageHead: SetBothColours(part, 0.86f, 0.65f, 0.62f); break;
    case kImageHair:
        if (qel::Rand01() < 0.33f) SetBothColours(part, 0.15f, 0.1f, 0.06f);
        else if (qel::Rand01() >= 0.66f) SetBothColours(part, 0.76f, 0.52f, 0.31f);
        else SetBothColours(part, 0.41f, 0.26f, 0.29f);
        break;
    case kImageFace: SetBothColours(part, 0.68f, 0.42f, 0.195f); break;
    case kImageExtra:
        if (gender == kFemale) SetBothColours(part, 0.68f, 0.15f, 0.15f);
        break;
    default: break;
    }
}

void RandomFirstColour(CColorObj& part) {
    const float r = qel::Rand01(), g = qel::Rand01(), b = qel::Rand01();
    part.SetColor(r, g, b, 1.0f);
}

CColorObj* LoadAccessory(const TiXmlElement& e) {
    auto* part = new CColorObj(g_pGameCore, &e);
    RandomFirstColour(*part);
    return part;
}

template <class Map> void DeleteParts(Map& groups) {
    for (auto& [key, items] : groups)
        for (auto& [id, part] : items) delete part;
    groups.clear();
}

} // namespace

CPersAccessories g_PersImageAccessories(LoadAccessory);

CColorObj* FindImagePart(const PersImageItems* items, int itemId) {
    if (!items) return nullptr;
    auto it = items->find(itemId);
    return it == items->end() ? nullptr : it->second;
}

void CCharacterImages::LoadPersImageStuff(StepFn step, StepFn closed) {
    for (auto& groups : g_PersImageStuff) DeleteParts(groups);
    for (int g : {kImageBody, kImageHead, kImageHair, kImageFace}) {
        g_PersImageStuff[kMale].try_emplace(g);
        g_PersImageStuff[kFemale].try_emplace(g);
    }
    g_PersImageStuff[kFemale].try_emplace(kImageExtra);
    const auto storePart = [step, closed](int gender, const TiXmlElement* e) {
        if (closed()) return;   // the window closed during the load
        if (!qelxml::HasAttrExact(e, L"GroupID") || !qelxml::HasAttrExact(e, L"ItemID")) return;
        const int group = qelxml::AttrIntExact(e, L"GroupID");
        if (CColorObj* part = StoreNew(g_PersImageStuff[gender][group], qelxml::AttrIntExact(e, L"ItemID"), e))
            ColourByGroup(*part, group, gender);
        step();
    };
    ReadCatalogue(L"Data\\Velmo\\XMLs\\PersImageStuff.xml", L"PersImageStuff", storePart);
}

void CCharacterImages::LoadPersImageAccessories(StepFn step, StepFn closed) {
    g_PersImageAccessories.Clear();
    // Only the entries: a part's models load when a figure first wears it.
    ReadCatalogue(L"Data\\Velmo\\XMLs\\PersImageAccessoriesStuff.xml", L"PersImageAccessoriesStuff",
                  [closed](int gender, const TiXmlElement* e) {
                      if (closed()) return;
                      if (!qelxml::HasAttrExact(e, L"HeadType") || !qelxml::HasAttrExact(e, L"ItemID")) return;
                      g_PersImageAccessories.Add(gender, qelxml::AttrIntExact(e, L"HeadType"),
                                                 qelxml::AttrIntExact(e, L"ItemID"), *e);
                  });
    step();
}

void CCharacterImages::LoadPersImageClothes(StepFn step, StepFn closed) {
    for (auto& groups : g_PersImageClothes) DeleteParts(groups);
    // The clothes file shares its root name with the image-part file.
    int read = 0;
    const auto storePart = [&read, step, closed](int gender, const TiXmlElement* e) {
        if (closed()) return;
        if (!qelxml::HasAttrExact(e, L"GroupID") || !qelxml::HasAttrExact(e, L"BodyType") ||
            !qelxml::HasAttrExact(e, L"ItemID"))
            return;
        const std::pair<int, int> key{qelxml::AttrIntExact(e, L"BodyType"), qelxml::AttrIntExact(e, L"GroupID")};
        if (CColorObj* part = StoreNew(g_PersImageClothes[gender][key], qelxml::AttrIntExact(e, L"ItemID"), e))
            RandomFirstColour(*part);
        if (++read % kPartsPerStep == 0) step();
    };
    ReadCatalogue(L"Data\\Velmo\\XMLs\\PersImageClothesStuff.xml", L"PersImageStuff", storePart);
}

void CCharacterImages::ReleasePersImages() {
    for (auto& groups : g_PersImageStuff) DeleteParts(groups);
    g_PersImageAccessories.Clear();
    for (auto& groups : g_PersImageClothes) DeleteParts(groups);
}
