// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics console for testing: the build stamp, days lived, time
// played, bank figures and the days spent on each level, over the dimmed
// screen. The grave key toggles it with the cheat configuration.
#include <string>

#include "qelgame/GUIForm.h"

namespace qelgame { class CGUILabel; }
struct SPersonageData;

class CConsole : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Console.xml";
    static constexpr int kBuildStamp = 2011091901;
    static constexpr int kLevelLines = 21;

    explicit CConsole(qelgame::CGameCore* core) : qelgame::CGUIForm(core) { SetVisible(0); }
    ~CConsole() override { Release(0); }

    void LoadForm();
    void Show();
    void Hide();
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // "h : m : s" of the played seconds; the hours wrap at a day.
    static std::wstring PlayedTimeText(float seconds);
    // The labels' texts for the character.
    void Refresh(const SPersonageData& d);

    enum ELabel {
        kTrulyVer, kLivedDays, kPlayedTime, kDeposit, kLoan, kRateDeposit, kRateLoan, kIncomeFromDeposit,
        kLossesOnLoan, kTotEarnMoney, kDaysSpentOnLevel, kLabelCount
    };
    qelgame::CGUILabel* m_labels[kLabelCount] = {};
    qelgame::CGUIBaseObject* m_back = nullptr;   // the layout's panel behind the lines
};
