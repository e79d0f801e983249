// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics console: eleven labels of the layout, placed in a column on the
// layout's panel and rewritten from the character each frame while the console shows.
#include "Console.h"

#include "Blind.h"
#include "Personage.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelgame/GUILabel.h"

namespace {

// Every label sits in this one column. The per-level lines start at kLevelTop and go down
// kLevelStep per level, so level 20 lands at -135 - 15*20 = -435.
constexpr float kColumnX = -300.0f;
constexpr float kLevelTop = -135.0f;
constexpr float kLevelStep = 15.0f;

// A layout child's name and its z in the column. The rows follow ELabel's order, because LoadForm
// looks up row i for label i.
struct SLabelPlace { const wchar_t* name; float z; };
constexpr SLabelPlace kPlaces[CConsole::kLabelCount] = {
    {L"TrulyVer", 250.0f}, {L"LivedDays", 210.0f}, {L"PlayedTime", 170.0f}, {L"Deposit", 130.0f},
    {L"Loan", 90.0f}, {L"RateDeposit", 50.0f}, {L"RateLoan", 10.0f}, {L"IncomeFromDeposit", -30.0f},
    {L"LossesOnLoan", -70.0f}, {L"TotEarnMoney", -110.0f}, {L"DaysSpentOnLevel", kLevelTop},
};

// A label the layout lacks stays null and is simply skipped.
void SetText(qelgame::CGUILabel* label, const std::wstring& text) {
    if (label) label->SetText(text);
}

} // namespace

// Releasing first keeps a second load from stacking children. A failed load is only logged, and
// the form goes on with whatever children were found.
void CConsole::LoadForm() {
    Release(0);
    if (CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) qelcore::LogError(qelcore::FormatWide(L"%s", kLayoutFile));
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[i] = GetChildAs<qelgame::CGUILabel>(kPlaces[i].name);
        if (m_labels[i]) m_labels[i]->SetPosition3D(kColumnX, 200.0f, kPlaces[i].z);
    }
    m_back = GetChild(L"Back");
    // The build stamp is written once here; Refresh never touches this label.
    if (m_labels[kTrulyVer]) m_labels[kTrulyVer]->SetText(kBuildStamp);
    // These are placeholders until the first visible Update rewrites them from the character.
    SetText(m_labels[kLivedDays], L"Test");
    SetText(m_labels[kPlayedTime], L"Test");
    SetVisible(0);
}

void CConsole::Show() {
    // Opening dims the screen with the overlay blind; Hide opens the blind again.
    if (g_pOverlayBlind) g_pOverlayBlind->Start(0.5f, 7.0f, -1.0f, nullptr);
    SetVisible(1);
}

void CConsole::Hide() {
    if (g_pOverlayBlind) g_pOverlayBlind->StartOpening(7.0f);
    SetVisible(0);
}

// The seconds are truncated and the hours wrap at a day, with no zero padding: 90061 s is 25 h 1 m
// 1 s and reads "1 : 1 : 1".
std::wstring CConsole::PlayedTimeText(float seconds) {
    const int t = static_cast<int>(seconds);
    return qelcore::FormatWide(L"Played time: %i : %i : %i", (t / 3600) % 24, (t / 60) % 60, t % 60);
}

void CConsole::Refresh(const SPersonageData& d) {
    using qelcore::FormatWide;
    SetText(m_labels[kLivedDays], FormatWide(L"Lived days: %i", d.livedDays));
    SetText(m_labels[kPlayedTime], PlayedTimeText(d.playedTime));
    SetText(m_labels[kDeposit], FormatWide(L"Deposit amount: $%i", static_cast<int>(d.deposit)));
    SetText(m_labels[kLoan], FormatWide(L"Loan amount: $%i", static_cast<int>(d.loan)));
    SetText(m_labels[kRateDeposit], FormatWide(L"Deposit interest rate: %.2f%", static_cast<double>(d.depositRate)));
    SetText(m_labels[kRateLoan], FormatWide(L"Loan interest rate: %.2f%", static_cast<double>(d.loanRate)));
    SetText(m_labels[kIncomeFromDeposit], FormatWide(L"Income from deposit: $%i", d.depositIncomeTotal));
    SetText(m_labels[kLossesOnLoan], FormatWide(L"Losses on loan: $%i", d.loanLossTotal));
    SetText(m_labels[kTotEarnMoney], FormatWide(L"Total earned money: $%i", d.totalEarned));
}

// A hidden console does nothing. While visible, it advances the overlay blind and rewrites every
// label from the character each frame.
int CConsole::Update(float dt, qelgame::CMouseCursor* cursor) {
    if (!GetVisible()) return 0;
    const int result = CGUIForm::Update(dt, cursor);
    if (g_pOverlayBlind) g_pOverlayBlind->Update(dt);
    if (g_pPersonage) Refresh(g_pPersonage->Data());
    return result;
}

// The panel and the ten labels before kDaysSpentOnLevel are drawn once. That last label is then
// reused for all 21 level lines.
int CConsole::Render() {
    if (m_back) m_back->Render();
    for (int i = 0; i < kDaysSpentOnLevel; ++i)
        if (m_labels[i]) m_labels[i]->Render();
    qelgame::CGUILabel* line = m_labels[kDaysSpentOnLevel];
    if (!line || !g_pPersonage) return 0;
    // Each pass retexts and moves the single label before drawing it, so afterwards it holds level
    // 20's text and position.
    for (int level = 0; level < kLevelLines; ++level) {
        line->SetText(qelcore::FormatWide(L"Days Spent On Level %i: %i", level,
                                          g_pPersonage->Data().levelDaysUsed[level]));
        line->SetPosition3D(kColumnX, 200.0f, kLevelTop - kLevelStep * level);
        line->Render();
    }
    return 0;
}
