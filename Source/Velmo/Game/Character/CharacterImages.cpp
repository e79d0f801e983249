// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the three part catalogues, and composing and drawing the character
// image from its look and an outfit.
#include "CharacterImages.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ColorObj.h"
#include "ImageDrawScale.h"
#include "ItemColors.h"
#include "OfferSteps.h"
#include "PersImageCatalogues.h"
#include "PersImageLook.h"
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/StaticObject3D.h"
#include "CoreAccess.h"
#include "qelcore/Random.h"
#include "qelcore/Xml.h"

// The look that GetBodyTypeCode and ApplyImageItems read; while it is null they return null and an
// empty array.
SPersImageLook* g_pPersImageLook = nullptr;

namespace {

constexpr int kAccessoryCategory = 101;

// Null when the group key is absent, which FindImagePart turns into a null part.
const PersImageItems* Group(const PersImageGroups& groups, int key) {
    auto it = groups.find(key);
    return it == groups.end() ? nullptr : &it->second;
}

// Gender must be 0 or 1, and an item id of -1 means an empty slot; the clothes map is keyed by the
// pair (body type, group).
CColorObj* ClothesPart(int gender, int bodyType, int group, int itemId) {
    if (gender < 0 || gender > 1 || itemId == -1) return nullptr;
    auto it = g_PersImageClothes[gender].find({bodyType, group});
    return it == g_PersImageClothes[gender].end() ? nullptr : FindImagePart(&it->second, itemId);
}

CColorObj* AccessoryPart(int gender, int headType, int itemId) {
    if (gender < 0 || gender > 1 || itemId == -1) return nullptr;
    return g_PersImageAccessories.Get(gender, headType, itemId);
}

// No -1 test here: an id missing from its group, or a missing group, yields null through
// FindImagePart.
CColorObj* ImagePart(int gender, int group, int itemId) {
    if (gender < 0 || gender > 1) return nullptr;
    return FindImagePart(Group(g_PersImageStuff[gender], group), itemId);
}

constexpr int kWardrobeTrophy = 19;

// Marks the first and last item of each slot's range as worn once.
void MarkWornItems(const SPersImageLook& look, const SImageOutfit& outfit) {
    // wornMarks holds two marks per slot, at slot * 2 for the range's first item and slot * 2 + 1
    // for its last; a look without it skips both the marks and the trophy.
    if (!look.wornMarks) return;
    for (int slot = 0; slot < kOutfitSlotCount; ++slot)
        for (int end = 0; end < 2; ++end)
            if (outfit.slots[slot].itemId == kOutfitRanges[slot][end]) look.wornMarks[slot * 2 + end] = 1;
    // Every range's first and last item worn: the wardrobe trophy.
    if (std::all_of(look.wornMarks, look.wornMarks + 2 * kOutfitSlotCount, [](int32_t m) { return m != 0; }))
        ReportTrophy(kWardrobeTrophy, 100.0f);
}

// Depth is the model's y position; callers must pass a part that has a model.
float ModelDepth(const CColorObj* part) {
    return part->GetModel()->GetPosition3D().y;
}

} // namespace

// A bubble sort by rising depth over only the parts that have a model: those without one keep
// their places, and equal depths keep their composed order because only a strictly smaller depth
// swaps. Example: [A y=5, B without model, C y=2] gives slots {0, 2}, C swaps with A, and the list
// becomes [C, B, A]. The thread_local index list keeps its storage between frames.
void CCharacterImages::SortImagePartsByDepth(std::vector<CColorObj*>& parts) {
    thread_local std::vector<size_t> slots;
    slots.clear();
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->GetModel()) slots.push_back(i);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t k = 1; k < slots.size(); ++k) {
            CColorObj*& a = parts[slots[k - 1]];
            CColorObj*& b = parts[slots[k]];
            if (ModelDepth(b) < ModelDepth(a)) {
                std::swap(a, b);
                swapped = true;
            }
        }
    }
}

namespace {

// The shadow is moved to the figure's x and z; a lift above 0.01 raises it for this render only
// and its own y is restored afterwards, so repeated draws do not stack lifts.
void DrawShadow(qelgame::CBaseGeometryObject& shadow, const qelmath::Vec3& position, float lift) {
    shadow.SetPositionX3D(position.x);
    shadow.SetPositionZ3D(position.z);
    const float y = shadow.GetPosition3D().y;
    if (lift > 0.01f) shadow.SetPositionY3D(y + lift);
    shadow.Render();
    if (lift > 0.01f) shadow.SetPositionY3D(y);
}

} // namespace

// Looks 11, 33, 55 and 66 use the clothes of body types 1, 3, 5 and 6; any other look id is its
// own body type.
int CCharacterImages::BodyTypeFromLook(int lookId) {
    switch (lookId) {
    case 11: return 1;
    case 33: return 3;
    case 55: return 5;
    case 66: return 6;
    default: return lookId;
    }
}

CColorObj* CCharacterImages::GetBodyTypeCode(int category, int itemId) {
    const SPersImageLook* look = g_pPersImageLook;
    if (!look) return nullptr;
    if (category == kAccessoryCategory) return AccessoryPart(look->gender, look->headType, itemId);
    // Categories 102, 103 and 104 select kClothesTop plus 0, 1 and 2; any other category gives
    // null.
    if (category >= 102 && category <= 104)
        return ClothesPart(look->gender, BodyTypeFromLook(look->lookId), kClothesTop + (category - 102), itemId);
    return nullptr;
}

// Parts go into list in drawing order before the depth sort: body, head, hair, face, the extra
// part for gender 0 only, accessory, top, bottom, shoes. headOnly leaves out the body and clothes
// but keeps the accessory, and outfitParts still receives all four worn parts.
void CCharacterImages::ComposeImageParts(const SPersImageLook& look, const SImageOutfit& outfit, int headOnly,
                                         std::array<CColorObj*, 4>* outfitParts, std::vector<CColorObj*>& list) {
    const int g = look.gender;
    const int bodyType = BodyTypeFromLook(look.lookId);
    std::array<CColorObj*, 4> worn = {
        AccessoryPart(g, look.headType, outfit.slots[kOutfitAccessory].itemId),
        ClothesPart(g, bodyType, kClothesTop, outfit.slots[kOutfitTop].itemId),
        ClothesPart(g, bodyType, kClothesBottom, outfit.slots[kOutfitBottom].itemId),
        ClothesPart(g, bodyType, kClothesShoes, outfit.slots[kOutfitShoes].itemId)};
    if (outfitParts) *outfitParts = worn;

    list.clear();
    auto add = [&list](CColorObj* p) { if (p) list.push_back(p); };
    if (!headOnly) add(ImagePart(g, kImageBody, look.lookId));
    add(ImagePart(g, kImageHead, look.headType));
    add(ImagePart(g, kImageHair, look.hairId));
    add(ImagePart(g, kImageFace, look.faceId));
    if (g == 0) add(ImagePart(g, kImageExtra, look.extraId));
    add(worn[kOutfitAccessory]);
    if (!headOnly) {
        // Long tops cover the trousers; the longest cover the shoes too.
        const int top = outfit.slots[kOutfitTop].itemId;
        add(worn[kOutfitTop]);
        // Example: top 21015 hides the bottom but keeps the shoes; tops 21021 and 21022 hide both;
        // a top outside 21011..21022 hides neither.
        if (top < 21011 || top > 21022) add(worn[kOutfitBottom]);
        if (top != 21021 && top != 21022) add(worn[kOutfitShoes]);
    }
}

// Builds a fresh vector on each call; the other overload refills a caller's list and keeps its
// capacity.
std::vector<CColorObj*> CCharacterImages::ComposeImageParts(const SPersImageLook& look, const SImageOutfit& outfit,
                                                            int headOnly, std::array<CColorObj*, 4>* outfitParts) {
    std::vector<CColorObj*> list;
    ComposeImageParts(look, outfit, headOnly, outfitParts, list);
    return list;
}

// The outfit is taken by value; without a current look nothing is drawn and every returned part is
// null.
std::array<CColorObj*, 4> CCharacterImages::ApplyImageItems(const qelmath::Vec3& position, SImageOutfit outfit,
                                                            int keepColours, int headOnly, float lift, int drawShadow) {
    if (!g_pPersImageLook) return {};
    return DrawImageLook(*g_pPersImageLook, position, outfit, keepColours, headOnly, lift, drawShadow);
}

std::array<CColorObj*, 4> CCharacterImages::DrawImageLook(const SPersImageLook& lookRef,
                                                          const qelmath::Vec3& position, SImageOutfit outfit,
                                                          int keepColours, int headOnly, float lift, int drawShadow) {
    const SPersImageLook* look = &lookRef;
    // The steps run in a fixed order: marks, look colours, composing, outfit colours, depth sort,
    // shadow, then the parts, so the shadow renders before any part.
    MarkWornItems(*look, outfit);

    const int g = look->gender;
    auto colour = [](CColorObj* part, const SColorRGBA& c, bool both) {
        if (!part) return;
        part->SetColor(c.r, c.g, c.b, c.a);
        if (both) part->SetColor2(c.r, c.g, c.b, c.a);
    };
    // The look's colours are set again on every draw because the parts are shared between figures;
    // only the hair gets both colours.
    colour(ImagePart(g, kImageBody, look->lookId), look->skin, false);
    colour(ImagePart(g, kImageHead, look->headType), look->skin, false);
    colour(ImagePart(g, kImageFace, look->faceId), look->faceColor, false);
    colour(ImagePart(g, kImageExtra, look->extraId), look->extraColor, false);
    colour(ImagePart(g, kImageHair, look->hairId), look->hair, true);

    std::array<CColorObj*, 4> worn{};
    thread_local std::vector<CColorObj*> list;   // kept: the figure is drawn every frame
    ComposeImageParts(*look, outfit, headOnly, &worn, list);
    // Each worn part takes twelve floats from its slot, three RGBA colours for SetColor, SetColor2
    // and SetColor3; with keepColours the part's current colours stay.
    if (!keepColours)
        for (int slot = 0; slot < kOutfitSlotCount; ++slot)
            if (CColorObj* part = worn[slot]) {
                const float* c = outfit.slots[slot].colors;
                part->SetColor(c[0], c[1], c[2], c[3]);
                part->SetColor2(c[4], c[5], c[6], c[7]);
                part->SetColor3(c[8], c[9], c[10], c[11]);
            }
    SortImagePartsByDepth(list);

    if (drawShadow && look->shadow) DrawShadow(*look->shadow, position, lift);
    // One male face sits off the common head position.
    const bool shiftHead = g == 1 && look->lookId == 5 && !headOnly;
    const CColorObj* headParts[] = {ImagePart(g, kImageHead, look->headType), ImagePart(g, kImageHair, look->hairId),
                                    ImagePart(g, kImageFace, look->faceId), worn[kOutfitAccessory]};
    // A close-up scales every part about the figure's point, the head's shift with them;
    // the parts are shared, so each goes back to its own size once drawn.
    const float scale = CImageDrawScale::Current();
    for (CColorObj* part : list) {
        const bool shifted = shiftHead && std::find(std::begin(headParts), std::end(headParts), part) != std::end(headParts);
        // At scale 2 the shifted head parts move 64 along x and -24 along z, keeping their place
        // on the scaled figure.
        part->SetPositionX3D(position.x + (shifted ? 32.0f * scale : 0.0f));
        part->SetPositionZ3D(position.z + (shifted ? -12.0f * scale : 0.0f));
        if (scale != 1.0f) CImageDrawScale::Apply(*part, scale);
        part->Render();
        if (scale != 1.0f) CImageDrawScale::Apply(*part, 1.0f);
    }
    return worn;
}

// Loading the three character image catalogues. Names in these files are
// matched exactly; an element without its keys is skipped, and a key pair
// seen twice keeps the part stored first.
std::array<PersImageGroups, 2> g_PersImageStuff;
// Both the image-part and the clothes maps are indexed by gender, 0 female and 1 male; clothes
// items sit under a (body type, group) key.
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
    // The key test comes before the part is made, so a duplicate creates no object; the map owns
    // the part until DeleteParts.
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
        // The second test draws a new number rather than reusing the first, so the lighter colour
        // needs the first draw at 0.33 or more and the second at 0.66 or more.
        if (qel::Rand01() < 0.33f) SetBothColours(part, 0.15f, 0.1f, 0.06f);
        else if (qel::Rand01() >= 0.66f) SetBothColours(part, 0.76f, 0.52f, 0.31f);
        else SetBothColours(part, 0.41f, 0.26f, 0.29f);
        break;
    case kImageFace: SetBothColours(part, 0.68f, 0.42f, 0.195f); break;
    case kImageExtra:
        // Only the female extra part gets a starting colour; a male extra part is left uncoloured
        // here.
        if (gender == kFemale) SetBothColours(part, 0.68f, 0.15f, 0.15f);
        break;
    default: break;
    }
}

// Only the first colour is randomised; this leaves the second colour untouched.
void RandomFirstColour(CColorObj& part) {
    const float r = qel::Rand01(), g = qel::Rand01(), b = qel::Rand01();
    part.SetColor(r, g, b, 1.0f);
}

// The loader g_PersImageAccessories is given, making a part from a stored element with a random
// first colour.
CColorObj* LoadAccessory(const TiXmlElement& e) {
    auto* part = new CColorObj(g_pGameCore, &e);
    RandomFirstColour(*part);
    return part;
}

// The maps hold owning raw pointers: each part is deleted before the map is cleared.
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
    // Old parts are freed first so a reload neither leaks nor keeps stale parts; the groups are
    // then made empty in advance, the extra group for female only, so Group finds them even when
    // the file has no such element.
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
        // One step per element with both keys, whether stored or a duplicate; elements skipped for
        // a missing key or a closed window take no step.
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
    // A single step for the whole file, since only entries are read here.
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
        // Example: ten keyed clothes elements take steps after the fourth and the eighth.
        if (++read % kPartsPerStep == 0) step();
    };
    ReadCatalogue(L"Data\\Velmo\\XMLs\\PersImageClothesStuff.xml", L"PersImageStuff", storePart);
}

// Frees all three catalogues; afterwards every lookup in the image-part and clothes maps yields
// null until they are loaded again.
void CCharacterImages::ReleasePersImages() {
    for (auto& groups : g_PersImageStuff) DeleteParts(groups);
    g_PersImageAccessories.Clear();
    for (auto& groups : g_PersImageClothes) DeleteParts(groups);
}
