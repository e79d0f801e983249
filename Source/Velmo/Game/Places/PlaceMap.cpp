// SPDX-License-Identifier: GPL-3.0-or-later
// A place on the city map: its models, the hint while it is pointed at, the
// click that walks the character to its door, and how it is drawn.
#include "Place.h"

#include <cmath>
#include <numbers>

#include "Blind.h"
#include "CityWayEditor.h"
#include "CurtainTarget.h"
#include "HintRecord.h"
#include "MainFrame.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceTutorial.h"
#include "UniHint.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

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
// workplace, and later any building.
void FinishTutorialStepOnClick(SPersonageData& d, int type) {
    constexpr int kHome = 1, kCityHall = 4, kCafe = 5;
    CPersonageFields fields(d);
    const int step = d.tutorialStep;
    if (type == kHome && step == 0) {
        d.homeType = kHome;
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
        // Standing at the door: the curtain closes the map and opens the place, when the place can open.
        auto* target = dynamic_cast<ICurtainTarget*>(static_cast<qelgame::CBaseObject*>(this));
        if (g_blind && target && g_blind->m_alpha == 0.0f) {
            g_blind->m_slots[CBlind::kSlotMainFrame] = g_pMainFrame;
            g_blind->Start(1.0f, 7.0f, 0.1f, target);
        }
        return 1;
    }
    if (d.dayState == CPersonage::kDayIdle || d.dayState == CPersonage::kDayWalkToPlace)
        g_pPersonage->WalkToWayPoint(m_wayPointIndex);   // walking: re-planned from the point ahead
    return 1;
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

