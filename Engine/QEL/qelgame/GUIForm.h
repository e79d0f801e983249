// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form: a layout file whose root element is the form and whose child
// elements are its controls (docs/formats.md, "Layout"). It updates its
// children and draws the visible ones in layout order.
#include <set>
#include <string>
#include <vector>
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUIForm : public CGUIBaseObject {
public:
    explicit CGUIForm(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUIForm() override;

    using CGUIBaseObject::Load;
    // Loads the layout file. 0 on success, -1 on failure (nothing kept).
    virtual int Load(const std::wstring& path, int flags);
    int Load(const wchar_t* path, int flags) { return Load(std::wstring(path ? path : L""), flags); }
    int Load(int flags) override;
    int UnLoad(int flags) override;
    void Release(int flags = 0) override;
    void ReInit() override;
    int Update(float dt, CMouseCursor* cursor) override;
    int Render() override;
    void ClearState() override;

    // The control of that name (exact match), searched depth first; null when none.
    CGUIBaseObject* GetChild(const std::wstring& name) const;
    template <class T> T* GetChildAs(const std::wstring& name) const { return dynamic_cast<T*>(GetChild(name)); }
    // Binds the handler to the clicks of the control of that name (GetChild), so a
    // screen binds once after loading instead of asking IsClicked every frame.
    // False when the layout has no such control: a warning, once per name.
    bool BindClick(const std::wstring& name, ClickHandler handler);
    size_t GetChildCount() const { return m_children.size(); }
    CGUIBaseObject* GetChildAt(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
    // Takes ownership; the child draws after the existing ones.
    const std::wstring& GetFile() const { return m_file; }
    // The focused child (edit boxes take the focus when pressed), or null.

    // A control for a layout element name; null for names that are not controls.
    static CGUIBaseObject* CreateControl(const std::wstring& kind, CGameCore* core, CGUIBaseObject* parent);

protected:
    int LoadControl(TiXmlElement* element, int flags) override;

    std::vector<CGUIBaseObject*> m_children;
    std::wstring m_file;

private:
    std::set<std::wstring> m_unboundNamesLogged;
};

} // namespace qelgame
