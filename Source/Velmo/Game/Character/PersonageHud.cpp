// SPDX-License-Identifier: GPL-3.0-or-later
// The character's HUD: loading it from its layout, keeping it on the
// character's values every frame, and drawing it.
#include "PersonageHud.h"

#include <algorithm>
#include <string>

#include "NeedBars.h"
#include "Personage.h"
#include "Bar.h"
#include "BarRubber.h"
#include "KeyedTexts.h"
#include "SoaringDigits.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"

SPlaceHudBars g_PlaceHudBars;

namespace {

// The default argument takes the caller's source place, so the error names the line that failed
// rather than this helper.
void LogHudError(const wchar_t* text, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"%s", text);
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

// The children of the layout's root, by name with letter case ignored; other names are skipped.
void LoadHudElements(CPersonage& p, TiXmlElement* root)
{
    for (TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::ElementName(e);
        // A name that NeedBarNamed matches to one of the four need bars loads and resets that bar.
        if (CBar* bar = NeedBarNamed(name, p.m_pDayTimeBar, p.m_pHappinessBar, p.m_pFatigueBar, p.m_pSatietyBar)) {
            bar->LoadAndReset(e);
        } else if (qelcore::EqualsNoCaseAscii(name, L"MoneyBack")) {
            // A negative Load result is logged. A missing money background or label is skipped
            // without a log.
            if (p.m_pMoneyBack && p.m_pMoneyBack->Load(e, 3) < 0) LogHudError(L"MoneyBack loading.");
        } else if (qelcore::EqualsNoCaseAscii(name, L"Money")) {
            if (p.m_pMoneyLabel && p.m_pMoneyLabel->Load(e, 3) < 0) LogHudError(L"Money loading.");
        }
    }
}

} // namespace

void CPersonage::ReInitHud() {
    if (m_pMoneyBack) m_pMoneyBack->ReInit();
    if (m_pMoneyLabel) m_pMoneyLabel->ReInit();
    if (m_pPanelModel) m_pPanelModel->ReInit();
}

// Load can run again, because the old panel model is released first. A missing or rootless layout
// file is logged, but the rest still runs and the HUD is marked as loaded.
void CPersonage::Load()
{
    ReleasePanelModel();
    qelxml::CXmlDocument doc;
    if (!doc.Load(kPersonageHudFile) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", kPersonageHudFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        LoadHudElements(*this, doc.Root());
    }
    m_MoneyShown = INT32_MIN;   // the label was loaded anew
    // The day bar's maximum is the day length, so a full bar is a whole day.
    if (m_pDayTimeBar) m_pDayTimeBar->m_maximum = m_Data.dayLength;
    if (m_pGameCore) {
        m_pPanelModel = new qelgame::CStaticObject3D(m_pGameCore);
        // A panel model that fails to load (result 0 or less) is deleted and left null, and
        // RenderHud then skips it.
        if (m_pPanelModel->LoadModel(L"Vm_gp_01.QELM", L"gp_pod_baba", 9) <= 0) {
            delete m_pPanelModel;
            m_pPanelModel = nullptr;
        }
    }
    // Day time and satiety get the hint offset (-200, 200); happiness and fatigue get the mirrored
    // (200, -200).
    if (m_pDayTimeBar) m_pDayTimeBar->SetHintOffset(-200.0f, 200.0f);
    if (m_pSatietyBar) m_pSatietyBar->SetHintOffset(-200.0f, 200.0f);
    if (m_pHappinessBar) m_pHappinessBar->SetHintOffset(200.0f, -200.0f);
    if (m_pFatigueBar) m_pFatigueBar->SetHintOffset(200.0f, -200.0f);
    m_HudLoaded = 1;
}

void CPersonage::LoadHudEffects(bool load)
{
    for (CBar* bar : {static_cast<CBar*>(m_pDayTimeBar), m_pHappinessBar, m_pFatigueBar, m_pSatietyBar}) {
        if (!bar) continue;
        if (load) bar->LoadEffects();
        else
            bar->ReleaseEffects();
    }
}

// SpendTime calls this after an action changes the needs, moving each bar smoothly toward the
// record's value.
void CPersonage::MoveHudBarsSmoothly()
{
    const SPersonageData& d = m_Data;
    if (m_pDayTimeBar) m_pDayTimeBar->SetProgressSmooth(d.dayTimeLeft);
    if (m_pHappinessBar) m_pHappinessBar->SetProgressSmooth(d.happiness);
    if (m_pFatigueBar) m_pFatigueBar->SetProgressSmooth(d.fatigue);
    if (m_pSatietyBar) m_pSatietyBar->SetProgressSmooth(d.satiety);
}

// With no map, the bars are neither set nor updated, and their hints react only while the map is
// visible. The money background and label update on every map state.
void CPersonage::UpdateHud(float dt, qelgame::CMouseCursor* cursor, int mapState)
{
    const SPersonageData& d = m_Data;
    if (mapState != kMapAbsent) {
        const int hints = mapState == kMapVisible ? 1 : 0;
        const std::pair<CBar*, float> bars[] = {{m_pDayTimeBar, d.dayTimeLeft},
                                                {m_pHappinessBar, d.happiness},
                                                {m_pFatigueBar, d.fatigue},
                                                {m_pSatietyBar, d.satiety}};
        for (const auto& [bar, value] : bars) {
            if (!bar) continue;
            bar->SetProgress(value);
            bar->Update(dt, cursor, hints);
        }
    }
    if (m_pMoneyBack) m_pMoneyBack->Update(dt, cursor);
    if (m_pMoneyLabel) {
        // Formatted and laid out again only when the sum changes.
        const int32_t shown = CWallet::Shown(d.money);
        if (shown != m_MoneyShown) {
            // The sum is set as a number first, and its text is then reformatted with
            // FormatBigNumber.
            m_pMoneyLabel->SetText(shown);
            m_pMoneyLabel->SetText(CKeyedTexts::FormatBigNumber(m_pMoneyLabel->GetText()));
            m_MoneyShown = shown;
        }
        m_pMoneyLabel->Update(dt, cursor);
    }
}

// The parts are drawn in this order: the panel model before the bars, and the money background
// before its label.
void CPersonage::RenderHud()
{
    if (m_pPanelModel) m_pPanelModel->Render();
    if (m_pDayTimeBar) m_pDayTimeBar->Render();
    if (m_pHappinessBar) m_pHappinessBar->Render();
    if (m_pFatigueBar) m_pFatigueBar->Render();
    if (m_pSatietyBar) m_pSatietyBar->Render();
    if (m_pMoneyBack) m_pMoneyBack->Render();
    if (m_pMoneyLabel) m_pMoneyLabel->Render();
}

// Under the money panel, still as the numbers of an action are beside the bars;
// a second pay while the first shows takes its place.
void FloatMoney(int amount)
{
    constexpr float kMoneyWobble = 4.0f;
    g_soaringDigits.AddStill(qelmath::Vec3(426.0f, 0.0f, 268.0f), kSoaringIconMoney, amount, kMoneyWobble, 0.05f);
}
