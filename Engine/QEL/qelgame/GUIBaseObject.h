// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every layout control and of forms. A control may show a model
// (LoadName in the model file) and be picked through a trigger object or its
// rectangle. Update computes the event word of this input frame and raises a
// click to the layout's script command and to the handler bound in code.
#include <string>
#include <vector>
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/LayoutReader.h"
#include "qelgame/ScriptFunctions.h"

namespace qelgame {

class CStaticObject3D;
class CTriangleObject3D;

// Event word bits.
enum EGuiEvent : int {
    GUI_EVENT_OVER = 0x01,      // the cursor is over the control
    GUI_EVENT_PRESSED = 0x02,   // the button went down on the control this frame
    GUI_EVENT_HELD = 0x04,      // held down after being pressed on the control
    GUI_EVENT_CLICK = 0x10,     // released on the control after being pressed on it: clicked
};

// What a click runs: the same kind as a script command's handler.
using ClickHandler = CScriptFunctions::Handler;

class CGUIBaseObject : public CBaseGeometryObject {
public:
    explicit CGUIBaseObject(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUIBaseObject() override;
    CGUIBaseObject(const CGUIBaseObject&) = delete;
    CGUIBaseObject& operator=(const CGUIBaseObject&) = delete;

    using CBaseGeometryObject::Load;
    // From a layout element (flags 0x1 geometry, 0x2 textures). 0 on success, < 0 on failure.
    virtual int Load(TiXmlElement* element, int flags);
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void Release(int flags = 0) override;
    void ReInit() override;
    int Update(float dt, CMouseCursor* cursor) override;
    int Render() override;

    // The event word; 0 unless Update ran in the current input frame.
    int GetEvent() const;
    int IsClicked() const { return (GetEvent() & GUI_EVENT_CLICK) != 0; }
    int IsHover() const { return (GetEvent() & GUI_EVENT_OVER) != 0; }
    virtual void ClearState();
    // Binds what each click of the control runs, after OnClick and the layout's
    // script command, inside Update; an empty handler unbinds. A handler must not
    // release or reload the form that holds the control (set a request instead).
    // Release and Load drop it: bind after the layout loads.
    void SetOnClick(ClickHandler handler) { m_onClick = std::move(handler); }
    bool HasOnClick() const { return static_cast<bool>(m_onClick); }

    // Disabled: drawn at half alpha, never clicked. A disabled parent disables its children.
    virtual void SetEnable(int enable) { m_enable = enable ? 1 : 0; }
    int GetEnable() const { return m_enable; }
    int IsEnabled() const;
    virtual void SetFocus(bool focus) { m_focus = focus; }
    bool GetFocus() const { return m_focus; }

    const std::wstring& GetKind() const { return m_kind; }
    const std::wstring& GetScriptCommand() const { return m_script; }
    void SetScriptCommand(const std::wstring& command) { m_script = command; }
    CGUIBaseObject* GetParentGUI() const { return m_parentGui; }
    CStaticObject3D* GetModel() const { return m_model; }

    // The control's rectangle in interface space (x left..right, z bottom..top).
    virtual bool GetRect(float& left, float& bottom, float& right, float& top) const;
    // Whether an interface-space point is over the control.
    virtual bool HitTest(const qelmath::Vec3& p) const;
    // The alpha a draw uses: clamped, times the parent's, halved when disabled.
    float GetDrawAlpha() const override;
    // Whether a mouse press gives this control the keyboard focus.
    virtual bool IsFocusable() const { return false; }

protected:
    // The kind-specific part of Load (after the shared part); < 0 on failure.
    virtual int LoadControl(TiXmlElement* element, int flags);
    // Runs once per click, after the event word is set.
    virtual void OnClick();
    // After the event word: keyboard or dragging work of the control.
    virtual void OnUpdate(float dt, CMouseCursor* cursor);
    const SLayoutCommon& Layout() const { return m_layout; }
    // The layout defaults children inherit (file names).
    const SLayoutCommon& Defaults() const;
    // Loads a model object of the control's model file as a part drawn with the
    // control, placed relative to the control's own model. The control owns it
    // (Release frees it; Load, UnLoad and ReInit reach it).
    CStaticObject3D* LoadPart(const std::wstring& objectName, int flags);
    int RenderModel();
    // Notes the control in the frame's record of drawn controls (the input
    // script clicks by it); every Render calls it once it knows it draws.
    void RecordDrawn() const;

    CGUIBaseObject* m_parentGui;
    std::wstring m_kind;
    SLayoutCommon m_layout;
    CStaticObject3D* m_model = nullptr;        // the first part, when LoadName names one
    CTriangleObject3D* m_trigger = nullptr;    // owned
    bool m_drawModel = true;
    qelmath::Vec3 m_origin;                    // authored position of the control's model
    std::vector<CStaticObject3D*> m_parts;     // owned
    int m_enable = 1;
    bool m_focus = false;
    bool m_armed = false;
    int m_event = 0;
    unsigned m_eventFrame = 0;
    std::wstring m_script;

private:
    // The click's consequences: the kind's own, the script command, the bound handler.
    void RaiseClick();

    ClickHandler m_onClick;
};

// Clicked this frame; false for a control that is not there.
inline bool IsClicked(const CGUIBaseObject* control) { return control && control->IsClicked(); }

} // namespace qelgame
