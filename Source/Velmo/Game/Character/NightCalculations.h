// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overnight screen. While the character falls asleep, sleeps and wakes up
// it shows the four need bars over the dimmed map, lists what helps or harms
// the rest (Happiness, up to five bonus furnishings of the home, hunger),
// lowers Fatigue as the night goes on and decides how much of the next
// morning is lost.
#include <array>

#include "qelmath/Vec.h"

namespace qelgame {
class CGameCore;
class CGUILabel;
class CStaticObject3D;
} // namespace qelgame
namespace Embervane { class CParticleEffect; }
class CBar;
class CColorObj;
class CBarRubber;
class CPersonage;

// What a night will do, worked out when it starts.
struct SNightPlan {
    float startFatigue = 0.0f;
    float halfDayTime = 0.0f;     // half the hours left when falling asleep began
    float happiness = 0.0f;       // the evening's Happiness, within 0..100
    float halfHappiness = 0.0f;   // what Happiness takes off Fatigue over the first half
    float bonusSum = 0.0f;        // what the bonus furnishings take off over the second half
    float reserved = 0.0f;
    float remainder = 0.0f;       // Fatigue left after the night, halved: percent of the day lost
    float hungerPenalty = 0.0f;   // percent of the day lost for going to bed hungry
    float morningLoss = 0.0f;     // remainder + hunger penalty, percent of the day length

    // fallingAsleep: the night begins with the rest of the day still running out.
    static SNightPlan Make(float fatigue, float happiness, float satiety, float dayTimeLeft, float bonusSum,
                           bool fallingAsleep);
};

class CNightCalculations {
public:
    static constexpr int kBonusSlots = 5;
    static constexpr int kLineCount = 10;
    // Line switches: the five bonus items, then these.
    enum ELine { kLineAlways = 5, kLineHunger = 6, kLineFatigue = 7, kLineHappiness = 8, kLineAnyBonus = 9 };
    static constexpr float kHungerPenalty = 20.0f;
    static constexpr float kNeedFull = 100.0f;
    static constexpr float kWakeUpRest = 20.0f;   // Fatigue taken off when the new day begins
    // The home furnishing records that hold the bonus items, in slot order.
    static constexpr std::array<int, kBonusSlots> kBonusRecords = {34, 35, 37, 36, 40};
    static constexpr const wchar_t* kBarsFile = L"Data\\Velmo\\XMLs\\NightCalculationsBars.xml";

    explicit CNightCalculations(qelgame::CGameCore* core);
    ~CNightCalculations();
    CNightCalculations(const CNightCalculations&) = delete;
    CNightCalculations& operator=(const CNightCalculations&) = delete;

    void Load();
    void Start();
    void Step(float dt);
    void Update(float dt);
    // The screen's shade is drawn by the map, composed with the night's own shade
    // into one layer (ShadeAlpha); Render draws the rest.
    void Render();
    float ShadeAlpha() const { return m_ScreenAlpha > 0.0f ? 0.4f * m_ScreenAlpha : 0.0f; }
    void Close();
    // Ends the night before a save. A night still before the new day goes back
    // to the evening; once the new day has begun it goes forward to the morning
    // after the night, so the day's events are never applied twice.
    void Finish();
    void Release();

    int IsActive() const { return m_Active; }
    void SetStartFatigue(float fatigue) { m_Plan.startFatigue = fatigue; }
    const SNightPlan& Plan() const { return m_Plan; }
    int LineOn(int line) const { return line >= 0 && line < kLineCount ? m_Lines[line] : 0; }
    float LineAlpha(int line) const { return line >= 0 && line < kLineCount ? m_LineAlpha[line] : 0.0f; }
    float ScreenAlpha() const { return m_ScreenAlpha; }
    float BonusValue(int slot) const { return slot >= 0 && slot < kBonusSlots ? m_BonusValue[slot] : 0.0f; }

private:
    // The character the night works on; null without one.
    static CPersonage* Character();
    void ClearBonusItems();
    void PrepareBonusItems(const CPersonage& p);
    void LoadBars();
    void LoadLines(class TiXmlElement* root);
    void SyncBars(float dt);
    void StepFallingAsleep(float dt, CPersonage& p);
    void StepNight(float dt, CPersonage& p);
    void StepNewDay(CPersonage& p);
    void StepMorning(float dt, CPersonage& p);
    // Fatigue at the end of the night, before the wake-up rest.
    float FatigueAfterNight() const;
    void FloatNumber(CBar* from, int icon, int value, CBar* to) const;
    void FloatNumberAt(const qelmath::Vec3& at, int icon, int value) const;
    void StartEffectAt(Embervane::CParticleEffect* effect, const qelmath::Vec3& at) const;
    void DeleteEffectClones();
    // One-second tickers of the three phases; true on the frames that tick.
    bool Tick(int phase, float dt);

    int m_Active = 0;
    int m_WorkFlags[2] = {};   // [1]: the end-of-night effect has been started
    int m_Lines[kLineCount] = {};
    float m_LineAlpha[kLineCount] = {};
    float m_ScreenAlpha = 0.0f;
    qelgame::CGameCore* m_pGameCore = nullptr;
    CBarRubber* m_pDayTimeBar = nullptr;
    CBar* m_pSatietyBar = nullptr;
    CBar* m_pFatigueBar = nullptr;
    CBar* m_pHappinessBar = nullptr;
    qelgame::CStaticObject3D* m_pFrameModel = nullptr;
    qelgame::CStaticObject3D* m_pPlates[kBonusSlots] = {};
    CColorObj* m_pItems[kBonusSlots] = {};   // the home's objects; not owned
    qelmath::Vec3 m_ItemPos[kBonusSlots];
    float m_BonusValue[kBonusSlots] = {};
    SNightPlan m_Plan;
    float m_Evening[3] = {};   // day time left, Happiness, Fatigue when the night started
    int m_StartLivedDays = 0;  // lived days when the night started: more means the new day has begun
    Embervane::CParticleEffect* m_pEffects[kBonusSlots] = {};
    qelgame::CGUILabel* m_pLineLabels[kLineCount] = {};
    float m_Tickers[3] = {1.0f, 1.0f, 1.0f};   // falling asleep, night, morning; start full
};
