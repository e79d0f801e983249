// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorWin.h"

#include "qelcore/Log.h"
#include "qelgame/GUISlider.h"

namespace {
// The layout is loaded with a second argument of 3.
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ColorWin.xml";

// A missing button counts as not clicked; only this frame's click event flag is tested.
bool Clicked(const qelgame::CGUIBaseObject* b)
{
    return b && (b->GetEvent() & qelgame::GUI_EVENT_CLICK) != 0;
}
} // namespace

CColorWin::CColorWin(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr)
{
    using qelmath::Vec3;
    // The main and panel curves move along z only, from -600 out past rest to 150 and then back to
    // 0.
    m_curves[kMain] = std::make_unique<CCurveMan>(3.0f, std::initializer_list<Vec3>{{0, 0, -600}, {0, 0, 150}, {0, 0, 0}});
    // The panel curve has the main curve's points but a first argument of 4 instead of 3.
    m_curves[kPanel] = std::make_unique<CCurveMan>(4.0f, std::initializer_list<Vec3>{{0, 0, -600}, {0, 0, 150}, {0, 0, 0}});
    // These three curves move along x only; MoveWidgets reads only their x.
    m_curves[kBackButton] = std::make_unique<CCurveMan>(3.0f, std::initializer_list<Vec3>{{630, 0, 0}, {120, 0, 0}, {150, 0, 0}});
    m_curves[kTickets] = std::make_unique<CCurveMan>(3.0f, std::initializer_list<Vec3>{{-330, 0, 0}, {120, 0, 0}, {0, 0, 0}});
    m_curves[kPresets] = std::make_unique<CCurveMan>(3.0f, std::initializer_list<Vec3>{{660, 0, 0}, {180, 0, 0}, {300, 0, 0}});
}

CColorWin::~CColorWin() = default;

int CColorWin::LoadFromXml()
{
    // When loading fails, the error is logged but the children are still looked up, so the widget
    // pointers stay null where widgets are missing.
    const int result = Load(std::wstring(kLayout), 3);
    if (result < 0) {
        qelcore::InitError(L"Load %s", kLayout);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    FindChildren();
    // The form starts hidden, and Update does nothing until a caller makes it visible.
    SetVisible(0);
    // Any result of zero or more becomes 0; for example, a load that returns 2 reports 0.
    return result < 0 ? result : 0;
}

void CColorWin::FindChildren()
{
    m_bOk = GetChild(L"BOk");
    m_bBack = GetChild(L"BBack");
    m_back = GetChild(L"Back");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
    m_ticketsBack = GetChild(L"TicketsBack");
    m_presetsBack = GetChild(L"PresetsBack");
    m_sliderHue = GetChildAs<qelgame::CGUISlider>(L"SliderHue");
    m_sliderSaturation = GetChildAs<qelgame::CGUISlider>(L"SliderSaturation");
    m_sliderLight = GetChildAs<qelgame::CGUISlider>(L"SliderLight");
}

void CColorWin::Close()
{
    // Each curve runs back toward its first point; Update then hides the form once the main curve
    // is idle.
    for (auto& c : m_curves)
        if (c) c->StartBack();
}

int CColorWin::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // While the form is hidden, its curves do not advance.
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);
    // Buttons answer only once the window has fully slid in.
    if (m_curves[kMain]->GetState() == CCurveMan::kAtEnd && (Clicked(m_bOk) || Clicked(m_bBack))) Close();
    // Widgets move after the click test, so a Close called in this frame takes effect in this same
    // update.
    MoveWidgets(dt);
    // The form is hidden once the main curve is idle, that is, once it has run back after Close.
    if (m_curves[kMain]->GetState() == CCurveMan::kIdle) SetVisible(0);
    return 0;
}

void CColorWin::MoveWidgets(float dt)
{
    auto z = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionZ3D(v); };
    auto x = [](qelgame::CGUIBaseObject* w, float v) { if (w) w->SetPositionX3D(v); };
    for (auto& c : m_curves) c->Update(dt);
    const float mainZ = m_curves[kMain]->GetCurrentPoint().z;
    // The OK button, the sliders and the back panel all share the main curve's z, so they slide
    // together.
    for (qelgame::CGUIBaseObject* w : {m_bOk, static_cast<qelgame::CGUIBaseObject*>(m_sliderHue),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderSaturation),
                                       static_cast<qelgame::CGUIBaseObject*>(m_sliderLight), m_back})
        z(w, mainZ);
    z(m_panelDownCurved, m_curves[kPanel]->GetCurrentPoint().z);
    // Only x is set here, so these widgets keep the y and z that the layout gave them.
    x(m_bBack, m_curves[kBackButton]->GetCurrentPoint().x);
    x(m_ticketsBack, m_curves[kTickets]->GetCurrentPoint().x);
    x(m_presetsBack, m_curves[kPresets]->GetCurrentPoint().x);
}

int CColorWin::Render()
{
    // A hidden form draws nothing, but Render still returns 0.
    if (GetVisible()) qelgame::CGUIForm::Render();
    return 0;
}
