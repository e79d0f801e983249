// SPDX-License-Identifier: GPL-3.0-or-later
// The night screen's life: loading, the start and the end of a night, the
// fades of the screen and its lines, and drawing; then what the night does to
// the character, step by step.
#include "NightCalculations.h"

#include <algorithm>
#include <string>

#include "ColorObj.h"
#include "HomeObjects.h"
#include "NeedBars.h"
#include "Effect/ParticleEffect.h"
#include "Personage.h"
#include "Bar.h"
#include "BarRubber.h"
#include "Blind.h"
#include "ModuleEffects.h"
#include "ModelRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"
#include "qelcore/Xml.h"
#include "qelgame/GUILabel.h"
#include "qelgame/StaticObject3D.h"
#include "PersonageHud.h"
#include "SoaringDigits.h"

namespace {

// A full fade from 0 to 1 takes an eighth of a second; at 60 frames a second each frame moves an
// alpha by about 0.133.
constexpr float kFadeRate = 8.0f;   // screen and line alphas per second
// PrepareBonusItems passes the same flag to LoadParts to bring those objects back.
constexpr int kPicturesFlag = 2;     // what the curtain unloads of a closed screen's objects

// Release comes before delete, and the pointer is nulled, so calling it again on the same slot (as
// Release and the destructor both do) finds null and does nothing.
template <class T> void Destroy(T*& p)
{
    if (!p) return;
    p->Release();
    delete p;
    p = nullptr;
}

// The value moves toward the target by at most step and never passes it: 0.9 toward 1 with step
// 0.133 stops at 1.0, not 1.033.
void MoveToward(float& value, float target, float step)
{
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

// With a null core, Load returns before making anything, so every part stays null.
CNightCalculations::CNightCalculations(qelgame::CGameCore* core) : m_pGameCore(core) {}

CNightCalculations::~CNightCalculations() { Release(); }

// This is null until a user is created or a save is loaded, so every step that uses it checks
// first.
CPersonage* CNightCalculations::Character() { return g_pPersonage; }

// Release runs first so that a second Load does not leak the first one's parts. A model whose
// LoadModel returns zero or less is destroyed and left null, and later code checks each slot.
// Plate i takes the name with i+1 in two digits, so slot 0 loads "pod_bonus_item_01_T". The four
// bars must exist before LoadBars, which hands them to NeedBarNamed.
void CNightCalculations::Load()
{
    Release();
    if (!m_pGameCore) return;
    m_pFrameModel = new qelgame::CStaticObject3D(m_pGameCore);
    if (m_pFrameModel->LoadModel(L"Vm_night_01.QELM", L"pod_bonus_item", 11) <= 0) Destroy(m_pFrameModel);
    for (int i = 0; i < kBonusSlots; ++i) {
        m_pPlates[i] = new qelgame::CStaticObject3D(m_pGameCore);
        const std::wstring name = qelcore::FormatWide(L"pod_bonus_item_%.2d_T", i + 1);
        if (m_pPlates[i]->LoadModel(L"Vm_night_01.QELT", name, 9) <= 0) Destroy(m_pPlates[i]);
    }
    m_pDayTimeBar = new CBarRubber(m_pGameCore);
    m_pSatietyBar = new CBar(m_pGameCore);
    m_pFatigueBar = new CBar(m_pGameCore);
    m_pHappinessBar = new CBar(m_pGameCore);
    LoadBars();
}

// If the file fails to load, the error is logged and no lines are loaded. The bars stay made but
// unloaded, and Render still draws them.
void CNightCalculations::LoadBars()
{
    qelxml::CXmlDocument doc;
    if (!doc.Load(kBarsFile) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", kBarsFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    TiXmlElement* root = doc.Root();
    // Each child named after a need bar loads and resets that bar. Any other child, such as
    // "Lines", is ignored here.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(root); e; e = qelxml::NextSiblingElementAny(e)) {
        if (CBar* bar = NeedBarNamed(qelxml::ElementName(e), m_pDayTimeBar, m_pHappinessBar, m_pFatigueBar,
                                     m_pSatietyBar))
            bar->LoadAndReset(e);
    }
    LoadLines(root);
}

// The lines that explain the night: Label elements under "Lines", one per
// line switch in switch order; their texts come from the "k_night" texts.
void CNightCalculations::LoadLines(TiXmlElement* root)
{
    // The keys pair with the line labels by position. Line switch i shows the label loaded from
    // the i-th element under "Lines".
    static const wchar_t* const kKeys[kLineCount] = {
        L"t_bonus_item_1", L"t_bonus_item_2", L"t_bonus_item_3", L"t_bonus_item_4", L"t_bonus_item_5",
        L"t_night_rest",   L"t_hunger",       L"t_fatigue",      L"t_happiness",    L"t_bonus_items"};
    TiXmlElement* lines = qelxml::FirstChildElementUpper(root, L"Lines");
    TiXmlElement* e = lines ? qelxml::FirstChildElementAny(lines) : nullptr;
    // The loop stops at kLineCount or when the elements run out, so extra elements are ignored and
    // missing ones leave their labels null. A label whose Load fails is destroyed, but its index
    // still advances, so the later labels keep their positions.
    for (int i = 0; i < kLineCount && e; ++i, e = qelxml::NextSiblingElementAny(e)) {
        m_pLineLabels[i] = new qelgame::CGUILabel(m_pGameCore);
        if (m_pLineLabels[i]->Load(e, 3) < 0) {
            Destroy(m_pLineLabels[i]);
            continue;
        }
        m_pLineLabels[i]->SetTextKey(kKeys[i], L"k_night");
    }
}

// The bonus items are only forgotten, not deleted: they belong to the home objects in
// g_StuffObjects.
void CNightCalculations::Release()
{
    for (auto*& plate : m_pPlates) Destroy(plate);
    DeleteEffectClones();
    Destroy(m_pDayTimeBar);
    Destroy(m_pSatietyBar);
    Destroy(m_pFatigueBar);
    Destroy(m_pHappinessBar);
    Destroy(m_pFrameModel);
    for (auto*& label : m_pLineLabels) Destroy(label);
    ClearBonusItems();
}

// These clones belong to this object. Update also deletes them on every frame once the night is
// closed.
void CNightCalculations::DeleteEffectClones()
{
    for (auto*& fx : m_pEffects) {
        delete fx;
        fx = nullptr;
    }
}

// Only the pointers are cleared here; the objects themselves stay with the home.
void CNightCalculations::ClearBonusItems()
{
    for (int i = 0; i < kBonusSlots; ++i) {
        m_pItems[i] = nullptr;
        m_BonusValue[i] = 0.0f;
        m_ItemPos[i] = qelmath::Vec3();
    }
}

// A second call during an active night is ignored. The evening values are saved before the plan so
// that Finish can undo the night. PrepareBonusItems runs before SNightPlan::Make because the plan
// needs the bonus sum from m_BonusValue.
void CNightCalculations::Start()
{
    if (m_Active) return;
    std::fill(std::begin(m_WorkFlags), std::end(m_WorkFlags), 0);
    std::fill(std::begin(m_Lines), std::end(m_Lines), 0);
    m_Active = 1;
    ClearBonusItems();
    CPersonage* p = Character();
    if (p) {
        const SPersonageData& d = p->Data();
        m_Evening[0] = d.dayTimeLeft;
        m_Evening[1] = d.happiness;
        m_Evening[2] = d.fatigue;
        m_StartLivedDays = d.livedDays;
        PrepareBonusItems(*p);
    }
    // The alpha starts just above zero, so Render draws even before the first Update.
    m_ScreenAlpha = 0.001f;
    m_Plan = SNightPlan();
    // Without a character, the plan stays default and only the line switches cleared above stay
    // off.
    if (!p) return;
    const SPersonageData& d = p->Data();
    float bonusSum = 0.0f;
    for (float v : m_BonusValue) bonusSum += v;
    m_Plan = SNightPlan::Make(d.fatigue, d.happiness, d.satiety, d.dayTimeLeft, bonusSum,
                              d.dayState == CPersonage::kDayFallingAsleep);
    // The line says the morning costs time: only a fatigue remainder does.
    m_Lines[kLineFatigue] = m_Plan.remainder > 0.0f;
    // The Happiness line shows only when there is a fatigue remainder and Happiness gave some
    // rest.
    m_Lines[kLineHappiness] = m_Plan.remainder > 0.0f && m_Plan.halfHappiness > 0.0f;
    // The hunger line follows the plan: it shows only when Satiety was zero or less at the start.
    m_Lines[kLineHunger] = m_Plan.hungerPenalty > 0.0f;
    m_Lines[kLineAlways] = 1;
    qelcore::LogInfo(qelcore::FormatWide(L"The night begins: fatigue %.1f, happiness %.1f, bonus %.1f, morning loss %.1f.",
                                         m_Plan.startFatigue, m_Plan.happiness, bonusSum, m_Plan.morningLoss));
}

// Each slot reads its home record; itemId -1 marks an empty slot. The slot's line shows even if
// the object is missing from g_StuffObjects. The plate position and the effect are set only when
// both the item and its plate exist. The effect clone replaces any earlier one and stays stopped
// until StepNight starts it.
void CNightCalculations::PrepareBonusItems(const CPersonage& p)
{
    Embervane::CParticleEffect* bonusFx = g_ModuleEffects[kFxProgressRadost];
    for (int i = 0; i < kBonusSlots; ++i) {
        const SFurnishing& record = p.Data().homeStuff[kBonusRecords[i]];
        if (record.itemId == -1) continue;
        const auto found = g_StuffObjects.find(record.itemId);
        m_pItems[i] = found != g_StuffObjects.end() ? found->second : nullptr;
        m_BonusValue[i] = record.value;
        m_Lines[i] = 1;
        m_Lines[kLineAnyBonus] = 1;
        if (!m_pItems[i] || !m_pPlates[i]) continue;
        // The home that owns the object may have let its pictures go behind the curtain.
        m_pItems[i]->LoadParts(kPicturesFlag);
        m_ItemPos[i] = m_pItems[i]->GetPosition3D();
        m_pPlates[i]->SetPosition3D(m_ItemPos[i]);
        delete m_pEffects[i];
        m_pEffects[i] = bonusFx ? bonusFx->Clone() : nullptr;
        if (m_pEffects[i]) {
            m_pEffects[i]->Clear();
            m_pEffects[i]->Stop(2);
        }
    }
}

// Clearing the work flag lets the next night start the hunger effect again. The screen then fades
// out in Update, which also deletes the clones.
void CNightCalculations::Close()
{
    m_Active = 0;
    m_WorkFlags[1] = 0;
    if (Embervane::CParticleEffect* endFx = g_ModuleEffects[kFxProgressGolod]) endFx->Stop(2);
}

// Ending the night early has two outcomes. If no new day has begun, the evening values are
// restored and the night leaves no trace; Satiety is not among them. Otherwise the character wakes
// at once: outside the morning, Fatigue becomes the night's result minus kWakeUpRest, and the day
// time becomes the day length less the morning loss. For example, a day length of 24 and a loss of
// 25 give 24 - 6 = 18.
void CNightCalculations::Finish()
{
    Close();
    CPersonage* p = Character();
    if (!p) return;
    SPersonageData& d = p->Data();
    const bool dayChanged = d.livedDays != m_StartLivedDays || d.dayState == CPersonage::kDayMorning;
    if (!dayChanged) {
        d.dayTimeLeft = m_Evening[0];
        d.happiness = m_Evening[1];
        d.fatigue = m_Evening[2];
    } else {
        // The day's events have run: keep them and wake up now, as the
        // morning would have ended.
        if (d.dayState == CPersonage::kDayMorning) {
            // In the morning, only the time still left on the morning timer is lost.
            d.dayTimeLeft -= std::max(0.0f, d.morningTimer);
        } else {
            d.fatigue = std::max(0.0f, FatigueAfterNight() - kWakeUpRest);
            d.dayTimeLeft = d.dayLength - m_Plan.morningLoss / 100.0f * d.dayLength;
        }
        d.dayTimeLeft = std::clamp(d.dayTimeLeft, 0.0f, d.dayLength);
        d.morningTimer = 0.0f;
        p->CountDayForLevel();   // no news: a save does not change screens
    }
    d.dayState = CPersonage::kDayIdle;
    d.nightProgress = 0.0f;
}

// The screen alpha fades only in the direction of m_Active, but each line alpha follows its own
// switch every frame, so lines fade in and out independently. After Close, the clones are gone
// before the effect loop runs.
void CNightCalculations::Update(float dt)
{
    if (m_Active) {
        SyncBars(dt);
        Step(dt);
        m_ScreenAlpha = std::min(1.0f, m_ScreenAlpha + kFadeRate * dt);
    } else {
        m_ScreenAlpha = std::max(0.0f, m_ScreenAlpha - kFadeRate * dt);
        DeleteEffectClones();
    }
    for (int i = 0; i < kLineCount; ++i) MoveToward(m_LineAlpha[i], m_Lines[i] ? 1.0f : 0.0f, kFadeRate * dt);
    for (auto* fx : m_pEffects)
        if (fx) fx->Update(dt, nullptr);
}

// Until the HUD has loaded, the night bars keep their last values. After that, they mirror the
// HUD's progress each frame, and the day-time bar also takes the HUD bar's capacity.
void CNightCalculations::SyncBars(float dt)
{
    CPersonage* p = Character();
    if (!p || !p->m_HudLoaded) return;
    const std::pair<CBar*, CBar*> pairs[] = {{m_pDayTimeBar, p->m_pDayTimeBar},
                                             {m_pHappinessBar, p->m_pHappinessBar},
                                             {m_pFatigueBar, p->m_pFatigueBar},
                                             {m_pSatietyBar, p->m_pSatietyBar}};
    for (const auto& [mine, theirs] : pairs) {
        if (!mine || !theirs) continue;
        mine->SetProgress(theirs->GetProgress());
        mine->Update(dt, nullptr, 0);
    }
    if (m_pDayTimeBar && p->m_pDayTimeBar) m_pDayTimeBar->SetCapacity(p->m_pDayTimeBar->GetCapacity());
}

// The frame, the bars, the plates and items, the effects and the line texts are drawn in that
// order. The frame appears only when some bonus line is on.
void CNightCalculations::Render()
{
    if (m_ScreenAlpha <= 0.0f) return;
    if (m_pFrameModel && m_Lines[kLineAnyBonus]) {
        m_pFrameModel->SetAlpha(m_ScreenAlpha);
        m_pFrameModel->Render();
    }
    CBar* bars[] = {m_pDayTimeBar, m_pHappinessBar, m_pFatigueBar, m_pSatietyBar};
    for (CBar* bar : bars) {
        if (!bar) continue;
        bar->SetAlpha(m_ScreenAlpha);
        bar->Render();
    }
    for (int i = 0; i < kBonusSlots; ++i) {
        if (!m_pPlates[i] || !m_pItems[i]) continue;
        // The plates and the items fade with the screen; the item is the home's, so its own alpha is given back.
        const float alpha = m_LineAlpha[i] * m_ScreenAlpha;
        m_pPlates[i]->SetAlpha(alpha);
        m_pPlates[i]->Render();
        const float itemAlpha = m_pItems[i]->GetAlpha();
        m_pItems[i]->SetAlpha(alpha);
        m_pItems[i]->Render();
        m_pItems[i]->SetAlpha(itemAlpha);
    }
    for (auto* fx : m_pEffects)
        if (fx) fx->Render();
    // A fully faded line is skipped so that it does not render at all.
    for (int i = 0; i < kLineCount; ++i) {
        if (!m_pLineLabels[i] || m_LineAlpha[i] <= 0.0f) continue;
        m_pLineLabels[i]->SetAlpha(m_LineAlpha[i] * m_ScreenAlpha);   // the text fades with the screen too
        m_pLineLabels[i]->Render();
    }
}

// What the night does to the character: the plan worked out when the night
// starts, Fatigue falling through the evening and the night, the wake-up and
// the lost morning, with the floating numbers that show it.
namespace {

// The phases index m_Tickers, so each phase counts its seconds separately.
enum EPhase { kPhaseFallingAsleep = 0, kPhaseNight = 1, kPhaseMorning = 2 };

const qelmath::Vec3 kRise(0.0f, 0.0f, 6000.0f);   // floating numbers drift up
// This is what FloatNumber and FloatNumberAt pass when a number flies toward no bar.
const qelmath::Vec3 kNoTarget(0.0f, -1.0f, 0.0f);

} // namespace

// Worked example: fatigue 80, happiness 60, bonus 10. Then halfHappiness is 30 and the remainder
// is max(0, 80 - 40) * 0.5 = 20. Positive Satiety adds no hunger penalty, so the morning loss is
// 20. Zero Satiety adds kHungerPenalty on top.
SNightPlan SNightPlan::Make(float fatigue, float happiness, float satiety, float dayTimeLeft, float bonusSum,
                            bool fallingAsleep)
{
    SNightPlan plan;
    plan.startFatigue = fatigue;
    // The half day time is set only when falling asleep: StepFallingAsleep subtracts it.
    if (fallingAsleep) plan.halfDayTime = dayTimeLeft * 0.5f;
    // A dish or a yacht may leave Happiness above its 100 until the next spent
    // hour clamps it; the night rests with the need as its bar shows it.
    plan.happiness = std::clamp(happiness, 0.0f, CNightCalculations::kNeedFull);
    plan.halfHappiness = plan.happiness * 0.5f;
    plan.bonusSum = bonusSum;
    plan.remainder = std::max(0.0f, fatigue - (plan.halfHappiness + bonusSum)) * 0.5f;
    plan.hungerPenalty = satiety > 0.0f ? 0.0f : CNightCalculations::kHungerPenalty;
    plan.morningLoss = plan.remainder + plan.hungerPenalty;
    return plan;
}

// With the example plan (80, 30, 10), this gives 40. It never goes below zero.
float CNightCalculations::FatigueAfterNight() const
{
    return std::max(0.0f, m_Plan.startFatigue - m_Plan.halfHappiness - m_Plan.bonusSum);
}

// Time builds up for each phase, and the call returns true once per whole second while keeping the
// rest. For example, 0.7 plus 0.5 gives true and leaves 0.2.
bool CNightCalculations::Tick(int phase, float dt)
{
    m_Tickers[phase] += dt;
    if (m_Tickers[phase] < 1.0f) return false;
    m_Tickers[phase] -= 1.0f;
    return true;
}

// The number rises from the source bar's icon. When a target bar is given, it flies toward that
// bar's icon.
void CNightCalculations::FloatNumber(CBar* from, int icon, int value, CBar* to) const
{
    if (!from) return;
    const qelmath::Vec3 target = to ? to->GetIconPosition() : kNoTarget;
    g_soaringDigits.Add(from->GetIconPosition(), kRise, icon, value, target, 4.0f, 0.05f);
}

void CNightCalculations::FloatNumberAt(const qelmath::Vec3& at, int icon, int value) const
{
    g_soaringDigits.Add(at, kRise, icon, value, kNoTarget, 4.0f, 0.05f);
}

void CNightCalculations::StartEffectAt(Embervane::CParticleEffect* effect, const qelmath::Vec3& at) const
{
    if (!effect) return;
    effect->SetPosition3D(at);
    effect->Start(1);
}

// A night with zero progress means the character's day events have just run, so it is handled as
// the new day.
void CNightCalculations::Step(float dt)
{
    CPersonage* p = Character();
    if (!p) return;
    switch (p->Data().dayState) {
    case CPersonage::kDayFallingAsleep:
        StepFallingAsleep(dt, *p);
        break;
    case CPersonage::kDayNight:
        if (p->Data().nightProgress > 0.0f) StepNight(dt, *p);
        else StepNewDay(*p);
        break;
    case CPersonage::kDayMorning:
        StepMorning(dt, *p);
        break;
    default:
        break;
    }
}

// While the rest of the day runs out, Fatigue falls by half of the hours that pass.
void CNightCalculations::StepFallingAsleep(float dt, CPersonage& p)
{
    SPersonageData& d = p.Data();
    // Worked example: a start fatigue of 80 with 6 hours left gives halfDayTime 3. At 2 hours
    // left, fatigue is 80 - (3 - 1) = 78; at 0 hours left, it is 77.
    d.fatigue = std::max(0.0f, m_Plan.startFatigue - (m_Plan.halfDayTime - d.dayTimeLeft * 0.5f));
    // Each second of this phase shows a -7 floating from the day-time bar.
    if (Tick(kPhaseFallingAsleep, dt)) FloatNumber(m_pDayTimeBar, kSoaringIconTime, -7, nullptr);
}

// Happiness rests the character over the first half of the night, the bonus
// furnishings over the second.
void CNightCalculations::StepNight(float dt, CPersonage& p)
{
    SPersonageData& d = p.Data();
    const float progress = d.nightProgress;
    // The two factors split the night. At progress 0.25, f is 0.5 and g is 0; at 0.75, f is 1 and
    // g is 0.5. At progress 1, Fatigue equals FatigueAfterNight.
    const float f = std::min(progress, 0.5f) * 2.0f;
    const float g = (std::max(progress, 0.5f) - 0.5f) * 2.0f;
    d.fatigue = std::max(0.0f, m_Plan.startFatigue - m_Plan.halfHappiness * f - m_Plan.bonusSum * g);
    if (!Tick(kPhaseNight, dt)) return;
    // During the first half, each second starts the Happiness effect and sends a number from the
    // Happiness bar to the Fatigue bar. During the second half, each shown bonus item gets its
    // effect and its value.
    if (progress < 0.5f) {
        if (m_pHappinessBar) StartEffectAt(g_ModuleEffects[kFxProgressRadost], m_pHappinessBar->GetIconPosition());
        if (m_Plan.halfHappiness > 0.0f) FloatNumber(m_pHappinessBar, kSoaringIconHappiness, 0, m_pFatigueBar);
        return;
    }
    for (int i = 0; i < kBonusSlots; ++i) {
        if (!m_pItems[i] || !m_pPlates[i]) continue;
        StartEffectAt(m_pEffects[i], m_ItemPos[i]);
        FloatNumberAt(m_ItemPos[i], kSoaringIconHappiness, static_cast<int>(m_BonusValue[i]));
    }
}

// The new day has just begun (the character's day events have run).
void CNightCalculations::StepNewDay(CPersonage& p)
{
    SPersonageData& d = p.Data();
    // If the plan loses any morning, the day enters the morning state. The timer is that
    // percentage of the day: a loss of 25 with a day length of 24 gives 6. Otherwise the night
    // closes here, and the news opens behind the blind when the level count reports some.
    d.fatigue = std::max(0.0f, d.fatigue - kWakeUpRest);
    if (m_Plan.morningLoss > 0.0f) {
        d.dayState = CPersonage::kDayMorning;
        d.morningTimer = m_Plan.morningLoss / 100.0f * d.dayLength;
        return;
    }
    d.dayState = CPersonage::kDayIdle;
    Close();
    if (const int news = p.CountDayForLevel()) {
        if (g_overlayBlind) g_overlayBlind->StartOpening(10.0f);
        p.OpenNews(news);
    }
}

// The lost morning: the remainder of Fatigue first, then the hunger.
void CNightCalculations::StepMorning(float dt, CPersonage& p)
{
    const SPersonageData& d = p.Data();
    if (!Tick(kPhaseMorning, dt)) return;
    // The remainder number shows only while the timer is still above 0.35 times the morning loss;
    // with a loss of 25, that threshold is 8.75.
    if (m_Plan.remainder > 0.0f && d.morningTimer > 0.35f * m_Plan.morningLoss)
        FloatNumber(m_pFatigueBar, kSoaringIconFatigue, -static_cast<int>(m_Plan.remainder), nullptr);
    if (m_Plan.hungerPenalty > 0.0f && d.morningTimer > 0.0f) {
        FloatNumber(m_pSatietyBar, kSoaringIconSatiety, -static_cast<int>(m_Plan.hungerPenalty), nullptr);
        // The hunger effect starts once per night. The flag stays set until Close clears it.
        if (!m_WorkFlags[1] && m_pSatietyBar) {
            StartEffectAt(g_ModuleEffects[kFxProgressGolod], m_pSatietyBar->GetIconPosition());
            m_WorkFlags[1] = 1;
        }
    }
}
