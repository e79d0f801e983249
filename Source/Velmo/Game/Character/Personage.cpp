// SPDX-License-Identifier: GPL-3.0-or-later
#include "Personage.h"

#include <algorithm>
#include <cstring>

#include "WayGraph.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Random.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "Bar.h"
#include "BarRubber.h"
#include "CharacterColors.h"
#include "PersonageLook.h"

namespace {

constexpr int kDaysAllowed[kLevelCount] = {9, 9, 12, 33, 12, 5, 12, 12, 6, 39, 5, 42, 21, 5, 5, 15, 39, 12, 12, 5, 21};

void FillColors(float* colors, int count) { std::fill(colors, colors + count, 1.0f); }

void ResetItemColors(SItemColors& c, int32_t id) {
    c.itemId = id;
    c.value = 0;
    FillColors(c.colors, 12);
}

void ResetFurnishing(SFurnishing& f, int32_t id) {
    f.itemId = id;
    FillColors(f.colors, 8);
    f.value = 0.0f;
}

void ResetVehicles(SVehicleColors (&records)[kVehicleRecords]) {
    for (SVehicleColors& v : records) {
        v.owned = 0;
        FillColors(v.colors, 12);
    }
    records[0].owned = 1;
}

// A random value in lo..hi from the shared generator.
float RandomBetween(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(qel::Rand()) / 32767.0f; }

template <class T> void Delete(T*& p) {
    if (!p) return;
    p->Release();
    delete p;
    p = nullptr;
}

} // namespace

CPersonage::CPersonage(qelgame::CGameCore* core, qelcore::CCore* engine) : m_pEngine(engine), m_pGameCore(core) {
    static uint64_t characters = 0;
    m_Serial = ++characters;
    ResetData();
    m_Path.clear();
    // On the map the character stands at its way point; without a graph at the origin.
    PlaceAtCurrentWayPoint();
    // The one character is the one the image drawing shows.
    g_pPersImageLook = &m_ImageLook;
    CPersonageLook::Follow(*this);
    if (!core) return;
    m_pDayTimeBar = new CBarRubber(core);
    m_pHappinessBar = new CBar(core);
    m_pFatigueBar = new CBar(core);
    m_pSatietyBar = new CBar(core);
    m_pMoneyBack = new qelgame::CGUIBackground(core);
    m_pMoneyLabel = new qelgame::CGUILabel(core);
}

CPersonage::~CPersonage() {
    Release();
    if (g_pPersImageLook == &m_ImageLook) g_pPersImageLook = nullptr;
    CPersonageLook::Forget(*this);
}

void CPersonage::ResetData() {
    SPersonageData& d = m_Data;
    std::memset(static_cast<void*>(&d), 0, sizeof d);   // also zeroes the body colours and the morning timer
    d.signature = kPersonageSignature;
    d.placeHighlight[1] = d.placeOpen[1] = d.placeTutorial[1] = 1;
    d.switch1F8 = 1;
    d.tutorialStep = -1;
    d.gender = 1;
    d.lookId = -1;
    std::fill(std::begin(d.lookParts), std::end(d.lookParts), -1);
    d.currentWayPoint = 61;
    CWallet(d.money).Start();
    d.reserved69C = -1;
    d.homeWalkSpeed = 800.0f;
    d.dayTimeLeft = 25.0f;
    d.happiness = 100.0f;
    d.satiety = 45.0f;
    ResetVehicles(d.cars);
    ResetVehicles(d.yachts);
    ResetVehicles(d.aircraft);
    d.walkSpeed = 35.0f;
    d.walkSatietyRate = 5.0f;
    d.homeType = -1;
    d.jobLossOfTime = 5.0f;
    d.jobHappiness = 2.0f;
    d.currentJob = -1;
    std::fill(std::begin(d.jobSlots), std::end(d.jobSlots), -1);
    std::fill(std::begin(d.flags), std::end(d.flags), -1);
    d.flags[0] = 557;
    d.jobRequirement = -1;
    std::fill(std::begin(d.careerChapters), std::end(d.careerChapters), -1);
    qelcore::WriteUtf16Field(L"Default Job Name", d.jobName, std::size(d.jobName));
    d.dayLength = 60.0f;
    const int32_t lookIds[4] = {-1, 21000, 22000, 23000};
    for (int i = 0; i < 4; ++i) ResetItemColors(d.lookColors[i], lookIds[i]);
    // The clothes are painted flat in their set's first colour: in white sets a new
    // character would wear a blank shirt and trousers (white shoes are fine).
    const float kStartTop[3] = {0.31f, 0.53f, 0.78f}, kStartTrousers[3] = {0.23f, 0.29f, 0.42f};
    std::copy(kStartTop, kStartTop + 3, d.lookColors[1].colors);
    std::copy(kStartTrousers, kStartTrousers + 3, d.lookColors[2].colors);
    d.mapEventTimer[0] = RandomBetween(360.0f, 720.0f);
    d.mapEventTimer[1] = RandomBetween(3600.0f, 5100.0f);
    for (auto& category : d.ownedClothes)
        for (SItemColors& c : category) ResetItemColors(c, -1);
    for (SFurnishing& f : d.homeStuff) ResetFurnishing(f, -1);
    for (SFurnishing& f : d.kitchenStuff) ResetFurnishing(f, -1);
    const int homeSlots[5] = {6, 7, 9, 16, 23};
    const int32_t homeIds[5] = {1001, 1002, 3000, 9000, 7000};
    for (int i = 0; i < 5; ++i) d.homeStuff[homeSlots[i]].itemId = homeIds[i];
    const float wood[4] = {0.46f, 0.39f, 0.21f, 1.0f};
    std::copy(wood, wood + 4, d.homeStuff[7].colors);
    d.kitchenStuff[40].itemId = 1001;
    d.kitchenStuff[41].itemId = 2001;
    for (SPendingValue& p : d.pending) p = {-1, 0.0f};
    std::copy(std::begin(kDaysAllowed), std::end(kDaysAllowed), d.levelDaysAllowed);
    for (auto& type : d.OwnedItems)
        for (SOwnedItem& item : type) item = {0.0f, -1};
    for (SFeedRecord& f : d.feed) f.icon = 64;
    SyncImageLook();
}

void CPersonage::SyncImageLook() {
    const SPersonageData& d = m_Data;
    SPersImageLook& look = m_ImageLook;
    look.gender = d.gender;
    look.lookId = d.lookId;
    look.headType = d.lookParts[0];
    look.hairId = d.lookParts[1];
    look.faceId = d.lookParts[2];
    look.extraId = d.lookParts[3];
    // A character without colours (one the colour window has not seen yet, or a save made
    // without them) is drawn in the defaults, as the body chooser and the colour window draw her.
    bool coloured = false;
    for (int i = 0; i < 4; ++i) coloured = coloured || d.bodyColors[4 * i + 3] != 0.0f;
    auto colour = [&d, coloured](int i) {
        if (!coloured) return kDefaultBodyColors[static_cast<size_t>(i)];
        return SColorRGBA{d.bodyColors[4 * i], d.bodyColors[4 * i + 1], d.bodyColors[4 * i + 2], d.bodyColors[4 * i + 3]};
    };
    look.skin = colour(0);
    look.faceColor = colour(1);
    look.extraColor = colour(2);
    look.hair = colour(3);
    look.wornMarks = m_Data.wornMarks;
}

void CPersonage::Release() {
    Delete(m_pDayTimeBar);
    Delete(m_pHappinessBar);
    Delete(m_pFatigueBar);
    Delete(m_pSatietyBar);
    Delete(m_pMoneyBack);
    Delete(m_pMoneyLabel);
    ReleasePanelModel();
    m_Path.clear();
    m_Path.shrink_to_fit();
}

void CPersonage::ReleasePanelModel() { Delete(m_pPanelModel); }

int CPersonage::AddOwnedClothes(int category, const SItemColors& colors) {
    if (category < 101 || category > 104) return 0;
    for (SItemColors& slot : m_Data.ownedClothes[category - 101]) {
        if (slot.itemId != -1) continue;
        slot = colors;
        return 1;
    }
    return 0;
}
