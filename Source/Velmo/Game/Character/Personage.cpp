// SPDX-License-Identifier: GPL-3.0-or-later
#include "Personage.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>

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
#include "PersonageHud.h"
#include "RequirementNames.h"
#include "MessageBoxQueue.h"
#include "SoaringDigits.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/TriangleObject3D.h"
#include "DayScreens.h"
#include "PersonageBank.h"
#include "PersonageDayCycle.h"
#include "qelcore/Log.h"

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

// --- needs and the day-time budget: every action of the player spends day time
// and changes Happiness, Satiety and Fatigue through SpendTime.
namespace {

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

constexpr float kBesideBarsGap = 6.0f;

// The right end of what the place screens' bars cover on screen.
float BarsRight()
{
    return CBar::RightOfBars({g_PlaceHudBars.dayTime, g_PlaceHudBars.happiness, g_PlaceHudBars.satiety,
                              g_PlaceHudBars.fatigue});
}

// A number for a change of one need, level with the place screens' matching
// bar in a column right of all the bars. Without a wobble the numbers of one
// action stand each beside its own bar (the bars are a number's height apart);
// an action while the last one's numbers still show takes their places (one
// figure per bar, never a second column of the same). Nothing when that bar
// does not exist. The numbers stand still and fade: one that fell would cross
// the panels below (a window's title).
void FloatDelta(CBar* bar, float delta, int icon)
{
    if (!bar || delta == 0.0f) return;
    qelmath::Vec3 start = bar->GetIconPosition();
    const float right = BarsRight();
    if (right > -std::numeric_limits<float>::max())
        start.x = right + CSoaringDigits::kIconReachLeft + kBesideBarsGap;
    g_soaringDigits.AddStill(start, icon, static_cast<int>(std::trunc(delta)), 0.0f, 0.05f);
}

} // namespace

void CPersonage::PlaySound(const wchar_t* name) const
{
    if (m_pGameCore && m_pGameCore->GetSound()) m_pGameCore->GetSound()->Play(name, 0.0f, 0);
}

int CPersonage::SpendTime(float dDay, float dHappiness, float dSatiety, float dFatigue)
{
    SPersonageData& d = m_Data;
    // Not "less than" also refuses a free action once no time is left.
    if (!(std::fabs(dDay) < d.dayTimeLeft)) {
        ShowMessage(L"DayTimeIsOver", 1);
        PlaySound(L"Konec_dnya");
        return 0;
    }
    ChangeNeeds(dDay, dHappiness, dSatiety, dFatigue);
    return 1;
}

void CPersonage::ChangeNeeds(float dDay, float dHappiness, float dSatiety, float dFatigue)
{
    SPersonageData& d = m_Data;
    FloatDelta(g_PlaceHudBars.dayTime, dDay, kSoaringIconTime);
    FloatDelta(g_PlaceHudBars.happiness, dHappiness, kSoaringIconHappiness);
    FloatDelta(g_PlaceHudBars.satiety, dSatiety, kSoaringIconSatiety);
    FloatDelta(g_PlaceHudBars.fatigue, dFatigue, kSoaringIconFatigue);

    d.dayTimeLeft = Clamp(d.dayTimeLeft + dDay, 0.0f, d.dayLength);
    d.satiety = Clamp(d.satiety + dSatiety, 0.0f, 100.0f);
    d.happiness = Clamp(d.happiness + dHappiness, 0.0f, 100.0f);
    d.fatigue += dFatigue;
    if (d.fatigue > 100.0f) {
        d.fatigue = 100.0f;
    } else if (d.fatigue < 0.0f) {
        d.fatigue = 0.0f;
        PlaySound(d.gender == 1 ? L"Yctal1" : L"Ystal2");
    }
    MoveHudBarsSmoothly();
}

// --- walking on the city map: the path is held destination first, so the walk
// eats it from the back; the last element is the way point being left.
namespace {

// A stretch this short is walked at once: dividing by its length would not end.
constexpr float kShortestStretch = 1e-4f;
constexpr float kDefaultWalkSpeed = 35.0f;
constexpr float kDefaultHomeWalkSpeed = 800.0f;

const CWayGraph* Graph() { return g_pWayGraph && g_pWayGraph->Count() > 0 ? g_pWayGraph : nullptr; }

// A speed from the record, or its default when the record's cannot move anyone.
float UsableSpeed(float speed, float fallback) { return speed > 0.0f && speed < 1e30f ? speed : fallback; }

} // namespace

void CPersonage::PlaceAtCurrentWayPoint() {
    const CWayGraph* graph = Graph();
    if (!graph || !graph->IsPoint(m_Data.currentWayPoint)) return;
    const CVector3& p = graph->Point(m_Data.currentWayPoint);
    m_Data.walkPos[0] = p.x;
    m_Data.walkPos[1] = p.z;
}

void CPersonage::ResetPosition() {
    m_Data.walkProgress = 0.0f;
    m_Data.dayState = kDayIdle;
    m_Data.walkReserved = 0;
    m_Data.currentWayPoint = 0;
    m_Data.pathCount = 0;
    m_Path.clear();
    PlaceAtCurrentWayPoint();
}

int CPersonage::WalkToWayPoint(int wayPoint) {
    const CWayGraph* graph = Graph();
    if (!graph) return 0;
    SPersonageData& d = m_Data;
    if (d.dayState == kDayIdle) {
        std::vector<uint32_t> path;
        if (!FindShortestPath(d.currentWayPoint, wayPoint, path, graph->Rows(), graph->Count())) return 0;
        m_Path = std::move(path);
        d.walkProgress = 0.0f;
        d.dayState = kDayWalkToPlace;
        d.pathCount = static_cast<int32_t>(m_Path.size());
        return 1;
    }
    // Turning while under way: finish the stretch being walked, then go on from
    // its end toward the new goal. On the last stretch the walk just ends.
    if (d.dayState != kDayWalkToPlace || m_Path.size() <= 2) return 0;
    const uint32_t leaving = m_Path.back();
    const uint32_t reaching = m_Path[m_Path.size() - 2];
    std::vector<uint32_t> path;
    if (static_cast<int>(reaching) == wayPoint)
        path.push_back(reaching);
    else if (!FindShortestPath(static_cast<int>(reaching), wayPoint, path, graph->Rows(), graph->Count()))
        return 0;
    path.push_back(leaving);
    m_Path = std::move(path);
    d.pathCount = static_cast<int32_t>(m_Path.size());
    return 1;
}

void CPersonage::GoHome() {
    SPersonageData& d = m_Data;
    if (d.dayState == kDayWalkHome || d.dayState == kDayNight) return;
    if (d.homeMarks[0] == 0) d.homeMarks[0] = 1;
    if (d.homeSwitch) {
        d.dayState = kDayNight;
        return;
    }
    const int homeDoor = IDayScreens::Current().FindBuildingById(d.homeType);
    if (homeDoor < 0) {
        qelcore::InitError(L"TiedNode is not defined!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    d.dayState = kDayWalkHome;
    d.walkProgress = 0.0f;
    m_Path.clear();
    if (const CWayGraph* graph = Graph())
        FindShortestPath(d.currentWayPoint, homeDoor, m_Path, graph->Rows(), graph->Count());
    d.pathCount = static_cast<int32_t>(m_Path.size());
    if (m_Path.empty()) d.dayState = kDayNight;   // already there, or no way home: the night starts here
}

void CPersonage::UpdateWalk(float dt, int homeward) {
    const CWayGraph* graph = Graph();
    if (!graph || m_Path.empty()) return;
    SPersonageData& d = m_Data;
    for (uint32_t point : m_Path) {
        if (graph->IsPoint(static_cast<int>(point))) continue;
        qelcore::LogWarning(qelcore::FormatWide(L"The walk leads to way point %i, which the city does not have.",
                                                static_cast<int>(point)));
        ResetPosition();
        return;
    }

    if (d.walkProgress >= 1.0f || m_Path.size() == 1) {
        d.walkProgress = 0.0f;
        if (m_Path.size() > 1) m_Path.pop_back();
        if (m_Path.size() == 1) {
            d.currentWayPoint = static_cast<int32_t>(m_Path.front());
            PlaceAtCurrentWayPoint();
            const IDayScreens::EEntry entry =
                homeward ? IDayScreens::kNoEntry : IDayScreens::Current().EnterPlaceAt(d.currentWayPoint);
            // A busy curtain: the character waits at the door and knocks again next frame.
            if (entry != IDayScreens::kCurtainBusy) m_Path.clear();
            if (homeward) d.dayState = kDayNight;
            else if (entry == IDayScreens::kEntering) d.dayState = kDayInPlace;
            // No building at this door, or one that cannot open: idle there, so clicks count again.
            else if (entry == IDayScreens::kNoEntry) d.dayState = kDayIdle;
        }
        d.pathCount = static_cast<int32_t>(m_Path.size());
        return;
    }

    const CVector3& a = graph->Point(static_cast<int>(m_Path.back()));
    const CVector3& b = graph->Point(static_cast<int>(m_Path[m_Path.size() - 2]));
    const float length = CVector3::Length(a - b);
    const float walkSpeed = UsableSpeed(d.walkSpeed, kDefaultWalkSpeed);
    if (!homeward && length / (walkSpeed * kWalkSpeedFactor) >= d.dayTimeLeft * 0.5f) {
        // The day cannot pay for this stretch: turn home from the point being left.
        d.currentWayPoint = static_cast<int32_t>(m_Path.back());
        GoHome();
        if (d.dayState != kDayWalkHome) {   // at home already, or no way home: the night starts here
            m_Path.clear();
            d.pathCount = 0;
            d.walkProgress = 0.0f;
            d.dayState = kDayNight;
        }
        PlaceAtCurrentWayPoint();
        return;
    }
    if (length <= kShortestStretch) {
        d.walkProgress = 1.0f;
        d.walkPos[0] = b.x;
        d.walkPos[1] = b.z;
        return;
    }
    const float t = d.walkProgress;
    d.walkPos[0] = (1.0f - t) * a.x + t * b.x;
    d.walkPos[1] = (1.0f - t) * a.z + t * b.z;
    if (homeward) {
        d.walkProgress += UsableSpeed(d.homeWalkSpeed, kDefaultHomeWalkSpeed) * dt / length;
    } else {
        d.walkProgress += kWalkSpeedFactor * walkSpeed * dt / length;
        d.dayTimeLeft -= kWalkDayHoursPerSecond * dt;
        d.satiety -= dt * d.walkSatietyRate;
        d.fatigue += kWalkFatiguePerSecond * dt;
    }
    IDayScreens::Current().AnimateMapFigure(dt);
}

// --- the day

void CPersonage::Update(float dt, qelgame::CMouseCursor* cursor)
{
    SPersonageData& d = m_Data;
    const int map = IDayScreens::Current().MapScreenState();
    CPersonageDayCycle(*this).Step(dt, map);
    UpdateHud(dt, cursor, map);
    if (d.endlessDay) {
        d.dayTimeLeft = d.dayLength;
        if (m_pDayTimeBar) m_pDayTimeBar->SetProgress(d.dayLength);
    }
}

void CPersonage::StartNewDay() { CPersonageDayCycle(*this).StartNewDay(); }

int CPersonage::CountDayForLevel() { return CPersonageDayCycle(*this).CountDayForLevel(); }

void CPersonage::OpenNews(int times) { CPersonageDayCycle(*this).OpenNews(times); }

void CPersonage::UpdateBank() { CPersonageBank(m_Data, m_pGameCore).PassDay(); }

// --- the save file

std::wstring CPersonage::SaveFilePath(const std::wstring& name, const std::wstring& userFolder)
{
    return CPersonageSaveFile::PathFor(name, userFolder);
}

ESaveCheck CPersonage::CheckSaveFile(const std::wstring& path, int32_t* pathCount)
{
    return CPersonageSaveFile::Check(path, pathCount);
}

int CPersonage::SaveToFile(const std::wstring& path) { return CPersonageSaveFile(*this).Save(path); }

int CPersonage::LoadFromFile(const std::wstring& path, int wayPointCount)
{
    return CPersonageSaveFile(*this).Load(path, wayPointCount);
}

// Owned goods and the pending queue of the player character.
namespace {

constexpr int32_t kFreeSlot = -1;

void LogOwnedGoodsError(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(text);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

} // namespace

// --- owned goods

int CPersonage::HasMemForPurchasedItem(int32_t type, int32_t id) const {
    if (type < 0 || type >= MaxNumOfMemOwnedItemTypes || id == kFreeSlot) return 0;
    for (const SOwnedItem& item : m_Data.OwnedItems[type])
        if (item.itemId == id) return 1;
    return 0;
}

void CPersonage::SetMemForPurchasedItem(uint32_t type, int32_t id, float value) {
    if (type >= static_cast<uint32_t>(MaxNumOfMemOwnedItemTypes)) {
        LogOwnedGoodsError(L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::SetMemForPurchasedItem!");
        return;
    }
    if (id == kFreeSlot || HasMemForPurchasedItem(static_cast<int32_t>(type), id)) return;
    for (SOwnedItem& item : m_Data.OwnedItems[type]) {
        if (item.itemId != kFreeSlot) continue;
        item.value = value;
        item.itemId = id;
        return;
    }
    LogOwnedGoodsError(L"Overflow of Data.OwnedItems in CPersonage::SetMemForPurchasedItem!");
}

float CPersonage::RemMemForPurchasedItem(uint32_t type, int32_t id) {
    if (type >= static_cast<uint32_t>(MaxNumOfMemOwnedItemTypes)) {
        LogOwnedGoodsError(L"ItemType out of MaxNumOfMemOwnedItemTypes in CPersonage::RemMemForPurchasedItem!");
        return 0.0f;
    }
    // A free slot keeps the value of the item it held: never hand that out.
    if (id == kFreeSlot) return 0.0f;
    for (SOwnedItem& item : m_Data.OwnedItems[type]) {
        if (item.itemId != id) continue;
        item.itemId = kFreeSlot;
        return item.value < 0.0f ? 0.0f : item.value;
    }
    return 0.0f;
}

// --- pending values

int CPersonage::AddPending(int32_t id, float value) {
    if (id == kFreeSlot) return 0;
    for (SPendingValue& p : m_Data.pending) {
        if (p.id != kFreeSlot) continue;
        p.id = id;
        p.value = value;
        return 1;
    }
    return 0;
}

CPersonage::SPending CPersonage::TakePending() {
    for (SPendingValue& p : m_Data.pending) {
        if (p.id == kFreeSlot) continue;
        SPending taken{p.id, p.value};
        p.id = kFreeSlot;
        p.value = 0.0f;
        return taken;
    }
    return {kFreeSlot, 0.0f};
}

int CPersonage::HasPending() const {
    for (const SPendingValue& p : m_Data.pending)
        if (p.id != kFreeSlot) return 1;
    return 0;
}

void CPersonage::RemoveFlagByName(const std::wstring& key) {
    // A name the table does not hold has no flag to take away.
    if (const int32_t id = CRequirementNames::GetRequirementId(key)) RemoveFlag(id);
}
