// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIBaseObject.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/ScriptFunctions.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace qelgame {

using qelmath::Vec3;

CGUIBaseObject::CGUIBaseObject(CGameCore* core, CGUIBaseObject* parent)
    : CBaseGeometryObject(core, parent), m_parentGui(parent) {}

// Frees the parts, the trigger and the bound handler; derived destructors free their own members
// before this runs.
CGUIBaseObject::~CGUIBaseObject() { CGUIBaseObject::Release(0); }

// The control's own loaded layout is what its children read as their defaults.
const SLayoutCommon& CGUIBaseObject::Defaults() const { return m_layout; }

CStaticObject3D* CGUIBaseObject::LoadPart(const std::wstring& objectName, int flags) {
    auto* part = new CStaticObject3D(m_core, this);
    // Caller flags are always combined with 9. A missing model file, or a LoadModel result of 0 or
    // less, deletes the part and returns null.
    if (m_layout.modelFile.empty() || part->LoadModel(m_layout.modelFile, objectName, flags | 9, 0) <= 0) {
        delete part;
        return nullptr;
    }
    // Parts keep their authored place relative to the control's model.
    part->SetPosition3D(part->GetPosition3D() - m_origin);
    m_parts.push_back(part);
    return part;
}

int CGUIBaseObject::Load(TiXmlElement* element, int flags) {
    // Reloading first drops the earlier parts, trigger, handler and event state.
    Release(0);
    // A control with no parent GUI reads its layout against empty defaults.
    static const SLayoutCommon kNone;
    const SLayoutCommon& defaults = m_parentGui ? m_parentGui->Defaults() : kNone;
    if (!element || !ReadLayoutCommon(element, defaults, m_layout)) {
        qelcore::LogError(qelcore::FormatWide(L"Bad layout element %s", m_layout.name.c_str()));
        return -1;
    }
    m_kind = m_layout.kind;
    m_name = m_layout.name;
    m_visible = m_layout.visible;
    m_enable = m_layout.enable;
    m_script = m_layout.script;
    // Reset before LoadPart so the control's own model is not shifted by an earlier load's origin.
    m_origin = Vec3();
    if (!m_layout.loadName.empty()) {
        m_model = LoadPart(m_layout.loadName, flags);
        if (!m_model) {
            qelcore::LogError(qelcore::FormatWide(L"Control %s: model %s not in %s", m_name.c_str(),
                                                  m_layout.loadName.c_str(), m_layout.modelFile.c_str()));
            return -1;
        }
        // The control stands where the model was authored; the model follows it.
        m_position = m_origin = m_model->GetPosition3D();
        m_model->SetPosition3D(Vec3());
    }
    if (!m_layout.triggerName.empty()) {
        m_trigger = new CTriangleObject3D(m_core, this);
        if (m_layout.triggerFile.empty() || m_trigger->LoadModel(m_layout.triggerFile, m_layout.triggerName, 9, 0) < 0) {
            qelcore::LogError(qelcore::FormatWide(L"Control %s: trigger %s not in %s", m_name.c_str(),
                                                  m_layout.triggerName.c_str(), m_layout.triggerFile.c_str()));
            // This also frees the model part already loaded above.
            Release(0);
            return -1;
        }
        m_trigger->SetPosition3D(m_trigger->GetPosition3D() - m_origin);
    }
    // An explicit Position in the layout overrides the place taken from the model.
    if (m_layout.hasPosition) m_position = m_layout.position;
    if (m_layout.hasPosition2D) SetPosition2D(m_layout.position2D.x, m_layout.position2D.y, 0.0f, 1);
    m_scale = m_layout.scale;
    // Layout places are authored in interface space; a nested control keeps
    // its place relative to its parent, so it moves with it.
    if (m_parentGui) m_position -= m_parentGui->GetWorldPosition3D();
    Invalidate();
    // Kind-specific loading runs after place and scale are set, since controls such as the edit
    // box read GetRect and the world position while loading.
    int r = LoadControl(element, flags);
    if (r < 0) {
        qelcore::LogError(qelcore::FormatWide(L"Control %s did not load", m_name.c_str()));
        // Release is virtual, so a derived control's own members (captions, labels) are freed too.
        Release(0);
        return r;
    }
    return 0;
}

int CGUIBaseObject::LoadControl(TiXmlElement*, int) { return 0; }
void CGUIBaseObject::OnClick() {}
void CGUIBaseObject::OnUpdate(float, CMouseCursor*) {}

int CGUIBaseObject::Load(int flags) {
    int ok = 1;
    // The part's Load runs first, so a failure does not skip the parts after it; the result is 1
    // only when every part loaded.
    for (auto* part : m_parts) ok = part->Load(flags) && ok;
    return ok;
}

int CGUIBaseObject::UnLoad(int flags) {
    for (auto* part : m_parts) part->UnLoad(flags);
    return 1;
}

void CGUIBaseObject::Release(int) {
    // m_model is one of the parts, so it is only cleared here and not deleted separately.
    for (auto* part : m_parts) delete part;
    m_parts.clear();
    m_model = nullptr;
    delete m_trigger;
    m_trigger = nullptr;
    m_onClick = nullptr;
    ClearState();
}

void CGUIBaseObject::ReInit() {
    CBaseGeometryObject::ReInit();
    for (auto* part : m_parts) part->ReInit();
    if (m_trigger) m_trigger->ReInit();
}

int CGUIBaseObject::IsEnabled() const {
    // Walks up the parent chain, so any disabled ancestor disables the control.
    return m_enable && (!m_parentGui || m_parentGui->IsEnabled());
}

float CGUIBaseObject::GetDrawAlpha() const {
    // A base alpha of 0.8 becomes 0.4 on a disabled control.
    return CBaseGeometryObject::GetDrawAlpha() * (m_enable ? 1.0f : 0.5f);
}

void CGUIBaseObject::ClearState() {
    m_event = 0;
    m_armed = false;
}

int CGUIBaseObject::GetEvent() const {
    // Update stamps the input frame, so a control that was not updated this frame reports no
    // event.
    return m_eventFrame == CMouseCursor::GetInputFrame() ? m_event : 0;
}

bool CGUIBaseObject::GetRect(float& left, float& bottom, float& right, float& top) const {
    Vec3 lo, hi;
    // An explicit layout size wins. Size 200x50 at scale 1, centred at (400,0,300), gives left
    // 300, right 500, bottom 275 and top 325.
    if (m_layout.size.x > 0 && m_layout.size.y > 0) {
        Vec3 c = GetWorldPosition3D();
        float hw = m_layout.size.x * 0.5f * m_scale.x, hh = m_layout.size.y * 0.5f * m_scale.z;
        left = c.x - hw; right = c.x + hw; bottom = c.z - hh; top = c.z + hh;
        return true;
    }
    // Otherwise the bounding box of the trigger, then of the model; with neither, there is no
    // rectangle.
    if (m_trigger) m_trigger->GetAABBox(lo, hi, 1);
    else if (m_model) m_model->GetAABBox(lo, hi, 1);
    else return false;
    left = lo.x; right = hi.x; bottom = lo.z; top = hi.z;
    return true;
}

bool CGUIBaseObject::HitTest(const Vec3& p) const {
    // A trigger is picked by its own shape; otherwise the rectangle test includes its edges.
    if (m_trigger) return m_trigger->PickOrthoPointY(p, 1) != 0;
    float l, b, r, t;
    return GetRect(l, b, r, t) && p.x >= l && p.x <= r && p.z >= b && p.z <= t;
}

int CGUIBaseObject::Update(float dt, CMouseCursor* cursor) {
    // Stamped before any early return, so even a hidden control's event word reads as a valid 0
    // for this frame.
    m_eventFrame = CMouseCursor::GetInputFrame();
    m_event = 0;
    const qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    // Disarming here means a press started before the control was hidden or disabled can never
    // turn into a click; OnUpdate still runs.
    if (!m_visible || !cursor || !input || !IsEnabled()) {
        m_armed = false;
        OnUpdate(dt, cursor);
        return 0;
    }
    bool over = cursor->IsWindow() && HitTest(cursor->GetPosition3D(1));
    bool pressed = input->IsButton(0, qelcore::INPUT_PRESSED);
    bool held = input->IsButton(0, qelcore::INPUT_HELD);
    bool released = input->IsButton(0, qelcore::INPUT_RELEASED);
    if (over) m_event |= GUI_EVENT_OVER;
    if (over && pressed) {
        m_armed = true;
        m_event |= GUI_EVENT_PRESSED;
    }
    // HELD needs the press to have started on the control and the cursor to still be over it.
    if (m_armed && over && held) m_event |= GUI_EVENT_HELD;
    bool clicked = false;
    // A click needs both a press that began on the control (armed) and a release over it; a
    // release elsewhere only disarms.
    if (m_armed && released) {
        clicked = over;
        m_armed = false;
    } else if (!held && !pressed) {
        m_armed = false;
    }
    if (clicked) {
        m_event |= GUI_EVENT_CLICK;
        RaiseClick();
    }
    OnUpdate(dt, cursor);
    return m_event;
}

void CGUIBaseObject::RaiseClick() {
    OnClick();
    if (!m_script.empty()) {
        CScriptFunctions* script = m_core->GetScript();
        // A warning when there is no script system or Run reports failure; the bound handler still
        // runs.
        if (!script || !script->Run(m_script))
            qelcore::LogWarning(qelcore::FormatWide(L"Script command %s is not registered", m_script.c_str()));
    }
    if (!m_onClick) return;
    // Copy: a handler may bind another in its place.
    ClickHandler handler = m_onClick;
    handler();
}

int CGUIBaseObject::RenderModel() {
    // m_drawModel lets a control keep its model loaded without drawing it.
    if (!m_model || !m_drawModel) return 0;
    m_model->SetRender2D(m_render2D);
    return m_model->Render();
}

void CGUIBaseObject::RecordDrawn() const {
    qelcore::CRenderSystem* render = m_core ? m_core->GetRender() : nullptr;
    float l, b, r, t;
    // Drawn fully transparent (a window faded out) it is not there for the player.
    if (!render || m_name.empty() || GetDrawAlpha() <= 0.0f || !GetRect(l, b, r, t)) return;
    // Records the rectangle's centre and whether the control is enabled.
    render->GetDrawnControls().Add(m_name, (l + r) * 0.5f, (b + t) * 0.5f, IsEnabled() != 0);
}

int CGUIBaseObject::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    return 1;
}

} // namespace qelgame
