// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabStats.h"

#include <cstdio>
#include <memory>

#include "BarRubber.h"
#include "PacebookFigure.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"

namespace {
// Matched to the element names of the bars file in EBar order: entry i names bar i.
const wchar_t* const kBarNames[CTabStats::kBarCount] = {L"DayTimeStats", L"Happiness",    L"Fatigue",
                                                        L"Intelligence", L"Practice",     L"Charisma"};
// The label children, in the same EBar order as the bar names.
const wchar_t* const kLabelNames[CTabStats::kBarCount] = {L"ValueDayTime",      L"ValueHappiness",
                                                          L"ValueFatigue",      L"ValueIntelligence",
                                                          L"ValuePractice",     L"ValueCharisma"};
// m_shown starts from this marker so the first ShowValue after construction or LoadForm writes
// each label.
constexpr long long kNothingShown = -1LL << 40;
} // namespace

CTabStats::CTabStats(qelgame::CGameCore* core) : CPacebookTab(core), m_dayTime(new CBarRubber(core))
{
    // The rubber day-time bar fills slot 0, so the loops over m_bars treat it like the plain bars.
    m_bars[kDayTime] = m_dayTime;
    for (int i = 1; i < kBarCount; ++i) m_bars[static_cast<size_t>(i)] = new CBar(core);
    m_shown.fill(kNothingShown);
}

CTabStats::~CTabStats()
{
    // This deletes m_dayTime as m_bars[0]; it is not deleted separately.
    for (CBar*& bar : m_bars) {
        delete bar;
        bar = nullptr;
    }
}

int CTabStats::LoadForm()
{
    // Release drops label pointers from an earlier load.
    Release(0);
    if (qelgame::CGUIForm::Load(std::wstring(kLayoutFile), 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint3D(qelmath::Vec3(0.0f, 0.0f, 0.0f), 1);
        for (int i = 0; i < kBarCount; ++i)
            m_labels[static_cast<size_t>(i)] = GetChildAs<qelgame::CGUILabel>(kLabelNames[i]);
    }
    // Bars are loaded even when the layout failed; the labels then stay null and ShowValue skips
    // them.
    LoadBars();
    for (CBar* bar : m_bars)
        if (bar) bar->SetHintOffset(-128.0f, 280.0f);
    m_shown.fill(kNothingShown);
    return 0;
}

void CTabStats::LoadBars(const std::wstring& file)
{
    qelxml::CXmlDocument doc;
    // On failure the bars keep whatever they held before.
    if (!doc.Load(file) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", file.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    // Unknown elements are ignored; an element repeated in the file loads its bar again, and the
    // last one wins.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        const std::wstring name = qelxml::ElementName(e);
        for (int i = 0; i < kBarCount; ++i)
            if (qelcore::EqualsNoCaseAscii(name, kBarNames[i])) m_bars[static_cast<size_t>(i)]->LoadAndReset(e);
    }
}

void CTabStats::Release(int)
{
    CPacebookTab::Release(0);
    // The bars survive Release; only the destructor frees them.
    m_labels.fill(nullptr);
}

void CTabStats::SetScaleX(float s)
{
    // Both axis setters scale the tab itself uniformly; they differ only in which axis the bars
    // receive.
    SetScale(s, s, s);
    for (CBar* bar : m_bars)
        if (bar) bar->SetScaleX(s);
}

void CTabStats::SetScaleY(float s)
{
    SetScale(s, s, s);
    for (CBar* bar : m_bars)
        if (bar) bar->SetScaleY(s);
}

void CTabStats::ShowValue(int i, int value, int second)
{
    qelgame::CGUILabel* label = m_labels[static_cast<size_t>(i)];
    // The value goes in the upper bits and the second number in the low bits, so a change in
    // either changes the key: day 7 of 12 gives (7 << 24) ^ 12 = 117440524.
    const long long key = (static_cast<long long>(value) << 24) ^ static_cast<long long>(second);
    if (!label || m_shown[static_cast<size_t>(i)] == key) return;
    m_shown[static_cast<size_t>(i)] = key;
    wchar_t text[160];
    // The day-time label reads as progress over capacity, for example "7/12".
    if (i == kDayTime) std::swprintf(text, 160, L"%d/%d", value, second);
    else std::swprintf(text, 160, L"%d", value);
    // The skills reach four digits: grouped as the texts choose.
    if (i >= kIntelligence) label->SetText(CVelmo::FormatBigNumber(text));
    else label->SetText(std::wstring(text));
}

int CTabStats::Update(float dt, qelgame::CMouseCursor* cursor)
{
    CPacebookTab::Update(dt, cursor);
    if (!g_pPersonage) return 0;
    const SPersonageData& d = g_pPersonage->Data();
    // The tab's day-time bar copies the player's HUD bar; without one, bar and label are left as
    // they were.
    if (CBarRubber* hud = g_pPersonage->m_pDayTimeBar) {
        m_dayTime->SetProgress(hud->GetProgress());
        m_dayTime->SetCapacity(hud->GetCapacity());
        m_dayTime->Update(dt, cursor, 1);
        ShowValue(kDayTime, static_cast<int>(hud->GetProgress()), static_cast<int>(hud->GetCapacity()));
    }
    // The labels show the record's values: a bar stops at its maximum, a skill with its bonus does not.
    const float values[kBarCount] = {0.0f, d.happiness, d.fatigue, d.intelligence, d.practicality,
                                     d.charm + d.charmBonus};
    // The loop starts after the day-time slot, whose values entry is only a placeholder.
    for (int i = kHappiness; i < kBarCount; ++i) {
        CBar* bar = m_bars[static_cast<size_t>(i)];
        bar->SetProgress(values[i]);
        bar->Update(dt, cursor, 1);
        // The cast truncates, so 42.9 shows as 42.
        ShowValue(i, static_cast<int>(values[i]));
    }
    return 0;
}

int CTabStats::Render()
{
    // The base is drawn first, then the bars over it, then the figure at a fixed spot, and only
    // while a player exists.
    CPacebookTab::Render();
    for (CBar* bar : m_bars)
        if (bar) bar->Render();
    if (g_pPersonage) DrawPlayerFigure(qelmath::Vec3(-162.0f, 0.0f, -195.0f));
    return 0;
}
