// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bar.h"

#include <algorithm>
#include <cwctype>
#include <limits>

#include "Effect/ParticleEffect.h"
#include "HintRecord.h"
#include "UniHint.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TextManager.h"
#include "qelgame/TriangleObject3D.h"

using qelmath::Vec3;

// Template for the burst when a bar fills; each bar clones it into its own m_full, and while it is
// null no bar plays a full effect.
Embervane::CParticleEffect* g_barFullEffect = nullptr;

namespace {

// Nulls the pointer after deleting, so releasing twice, as LoadFromFile followed by the destructor
// can, deletes nothing twice.
template <class T>
void Destroy(T*& p)
{
    delete p;
    p = nullptr;
}

// The source place defaults to where the caller stands, so the log names the failing load rather
// than this helper.
void LogNotLoaded(const std::wstring& what, qelcore::SourcePlace where = qelcore::SourcePlace::current()) {
    qelcore::InitError(L"%s don't loaded.", what.c_str());
    qelcore::ErrorAddFileAndLine(where);
    qelcore::AddDebugError();
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

CBar::CBar(qelgame::CGameCore* core) : m_core(core) {}

// The qualified call runs this class's Release whatever a derived class overrides.
CBar::~CBar() { CBar::Release(); }

// Frees every part and effect; the progress values and file settings stay as they were.
void CBar::Release()
{
    Destroy(m_full);
    Destroy(m_background);
    Destroy(m_fill);
    Destroy(m_icon);
    Destroy(m_pruning);
    Destroy(m_hintTrigger);
    Destroy(m_increase);
    Destroy(m_decrease);
    m_increaseRunning = 0;
    m_decreaseRunning = 0;
}

void CBar::SetScaleX(float s)
{
    for (auto* part : {m_background, m_fill, m_icon})
        if (part) part->SetScaleX(s);
}

void CBar::SetScaleY(float s)
{
    for (auto* part : {m_background, m_fill, m_icon})
        if (part) part->SetScaleZ(s);   // the screen's vertical axis
}

// Unlike LoadFromFile, nothing is released first; a part that appears again replaces the old one
// through LoadPart.
void CBar::LoadAndReset(TiXmlElement* description)
{
    LoadFromXml(description);
    m_maximum = m_fileMaximum;
    m_hovered = 0;
}

// The maximum and the hover state are reset even when the file fails to load, and the hint is
// placed where the trigger model sits, using its x and z.
void CBar::LoadFromFile(const std::wstring& path)
{
    Release();
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) LogNotLoaded(path);
    else
        LoadFromXml(doc.Root());
    m_maximum = m_fileMaximum;
    m_hovered = 0;
    if (m_hintTrigger) SetHintOffset(m_hintTrigger->GetPosition3D().x, m_hintTrigger->GetPosition3D().z);
}

// Child names are compared in upper case, so the XML's element names can be in any case; with an
// empty or missing FileName no child is read, since every model path is built from that name.
void CBar::ReadChildren(TiXmlElement* description)
{
    m_fileName.clear();
    if (!description || !qelxml::HasAttr(description, L"FileName")) return;
    m_fileName = qelxml::AttrText(description, L"FileName");
    if (m_fileName.empty()) {
        qelcore::InitError(L"String FileName is empty.");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* child = qelxml::FirstChildElementAny(description); child;
         child = qelxml::NextSiblingElementAny(child)) {
        std::wstring name = qelxml::ElementName(child);
        for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
        ReadChild(name, child);
    }
}

// The authored positions become offsets, so SetPosition and GetPosition move the parts relative to
// where the file put them.
void CBar::LoadFromXml(TiXmlElement* description)
{
    ReadChildren(description);
    if (m_background) m_backgroundOffset = m_background->GetPosition3D();
    if (m_fill) m_fillOffset = m_fill->GetPosition3D();
    if (m_pruning) m_pruningOffset = m_pruning->GetPosition3D();
}

// A model load returning zero or less counts as failure here; for the trigger only a negative
// result fails.
void CBar::LoadPart(qelgame::CStaticObject3D*& slot, TiXmlElement* child)
{
    if (!qelxml::HasAttr(child, L"ModelName")) return;
    const std::wstring name = qelxml::AttrText(child, L"ModelName");
    Destroy(slot);   // a repeated child replaces the part instead of leaking it
    slot = new qelgame::CStaticObject3D(m_core);
    if (slot->LoadModel(m_fileName + L".QELM", name, m_modelFlags, 0) <= 0) {
        Destroy(slot);
        LogNotLoaded(name);
    }
}

void CBar::LoadTrigger(qelgame::CTriangleObject3D*& slot, TiXmlElement* child)
{
    if (!qelxml::HasAttr(child, L"ModelName")) return;
    const std::wstring name = qelxml::AttrText(child, L"ModelName");
    Destroy(slot);
    slot = new qelgame::CTriangleObject3D(m_core);
    if (slot->LoadModel(m_fileName + L".QELT", name, 9, 0) < 0) {
        Destroy(slot);
        LogNotLoaded(name);
    }
}

// Returns false for a name it does not know; values are overwritten only when their attribute is
// present, and the hint text needs both names and a text manager.
bool CBar::ReadChild(const std::wstring& n, TiXmlElement* child)
{
    auto percents = [child](float& out) {
        if (qelxml::HasAttr(child, L"Percents")) out = qelxml::AttrFloat(child, L"Percents");
    };
    auto text = [child](const wchar_t* attr, std::wstring& out) {
        if (qelxml::HasAttr(child, attr)) out = qelxml::AttrText(child, attr);
    };
    if (n == L"BACKGROUND") LoadPart(m_background, child);
    else if (n == L"FILL") LoadPart(m_fill, child);
    else if (n == L"PRUNING") LoadPart(m_pruning, child);
    else if (n == L"ICON") LoadPart(m_icon, child);
    else if (n == L"MAXPROGRESS") percents(m_fileMaximum);
    else if (n == L"PROGRESS") percents(m_value);
    else if (n == L"HINTT") LoadTrigger(m_hintTrigger, child);
    else if (n == L"HINTSTRKEY") {
        if (qelxml::HasAttr(child, L"GroupName") && qelxml::HasAttr(child, L"KeyName") && m_core &&
            m_core->GetTextManager()) {
            m_hintText = m_core->GetTextManager()->GetText(qelxml::AttrText(child, L"GroupName"),
                                                           qelxml::AttrText(child, L"KeyName"));
            m_hasHintText = true;
        }
    } else if (n == L"INCREASEEFFECTPATH") text(L"Path", m_increaseFolder);
    else if (n == L"DECREASEEFFECTPATH") text(L"Path", m_decreaseFolder);
    else if (n == L"SOUNDONSETSMOOTHUP") text(L"Name", m_soundUp);
    else if (n == L"SOUNDONSETSMOOTHDOWN") text(L"Name", m_soundDown);
    else return false;
    return true;
}

// Only the background, fill and pruning follow; the icon and hint trigger keep their place.
void CBar::SetPosition(float x, float y, float z)
{
    const Vec3 p(x, y, z);
    if (m_background) m_background->SetPosition3D(m_backgroundOffset + p);
    if (m_fill) m_fill->SetPosition3D(m_fillOffset + p);
    if (m_pruning) m_pruning->SetPosition3D(m_pruningOffset + p);
}

void CBar::SetPositionY(float y)
{
    if (m_background) m_background->SetPositionY3D(m_backgroundOffset.y + y);
    if (m_fill) m_fill->SetPositionY3D(m_fillOffset.y + y);
    if (m_pruning) m_pruning->SetPositionY3D(m_pruningOffset.y + y);
}

// Undoes SetPosition through the background's offset; zero without a background.
Vec3 CBar::GetPosition() const
{
    return m_background ? m_background->GetPosition3D() - m_backgroundOffset : Vec3();
}

Vec3 CBar::GetIconPosition() const { return m_hintTrigger ? m_hintTrigger->GetPosition3D() : Vec3(); }

void CBar::SetAlpha(float a)
{
    if (m_background) m_background->SetAlpha(a);
    if (m_fill) m_fill->SetAlpha(a);
}

// An effect already loaded is kept; a new one is stopped so that it waits for a change of
// progress.
void CBar::LoadEffects()
{
    auto load = [this](Embervane::CParticleEffect*& effect, const std::wstring& folder) {
        // A bar whose description names no effect has none to load, and nothing to complain of.
        if (effect || folder.empty()) return;
        effect = new Embervane::CParticleEffect(m_core);
        if (effect->LoadEffect(folder, 0, 11) == 0) {
            Destroy(effect);
            qelcore::InitError(L"Load ParticleEffect from %s", folder.c_str());
            qelcore::ErrorAddFileAndLine();
            qelcore::AddDebugError();
            return;
        }
        effect->Stop(2);
    };
    load(m_increase, m_increaseFolder);
    m_increaseRunning = 0;
    load(m_decrease, m_decreaseFolder);
    m_decreaseRunning = 0;
}

void CBar::ReleaseEffects()
{
    Destroy(m_increase);
    Destroy(m_decrease);
}

void CBar::StopEffects()
{
    if (m_increase) m_increase->Stop(2);
    if (m_decrease) m_decrease->Stop(2);
    m_increaseRunning = 0;
    m_decreaseRunning = 0;
}

// The moving half of CBar: instant and smooth progress, the effects, the hint
// and drawing.
void CBar::PlaySound(const std::wstring& name)
{
    if (m_core && !name.empty() && m_core->GetSound()) m_core->GetSound()->Play(name, 0.0f, 1);
}

// m_phase set just above zero is what makes Update animate; from 40 toward 50 the value reads 45
// at phase 0.5. An unchanged target plays no effect or sound but still animates from m_start.
void CBar::SetProgressSmooth(float v)
{
    m_target = Clamp(v, 0.0f, m_maximum);
    if (m_target > m_value) {
        if (m_increase) {
            m_increase->Clear();
            m_increase->Start(1);
        }
        PlaySound(m_soundUp);
    } else if (m_target < m_value) {
        if (m_decrease) {
            m_decrease->Clear();
            m_decrease->Start(1);
        }
        PlaySound(m_soundDown);
    }
    m_start = m_value;
    m_phase = 0.001f;
}

// The clone is made once and restarted on later fills.
void CBar::StartFullEffect()
{
    if (!m_full && g_barFullEffect) m_full = g_barFullEffect->Clone();
    if (m_full) {
        m_full->Clear();
        m_full->Start(1);
    }
}

// The effects' 0.5 s timer lets Update stop them, and the running flags keep repeated calls from
// restarting them. With a maximum of 100 and a value of 90, SetProgress(120) starts no rise effect
// (beyond the maximum), clamps to 100 and, since 90 differs, plays the full burst.
void CBar::SetProgress(float v)
{
    if (m_phase > 0.0f) return;   // a smooth change is running
    if (m_value < v && v <= m_maximum) {
        m_effectTimer = 0.5f;
        if (m_increase && !m_increaseRunning) {
            m_increase->Clear();
            m_increase->Start(1);
            m_increaseRunning = 1;
        }
    }
    if (0.0f <= v && v < m_value) {
        m_effectTimer = 0.5f;
        if (m_decrease && !m_decreaseRunning) {
            m_decrease->Clear();
            m_decrease->Start(1);
            m_decreaseRunning = 1;
        }
    }
    m_value = Clamp(v, 0.0f, m_maximum);
    if (m_value != m_start && m_value == m_maximum && g_barFullEffect) StartFullEffect();
    m_start = m_value;
}

// The greatest right edge among the background, icon and trigger boxes of all given bars; the
// lowest float when there are none.
float CBar::RightOfBars(std::initializer_list<const CBar*> bars)
{
    float right = -std::numeric_limits<float>::max();
    for (const CBar* bar : bars) {
        if (!bar) continue;
        auto grow = [&right](const auto* part) {
            if (!part) return;
            qelmath::Vec3 lo, hi;
            part->GetAABBox(lo, hi, 1);
            right = std::max(right, hi.x);
        };
        grow(bar->m_background);
        grow(bar->m_icon);
        grow(bar->m_hintTrigger);
    }
    return right;
}

bool CBar::IsOver(qelgame::CTriangleObject3D* trigger, qelgame::CMouseCursor* cursor) const
{
    return trigger && cursor && trigger->PickOrthoPointY(cursor->GetPosition3D(1)) != 0;
}

// Shows the hint only on entering the trigger and hides it only on leaving, so it is not rebuilt
// every frame.
void CBar::UpdateHint(bool over)
{
    if (over && !m_hovered) {
        m_hovered = 1;
        g_uniHint->m_maxWidth = 300.0f;
        g_uniHint->Show(1, new SHintRecord(m_hintText, 2, 0, 0, 1, 300.0f));
        g_uniHint->SetPosition(m_hintX, m_hintZ, 0);
    } else if (!over && m_hovered) {
        m_hovered = 0;
        g_uniHint->Hide();
    }
}

// The rise and fall effects follow the hint trigger; with m_effectBeside their x is replaced by
// m_effectX.
void CBar::UpdateRiseAndFallEffects(float dt)
{
    for (Embervane::CParticleEffect* effect : {m_increase, m_decrease}) {
        if (!effect) continue;
        if (m_hintTrigger) {
            qelmath::Vec3 at = m_hintTrigger->GetPosition3D();
            if (m_effectBeside) at.x = m_effectX;
            effect->SetPosition3D(at);
        }
        effect->Update(dt, nullptr);
    }
}

// The pruning covers the unfilled share of the file maximum: a value of 30 out of 100 scales it to
// 0.7. At the end of a smooth change the value snaps to the target, and the full effect is deleted
// once it has played out.
int CBar::Update(float dt, qelgame::CMouseCursor* cursor, int hintsOn)
{
    if (m_effectTimer > 0.0f) {
        m_effectTimer -= dt;
        if (m_effectTimer <= 0.0f) StopEffects();
    }
    if (m_phase > 0.0f && m_phase < 1.0f) {
        m_phase += m_smoothRate * dt;
        m_value = (1.0f - m_phase) * m_start + m_phase * m_target;
        if (m_phase >= 1.0f) {
            m_phase = 0.0f;
            m_value = m_target;
            if (!m_full && m_target == m_maximum && g_barFullEffect) StartFullEffect();
            StopEffects();
        }
    }
    if (m_pruning) {
        // Without a usable maximum nothing is shown filled.
        m_pruning->SetScaleX(m_fileMaximum > 0.0f ? 1.0f - m_value / m_fileMaximum : 1.0f);
        if (m_full) {
            m_full->SetPosition3D(m_pruning->GetPosition3D());
            m_full->Update(dt, nullptr);
            if (m_full->IsEffectWorkEnd()) {
                delete m_full;
                m_full = nullptr;
            }
        }
    }
    if (hintsOn && g_uniHint) UpdateHint(IsOver(m_hintTrigger, cursor));
    UpdateRiseAndFallEffects(dt);
    return 0;
}

// The pruning and fill are drawn with depth testing on, the icon and the effects afterwards
// without it, so they lie over the bar; the hint trigger is never drawn.
int CBar::Render()
{
    if (!m_shown) return 0;
    qelcore::CRenderSystem* rs = m_core ? m_core->GetRender() : nullptr;
    if (m_background) m_background->Render();
    if (rs) rs->SetZEnable(true);
    if (m_pruning) m_pruning->RenderTruncateTexture();
    if (m_fill) m_fill->Render();
    if (rs) rs->SetZEnable(false);
    if (m_icon) m_icon->Render();
    for (Embervane::CParticleEffect* effect : {m_full, m_increase, m_decrease})
        if (effect) effect->Render();
    return 0;
}
