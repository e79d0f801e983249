// SPDX-License-Identifier: GPL-3.0-or-later
#include "TutorialHints.h"

#include <array>

#include "HintMenuSlot.h"
#include "qelgame/GUIMessageBox.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "VelmoRegistry.h"
#include "qelgame/StaticObject3D.h"
#include "qelcore/Log.h"

CTutorialHints g_TutorialHints;

namespace {

constexpr float kHintDepth = 200.0f;

struct SChainHint {
    const wchar_t* key;
    float x, z;
};

// The chain in the order the tutorial plays it, each at the place it talks about.
constexpr SChainHint kChain[CTutorialHints::kHintCount] = {
    {L"t_hint_ifdaytimeoverpersruntohome", 451, -307},
    {L"t_hint_lookathappiness", 451, -307},
    {L"t_hint_hereyoucanopenpacebook", 295, -329},
    {L"t_hint_startwork", -26, -54},
    {L"t_hint_pressworkbutton", -84, -119},
    {L"t_hint_hereyouworkingnow", 0, 0},
    {L"t_hint_toreturnbackpressbackbutton", 386, 248},
    {L"t_hint_tocompletecurrentlevelneedtodothis", 20, -236},
    {L"t_hint_chooseonejob", 0, -156},
    {L"t_hint_hereyoucanfindajob", 0, 272},
    {L"t_hint_clickongosleep", -269, -118},
    {L"t_hint_clickonhome", 221, -29},
    {L"t_hint_yourdaytimeisover", -426, 334},
    {L"t_hint_clickonpreorderbutton", 0, -155},
    {L"t_hint_pressandmovecard", 0, -220},
    {L"t_hint_clickoncard", 238, -232},
    {L"t_hint_youcaneathere", -371, -49},
    {L"t_hint_youhangry", -218, 343},
    {L"t_hint_thisisyourhome", 314, -327},
    {L"t_hint_ifindhomeforyou", 221, -29},
};

// The hints that send the player to a building open it: the cafe for the first
// purchase, the city hall for the first job. Without them a new player could
// reach neither, nor do the first level's tasks.
struct SGuidedVisit {
    int step, placeType;
};
constexpr SGuidedVisit kGuidedVisits[] = {{3, 5}, {10, 4}};

void OpenPlace(SPersonageData& d, int type) {
    CPersonageFields fields(d);
    fields.PlaceOpen(type) = fields.PlaceHighlight(type) = 1;
}

} // namespace

void CTutorialHints::SetOwner(CFrontMenu* const* hintMenu, CPersonage* const* personage) {
    m_hintMenu = hintMenu;
    m_personage = personage;
}

void CTutorialHints::InitHints() {
    Clear();
    for (const SChainHint& hint : kChain) AddHint(hint.key, hint.x, kHintDepth, hint.z);
}

void CTutorialHints::AddHint(const wchar_t* key, float x, float y, float z) {
    std::wstring text = key ? key : L"";
    if (text.size() > kMaxKeyLength) text.resize(kMaxKeyLength);
    m_records.push_back({std::move(text), qelmath::Vec3(x, y, z)});
}

CHintMenu* CTutorialHints::Menu() const {
    auto* slot = m_hintMenu ? dynamic_cast<CHintMenuSlot*>(*m_hintMenu) : nullptr;
    return slot ? slot->Menu() : nullptr;
}

// A name the hint menu does not know would never be shown, so never closed:
// the tutorial (and the level tasks, which wait for it) would stand still.
bool CTutorialHints::Select(CHintMenu& menu, const std::wstring& key) const {
    if (menu.FindHint(key)) return true;
    qelcore::LogWarning(qelcore::FormatWide(L"Tutorial hint %s is not in the hint menu.", key.c_str()));
    return false;
}

CHintMenu* CTutorialHints::TakeNextStep(const wchar_t* key, int& index) {
    CHintMenu* menu = Menu();
    CPersonage* personage = Personage();
    if (!menu || m_busy || !personage || m_records.empty()) return nullptr;
    int& step = personage->Data().tutorialStep;
    // Past the last hint (or a finished tutorial) there is nothing to show.
    const int next = step + 1;
    if (next < 0 || next >= static_cast<int>(m_records.size())) return nullptr;
    if (!Select(*menu, key ? std::wstring(key) : m_records[static_cast<size_t>(next)].key)) return nullptr;
    m_busy = 1;
    step = next;
    for (const SGuidedVisit& visit : kGuidedVisits)
        if (visit.step == step) OpenPlace(personage->Data(), visit.placeType);
    index = next;
    return menu;
}

void CTutorialHints::ShowNextHint(float x, float y, float z, int a, int b, int c) {
    int index = 0;
    CHintMenu* menu = TakeNextStep(nullptr, index);
    if (!menu) return;
    const qelmath::Vec3 at(x, y, z);
    if (at.Length() > 0.01f) menu->ShowHint(at, 0, 1, a, 30.0f, 3.0f, b, c);
    else menu->ShowHint(m_records[static_cast<size_t>(index)].position, 0, 1, 1, 30.0f, 3.0f, 1, 4);
}

void CTutorialHints::ShowNextHintAt(float left, float bottom, float right, float top,
                                    std::span<const hintplace::SRect> keepFree, const wchar_t* key) {
    CHintMenu* menu = Menu();
    if (!menu) return;
    // Aimed before the step is taken: the box's size is the last hint's, as every chain hint's is.
    const hintplace::SAim aim = menu->AimAt({left, bottom, right, top}, keepFree);
    int index = 0;
    if (TakeNextStep(key, index)) menu->ShowAimedHint(aim, kHintDepth, 0, 3.0f);
}

void CTutorialHints::ShowNextHintAtBuilding(int placeType, std::span<const hintplace::SRect> keepFree) {
    const CPlace* named = nullptr;
    for (const CPlace* place : g_Places)
        if (place->m_buildingType == placeType && place->m_pMapObject) {
            named = place;
            break;
        }
    if (!named) {
        ShowNextHint(0.0f, 0.0f, 0.0f, 1, 1, 4);
        return;
    }
    const hintplace::SRect target = MapBox(*named);
    // The other buildings carry their names on them: the box goes where it covers least of them,
    // unless that placement would cover a control, which always stays free.
    std::array<hintplace::SRect, kMaxKeptFree> all{};
    size_t count = 0;
    for (const hintplace::SRect& r : keepFree)
        if (count < all.size()) all[count++] = r;
    for (const CPlace* place : g_Places)
        if (place != named && place->m_pMapObject && count < all.size()) all[count++] = MapBox(*place);
    const std::span<const hintplace::SRect> everything(all.data(), count);
    if (CHintMenu* menu = Menu(); menu && BoxLeavesFree(*menu, target, everything, keepFree)) keepFree = everything;
    ShowNextHintAt(target.left, target.bottom, target.right, target.top, keepFree);
}

hintplace::SRect CTutorialHints::MapBox(const CPlace& place) {
    qelmath::Vec3 low, high;
    place.m_pMapObject->GetAABBox(low, high, 1);
    return {low.x, low.z, high.x, high.z};
}

bool CTutorialHints::BoxLeavesFree(const CHintMenu& menu, const hintplace::SRect& target,
                                   std::span<const hintplace::SRect> avoid, std::span<const hintplace::SRect> keepFree) {
    float l = 0, b = 0, r = 0, t = 0;
    if (!menu.GetMessageBox() || !menu.GetMessageBox()->GetRect(l, b, r, t)) return false;
    const hintplace::SRect box = hintplace::BoxOfAim(menu.AimAt(target, avoid), r - l, t - b);
    if (hintplace::OverlapArea(box, target) > 0.0f) return false;
    for (const hintplace::SRect& free : keepFree)
        if (hintplace::OverlapArea(box, free) > 0.0f) return false;
    return true;
}

bool CTutorialHints::ShowHintByKey(const wchar_t* key, float x, float /*y*/, float z) {
    CHintMenu* menu = Menu();
    if (!key || m_busy || !menu) return false;
    if (!Select(*menu, key)) return false;
    m_busy = 1;
    menu->ShowHint(qelmath::Vec3(x, kHintDepth, z), 0, 0, 0, 0.0f, 0.0f, 1, 4);
    return true;
}

void CTutorialHints::FinishHint() {
    CHintMenu* menu = Menu();
    if (!menu) return;
    m_busy = 0;
    CPersonage* personage = Personage();
    if (menu->GetObject() && personage) {
        CPersonageFields(personage->Data()).OpenAllGates();
        for (const SGuidedVisit& visit : kGuidedVisits) OpenPlace(personage->Data(), visit.placeType);
    }
    menu->SetVisible(1, 3.0f);
}

void CTutorialHints::Update(float dt, qelgame::CMouseCursor* cursor) {
    CHintMenu* menu = Menu();
    if (!menu) return;
    // A negative answer: the box was closed in this frame.
    if (menu->Update(dt, cursor) >= 0) return;
    FinishHint();
    // Cleared before it runs, so that it may set the callback of a next hint.
    if (FinishedCallback callback = m_onFinished) {
        m_onFinished = nullptr;
        callback();
    }
}
