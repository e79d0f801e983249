// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: loaded hidden; a click on either button hides it.
#include "OptionsWin.h"

#include "qelcore/Log.h"
#include "qelgame/GUIBaseObject.h"

void COptionsWin::LoadForm() {
    Release(0);
    m_pBOk = m_pBCancel = nullptr;
    if (CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) {
        qelcore::LogError(qelcore::FormatWide(L"%s", kLayoutFile), L"Source\\Velmo\\Game\\OptionsWin", __LINE__);
    } else {
        m_pBOk = GetChild(L"BOk");
        m_pBCancel = GetChild(L"BCancel");
    }
    SetVisible(0);
}

int COptionsWin::Update(float dt, qelgame::CMouseCursor* cursor) {
    const int result = CGUIForm::Update(dt, cursor);
    if (qelgame::IsClicked(m_pBOk) || qelgame::IsClicked(m_pBCancel)) SetVisible(0);
    return result;
}
