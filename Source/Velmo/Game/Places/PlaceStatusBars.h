// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bars every place screen shows (day time, happiness, fatigue,
// satiety) and the money, copied from the character's own each frame. One set
// serves every place screen and the work windows drawn over them.
#include <array>
#include <climits>
#include <memory>
#include <string>

namespace qelgame {
class CGameCore;
class CGUIBackground;
class CGUILabel;
class CMouseCursor;
} // namespace qelgame
class CBar;
class CBarRubber;
class CPersonage;
class TiXmlElement;

class CPlaceStatusBars {
public:
    static constexpr const wchar_t* kFile = L"Data\\Velmo\\XMLs\\PlaceInterfaceBars.xml";
    // A rise or fall plays this far right of the bars' right end: half an effect's spread and a gap.
    static constexpr float kEffectsBesideBars = 70.0f;

    CPlaceStatusBars();
    ~CPlaceStatusBars();
    CPlaceStatusBars(const CPlaceStatusBars&) = delete;
    CPlaceStatusBars& operator=(const CPlaceStatusBars&) = delete;

    // The set the place screens share. It is never destroyed: the bars go with Release,
    // while the engine that made them is still there.
    static CPlaceStatusBars& Shared();

    // Every bar and money part the file names; the previous set goes first.
    void Load(qelgame::CGameCore* core);
    // Each bar takes the character's value and steps its own animation; the money is
    // formatted only when the sum changes.
    void Update(float dt, qelgame::CMouseCursor* cursor, const CPersonage* personage);
    void Render() const;
    void Release();
    void LoadEffects();
    void ReleaseEffects();

    CBarRubber* DayTime() const { return m_dayTime.get(); }
    CBar* Happiness() const { return m_happiness.get(); }
    CBar* Fatigue() const { return m_fatigue.get(); }
    CBar* Satiety() const { return m_satiety.get(); }
    qelgame::CGUIBackground* MoneyBack() const { return m_moneyBack.get(); }
    qelgame::CGUILabel* Money() const { return m_money.get(); }

private:
    std::array<CBar*, 4> Bars() const;
    bool Published() const;
    void LoadPart(qelgame::CGameCore* core, const std::wstring& name, TiXmlElement* e);

    std::unique_ptr<CBarRubber> m_dayTime;
    std::unique_ptr<CBar> m_happiness;
    std::unique_ptr<CBar> m_fatigue;
    std::unique_ptr<CBar> m_satiety;
    std::unique_ptr<qelgame::CGUIBackground> m_moneyBack;
    std::unique_ptr<qelgame::CGUILabel> m_money;
    int m_moneyShown = INT_MIN;   // the sum the money label holds
};
