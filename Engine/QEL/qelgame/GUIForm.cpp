// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelgame/GUIForm.h"
#include "qelcore/Log.h"
#include "qelcore/Path.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUIBackground.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUIEditBox.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIList.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/GUISlider.h"
#include "qelgame/GameCore.h"

namespace qelgame {

CGUIForm::CGUIForm(CGameCore* core, CGUIBaseObject* parent) : CGUIBaseObject(core, parent) { m_kind = L"Form"; }

CGUIForm::~CGUIForm() { CGUIForm::Release(0); }

// Maps an element name (compared exactly, letter case included) to a new control; an unknown name
// gives null, and the caller treats that element as a property.
CGUIBaseObject* CGUIForm::CreateControl(const std::wstring& kind, CGameCore* core, CGUIBaseObject* parent) {
    if (kind == L"Button") return new CGUIButton(core, parent);
    if (kind == L"Label") return new CGUILabel(core, parent);
    if (kind == L"Background" || kind == L"Static" || kind == L"Picture") return new CGUIBackground(core, parent);
    if (kind == L"Slider") return new CGUISlider(core, parent);
    if (kind == L"CheckBox") return new CGUICheckBox(core, parent);
    if (kind == L"EditBox") return new CGUIEditBox(core, parent);
    if (kind == L"List") return new CGUIList(core, parent);
    if (kind == L"MessageBox") return new CGUIMessageBox(core, parent);
    if (kind == L"Form") return new CGUIForm(core, parent);
    return nullptr;
}

int CGUIForm::Load(const std::wstring& path, int flags) {
    // Reloading first drops the earlier children and parts.
    Release(0);
    std::wstring resolved = path;
    if (m_core && m_core->GetFileSystem()) {
        // An empty resolve result leaves the path as given.
        auto p = m_core->GetFileSystem()->Resolve(path, qelfile::PATH_XML);
        if (!p.empty()) resolved = qelcore::ToWide(p);
    }
    qelxml::CXmlDocument doc;
    if (!doc.Load(resolved) || !doc.Root()) {
        qelcore::LogError(qelcore::FormatWide(L"Load layout %s", path.c_str()));
        return -1;
    }
    // Set before loading, so warnings raised while loading name the file; cleared again on
    // failure.
    m_file = path;
    // The shared layout is read first; the base Load then calls LoadControl, which builds the
    // children.
    if (CGUIBaseObject::Load(doc.Root(), flags) < 0) {
        qelcore::LogError(qelcore::FormatWide(L"Layout %s did not load", path.c_str()));
        m_file.clear();
        return -1;
    }
    return 0;
}

int CGUIForm::LoadControl(TiXmlElement* element, int flags) {
    // Children are made in document order, each with this form as parent, so they inherit its
    // defaults and keep their places relative to it.
    for (TiXmlElement* e = qelxml::FirstChildElementAny(element); e; e = qelxml::NextSiblingElementAny(e)) {
        CGUIBaseObject* child = CreateControl(qelxml::ElementName(e), m_core, this);
        if (!child) continue;   // a property element of the form itself
        // The failed child is deleted here; the -1 makes the base Load release the form, which
        // deletes the children already added.
        if (child->Load(e, flags) < 0) {
            delete child;
            return -1;
        }
        m_children.push_back(child);
    }
    // Property elements are read after the children; a negative result fails the load.
    return LoadProperty(element, flags, 0) < 0 ? -1 : 0;
}

CGUIBaseObject* CGUIForm::GetChild(const std::wstring& name) const {
    // Direct children are searched first, then nested forms in order, depth first; the first match
    // wins, so a repeated name hides the later ones.
    for (auto* c : m_children)
        if (c->GetName() == name) return c;
    for (auto* c : m_children)
        if (auto* f = dynamic_cast<CGUIForm*>(c))
            if (auto* found = f->GetChild(name)) return found;
    return nullptr;
}

bool CGUIForm::BindClick(const std::wstring& name, ClickHandler handler) {
    if (CGUIBaseObject* control = GetChild(name)) {
        control->SetOnClick(std::move(handler));
        return true;
    }
    // A screen binds on every load; one row tells the missing control.
    if (m_unboundNamesLogged.insert(name).second)
        qelcore::LogWarning(qelcore::FormatWide(L"Layout %s has no control %s to bind a click to",
                                                m_file.empty() ? m_name.c_str() : m_file.c_str(), name.c_str()));
    return false;
}

int CGUIForm::Load(int flags) {
    int ok = CGUIBaseObject::Load(flags);
    // Each child's Load runs before the &&, so a failure does not skip the children after it.
    for (auto* c : m_children) ok = c->Load(flags) && ok;
    return ok;
}

int CGUIForm::UnLoad(int flags) {
    for (auto* c : m_children) c->UnLoad(flags);
    return CGUIBaseObject::UnLoad(flags);
}

void CGUIForm::Release(int flags) {
    // Children are deleted before the form frees its own parts and trigger.
    for (auto* c : m_children) delete c;
    m_children.clear();
    CGUIBaseObject::Release(flags);
}

void CGUIForm::ReInit() {
    CGUIBaseObject::ReInit();
    for (auto* c : m_children) c->ReInit();
}

void CGUIForm::ClearState() {
    CGUIBaseObject::ClearState();
    for (auto* c : m_children) c->ClearState();
}

int CGUIForm::Update(float dt, CMouseCursor* cursor) {
    // The form's own event word is what this returns; the children's events are read from each
    // child.
    int event = CGUIBaseObject::Update(dt, cursor);
    if (!m_visible) return event;
    CGUIBaseObject* pressedFocusable = nullptr;
    for (auto* c : m_children) {
        // A hidden child gets no cursor, so it only disarms and runs its OnUpdate.
        int e = c->Update(dt, c->GetVisible() ? cursor : nullptr);
        // If presses land on several focusable children, the last one in order wins.
        if ((e & GUI_EVENT_PRESSED) && c->IsFocusable()) pressedFocusable = c;
    }
    // Focus moves only when a press lands on a focusable child; then exactly that child has focus
    // among the focusable ones, and presses elsewhere leave focus as it was.
    if (pressedFocusable)
        for (auto* c : m_children)
            if (c->IsFocusable()) c->SetFocus(c == pressedFocusable);
    return event;
}

int CGUIForm::Render() {
    if (!m_visible) return 0;
    RecordDrawn();
    RenderModel();
    // Children are drawn after the form's own model, in order, so later children appear over
    // earlier ones.
    for (auto* c : m_children)
        if (c->GetVisible()) c->Render();
    return 1;
}

} // namespace qelgame
