// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColorPreset.h"

#include "ColorObj.h"
#include "ColorWinMoreFlex.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Random.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
const wchar_t* const kModels = L"Vm_hue_menu_01.QELM";
const wchar_t* const kTriggers = L"Vm_hue_menu_01.QELT";
constexpr int kModelFlags = 11;
constexpr int kTriggerFlags = 9;

const CColorPreset::SParts& Parts()
{
    // Names for the five-swatch card, in SParts order: swatch, frame, pressed, pressed frame,
    // trigger. They are built once, on first use.
    static const CColorPreset::SParts parts{L"color_preset_A_def", L"color_preset_K_def", L"color_preset_A_down",
                                            L"color_preset_K_down", L"color_preset_K_T"};
    return parts;
}

template <class T> void Destroy(T*& p)
{
    // Setting the pointer to null after deleting lets Release run again safely, as it does in
    // CreateWith and later in the destructor.
    delete p;
    p = nullptr;
}
} // namespace

CColorPreset::CColorPreset()
{
    m_colors.fill(SColorRGBA{1.0f, 1.0f, 1.0f, 1.0f});
    m_offsets = {qelmath::Vec3(-1, 0, 48), qelmath::Vec3(-1, 0, 28), qelmath::Vec3(-1, 0, 3),
                 qelmath::Vec3(-1, 0, -22), qelmath::Vec3(-1, 0, -42)};
}

// The qualified call names the base Release; during destruction a virtual call would reach the
// same function anyway.
CColorPreset::~CColorPreset() { CColorPreset::Release(); }

void CColorPreset::Release()
{
    Destroy(m_panel);
    Destroy(m_cardTrigger);
    Destroy(m_swatchColor);
    Destroy(m_swatchFrame);
    Destroy(m_pressedColor);
    Destroy(m_pressedFrame);
    for (auto*& t : m_swatchTriggers) Destroy(t);
}

qelgame::CStaticObject3D* CColorPreset::LoadModel(const wchar_t* name)
{
    auto* model = new qelgame::CStaticObject3D(m_core);
    // A result of 0 or below is a failure: the model is freed and null returned, and callers check
    // for null.
    if (model->LoadModel(kModels, name, kModelFlags, 0) <= 0) {
        delete model;
        return nullptr;
    }
    model->SetRender2D(0);
    return model;
}

qelgame::CTriangleObject3D* CColorPreset::LoadTrigger(const wchar_t* name)
{
    auto* trigger = new qelgame::CTriangleObject3D(m_core);
    // Unlike models, a trigger load result of 0 is accepted; only a negative result fails.
    if (trigger->LoadModel(kTriggers, name, kTriggerFlags, 0) < 0) {
        delete trigger;
        return nullptr;
    }
    return trigger;
}

void CColorPreset::Create(qelgame::CGameCore* core) { CreateWith(core, Parts()); }

void CColorPreset::CreateWith(qelgame::CGameCore* core, const SParts& parts)
{
    m_core = core;
    // Releasing first means a second Create frees the earlier parts instead of keeping them.
    Release();
    m_panel = LoadModel(L"panel_kartochka_def");
    m_cardTrigger = LoadTrigger(L"panel_kartochka_T");
    m_swatchFrame = LoadModel(parts.frame);
    m_swatchColor = LoadModel(parts.swatch);
    m_pressedColor = LoadModel(parts.pressed);
    m_pressedFrame = LoadModel(parts.pressedFrame);
    // The card is marked created even when some parts failed to load.
    m_created = 1;
    // Only used slots get a random colour, with hue 0..360, saturation 0.8..1.0 and light
    // 0.45..0.55. On the four-slot card, colour 4 stays white.
    for (int i = 0; i < m_usedSlots; ++i) {
        const float u1 = qel::Rand01(), u2 = qel::Rand01(), u3 = qel::Rand01();
        m_colors[static_cast<size_t>(i)] = HslToRgba(360.0f * u3, 0.8f + 0.2f * u2, 0.45f + 0.1f * u1);
    }
    // Each used slot loads its own trigger from the same name, so each trigger can sit over its
    // own swatch.
    for (int i = 0; i < m_usedSlots; ++i) m_swatchTriggers[static_cast<size_t>(i)] = LoadTrigger(parts.trigger);
}

int CColorPreset::LiveSwatches(std::array<int, kSlots>& out) const
{
    // For example, kModeTwo fills out with 1 and 3 and returns 2. An unknown mode returns 0, so
    // nothing is drawn or tested.
    switch (m_mode) {
    case kModeOne: out[0] = 2; return 1;
    case kModeTwo: out[0] = 1; out[1] = 3; return 2;
    case kModeThree: out[0] = 0; out[1] = 2; out[2] = 4; return 3;
    case kModeFour: for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = i; return 4;
    default: return 0;
    }
}

void CColorPreset::SetModeForColorCount(int colorCount)
{
    // The selection becomes the first live swatch of the new mode. Counts other than 1..3 leave
    // both mode and selection unchanged.
    switch (colorCount) {
    case 1: m_mode = kModeOne; m_selected = 2; break;
    case 2: m_mode = kModeTwo; m_selected = 1; break;
    case 3: m_mode = kModeThree; m_selected = 0; break;
    default: break;
    }
}

SColorRGBA& CColorPreset::SelectedColor()
{
    // An out-of-range selection such as -1 falls back to colour 0.
    return m_colors[static_cast<size_t>(m_selected >= 0 && m_selected < kSlots ? m_selected : 0)];
}

void CColorPreset::HandleInput(qelgame::CMouseCursor* cursor)
{
    // Hover is cleared on each call, so it stays -1 when there is no cursor or no hit.
    m_hover = -1;
    if (!cursor) return;
    const qelmath::Vec3 point = cursor->GetPosition3D(1);
    std::array<int, kSlots> live{};
    const int count = LiveSwatches(live);
    for (int n = 0; n < count; ++n) {
        const int i = live[static_cast<size_t>(n)];
        const qelgame::CTriangleObject3D* trigger = m_swatchTriggers[static_cast<size_t>(i)];
        // Triggers are tested at the positions Render last gave them.
        if (!trigger || !trigger->PickOrthoPointY(point, 1)) continue;
        m_hover = i;
        // Input can only be non-null when m_core is set, so the sound call below can use m_core.
        const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
        // Selection happens on button release, not on press.
        if (input && input->IsButton(0, qelcore::INPUT_RELEASED)) {
            m_selected = i;
            if (m_core->GetSound()) m_core->GetSound()->Play(L"Obraz", 0.0f, 1);
            if (m_owner) m_owner->SetSlidersFromColor(m_colors[static_cast<size_t>(i)]);
        }
        // The first hit ends the test, so where triggers overlap, the earlier live swatch wins.
        return;
    }
}

void CColorPreset::SetPosition(qelmath::Vec3 p)
{
    // Only the four shared swatch models move; Render places them again for each swatch it draws.
    for (auto* m : {m_swatchColor, m_swatchFrame, m_pressedColor, m_pressedFrame})
        if (m) m->SetPosition3D(p);
}

void CColorPreset::SetScale(float s)
{
    // Scale is applied on X and Z only, to the four models here and to every trigger below.
    for (auto* m : {m_swatchColor, m_swatchFrame, m_pressedColor, m_pressedFrame})
        if (m) {
            m->SetScaleX(s);
            m->SetScaleZ(s);
        }
    for (auto* t : m_swatchTriggers)
        if (t) {
            t->SetScaleX(s);
            t->SetScaleZ(s);
        }
}

void CColorPreset::SyncSwatch(float)
{
    // The panel copies the trigger's position and its X and Z scale; the dt argument is unused.
    if (!m_panel || !m_cardTrigger) return;
    m_panel->SetPosition3D(m_cardTrigger->GetPosition3D());
    m_panel->SetScaleX(m_cardTrigger->GetScaleX());
    m_panel->SetScaleZ(m_cardTrigger->GetScaleZ());
}

void CColorPreset::Render(int active)
{
    if (m_panel) m_panel->Render();
    if (!m_cardTrigger) return;
    std::array<int, kSlots> live{};
    const int count = LiveSwatches(live);
    // The card's X scale also scales the offsets. For example, base (10,0,0), scale 0.5 and offset
    // (-1,0,48) put the swatch at (9.5,0,24).
    const float s = m_cardTrigger->GetScaleX();
    const qelmath::Vec3 base = m_cardTrigger->GetPosition3D();
    for (int n = 0; n < count; ++n) {
        const size_t i = static_cast<size_t>(live[static_cast<size_t>(n)]);
        const qelmath::Vec3 q = base + m_offsets[i] * s;
        if (m_swatchTriggers[i]) m_swatchTriggers[i]->SetPosition3D(q);
        SetPosition(q);
        SetScale(s);
        // The pressed pair is drawn only for the selected swatch of the card on the stand.
        const bool pressed = active && m_selected == static_cast<int>(i);
        qelgame::CStaticObject3D* face = pressed ? m_pressedColor : m_swatchColor;
        qelgame::CStaticObject3D* frame = pressed ? m_pressedFrame : m_swatchFrame;
        if (face) face->RenderShadow(0, 0, 1.0f, CColorObj::ToArgb(m_colors[i]));
        if (frame) frame->Render();
        // The hover overlay reuses the swatch colour model at the position just set for this
        // swatch.
        if (m_hover == static_cast<int>(i) && m_swatchColor) m_swatchColor->RenderAsOverlay(1.0f);
    }
}
