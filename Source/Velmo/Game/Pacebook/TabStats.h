// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stats tab: six bars with value labels mirror the player's day time,
// happiness, fatigue and the three skills, beside the player's figure. It only
// reads the player; the bars jump to the values (no smooth change).
#include <array>
#include <string>

#include "PacebookTab.h"

class CBar;
class CBarRubber;
namespace qelgame { class CGUILabel; }

class CTabStats : public CPacebookTab {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Pacebook\\TabStats.xml";
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\Pacebook\\PaceBars.xml";
    enum EBar { kDayTime, kHappiness, kFatigue, kIntelligence, kPractice, kCharisma, kBarCount };

    explicit CTabStats(qelgame::CGameCore* core);
    ~CTabStats() override;

    int LoadForm() override;
    void Release(int flags = 0) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;
    void SetScaleX(float s) override;
    void SetScaleY(float s) override;

    CBar* Bar(int i) const { return i >= 0 && i < kBarCount ? m_bars[static_cast<size_t>(i)] : nullptr; }
    qelgame::CGUILabel* ValueLabel(int i) const
    {
        return i >= 0 && i < kBarCount ? m_labels[static_cast<size_t>(i)] : nullptr;
    }

    // Loads the bars named in the file's root (names compared ignoring case).
    void LoadBars(const std::wstring& file = kBarsFile);

private:
    void ShowValue(int i, int value, int second = -1);

    CBarRubber* m_dayTime;
    std::array<CBar*, kBarCount> m_bars{};   // owned; [0] is m_dayTime
    std::array<qelgame::CGUILabel*, kBarCount> m_labels{};
    // What each label shows, so it is written only when a value changes.
    std::array<long long, kBarCount> m_shown{};
};
