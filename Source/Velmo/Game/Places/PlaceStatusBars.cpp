// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaceStatusBars.h"

#include "Bar.h"
#include "BarRubber.h"
#include "Personage.h"
#include "PersonageHud.h"
#include "Velmo.h"
#include "Wallet.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUILabel.h"

namespace {

// Makes a control of type T and loads it from the element. A negative Load result is reported with
// the caller's source place, not with this line. The control is returned either way, so the caller
// always gets a non-null control, however its Load went.
template <class T>
std::unique_ptr<T> LoadStatusControl(qelgame::CGameCore* core, TiXmlElement* e, const wchar_t* what,
                                     qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    auto control = std::make_unique<T>(core);
    if (control->Load(e, 3) < 0) {
        qelcore::InitError(L"%s loading.", what);
        qelcore::ErrorAddFileAndLine(where);
        qelcore::AddDebugError();
    }
    return control;
}

// The old bar is dropped before the new one is made, so the two never exist at once. The slot
// takes the new bar only after LoadAndReset has run on it.
template <class T> void LoadStatusBar(std::unique_ptr<T>& slot, qelgame::CGameCore* core, TiXmlElement* e)
{
    slot.reset();
    auto bar = std::make_unique<T>(core);
    bar->LoadAndReset(e);
    slot = std::move(bar);
}

// Mirrors one character bar into its place-screen copy: the copy takes the progress value and
// steps its own animation. If either pointer is null, that bar is skipped for the frame, including
// its update.
void CopyProgress(CBar* mine, const CBar* personage, float dt, qelgame::CMouseCursor* cursor)
{
    if (!mine || !personage) return;
    mine->SetProgress(personage->GetProgress());
    mine->Update(dt, cursor, 1);
}

} // namespace

CPlaceStatusBars::CPlaceStatusBars() = default;

CPlaceStatusBars::~CPlaceStatusBars()
{
    CPlaceStatusBars::Release();
}

CPlaceStatusBars& CPlaceStatusBars::Shared()
{
    // A function-local static, so the set is made on the first call and later calls return that
    // same object.
    static auto* const shared = new CPlaceStatusBars();
    return *shared;
}

void CPlaceStatusBars::LoadPart(qelgame::CGameCore* core, const std::wstring& name, TiXmlElement* e)
{
    // Bar names must match exactly as written ("DayTime"). The money parts match in any ASCII
    // case, so "MONEY" and "money" both load m_money. Other names are ignored, and a name that
    // repeats replaces the part loaded before.
    const std::wstring lower = qelcore::ToLowerAscii(name);
    if (name == L"DayTime") LoadStatusBar(m_dayTime, core, e);
    else if (name == L"Happiness") LoadStatusBar(m_happiness, core, e);
    else if (name == L"Fatigue") LoadStatusBar(m_fatigue, core, e);
    else if (name == L"Satiety") LoadStatusBar(m_satiety, core, e);
    else if (lower == L"moneyback") {
        // The old control goes before the new one is loaded.
        m_moneyBack.reset();
        m_moneyBack = LoadStatusControl<qelgame::CGUIBackground>(core, e, L"MoneyBack");
    } else if (lower == L"money") {
        m_money.reset();
        m_money = LoadStatusControl<qelgame::CGUILabel>(core, e, L"Money");
    }
}

void CPlaceStatusBars::Load(qelgame::CGameCore* core)
{
    // Releasing first also clears the published pointers when they belong to this set, so the
    // character's code never reaches a freed bar during the load.
    Release();
    qelxml::CXmlDocument doc;
    if (!doc.Load(kFile) || !doc.Root()) return;
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        LoadPart(core, qelxml::ElementName(e), e);
        // Returning here leaves the bars unpublished and m_moneyShown as Release left it.
        if (!CVelmo::Step()) return;   // closed: the release has taken the bars
    }
    // The four pointers are published for the character's code. Published compares against these
    // same pointers, so Release clears them only while they still name this set.
    g_PlaceHudBars = {m_dayTime.get(), m_happiness.get(), m_satiety.get(), m_fatigue.get()};
    // Marks the label as holding no sum yet, so the first Update writes the money.
    m_moneyShown = INT_MIN;
}

void CPlaceStatusBars::Update(float dt, qelgame::CMouseCursor* cursor, const CPersonage* personage)
{
    if (!personage) return;
    const CPersonage& p = *personage;
    // A rise or fall plays right of every bar: over the bars it would hide the values it speaks of.
    const float column =
        CBar::RightOfBars({m_dayTime.get(), m_happiness.get(), m_fatigue.get(), m_satiety.get()}) + kEffectsBesideBars;
    for (CBar* bar : Bars())
        if (bar) bar->SetEffectColumn(column);
    // Only the day-time copy takes its capacity from the character. The other bars keep whatever
    // their own loading gave them.
    if (m_dayTime && p.m_pDayTimeBar) m_dayTime->SetCapacity(p.m_pDayTimeBar->GetCapacity());
    CopyProgress(m_dayTime.get(), p.m_pDayTimeBar, dt, cursor);
    CopyProgress(m_happiness.get(), p.m_pHappinessBar, dt, cursor);
    CopyProgress(m_fatigue.get(), p.m_pFatigueBar, dt, cursor);
    CopyProgress(m_satiety.get(), p.m_pSatietyBar, dt, cursor);
    if (m_moneyBack) m_moneyBack->Update(dt, cursor);
    if (m_money) {
        // Capped as every money counter is.
        const int money = CWallet::Shown(p.Data().money);
        // The label is rewritten only when the capped sum changes. It takes the number first and
        // is then reformatted from its own text, so FormatBigNumber works on the label's plain
        // digits.
        if (money != m_moneyShown) {
            m_money->SetText(money);
            m_money->SetText(CVelmo::FormatBigNumber(m_money->GetText()));
            m_moneyShown = money;
        }
        m_money->Update(dt, cursor);
    }
}

void CPlaceStatusBars::Render() const
{
    // Drawn in the order day time, fatigue, happiness, satiety. The money background and label are
    // drawn over the bars.
    for (CBar* bar : {static_cast<CBar*>(m_dayTime.get()), m_fatigue.get(), m_happiness.get(), m_satiety.get()})
        if (bar) bar->Render();
    if (m_moneyBack) m_moneyBack->Render();
    if (m_money) m_money->Render();
}

void CPlaceStatusBars::Release()
{
    // Tested before the resets: afterwards the members are null, and the comparison would no
    // longer tell whether the globals held this set.
    const bool published = Published();
    m_dayTime.reset();
    m_happiness.reset();
    m_satiety.reset();
    m_fatigue.reset();
    m_moneyBack.reset();
    m_money.reset();
    // Another set's published bars are left in place.
    if (published) g_PlaceHudBars = {};
    m_moneyShown = INT_MIN;
}

std::array<CBar*, 4> CPlaceStatusBars::Bars() const
{
    return {m_dayTime.get(), m_happiness.get(), m_fatigue.get(), m_satiety.get()};
}

// The character's code reaches this set's bars through the published pointers.
bool CPlaceStatusBars::Published() const
{
    // Also true when the globals and the members are all null, as before any Load; clearing is
    // harmless then.
    return g_PlaceHudBars.dayTime == m_dayTime.get() && g_PlaceHudBars.happiness == m_happiness.get() &&
           g_PlaceHudBars.satiety == m_satiety.get() && g_PlaceHudBars.fatigue == m_fatigue.get();
}

void CPlaceStatusBars::LoadEffects()
{
    for (CBar* bar : Bars())
        if (bar) bar->LoadEffects();
}

void CPlaceStatusBars::ReleaseEffects()
{
    for (CBar* bar : Bars())
        if (bar) bar->ReleaseEffects();
}
