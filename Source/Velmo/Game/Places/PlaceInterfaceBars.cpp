// SPDX-License-Identifier: GPL-3.0-or-later
// The status bars every place screen shows: day time, happiness, fatigue,
// satiety and the money, copied from the character's own bars each frame.
#include <climits>

#include "Bar.h"
#include "BarRubber.h"
#include "Personage.h"
#include "PersonageHud.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"

CBarRubber* g_barDayTime = nullptr;
CBar* g_barHappiness = nullptr;
CBar* g_barFatigue = nullptr;
CBar* g_barSatiety = nullptr;
qelgame::CGUIBackground* g_moneyBack = nullptr;
qelgame::CGUILabel* g_labelMoney = nullptr;

namespace {

constexpr const wchar_t* kLogPlace = L"Source\\Velmo\\Game\\PlaceInterface";
int s_moneyShown = INT_MIN;   // the sum the money label holds
// From the bars' right end to where their effects start: half an effect's spread and a gap.
constexpr float kEffectsBesideBars = 70.0f;

template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

template <class T> T* LoadStandalone(qelgame::CGameCore* core, TiXmlElement* e, const wchar_t* what, int line)
{
    auto* control = new T(core);
    if (control->Load(e, 3) < 0) {
        qelcore::InitError(L"%s loading.", what);
        qelcore::ErrorAddFileAndLine(kLogPlace, line);
        qelcore::AddDebugError();
    }
    return control;
}

void CopyBar(CBar* mine, const CBar* personage, float dt, qelgame::CMouseCursor* cursor)
{
    if (!mine || !personage) return;
    mine->SetProgress(personage->GetProgress());
    mine->Update(dt, cursor, 1);
}

} // namespace

void CPlaceInterface::LoadBars(qelgame::CGameCore* core)
{
    ReleaseObjects();
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) return;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::ElementName(e);
        const std::wstring lower = qelcore::ToLowerAscii(name);
        auto loadBar = [e](auto*& slot, auto* bar) {
            delete slot;
            bar->LoadAndReset(e);
            slot = bar;
        };
        if (name == L"DayTime") loadBar(g_barDayTime, new CBarRubber(core));
        else if (name == L"Happiness") loadBar(g_barHappiness, new CBar(core));
        else if (name == L"Fatigue") loadBar(g_barFatigue, new CBar(core));
        else if (name == L"Satiety") loadBar(g_barSatiety, new CBar(core));
        else if (lower == L"moneyback") {
            delete g_moneyBack;
            g_moneyBack = LoadStandalone<qelgame::CGUIBackground>(core, e, L"MoneyBack", 91);
        } else if (lower == L"money") {
            delete g_labelMoney;
            g_labelMoney = LoadStandalone<qelgame::CGUILabel>(core, e, L"Money", 99);
        }
        if (!CVelmo::Step()) return;   // closed: the release has taken the bars
    }
    g_PlaceHudBars = {g_barDayTime, g_barHappiness, g_barSatiety, g_barFatigue};
    s_moneyShown = INT_MIN;
}

void CPlaceInterface::UpdateHudBars(float dt, qelgame::CMouseCursor* cursor)
{
    if (!g_pPersonage) return;
    const CPersonage& p = *g_pPersonage;
    // A rise or fall plays right of every bar: over the bars it would hide the values it speaks of.
    const float column = CBar::RightOfBars({g_barDayTime, g_barHappiness, g_barFatigue, g_barSatiety}) + kEffectsBesideBars;
    for (CBar* bar : {static_cast<CBar*>(g_barDayTime), g_barHappiness, g_barFatigue, g_barSatiety})
        if (bar) bar->SetEffectColumn(column);
    if (g_barDayTime && p.m_pDayTimeBar) g_barDayTime->SetCapacity(p.m_pDayTimeBar->GetCapacity());
    CopyBar(g_barDayTime, p.m_pDayTimeBar, dt, cursor);
    CopyBar(g_barHappiness, p.m_pHappinessBar, dt, cursor);
    CopyBar(g_barFatigue, p.m_pFatigueBar, dt, cursor);
    CopyBar(g_barSatiety, p.m_pSatietyBar, dt, cursor);
    if (g_moneyBack) g_moneyBack->Update(dt, cursor);
    if (g_labelMoney) {
        // Formatted only when the sum changes.
        const int money = p.Data().money;
        if (money != s_moneyShown) {
            g_labelMoney->SetText(money);
            g_labelMoney->SetText(CVelmo::FormatBigNumber(g_labelMoney->GetText()));
            s_moneyShown = money;
        }
        g_labelMoney->Update(dt, cursor);
    }
}

void CPlaceInterface::RenderBars()
{
    for (CBar* bar : {static_cast<CBar*>(g_barDayTime), g_barFatigue, g_barHappiness, g_barSatiety})
        if (bar) bar->Render();
    if (g_moneyBack) g_moneyBack->Render();
    if (g_labelMoney) g_labelMoney->Render();
}

void CPlaceInterface::ReleaseObjects()
{
    DeleteAndClear(g_barDayTime);
    DeleteAndClear(g_barHappiness);
    DeleteAndClear(g_barSatiety);
    DeleteAndClear(g_barFatigue);
    DeleteAndClear(g_moneyBack);
    DeleteAndClear(g_labelMoney);
    g_PlaceHudBars = {};
    s_moneyShown = INT_MIN;
}
