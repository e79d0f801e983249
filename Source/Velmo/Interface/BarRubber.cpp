// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarRubber.h"

#include "Effect/ParticleEffect.h"
#include "UniHint.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Nulls the pointer, so a later Release, such as the one in the destructor, frees nothing twice.
template <class T>
void Destroy(T*& p)
{
    delete p;
    p = nullptr;
}
} // namespace

CBarRubber::CBarRubber(qelgame::CGameCore* core) : CBar(core)
{
    // At rate 4 a smooth change, of value or of capacity, takes a quarter second.
    m_smoothRate = 4.0f;
    m_modelFlags = 11;
}

CBarRubber::~CBarRubber() { CBarRubber::Release(); }

void CBarRubber::Release()
{
    CBar::Release();
    Destroy(m_backgroundForScale);
    Destroy(m_backgroundForMove);
    Destroy(m_fillForScale);
    Destroy(m_fillForMove);
    Destroy(m_hintTriggerForScale);
    Destroy(m_hintTriggerForMove);
}

void CBarRubber::SetScaleX(float s)
{
    // Only the move pieces take the scale here, because LayOutCapacity sets the scale pieces' x
    // scale every frame.
    if (m_backgroundForMove) m_backgroundForMove->SetScaleX(s);
    if (m_fillForMove) m_fillForMove->SetScaleX(s);
    CBar::SetScaleX(s);
}

void CBarRubber::SetScaleY(float s)
{
    // The bar's height maps to the move pieces' z scale.
    if (m_backgroundForMove) m_backgroundForMove->SetScaleZ(s);
    if (m_fillForMove) m_fillForMove->SetScaleZ(s);
    CBar::SetScaleY(s);
}

void CBarRubber::LoadAndReset(TiXmlElement* description)
{
    // Releasing first keeps a reload from leaking the old parts. The lengths are measured once the
    // pieces are placed.
    Release();
    LoadFromXml(description);
    MeasureLengths();
}

void CBarRubber::LoadFromFile(const std::wstring& path)
{
    Release();
    qelxml::CXmlDocument doc;
    // On failure the bar stays empty, MeasureLengths returns early, and the lengths keep their
    // earlier values.
    if (!doc.Load(path) || !doc.Root()) {
        qelcore::InitError(L"%s don't loaded.", path.c_str());
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        LoadFromXml(doc.Root());
    }
    MeasureLengths();
}

void CBarRubber::LoadFromXml(TiXmlElement* description)
{
    ReadChildren(description);   // part offsets are not recorded for a rubber bar
}

void CBarRubber::LoadScalePiece(qelgame::CStaticObject3D*& slot, TiXmlElement* child)
{
    LoadPart(slot, child);
    // The one-unit shift left is offset by the -1 in MeasureLengths. For example, with the scale
    // piece at x 2 and the move piece at x 10 in the file, the scale piece is placed at 1 and the
    // length is 10 - 1 - 1 = 8.
    if (slot) slot->SetPositionX3D(slot->GetPosition3D().x - 1.0f);
}

bool CBarRubber::ReadChild(const std::wstring& n, TiXmlElement* child)
{
    // The field is changed only when the attribute exists.
    auto percents = [child](float& out) {
        if (qelxml::HasAttr(child, L"Percents")) out = qelxml::AttrFloat(child, L"Percents");
    };
    // MAXCAPACITY fills m_maximum, which the value also uses. MAXPROGRESS and the smooth sounds
    // return false, so they are ignored rather than read by CBar.
    if (n == L"BACKGROUNDFORSCALE") LoadScalePiece(m_backgroundForScale, child);
    else if (n == L"FILLFORSCALE") LoadScalePiece(m_fillForScale, child);
    else if (n == L"BACKGROUNDFORMOVE") LoadPart(m_backgroundForMove, child);
    else if (n == L"FILLFORMOVE") LoadPart(m_fillForMove, child);
    else if (n == L"MINCAPACITY") percents(m_minCapacity);
    else if (n == L"MAXCAPACITY") percents(m_maximum);
    else if (n == L"CAPACITY") percents(m_capacity);
    else if (n == L"HINTTFORSCALE") LoadTrigger(m_hintTriggerForScale, child);
    else if (n == L"HINTTFORMOVE") LoadTrigger(m_hintTriggerForMove, child);
    else if (n == L"MAXPROGRESS" || n == L"SOUNDONSETSMOOTHUP" || n == L"SOUNDONSETSMOOTHDOWN") return false;
    else return CBar::ReadChild(n, child);
    return true;
}

void CBarRubber::MeasureLengths()
{
    if (!m_backgroundForScale || !m_backgroundForMove) return;
    // Both lengths stay as before unless both background pieces exist.
    m_scaleLength = m_moveLength =
        (m_backgroundForMove->GetPosition3D().x - m_backgroundForScale->GetPosition3D().x) - 1.0f;
}

void CBarRubber::SetAlpha(float a)
{
    // Only background and fill pieces take the alpha; the pruning mask, icon and triggers keep
    // theirs.
    for (auto* part : {m_background, m_fill, m_backgroundForScale, m_backgroundForMove, m_fillForScale, m_fillForMove})
        if (part) part->SetAlpha(a);
}

void CBarRubber::SetCapacity(float v)
{
    // For example, with min 20 and max 100, 150 gives 100 and 10 gives 20.
    m_capacity = v > m_maximum ? m_maximum : (v > m_minCapacity ? v : m_minCapacity);
}

void CBarRubber::SetCapacitySmooth(float v)
{
    m_capacityTarget = v < m_minCapacity ? m_minCapacity : (v > m_maximum ? m_maximum : v);
    m_capacityStart = m_capacity;
    // Uses the same phase scheme as the value: a phase just above 0 marks a running change, and it
    // moves at m_smoothRate.
    m_capacityPhase = 0.001f;
}

float CBarRubber::CapacityRatio() const
{
    const float range = m_maximum - m_minCapacity;
    // For example, min 20, max 100 and capacity 60 give 0.5.
    return range > 0.0f ? (m_capacity - m_minCapacity) / range : 0.0f;
}

void CBarRubber::LayOutCapacity()
{
    m_capacityRatio = CapacityRatio();
    // At ratio 0 the scale pieces keep scale 1, and at ratio 1 they grow by m_scaleLength; for
    // example, length 8 and ratio 0.5 give 5.
    const float stretch = m_capacityRatio * m_scaleLength + 1.0f;
    if (m_backgroundForScale) m_backgroundForScale->SetScaleX(stretch);
    if (m_fillForScale) m_fillForScale->SetScaleX(stretch);
    if (m_hintTriggerForScale) m_hintTriggerForScale->SetScaleX(stretch);
    // The end pieces are placed from the background scale piece's x, so without it they stay where
    // they are.
    if (!m_backgroundForScale) return;
    // For example, a scale piece at x 1 with length 8 and ratio 0.5 puts the end pieces at x 5.
    const float x = m_backgroundForScale->GetPosition3D().x + m_moveLength * m_capacityRatio;
    if (m_backgroundForMove) m_backgroundForMove->SetPositionX3D(x);
    if (m_fillForMove) m_fillForMove->SetPositionX3D(x);
    if (m_hintTriggerForMove) m_hintTriggerForMove->SetPositionX3D(x);
}

int CBarRubber::Update(float dt, qelgame::CMouseCursor* cursor, int hintsOn)
{
    if (m_effectTimer > 0.0f) {
        m_effectTimer -= dt;
        if (m_effectTimer <= 0.0f) StopEffects();
    }
    LayOutCapacity();   // shows the capacity of the previous frame
    // Both changes end once the phase reaches 1, so a frame landing exactly on
    // 1 cannot leave the bar blocked.
    if (m_capacityPhase > 0.0f && m_capacityPhase < 1.0f) {
        m_capacityPhase += m_smoothRate * dt;
        m_capacity = (1.0f - m_capacityPhase) * m_capacityStart + m_capacityPhase * m_capacityTarget;
        if (m_capacityPhase >= 1.0f) {
            m_capacityPhase = 0.0f;
            m_capacity = m_capacityTarget;
        }
    }
    // Unlike CBar::Update, finishing here never starts the full effect.
    if (m_phase > 0.0f && m_phase < 1.0f) {
        m_phase += m_smoothRate * dt;
        m_value = (1.0f - m_phase) * m_start + m_phase * m_target;
        if (m_phase >= 1.0f) {
            StopEffects();
            m_phase = 0.0f;
            m_value = m_target;
        }
    }
    // Uses m_maximum, the maximum capacity, not m_fileMaximum; for example, value 30 of 100 gives
    // a scale of 0.7.
    if (m_pruning) m_pruning->SetScaleX(m_maximum > 0.0f ? 1.0f - m_value / m_maximum : 1.0f);
    // Any of the three triggers counts as hovering, so the hint stays up as the pointer crosses
    // from the stretched piece to the moving end.
    if (hintsOn && g_uniHint)
        UpdateHint(IsOver(m_hintTrigger, cursor) || IsOver(m_hintTriggerForScale, cursor) ||
                   IsOver(m_hintTriggerForMove, cursor));
    UpdateRiseAndFallEffects(dt);
    return 0;
}

int CBarRubber::Render()
{
    if (!m_shown) return 0;
    qelcore::CRenderSystem* rs = m_core ? m_core->GetRender() : nullptr;
    // Backgrounds draw before the z-tested mask and fills. The full effect is not drawn here.
    for (auto* part : {m_background, m_backgroundForMove, m_backgroundForScale})
        if (part) part->Render();
    if (rs) rs->SetZEnable(true);
    if (m_pruning) m_pruning->RenderTruncateTexture();
    for (auto* part : {m_fill, m_fillForMove, m_fillForScale})
        if (part) part->Render();
    if (rs) rs->SetZEnable(false);
    if (m_icon) m_icon->Render();
    if (m_increase) m_increase->Render();
    if (m_decrease) m_decrease->Render();
    return 0;
}
