// SPDX-License-Identifier: GPL-3.0-or-later
// A building of the city: its models on the map (the hint while it is pointed at, the
// click that walks the character to its door, how it is drawn), the firework that opens
// it on the map, entering and leaving it through the curtain (its screens, the visit
// bookkeeping, trophies, the first-visit hint, the ambient sound) and its location scene.
#include "Place.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "Blind.h"
#include "BuyAppartmentWin.h"
#include "Carousel.h"
#include "CityWayEditor.h"
#include "ClothesStoreInterface.h"
#include "ColorObj.h"
#include "ColorWin.h"
#include "CurtainTarget.h"
#include "FurnitureStoreInterface.h"
#include "HintRecord.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "MainFrame.h"
#include "OfferSteps.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "Ticket.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Effect/ParticleEffect.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {

template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

} // namespace

float g_FireworksInterval = 0.9f;

CPlace::CPlace(qelgame::CGameCore* core, CGame* game) : qelgame::CBaseObject(core), m_scene(core), m_pGame(game) {}

CPlace::~CPlace()
{
    CPlace::Release(0);
    DeleteAndClear(m_pPlaceInterface);
    for (CClothesStoreInterface*& store : m_pClothesStore) DeleteAndClear(store);
    DeleteAndClear(m_pHomeInterface);
    DeleteAndClear(m_pBuyAppartmentWin);
    DeleteMapModels();
}

void CPlace::DeleteMapModels()
{
    DeleteAndClear(m_pMapObject);
    DeleteAndClear(m_pLockedModel);
    DeleteAndClear(m_pHighlightModel);
    DeleteAndClear(m_pNightModel);
    DeleteAndClear(m_pTrigger);
}

CCarousel* CPlace::OfferCarousel() const
{
    return m_pPlaceInterface ? m_pPlaceInterface->Carousel() : nullptr;
}

void CPlace::Release(int)
{
    m_scene.Clear();
}

qelmath::Vec3 CPlace::GetPosition() const
{
    if (!m_pMapObject) return {};
    return m_pMapObject->GetPosition3D();
}

void CPlace::SetClickSound(const std::wstring& name)
{
    CopyToField(m_clickSound, name);
}

namespace {

constexpr int kElectronicsStoreType = 15;

// The electronics store previews the home's furniture and its kitchen, objects the
// home and the furniture store unload as they close: it loads them itself.
void LoadHomePreviews(int type, int flags, bool load)
{
    if (type != kElectronicsStoreType) return;
    for (auto& [id, object] : g_StuffObjects) {
        if (load) object->LoadParts(flags);
        else object->UnLoadParts(flags);
    }
    if (g_pKitchen && load) g_pKitchen->Load(flags);
    else if (g_pKitchen) g_pKitchen->UnLoad(flags);
}

} // namespace

int CPlace::Load(int flags)
{
    if (m_pPlaceInterface) m_pPlaceInterface->Load(flags);
    if (CClothesStoreInterface* store = ClothesStore()) store->Load(flags);
    if (m_pHomeInterface) m_pHomeInterface->Load(flags);
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Load(flags);
    if (!m_scene.LoadResources(flags)) return 0;
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) model->Load(flags);
    LoadHomePreviews(m_buildingType, flags, true);
    return 1;
}

int CPlace::UnLoad(int flags)
{
    if (m_pPlaceInterface) m_pPlaceInterface->UnLoad(flags);
    for (CClothesStoreInterface* store : m_pClothesStore)
        if (store) store->UnLoad(flags);
    if (m_pHomeInterface) m_pHomeInterface->UnLoad(flags);
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->UnLoad(flags);
    m_scene.UnLoadResources(flags);
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) model->UnLoad(flags);
    LoadHomePreviews(m_buildingType, flags, false);
    return 1;
}

int CPlace::LoadLocations()
{
    // The map models were loaded with the buildings (LoadMapModels); the scene
    // comes with the place's first opening, inside the curtain's cover.
    Release(0);
    if (const int number = m_scene.Start(m_buildingType)) {
        LoadBackStatObjs(CPlaceLocationScene::StatFile(number).c_str());
        LoadXafScene(CPlaceLocationScene::XafFile(number).c_str(), CPlaceLocationScene::AnimationFile(number).c_str());
    }
    if (!m_scene.m_objects.empty()) SortLocationObjects();
    return 1;
}

void CPlace::LoadBackStatObjs(const wchar_t* xmlFile) { m_scene.LoadBackStatObjs(xmlFile); }

void CPlace::LoadXafScene(const wchar_t* sceneFile, const wchar_t* animationFile)
{
    m_scene.LoadXafScene(sceneFile, animationFile);
}

void CPlace::SortLocationObjects() { m_scene.SortObjects(); }

void CPlace::UpdateAnimations(float dt, float speed)
{
    if (m_closed) return;
    m_scene.Update(dt, speed);
}

void CPlace::RenderLocation()
{
    if (m_closed) return;
    m_scene.Render();
}

namespace {

constexpr float kHintWidth = 115.0f;
constexpr float kHintLift = 100.0f;      // the hint stands this far above the building
constexpr float kPulseDecay = 20.0f;     // per second
constexpr float kPulseStart = 2.0f * std::numbers::pi_v<float>;   // one wobble when pointed at
constexpr int kDoorKey = 0x30;           // B: the editor's selected point becomes the door

template <class T> T* LoadMapModel(qelgame::CGameCore* core, const wchar_t* file, const std::wstring& name) {
    auto* model = new T(core);
    if (model->LoadModel(file, name, 9, 0) > 0) {
        model->SetVisible(0);
        return model;
    }
    delete model;
    if (name.empty()) qelcore::LogError(L"The string which have Type of building is empty.");
    else qelcore::LogError(qelcore::FormatWide(L"%s can't load.", name.c_str()));
    return nullptr;
}

bool EditorShown() { return g_pCityWayEditor && g_pCityWayEditor->GetVisible(); }

// The tutorial steps a click on a building ends: the first home is the one the
// player picks, the cafe and the city hall are the visits it asks for, then the
// workplace, and later any building. The FLAT is the homeless player's home
// also with the tutorial switched off.
void FinishTutorialStepOnClick(SPersonageData& d, int type) {
    constexpr int kHome = 1, kCityHall = 4, kCafe = 5;
    CPersonageFields fields(d);
    const int step = d.tutorialStep;
    if (type == kHome && d.homeType < 0) d.homeType = kHome;
    if (type == kHome && step == 0) {
        TutorialFinishHint();
    } else if (type == kHome && step == 8) {
        // Home for the night: the sleep button works from now on, the work popup's leave
        // button locks again and the shift window's back button opens.
        fields.HomeButton(EHomeButton::Sleep) = 1;
        fields.TutorialGate(2) = 1;
        fields.TutorialGate(1) = 0;
        TutorialFinishHint();
    } else if ((type == kCafe && step == 3) || (type == kCityHall && step == 10) ||
               (step == 14 && type == fields.JobSlot(0)) || step == 17 || step == 18) {
        TutorialFinishHint();
    }
}

} // namespace

// Part of the place's loading step when the buildings are read: the four share one cached file.
void CPlace::LoadMapModels() {
    DeleteMapModels();
    const std::wstring& name = m_typeKey;
    m_pMapObject = LoadMapModel<qelgame::CStaticObject3D>(GetCore(), L"Vm_main_map.QELM", name);
    m_pLockedModel = LoadMapModel<qelgame::CStaticObject3D>(GetCore(), L"Vm_main_map.QELM", name + L"_dis");
    m_pTrigger = LoadMapModel<qelgame::CTriangleObject3D>(GetCore(), L"Vm_main_map.QELT", name + L"_T");
    m_pHighlightModel = LoadMapModel<qelgame::CStaticObject3D>(GetCore(), L"Vm_main_map.QELM", name + L"_sel");
    m_pNightModel = LoadMapModel<qelgame::CStaticObject3D>(GetCore(), L"Vm_main_map.QELM", name + L"_night");
    m_pulse = m_lastPulse = 0.0f;
}

void CPlace::LoadMapModelResources(int flags, bool load) {
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) load ? model->Load(flags) : model->UnLoad(flags);
}

void CPlace::SetMapModelsVisible(int visible) {
    for (qelgame::CStaticObject3D* model : {m_pMapObject, m_pLockedModel, m_pHighlightModel, m_pNightModel})
        if (model) model->SetVisible(visible);
}

int CPlace::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (cursor) m_mousePoint = cursor->GetPosition3D(1);
    m_mousePoint.y = 200.0f;
    if (!g_pPersonage) return 0;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    if (!fields.PlaceHighlight(m_buildingType) && !EditorShown()) return 0;
    if (fields.ClickBlockTime() >= 0.001f) return 0;

    if (!m_pTrigger || !m_pTrigger->PickOrthoPointY(m_mousePoint)) {
        if (m_hovered) {
            m_hovered = 0;
            if (g_pUniHint) g_pUniHint->Hide();
        }
        m_pulse = std::max(0.0f, m_pulse - dt * kPulseDecay);
        if (m_pMapObject && m_pulse != m_lastPulse) {
            const float scale = 1.1f + 0.05f * std::sin(m_pulse);
            m_pMapObject->SetScaleX(scale);
            m_pMapObject->SetScaleZ(scale);
        }
        m_lastPulse = m_pulse;
        return 0;
    }
    if (m_pMapObject && g_pUniHint && (!m_hovered || !g_pUniHint->m_shown)) {
        m_hovered = 1;
        m_pulse = kPulseStart;
        g_pUniHint->m_maxWidth = kHintWidth;
        g_pUniHint->Show({new SHintRecord(m_displayName, 2, 0, 0, 1, kHintWidth)});
        const qelmath::Vec3 at = GetPosition();
        g_pUniHint->SetPosition(at.x, at.z + kHintLift, 0);
    }
    qelgame::CGameCore* core = GetCore();
    qelcore::CInputSystem* input = core ? core->GetInput() : nullptr;
    if (!input || !input->IsButton(0, qelcore::INPUT_PRESSED) || d.dayState == CPersonage::kDayInPlace) return 0;
    FinishTutorialStepOnClick(d, m_buildingType);
    if (m_clickSound[0] && core->GetSound()) core->GetSound()->Play(m_clickSound, 0.0f, 1);

    if (m_wayPointIndex < 0) {
        if (input->IsKey(kDoorKey, qelcore::INPUT_HELD) && g_pCityWayEditor && g_pCityWayEditor->m_selection > 0)
            m_wayPointIndex = g_pCityWayEditor->m_selection - 1;
        return 1;
    }
    if (m_wayPointIndex == d.currentWayPoint && d.dayState == CPersonage::kDayIdle) {
        EnterAtTheDoor();
        return 1;
    }
    if (d.dayState == CPersonage::kDayIdle || d.dayState == CPersonage::kDayWalkToPlace)
        g_pPersonage->WalkToWayPoint(m_wayPointIndex);   // walking: re-planned from the point ahead
    return 1;
}

bool CPlace::EnterAtTheDoor() {
    auto* target = dynamic_cast<ICurtainTarget*>(static_cast<qelgame::CBaseObject*>(this));
    if (!g_blind || !target || g_blind->m_alpha != 0.0f) return false;
    g_blind->m_slots[CBlind::kSlotMainFrame] = g_pMainFrame;
    g_blind->Start(1.0f, 7.0f, 0.1f, target);
    return true;
}

// The building stands over the map's night layer, so its own lit windows are drawn over it, as
// bright as that layer and at the building's (pulsing) scale.
void CPlace::RenderLitWindows() {
    if (!m_pNightModel || !g_pMainFrame || !g_pMainFrame->m_sky.m_pUpPartMapNight) return;
    const float lit = g_pMainFrame->m_sky.m_pUpPartMapNight->GetAlpha();
    if (lit < 0.01f) return;
    m_pNightModel->SetScale(m_pMapObject->GetScale());
    m_pNightModel->SetAlpha(lit);
    m_pNightModel->Render();
}

int CPlace::Render() {
    if (!m_pMapObject) return 0;
    if (EditorShown()) {
        if (m_wayPointIndex >= 0) return m_pMapObject->Render();
        // No door yet: half drawn, so the editor shows what is left to do.
        m_pMapObject->SetAlpha(0.5f);
        m_pMapObject->Render();
        m_pMapObject->SetAlpha(1.0f);
        return 0;
    }
    if (!g_pPersonage) return 0;
    const SPersonageData& d = g_pPersonage->Data();
    if (!CPersonageFields(g_pPersonage->Data()).PlaceShown(m_buildingType)) {
        if (m_pLockedModel) m_pLockedModel->Render();
        return 0;
    }
    m_pMapObject->Render();
    RenderLitWindows();
    const bool resting = d.dayState == CPersonage::kDayWalkHome || d.dayState == CPersonage::kDayNight ||
                         d.dayState == CPersonage::kDayFallingAsleep || d.dayState == CPersonage::kDayMorning;
    if (m_hovered && !resting && m_pHighlightModel) m_pHighlightModel->Render();
    return 0;
}

float g_FireworksTimer = 0.0f;

namespace {

// The first type unlocked but not yet shown; 0 when none. Only the building
// types: the table's words before and after them hold other counters.
int NextTypeToShow(CPersonageFields& fields)
{
    for (int type = 1; type <= kBuildingTypeCount; ++type)
        if (fields.PlaceOpen(type) && !fields.PlaceShown(type)) return type;
    return 0;
}

CPlace* FirstPlaceWithModel(int type)
{
    for (CPlace* place : g_Places)
        if (place && place->m_buildingType == type && place->m_pMapObject) return place;
    return nullptr;
}

} // namespace

void UpdateLocationExtras(float dt) { CPlace::LaunchFireworks(dt); }

void CPlace::LaunchFireworks(float dt)
{
    if (g_FireworksTimer > 0.0f) {
        g_FireworksTimer -= dt;
        return;
    }
    g_FireworksTimer = g_FireworksInterval;
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    const int type = NextTypeToShow(fields);
    if (!type) return;
    fields.PlaceShown(type) = 1;
    Embervane::CParticleEffect* prototype = g_ModuleEffects[kFxProsto1];
    if (!prototype) return;
    Embervane::CParticleEffect* clone = prototype->Clone();
    if (!clone) return;
    clone->Clear();
    clone->Start(1);
    if (g_pGameCore && g_pGameCore->GetSound()) g_pGameCore->GetSound()->Play(L"Vm_Salyut", 0.0f, 1);
    if (CPlace* place = FirstPlaceWithModel(type)) clone->SetPosition3D(place->m_pMapObject->GetPosition3D());
    if (g_pMainFrame) g_pMainFrame->AddEffect(clone);
    else delete clone;
}

namespace {

const wchar_t* AmbientSound(int type)
{
    switch (type) {
    case 19: return L"avtosalon";
    case 20: return L"Office";
    case 22: return L"Yaht_Clube";
    case 23: return L"Delfin";
    case 24: return L"CirkLoc";
    case 27: return L"Aero_clube";
    case 28: return L"Port";
    default: return nullptr;
    }
}

constexpr const wchar_t* kSceneSounds[] = {L"Kloyn", L"Boing747", L"Boing747_2", L"Byksir",
                                           L"Byksir2", L"Avto_proezd", L"Samalet", L"Samalet2"};

} // namespace

// A home gets its apartment and its buy-a-home dialog, the clothes store its two gendered stores, the furniture
// store its store; every other place the plain place screen.
void CPlace::CreateInterface()
{
    if (!IsPlaceType(m_buildingType)) return;
    if (m_buildingType == kClothesStoreType) return CreateClothesStores();
    if (IsHomeType(m_buildingType)) {
        if (!m_pHomeInterface) {
            m_pHomeInterface = new CHomeInterface(m_core, this);
            m_pHomeInterface->LoadForm();
        }
        if (!m_pBuyAppartmentWin) {
            m_pBuyAppartmentWin = new CBuyAppartmentWin(m_core, this);
            m_pBuyAppartmentWin->LoadForm();
        }
        return;
    }
    if (m_pPlaceInterface) return;
    if (m_buildingType == CStoreInterface::kFurnitureStore) {
        m_pFurnitureStore = new CFurnitureStoreInterface(m_core, this);
        m_pPlaceInterface = m_pFurnitureStore;
    } else {
        m_pPlaceInterface = new CPlaceInterface(m_core, this);
    }
    m_pPlaceInterface->LoadForm(m_core);
}

std::vector<std::vector<int32_t>> CPlace::s_missedRefreshes;

void CPlace::MakeDeferredScreens()
{
    if (!m_screensDeferred) return;
    m_screensDeferred = 0;
    {
        // As the start's load does: each file resolved and read once, the pictures only noted (the
        // curtain's Load decodes them next).
        qelfile::CFileSystem::CLoadScope scope(m_core ? m_core->GetFileSystem() : nullptr);
        LoadLocations();
        CreateInterface();
    }
    // The cards take the refreshes they would have had, had the screen been made at the start.
    CCarousel* carousel = m_pPlaceInterface ? m_pPlaceInterface->Carousel() : nullptr;
    if (!carousel) return;
    for (const std::vector<int32_t>& flags : s_missedRefreshes)
        for (CTicket* ticket : carousel->Tickets())
            if (ticket) ticket->UpdateRequirementState(0, flags);
}

void CPlace::RefreshOfferRequirements()
{
    bool deferred = false;
    for (CPlace* place : g_Places) {
        if (!place) continue;
        deferred = deferred || place->m_screensDeferred;
        CCarousel* carousel = place->m_pPlaceInterface ? place->m_pPlaceInterface->Carousel() : nullptr;
        if (!carousel) continue;
        for (CTicket* ticket : carousel->Tickets())
            if (ticket) ticket->UpdateRequirementState(0);
    }
    if (deferred && g_pPersonage)
        s_missedRefreshes.emplace_back(std::begin(g_pPersonage->Data().flags), std::end(g_pPersonage->Data().flags));
}

void CPlace::ForgetMissedRefreshes()
{
    s_missedRefreshes.clear();
}

void CPlace::ReleaseInterface()
{
    if (m_pPlaceInterface) m_pPlaceInterface->ResetCarousel();
}

void CPlace::OnVisit()
{
    if (!g_pPersonage) return;
    m_closed = 0;
    // The map's label of this building goes with the map: its fade would be left standing over the
    // place's room, where nothing updates it.
    if (g_pUniHint) g_pUniHint->Drop();
    if (!IsPlaceType(m_buildingType)) return;
    SPersonageData& d = g_pPersonage->Data();
    CPersonageFields fields(d);
    if (d.dayState == CPersonage::kDayIdle) d.dayState = CPersonage::kDayInPlace;
    if (m_buildingType == 6 && ++fields.RestaurantVisits() == 10) g_pPersonage->SetFlagByName(L"TenRestaurantVisits");

    bool workplace = false;
    for (int slot = 0; slot < 5; ++slot) workplace = workplace || fields.JobSlot(slot) == m_buildingType;
    if (workplace && ClothesStore()) {
        // The store's popup stands in for its screen; the visit counts all the same.
        ClothesStore()->ShowWorkPopup();
        CountVisit();
        return;
    }
    if (workplace && m_pPlaceInterface) {
        const bool office = m_buildingType == CWorkingWin::kOfficeType;
        if (qelgame::CGUIForm* offer = m_pPlaceInterface->Work().FirstWindow(office)) {
            offer->SetVisible(1);
            return;
        }
    }
    if (!workplace) {
        // Once per visit, before the visit is counted (the hint is for never-visited places).
        if (m_pPlaceInterface) m_pPlaceInterface->ShowPlaceHint();
        if (ClothesStore()) ClothesStore()->ShowTutorialHint();
        CountVisit();
    }
    OpenScreens();
    PlayAmbient(true);
}

void CPlace::CountVisit()
{
    CPersonageFields fields(g_pPersonage->Data());
    int32_t& state = fields.VisitState(m_buildingType);
    const int before = state;
    if (before == 0) state = 1;
    else if (before == 10) state = 11;
    if (before == 0 || before == 10) ++fields.NewLocations();
    if (state == 1) {
        state = 11;
        ++fields.DistinctVisits();
    }
    const int distinct = fields.DistinctVisits();
    // Once won it stays won: a record from a build that kept the day's count elsewhere starts again below five.
    if (distinct < 6 && fields.Trophy(27) < 99.9f) ReportTrophy(27, distinct == 5 ? 100.0f : distinct / 5.0f * 100.0f);
    const int fresh = fields.NewLocations();
    // The fifth new place names no requirement (no task asks for it): only the tenth sets a flag.
    if (fresh == 10) g_pPersonage->SetFlagByName(L"SubTaskVisit10NewLocations");
    if (fresh <= 28) ReportTrophy(9, fresh == 28 ? 100.0f : fresh / 28.0f * 100.0f);
}

// The character's own home opens the apartment; another home offers itself for sale.
void CPlace::OpenScreens()
{
    if (m_pPlaceInterface) m_pPlaceInterface->Open();
    if (ClothesStore()) ClothesStore()->Open(0);
    const bool ownHome = g_pPersonage && g_pPersonage->Data().homeType == m_buildingType;
    if (m_pHomeInterface && ownHome) m_pHomeInterface->Open();
    else if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Show();
}

void CPlace::PlayAmbient(bool start) const
{
    qelgame::CGameSoundSystem* sound = m_core ? m_core->GetSound() : nullptr;
    const wchar_t* ambient = AmbientSound(m_buildingType);
    if (!sound) return;
    if (start) {
        if (ambient) sound->FadeIn(ambient, 0.5f, 1);
        return;
    }
    if (ambient) sound->FadeOut(ambient, 0.5f);
    for (const wchar_t* name : kSceneSounds) sound->FadeOut(name, 0.5f);
}

void CPlace::OnLeave()
{
    m_closed = 1;
    if (m_pPlaceInterface) {
        m_pPlaceInterface->SetVisible(0);
        m_pPlaceInterface->Work().Hide();
    }
    LeaveClothesStores();
    if (g_pUniHint) g_pUniHint->Hide();
    if (m_pHomeInterface) {
        m_pHomeInterface->SetVisible(0);
        if (g_pPersonage) g_pPersonage->Data().homeSwitch = 0;
    }
    if (m_pBuyAppartmentWin) m_pBuyAppartmentWin->Hide();
    if (g_pPersonage && !m_pHomeInterface) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    if (g_pColorWin) g_pColorWin->SetVisible(0);
    PlayAmbient(false);
    UnLoad(2);
}

void CPlace::CreateClothesStores()
{
    for (int gender = 0; gender < 2; ++gender) {
        if (m_pClothesStore[gender]) continue;
        m_pClothesStore[gender] = new CClothesStoreInterface(m_core, this);
        m_pClothesStore[gender]->LoadForm(gender);   // set 1 is the male catalogues
    }
}

CClothesStoreInterface* CPlace::ClothesStore() const
{
    if (m_buildingType != kClothesStoreType || !g_pPersonage) return nullptr;
    return m_pClothesStore[g_pPersonage->Data().gender == 1 ? 1 : 0];
}

void CPlace::LeaveClothesStores()
{
    for (CClothesStoreInterface* store : m_pClothesStore) {
        if (!store) continue;
        store->SetVisible(0);
        if (store->m_workPopup) store->m_workPopup->SetVisible(0);
        if (store->m_workingWin) store->m_workingWin->SetVisible(0);
    }
}
