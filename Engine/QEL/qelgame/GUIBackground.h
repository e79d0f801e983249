// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of the layout ("Background", "Static", "Picture"): a model that
// is drawn and can be clicked like any control.
#include "qelgame/GUIBaseObject.h"

namespace qelgame {

class CGUIBackground : public CGUIBaseObject {
public:
    explicit CGUIBackground(CGameCore* core, CGUIBaseObject* parent = nullptr) : CGUIBaseObject(core, parent) {
        m_kind = L"Background";
    }
protected:
    // A background needs its picture.
    int LoadControl(TiXmlElement*, int) override { return m_model ? 0 : -1; }
};

} // namespace qelgame
