// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box: the box model (LoadName), the tick drawn over it when checked
// (<Check Checked="0|1" LoadNameChecked="..."/>); a click toggles it.
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUICheckBox : public CGUIBaseObject {
public:
    explicit CGUICheckBox(CGameCore* core, CGUIBaseObject* parent = nullptr);
    ~CGUICheckBox() override;
    int GetCheck() const { return m_checked; }
    void SetCheck(int checked) { m_checked = checked ? 1 : 0; }
    int Render() override;
    void Release(int flags = 0) override;
protected:
    int LoadControl(TiXmlElement* element, int flags) override;
    void OnClick() override { m_checked = !m_checked; }
private:
    int m_checked = 0;
    CStaticObject3D* m_tick = nullptr;   // a part of the control
};

} // namespace qelgame
