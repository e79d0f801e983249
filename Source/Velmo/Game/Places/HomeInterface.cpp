// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen: building, opening and releasing it, the home-stuff catalogue; its
// frame (the panel's slide, the seven buttons, the pending action: kitchen or wardrobe,
// the pet and the sparkles) and its drawing (the room from the furnishing slots, the
// kitchen faded and zoomed in over it, the panel, the shared bars, the wardrobe and the pet).
#include "HomeInterface.h"

#include "ApplyBezierTween.h"
#include "Blind.h"
#include "BootyWin.h"
#include "ColorObj.h"
#include "Item.h"
#include "Kitchen.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Place.h"
#include "PlaceInterface.h"
#include "PlaceTutorial.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "Effect/ParticleEffect.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUIButton.h"

// These hooks are set from outside. Without a wardrobe maker LoadForm builds no wardrobe, and
// without a network opener OpenBook does nothing.
std::unique_ptr<IHomeWardrobe> (*CHomeInterface::s_makeWardrobe)(qelgame::CGameCore*, CHomeInterface*) = nullptr;
ICurtainTarget* (*CHomeInterface::s_openSocialNetwork)(CHomeInterface*) = nullptr;
// The kitchen's fade runs from 0 to 1: at 0 only the room shows, and at 1 the kitchen is fully in.
// It is static, so every instance shares it.
float CHomeInterface::s_kitchenFade = 0.0f;

namespace {

// The array is indexed by the button enum. BindButtons, the tutorial and HomeButton all look
// buttons up by kSleep, kExit and the rest, so its order must match the enum.
constexpr const wchar_t* kButtonNames[CHomeInterface::kButtonCount] = {L"BBook", L"BSleep", L"BEat", L"BRest",
                                                                      L"BWear", L"BAwards", L"BExit"};
// Each name gives two children: "Sleep" gives BackSleep and IconSleep. m_backs must have no more
// than five entries.
constexpr const wchar_t* kActionNames[5] = {L"Sleep", L"Eat", L"Rest", L"Wear", L"Book"};

} // namespace

CHomeInterface::CHomeInterface(qelgame::CGameCore* core, CPlace* place)
    : qelgame::CGUIForm(core), m_place(place)
{
    // The screen stays hidden until Open.
    SetVisible(0);
}

// The qualified call runs this class's Release, which deletes the sparkles and drops the wardrobe.
CHomeInterface::~CHomeInterface() { CHomeInterface::Release(); }

void CHomeInterface::FindChildren()
{
    // A child that is not found leaves a null slot, and every user checks for it.
    for (int b = 0; b < kButtonCount; ++b) m_buttons[static_cast<size_t>(b)] = GetChildAs<qelgame::CGUIButton>(kButtonNames[b]);
    for (size_t i = 0; i < m_backs.size(); ++i) {
        m_backs[i] = GetChild(std::wstring(L"Back") + kActionNames[i]);
        m_icons[i] = GetChild(std::wstring(L"Icon") + kActionNames[i]);
    }
    m_back = GetChild(L"Back");
    m_backPanel = GetChild(L"BackPanel");
    m_buyWin = GetChild(L"BuyAppartmentWin");
    m_buyButton = GetChild(L"BBuyAppartment");
}

void CHomeInterface::BindButtons()
{
    BindClick(kButtonNames[kSleep], [this] { Sleep(); });
    BindClick(kButtonNames[kEat], [this] { OpenKitchen(); });
    BindClick(kButtonNames[kRest], [this] { Rest(); });
    BindClick(kButtonNames[kBook], [this] { OpenBook(); });
    BindClick(kButtonNames[kWear], [this] {
        m_tween.StartBack();
        m_pending = kPendingWear;
    });
    BindClick(kButtonNames[kAwards], [this] { OpenAwards(); });
    BindClick(kButtonNames[kExit], [this] { Leave(); });
}

void CHomeInterface::LoadForm()
{
    // Releasing first drops the old child pointers, the wardrobe and the sparkles before the form
    // loads again.
    Release();
    // A failed load is logged, but the rest still runs, so the wardrobe and the pet are built with
    // null buttons.
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"Load %s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        FindChildren();
        BindButtons();
        if (auto* awards = m_buttons[kAwards]) {
            const float x = awards->GetPosition3D().x;
            // The record holds start, overshoot and rest x values. With the button at x = 700,
            // awards slides in from 950, passes 670 and settles at 700.
            m_awardsRecord = {x + 250.0f, x - 30.0f, x};
        }
        if (auto* exit = m_buttons[kExit]) {
            const float x = exit->GetPosition3D().x;
            // The exit button works the same way: at x = 700 it comes from 1050, passes 690 and
            // settles at 700.
            m_exitRecord = {x + 350.0f, x - 10.0f, x};
        }
        // The buy window and its button are moved 158 down along Z on every successful load.
        if (m_buyWin) m_buyWin->AddPositionZ3D(-158.0f);
        if (m_buyButton) m_buyButton->AddPositionZ3D(-158.0f);
    }
    if (s_makeWardrobe) m_wardrobe = s_makeWardrobe(m_core, this);
    SetVisible(0);
    // Zero makes the next visible Update see a change of visibility and restart the panel's slide.
    m_wasVisible = 0;
    m_tween.SetSpeed(1.5f);
    m_pet.Load(m_core);
    m_pending = kPendingNone;
    m_pet.Reset();
    SetVisible(0);
}

void CHomeInterface::Release(int flags)
{
    qelgame::CGUIForm::Release(flags);
    // The children go with the form, so the pointers to them are cleared.
    m_buttons = {};
    m_backs = {};
    m_icons = {};
    m_back = m_backPanel = m_buyWin = m_buyButton = nullptr;
    m_wardrobe.reset();
    m_pet.Release();
    // The sparkles are clones made in RenderRoom and owned here, so they are deleted one by one.
    for (auto* fx : m_sparkles) delete fx;
    m_sparkles.clear();
}

void CHomeInterface::Open()
{
    SetVisible(1);
    // Each visit starts in the room, whatever the last one was doing.
    m_pending = kPendingNone;
    s_kitchenFade = 0.0f;
    if (g_pKitchen) g_pKitchen->SetOwner(this);
    if (!g_pPersonage) return;
    g_pPersonage->Data().homeSwitch = 1;
    // The pet is owned only when the requirement check returns exactly 1.
    m_pet.SetOwned(IsRequirementSatisfied(L"Raccoon") == 1 ? 1 : 0);
}

void CHomeInterface::LoadHomeStuff(qelgame::CGameCore* core, const wchar_t* path)
{
    // The catalogue is emptied first, so a failed load leaves it empty rather than stale.
    ReleaseHomeStuff();
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) {
        qelcore::InitError(L"Load XML file %s", path);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    // Every child element, whatever its name, becomes one object keyed by its item id.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        auto* object = new CColorObj(core, e);
        // A repeated id keeps the first object.
        if (!g_StuffObjects.emplace(object->GetItemID(), object).second) delete object;
    }
}

void CHomeInterface::ReleaseHomeStuff()
{
    // g_StuffObjects owns its objects, so each is deleted before the map is cleared.
    for (auto& [id, object] : g_StuffObjects) delete object;
    g_StuffObjects.clear();
}

int CHomeInterface::Load(int flags)
{
    // Load reports 1 whatever the parts report; UnLoad does the same.
    qelgame::CGUIForm::Load(flags);
    if (m_wardrobe) m_wardrobe->Load(flags);
    for (auto& [id, object] : g_StuffObjects) object->LoadParts(flags);
    if (g_pKitchen) g_pKitchen->Load(flags);
    return 1;
}

int CHomeInterface::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    if (m_wardrobe) m_wardrobe->UnLoad(flags);
    for (auto& [id, object] : g_StuffObjects) object->UnLoadParts(flags);
    if (g_pKitchen) g_pKitchen->UnLoad(flags);
    return 1;
}

void CHomeInterface::ReInit()
{
    qelgame::CGUIForm::ReInit();
    if (m_wardrobe) m_wardrobe->ReInit();
}

namespace {

// The panel slides along Z from -600, passes 150 and rests at 0.
constexpr TweenRecord kPanelRecord{-600.0f, 150.0f, 0.0f};
// The fade rate is per second, so 0 to 1 takes 1/7 s, about 0.14 s.
constexpr float kKitchenFadeSpeed = 7.0f;
constexpr float kMaxRestHours = 10.0f;

constexpr int kTutorialShowPanel = 0;
constexpr int kTutorialShowPanelAgain = 8;
constexpr int kTutorialSleep = 9;
constexpr int kTutorialLeave = 1;

// The button index is used directly as the mark HomeButton checks, so both enums must share the
// same order.
EHomeButton MarkOf(int button) { return static_cast<EHomeButton>(button); }

} // namespace

int CHomeInterface::Update(float dt, qelgame::CMouseCursor* cursor)
{
    const int visible = GetVisible();
    if (visible) {
        // Only the frame on which the screen turns visible restarts the slide. m_wasVisible is
        // stored below even while hidden.
        if (visible != m_wasVisible) {
            m_tween.Reset();
            m_tween.Start();
        }
        m_tween.Update(dt);
        SlidePanel();
        // Without a personage the step is -1, which matches no tutorial step.
        const int step = g_pPersonage ? g_pPersonage->Data().tutorialStep : -1;
        // The first hint sends the player out to the city, the second to bed; neither box hides a button.
        if (m_tween.GetState() == CManipulator::kAtEnd && (step == kTutorialShowPanel || step == kTutorialShowPanelAgain))
            TutorialShowNextHintAt(m_buttons[step == kTutorialShowPanel ? kExit : kSleep],
                                   {m_buttons[kBook], m_buttons[kSleep], m_buttons[kEat], m_buttons[kRest],
                                    m_buttons[kWear], m_buttons[kAwards], m_buttons[kExit]});
        UpdateButtons(dt, cursor);   // a click runs its button's action
        if (m_wardrobe) m_wardrobe->Update(dt, cursor);
        if (g_pKitchen) g_pKitchen->Update(dt, cursor);
        // StepPending runs after the buttons, so a click's pending action starts in the same
        // frame.
        StepPending(dt);
        m_pet.Update(dt);
        UpdateSparkles(dt);
    }
    m_wasVisible = visible;
    return 0;
}

void CHomeInterface::SlidePanel()
{
    // The panel parts all share kPanelRecord and move along Z; awards and exit slide along X with
    // their own records.
    ApplyBezierTween(m_tween, kPanelRecord, m_backPanel, ETweenAxis::Z);
    for (size_t i = 0; i < m_backs.size(); ++i) {
        ApplyBezierTween(m_tween, kPanelRecord, m_backs[i], ETweenAxis::Z);
        ApplyBezierTween(m_tween, kPanelRecord, m_icons[i], ETweenAxis::Z);
    }
    for (EButton b : {kSleep, kEat, kRest, kWear, kBook}) ApplyBezierTween(m_tween, kPanelRecord, m_buttons[b], ETweenAxis::Z);
    ApplyBezierTween(m_tween, m_awardsRecord, m_buttons[kAwards], ETweenAxis::X);
    ApplyBezierTween(m_tween, m_exitRecord, m_buttons[kExit], ETweenAxis::X);
}

// A button whose mark is 0 is greyed out and never updated, so it cannot be pressed.
void CHomeInterface::UpdateButtons(float dt, qelgame::CMouseCursor* cursor)
{
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    for (int b = 0; b < kButtonCount; ++b) {
        qelgame::CGUIButton* button = m_buttons[static_cast<size_t>(b)];
        if (button && fields.HomeButton(MarkOf(b))) button->Update(dt, cursor);
    }
}

// The curtain is free only when there is a blind and a place and the blind's alpha is exactly 0.
bool CHomeInterface::CurtainFree() const { return g_blind && m_place && g_blind->m_alpha == 0.0f; }

void CHomeInterface::StartCurtain(int slot, ICurtainTarget* target)
{
    if (!CurtainFree()) return;
    // The target is put into its slot before the blind starts.
    g_blind->m_slots[slot] = target;
    g_blind->Start(1.0f, 7.0f, 0.1f, m_place);
}

// Without a fridge there is nothing to eat: the player is told where to get one.
void CHomeInterface::OpenKitchen()
{
    // A negative fridge level means there is no fridge.
    if (g_pPersonage && CKitchen::FridgeLevel(CPersonageFields(g_pPersonage->Data()).FridgeModel()) < 0) {
        ShowMessage(L"NoFridge", 1);
        return;
    }
    // The panel slides out, and StepPending then fades the kitchen in.
    m_tween.StartBack();
    m_pending = kPendingEat;
}

// Every way out of the home waits for a free curtain: a busy one would drop the
// change of screen while the day state had already changed.
void CHomeInterface::Sleep()
{
    if (!g_pPersonage || !CurtainFree()) return;
    SPersonageData& d = g_pPersonage->Data();
    if (d.tutorialStep == kTutorialSleep) TutorialFinishHint();
    // With no day time left the day turns to night; otherwise it turns to falling asleep.
    d.dayState = d.dayTimeLeft <= 0.0f ? CPersonage::kDayNight : CPersonage::kDayFallingAsleep;
    StartCurtain(CBlind::kSlotMainFrame, CPlaceInterface::s_cityMapTarget);
}

// Day time turns into happiness and rest, hour for hour; the needs stay within 0..100.
void CHomeInterface::Rest()
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    if (d.dayTimeLeft <= 0.0f) {
        ShowMessage(L"DayTimeIsOver", 1);
        if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Konec_dnya", 0.0f, 1);
        return;
    }
    // For example, 4 hours left rests 4 hours and leaves 0. With 15 hours left, 10 hours are
    // rested and 5 remain; happiness rises and fatigue falls by the same amount.
    const float hours = std::min(kMaxRestHours, d.dayTimeLeft);
    d.dayTimeLeft -= hours;
    d.happiness = std::clamp(d.happiness + hours, 0.0f, 100.0f);
    d.fatigue = std::clamp(d.fatigue - hours, 0.0f, 100.0f);
    g_pPersonage->MoveHudBarsSmoothly();
    g_pPersonage->SetFlagByName(L"SubTaskRelaxAtHome");
}

void CHomeInterface::OpenBook()
{
    if (!CurtainFree() || !s_openSocialNetwork) return;
    ICurtainTarget* network = s_openSocialNetwork(this);
    if (!network) return;
    // The day state turns idle only after a network target exists and the curtain has started.
    StartCurtain(CBlind::kSlotPacebook, network);
    if (g_pPersonage) g_pPersonage->Data().dayState = CPersonage::kDayIdle;
}

void CHomeInterface::OpenAwards()
{
    if (!CurtainFree() || !g_pPersonage || !g_pBootyWin) return;
    g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    // CurtainFree has already required m_place, so it is set here.
    g_pBootyWin->SetReturnPlace(m_place->m_buildingType);
    StartCurtain(CBlind::kSlotBooty, g_pBootyWin);
}

void CHomeInterface::Leave()
{
    if (!g_pPersonage || !CurtainFree()) return;
    if (g_pPersonage->Data().tutorialStep == kTutorialLeave) TutorialFinishHint();
    g_pPersonage->Data().dayState = CPersonage::kDayIdle;
    StartCurtain(CBlind::kSlotMainFrame, CPlaceInterface::s_cityMapTarget);
}

void CHomeInterface::StepPending(float dt)
{
    const bool idle = m_tween.GetState() == CManipulator::kIdle;
    // Eating returns early: the panel is not brought back, and the kitchen fades in at 7 per
    // second.
    if (m_pending == kPendingEat) {
        s_kitchenFade = std::min(1.0f, s_kitchenFade + kKitchenFadeSpeed * dt);
        return;
    }
    // The wardrobe shows only once the panel has fully slid out and the tween is idle.
    if (m_pending == kPendingWear && idle) {
        // Without a wardrobe the panel simply comes back.
        if (!m_wardrobe) m_pending = kPendingNone;
        else if (!m_wardrobe->IsShown()) m_wardrobe->Show();
    }
    // With nothing pending and the panel out, the panel slides back in.
    if (m_pending == kPendingNone && idle) m_tween.Start();
    // In every case except eating, the kitchen fades out, never below 0.
    s_kitchenFade = std::max(0.0f, s_kitchenFade - kKitchenFadeSpeed * dt);
}

void CHomeInterface::UpdateSparkles(float dt)
{
    // i advances only past a kept effect, because erasing moves the next effect into slot i.
    for (size_t i = 0; i < m_sparkles.size();) {
        Embervane::CParticleEffect* fx = m_sparkles[i];
        fx->Update(dt, nullptr);
        if (fx->IsEffectWorkEnd()) {
            delete fx;
            m_sparkles.erase(m_sparkles.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

namespace {
constexpr int kHiddenRoomItem = 24001;   // kept in the record, never drawn in the room
constexpr int kSparkleSlots[] = {34, 35, 36};
constexpr float kKitchenZoom = 0.3f;
} // namespace

void CHomeInterface::RenderRoom(bool sparkles)
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    for (const SFurnishing& slot : d.homeStuff) {
        // Empty slots (-1), kHiddenRoomItem and ids missing from the catalogue are all skipped.
        if (slot.itemId == -1 || slot.itemId == kHiddenRoomItem) continue;
        const auto found = g_StuffObjects.find(slot.itemId);
        if (found == g_StuffObjects.end()) continue;
        CColorObj* object = found->second;
        // Each slot holds eight colours: the first four go to one colour set and the next four to
        // the second.
        object->SetColor(slot.colors[0], slot.colors[1], slot.colors[2], slot.colors[3]);
        object->SetColor2(slot.colors[4], slot.colors[5], slot.colors[6], slot.colors[7]);
        object->Render();
    }
    if (!sparkles) return;
    CPersonageFields fields(d);
    Embervane::CParticleEffect* prototype = g_ModuleEffects[kFxProsto1];
    for (int slot : kSparkleSlots) {
        // The mark refers into the personage data. It is cleared before the effect is built, so
        // each mark gives at most one burst, even when no effect can be made.
        int32_t& mark = fields.SparkleMark(slot);
        if (!mark) continue;
        mark = 0;
        // Slots 34 to 36 index homeStuff directly, so it must hold at least 37 entries.
        const auto found = g_StuffObjects.find(d.homeStuff[slot].itemId);
        if (!prototype || found == g_StuffObjects.end()) continue;
        Embervane::CParticleEffect* fx = prototype->Clone();
        if (!fx) continue;
        fx->Clear();
        fx->Start(1);
        // The clone starts at its furnishing object's position, and m_sparkles owns it from here
        // on.
        fx->SetPosition3D(found->second->GetPosition3D());
        m_sparkles.push_back(fx);
    }
}

void CHomeInterface::RenderKitchen()
{
    if (!g_pKitchen) return;
    // The kitchen is drawn on every frame; at fade 0 its alpha is 0.
    if (!g_pKitchen->GetVisible()) g_pKitchen->SetVisible(1);
    g_pKitchen->SetAlpha(s_kitchenFade);
    g_pKitchen->SetStuffAlpha(s_kitchenFade);
    // Scale falls from 1.3 at fade 0 to 1 at fade 1, with half fade giving 1.15, so the kitchen
    // zooms in as it appears.
    const float s = 1.0f + (1.0f - s_kitchenFade) * kKitchenZoom;
    g_pKitchen->SetScale(qelmath::Vec3(s, s, s));
    g_pKitchen->Render();
    g_pKitchen->RenderStuff();
}

void CHomeInterface::RenderPanel()
{
    for (int b = 0; b < kButtonCount; ++b) {
        qelgame::CGUIButton* button = m_buttons[static_cast<size_t>(b)];
        if (!button) continue;
        const bool usable =
            g_pPersonage && CPersonageFields(g_pPersonage->Data()).HomeButton(static_cast<EHomeButton>(b));
        // Unusable buttons are drawn at half alpha, matching UpdateButtons, which does not update
        // them.
        button->SetAlpha(usable ? 1.0f : 0.5f);
    }
    // Draw order is back, fridge, panel, backs and icons, buttons, and the kitchen's back button
    // on top.
    if (m_back) m_back->Render();
    if (g_pKitchen) g_pKitchen->RenderFridge();
    if (m_backPanel) m_backPanel->Render();
    for (size_t i = 0; i < m_backs.size(); ++i) {
        if (m_backs[i]) m_backs[i]->Render();
        if (m_icons[i]) m_icons[i]->Render();
    }
    for (auto* button : m_buttons)
        if (button) button->Render();
    if (g_pKitchen) g_pKitchen->RenderBackButton();
}

int CHomeInterface::Render()
{
    if (!GetVisible()) return 0;
    // The room and its sparkles are drawn first, so the kitchen fades over them; the bars,
    // wardrobe, sign and pet come after.
    RenderRoom(true);
    for (auto* fx : m_sparkles) fx->Render();
    RenderKitchen();
    RenderPanel();
    CPlaceInterface::RenderBars();
    if (m_wardrobe) m_wardrobe->Render();
    // The sign belongs to the room: it fades out as the kitchen comes in.
    const float signAlpha = 1.0f - s_kitchenFade;
    for (qelgame::CGUIBaseObject* sign : {m_buyWin, m_buyButton}) {
        // For example, a fade of 0.25 gives the sign alpha 0.75; at full fade the sign is not
        // drawn.
        if (!sign || signAlpha <= 0.0f) continue;
        sign->SetAlpha(signAlpha);
        sign->Render();
    }
    m_pet.Render();
    return 0;
}
