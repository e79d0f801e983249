// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: loaded hidden; a click on either button hides it.
#include "OptionsWin.h"

#include "qelcore/Log.h"

void COptionsWin::LoadForm() {
    Release(0);
    m_pBOk = m_pBCancel = nullptr;
    if (CGUIForm::Load(std::wstring(kLayoutFile), 3) != 0) {
        qelcore::LogError(qelcore::FormatWide(L"%s", kLayoutFile));
    } else {
        m_pBOk = GetChild(L"BOk");
        m_pBCancel = GetChild(L"BCancel");
        BindClick(L"BOk", [this] { SetVisible(0); });
        BindClick(L"BCancel", [this] { SetVisible(0); });
    }
    SetVisible(0);
}
