// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorWinMoreFlex.h"

#include "ExchangeSort.h"

#include "ColorObj.h"
#include "ColorPreset.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

namespace {
const wchar_t* const kLayout = L"Data\\Velmo\\XMLs\\ColorWinMoreFlex.xml";
} // namespace

ICurtainTarget* CColorWinMoreFlex::s_cityMapTarget = nullptr;
ICurtainTarget* CColorWinMoreFlex::s_bodyChooserTarget = nullptr;
ICurtainTarget* CColorWinMoreFlex::s_mainMenuTarget = nullptr;
int CColorWinMoreFlex::s_lastPresetsState = CCurveMan::kIdle;
float CColorWinMoreFlex::s_rememberedPresetsZ = 0.0f;
bool CColorWinMoreFlex::s_hasRememberedZ = false;

CColorWinMoreFlex::CColorWinMoreFlex(qelgame::CGameCore* core) : qelgame::CGUIForm(core, nullptr)
{
    using V = qelmath::Vec3;
    using L = std::initializer_list<V>;
    m_curves[kMain] = std::make_unique<CCurveMan>(3.0f, L{V(0, 0, -600), V(0, 0, 150), V(0, 0, 0)});
    m_curves[kPanel] = std::make_unique<CCurveMan>(4.0f, L{V(0, 0, -600), V(0, 0, 150), V(0, 0, 0)});
    m_curves[kBackButton] = std::make_unique<CCurveMan>(3.0f, L{V(630, 0, 0), V(120, 0, 0), V(150, 0, 0)});
    m_curves[kTickets] = std::make_unique<CCurveMan>(3.0f, L{V(-330, 0, 0), V(120, 0, 0), V(0, 0, 0)});
    m_curves[kPresets] = std::make_unique<CCurveMan>(3.0f, L{V(660, 0, 0), V(180, 0, 0), V(300, 0, 0)});
    m_curves[kObject] = std::make_unique<CCurveMan>(3.0f, L{V(-672, 0, -102), V(-222, 0, -102), V(-342, 0, -102)});
}

CColorWinMoreFlex::~CColorWinMoreFlex() { ReleasePresets(); }

void CColorWinMoreFlex::ReleasePresets()
{
    qelgame::CGUIForm::Release(0);
    FindChildren();   // the children are gone: every pointer becomes null
    m_presets.clear();
    m_scroller.reset();
    m_takeCurve.reset();
    m_returnCurve.reset();
    m_drawOrder.clear();
    m_taken = m_prevTaken = m_returning = -1;
}

int CColorWinMoreFlex::LoadFromXml(qelgame::CGameCore* core, int fourSwatches, const wchar_t* presetsPath)
{
    m_core = core;
    ReleasePresets();
    const int result = qelgame::CGUIForm::Load(std::wstring(kLayout), 3);
    if (result < 0) {
        qelcore::InitError(L"Load %s", kLayout);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    }
    FindChildren();
    if (result >= 0) BindButtons();
    if (m_bOk) m_bOk->AddPositionX3D(-70.0f);
    if (m_bGetPreset) m_bGetPreset->AddPositionX3D(70.0f);
    if (presetsPath) m_presets = LoadColorPresets(presetsPath, fourSwatches, core);
    for (auto& card : m_presets) card->SetOwner(this);
    m_presetCount = static_cast<int>(m_presets.size());
    BuildScroller();
    m_drawOrder.assign(static_cast<size_t>(m_presetCount), 0);
    for (int i = 0; i < m_presetCount; ++i) m_drawOrder[static_cast<size_t>(i)] = i;
    m_taken = m_prevTaken = m_returning = -1;
    m_drawObject = 0;
    m_closed = 1;
    SetVisible(0);
    m_characterMode = 0;
    return result < 0 ? result : 0;
}

// The clicks are taken where the frame's Update reaches them: OK both before the
// cards move and once the slides are known, the card request before the cards.
void CColorWinMoreFlex::BindButtons()
{
    m_clicks = {};
    BindClick(L"BOk", [this] { m_clicks.ok = true; });
    BindClick(L"BBack", [this] { m_clicks.back = true; });
    BindClick(L"BGetPreset", [this] { m_clicks.getPreset = true; });
}

void CColorWinMoreFlex::FindChildren()
{
    m_bOk = GetChildAs<qelgame::CGUIButton>(L"BOk");
    m_bBack = GetChild(L"BBack");
    m_bGetPreset = GetChild(L"BGetPreset");
    m_sliderHue = GetChildAs<qelgame::CGUISlider>(L"SliderHue");
    m_sliderSaturation = GetChildAs<qelgame::CGUISlider>(L"SliderSaturation");
    m_sliderLight = GetChildAs<qelgame::CGUISlider>(L"SliderLight");
    m_back0 = GetChild(L"Back0");
    m_back = GetChild(L"Back");
    m_panelDownCurved = GetChild(L"PanelDownCurved");
    m_ticketsBack = GetChild(L"TicketsBack");
    m_presetsBack = GetChild(L"PresetsBack");
    m_stand = GetChild(L"Stand");
    m_sliderNames = {GetChild(L"LHue"), GetChild(L"LSaturation"), GetChild(L"LLight")};
    m_title = GetChild(L"LTitle");
    m_help = GetChild(L"LHelp");
    for (int i = 0; i < 4; ++i) {
        m_substrates[static_cast<size_t>(i)] = GetChild(L"Substrate" + std::to_wstring(i));
        m_names[static_cast<size_t>(i)] = GetChild(L"Name" + std::to_wstring(i));
    }
}

void CColorWinMoreFlex::BuildScroller()
{
    using V = qelmath::Vec3;
    using L = std::initializer_list<V>;
    m_scroller = std::make_unique<CCardScroller>(m_core, m_presetCount);
    // The row runs along the middle of its tray (the layout's PanelDownCurved), and its front
    // card, at 0.85 of the card's size, stands inside the tray's border.
    constexpr float z = -302.0f;
    m_scroller->SetMainCurve(new CCurveMan(
        1.0f, L{V(-300, 0, z), V(-300, 600, z), V(-300, 600, z), V(300, 600, z), V(300, 600, z), V(300, 0, z)}));
    m_scroller->SetScaleCurveA(new CCurveMan(1.0f, L{V(0.45f, 0, 0), V(1.25f, 0, 0), V(0.45f, 0, 0)}));
    // The row's middle stands at depth 600, in front of the window (about 200). A further
    // 600 would put it past the camera (at depth 1000) and the row would never be seen.
    m_scroller->SetOffset(0, 0, z);
    m_scroller->SetSpacing(0.132f);
    m_scroller->SetFollow(16.0f);
    m_scroller->ClearCardObjects();
    // A card whose trigger failed to load has nothing to scroll; the scroller
    // matches its positions to the cards it was given.
    for (auto& card : m_presets)
        if (card->GetCardTrigger()) m_scroller->AppendCardObject(card->GetCardTrigger());
}

CColorPreset* CColorWinMoreFlex::GetPreset(int i) const
{
    return i >= 0 && i < static_cast<int>(m_presets.size()) ? m_presets[static_cast<size_t>(i)].get() : nullptr;
}

int CColorWinMoreFlex::FindPresetByCard(const void* trigger) const
{
    if (!trigger) return -1;
    for (size_t i = 0; i < m_presets.size(); ++i)
        if (m_presets[i]->GetCardTrigger() == trigger) return static_cast<int>(i);
    return -1;
}

qelmath::Vec3 CColorWinMoreFlex::StandPoint() const
{
    if (!m_presetsBack) return {0, 610, 0};
    const qelmath::Vec3& p = m_presetsBack->GetPosition3D();
    return {p.x + 2.0f, 610.0f, p.z - 4.0f};
}

void CColorWinMoreFlex::SetSlidersFromColor(const SColorRGBA& c)
{
    ShowColorOnSliders(c, m_sliderHue, m_sliderSaturation, m_sliderLight);
}

void CColorWinMoreFlex::SortPresetsByDepth()
{
    const size_t n = m_presets.size();
    m_drawOrder.resize(n);
    std::vector<float>& depth = m_depthKeys;   // kept: this runs every frame
    depth.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m_drawOrder[i] = static_cast<int>(i);
        const CColorPreset& card = *m_presets[i];
        // A card whose panel failed goes by its trigger, or at the back without either.
        if (card.GetPanel()) depth[i] = card.GetPanel()->GetPosition3D().y;
        else if (card.GetCardTrigger()) depth[i] = card.GetCardTrigger()->GetPosition3D().y;
        else depth[i] = 0.0f;
    }
    ExchangeSortAscending(depth, m_drawOrder);
}
